#include "MenuList.h"

void MenuList::buttonReleased() {
    pressed = 0;
    if (highlighted == -1) return;
    redrawHighlighted(enterColor);
}
