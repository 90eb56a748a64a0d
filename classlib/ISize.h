#pragma once

class ISize {
public:
    ISize(int width = 0, int height = 0) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool operator==(const ISize& o) const { return width_ == o.width_ && height_ == o.height_; }

private:
    int width_, height_;
};
