/*
 * Acts on the highlighted entry when the button is released: it waits for the right disc, changes
 * directory, starts the program and may then end the launcher. The steps run in this order, and
 * giving up at one of them leaves the later ones undone.
 */
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "MenuEntry.h"
#include "MenuList.h"
#include "ProgramStart.h"

#include <direct.h>
#include <stdlib.h>
#include <windows.h>

namespace {
enum {
    discPromptStyle = MB_RETRYCANCEL | MB_ICONINFORMATION,
    directoryFailureStyle = MB_OK | MB_ICONWARNING,
    savedDirectorySize = 256,
};
}  // namespace

void MenuList::buttonReleased() {
    pressed = 0;
    // -1 stands for no highlighted entry; a release there only clears pressed.
    if (highlighted == -1) return;
    redrawHighlighted(enterColor);

    const MenuEntry& chosen = *entry(highlighted);
    const IString& program = chosen.action;
    const IString& directory = chosen.dir;
    const IString& disc = chosen.disk;
    if (program.isEmpty()) return;
    if (program == "exit") exit(0);

    if (!disc.isEmpty()) {
        for (;;) {
            IString inDrive = readDiskLabel();
            if (inDrive.isEmpty()) return;
            if (inDrive == disc) break;
            // Retry reads the label again, since the disc may have been changed meanwhile; any
            // other answer gives up.
            if (IMessageBox(owner).show(*messageText1 + disc, discPromptStyle) != IDRETRY) return;
        }
    }

    // A directory that cannot be saved (too long, drive not ready) is not
    // changed back to: the launcher then stays in the entry's directory.
    char saved[savedDirectorySize];
    // The old directory has to be read before _chdir below replaces it.
    const bool haveSaved = _getdcwd(_getdrive(), saved, savedDirectorySize - 1) != nullptr;
    const bool changes = !directory.isEmpty();
    if (changes && _chdir(directory) != 0) {
        IMessageBox(owner).show(*messageText2 + directory + program, directoryFailureStyle);
        return;
    }
    rt::startProgram(program, chosen.param, owner->handle());
    if (changes && haveSaved) _chdir(saved);
    if (chosen.exitFlag == "1") exit(0);
}
