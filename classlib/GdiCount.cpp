/*
 * Keeps one signed count per kind, starting at zero; callers must pair each created with one
 * released.
 */
#include "GdiCount.h"

namespace {
long liveCounts[GdiCount::kindCount];
}

void GdiCount::created(Kind kind) { ++liveCounts[kind]; }
void GdiCount::released(Kind kind) { --liveCounts[kind]; }
long GdiCount::live(Kind kind) { return liveCounts[kind]; }

long GdiCount::liveTotal() {
    long total = 0;
    for (long count : liveCounts) total += count;
    return total;
}
