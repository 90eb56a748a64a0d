#pragma once

#include <windows.h>

// Mouse input posted straight to a window, as Windows would deliver it:
// positions are client coordinates, keys the key-state word (MK_LBUTTON,
// MK_RBUTTON, MK_MBUTTON, MK_SHIFT, MK_CONTROL). Posting bypasses the real
// pointer, so a test is independent of where the pointer is; park the real
// pointer (parkPointer) all the same, since Wine also reports its moves.
// Posting returns at once. To see an effect, poll for it (waitUntil); to show
// that nothing happens, wait a bounded time and compare with a case where
// something does happen through the same path: under Wine no harmless posted
// marker can show when a window has taken the messages posted before it.
enum class MouseButton { left, right, middle };

void postMouseMove(HWND window, int x, int y, WPARAM keys = 0);
// Down carries the button's own MK_ flag in addition to keys; up does not.
void postButtonDown(HWND window, MouseButton button, int x, int y, WPARAM keys = 0);
void postButtonUp(HWND window, MouseButton button, int x, int y, WPARAM keys = 0);
void postDoubleClick(HWND window, MouseButton button, int x, int y, WPARAM keys = 0);
// Down then up at one place: what a click delivers.
void postClick(HWND window, MouseButton button, int x, int y);
