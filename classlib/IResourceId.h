#pragma once

// A number naming a resource of the program's own module.
class IResourceId {
public:
    IResourceId(unsigned long id) : id_(id) {}
    unsigned long id() const { return id_; }

private:
    unsigned long id_;
};
