#pragma once

class IPoint {
public:
    IPoint(int x = 0, int y = 0) : x_(x), y_(y) {}
    int x() const { return x_; }
    int y() const { return y_; }
    bool operator==(const IPoint& o) const { return x_ == o.x_ && y_ == o.y_; }

private:
    int x_, y_;
};
