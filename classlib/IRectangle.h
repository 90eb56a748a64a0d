#pragma once

#include "IPoint.h"
#include "ISize.h"

// Two corners in pixels, y growing downward; the maximum corner lies outside.
class IRectangle {
public:
    IRectangle(int minX = 0, int minY = 0, int maxX = 0, int maxY = 0)
        : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY) {}
    IRectangle(const IPoint& origin, const ISize& size)
        : IRectangle(origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height()) {}

    int minX() const { return minX_; }
    int minY() const { return minY_; }
    int maxX() const { return maxX_; }
    int maxY() const { return maxY_; }
    int width() const { return maxX_ - minX_; }
    int height() const { return maxY_ - minY_; }
    IPoint minXMinY() const { return IPoint(minX_, minY_); }
    ISize size() const { return ISize(width(), height()); }

    // Keeps the minimum corner.
    IRectangle& sizeTo(const ISize& size) {
        maxX_ = minX_ + size.width();
        maxY_ = minY_ + size.height();
        return *this;
    }
    // Keeps the size.
    IRectangle& moveTo(const IPoint& point) {
        int w = width(), h = height();
        minX_ = point.x();
        minY_ = point.y();
        maxX_ = minX_ + w;
        maxY_ = minY_ + h;
        return *this;
    }
    bool operator==(const IRectangle& o) const {
        return minX_ == o.minX_ && minY_ == o.minY_ && maxX_ == o.maxX_ && maxY_ == o.maxY_;
    }

private:
    int minX_, minY_, maxX_, maxY_;
};
