/*
 * Owns a rectangular GDI region, counted from creation to deletion; CreateRectRgn excludes the
 * right and bottom edges.
 */
#include "IGRegion.h"

#include "GdiCount.h"
#include "IException.h"

IGRegion::IGRegion(const IGraphicContext&, const IRectangle& r)
    : region_(CreateRectRgn(r.minX(), r.minY(), r.maxX(), r.maxY())) {
    if (!region_) ITHROW(IAccessError("cannot create a region", GetLastError()));
    GdiCount::created(GdiCount::region);
}

IGRegion::~IGRegion() {
    DeleteObject(region_);
    GdiCount::released(GdiCount::region);
}
