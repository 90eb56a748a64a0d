#pragma once

// Live GDI objects and device contexts that the class library holds, by kind.
// The platform's own counters are not available everywhere, so the library counts.
namespace GdiCount {
enum Kind { deviceContext, font, region, brush, pen, bitmap, kindCount };
void created(Kind kind);
void released(Kind kind);
long live(Kind kind);
long liveTotal();
}
