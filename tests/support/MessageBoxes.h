#pragma once

#include "ChildProcess.h"

#include <windows.h>

#include <string>
#include <vector>

// Another process's message boxes: top-level windows of class "#32770" whose
// text is the static control 65535 and whose buttons have the ids of the
// answers (IDOK 1, IDCANCEL 2, IDRETRY 4).

// The process's visible message boxes.
std::vector<HWND> messageBoxes(DWORD processId);
// Waits until the process shows a message box; null when timeoutMs pass or
// the process ends first.
HWND waitForMessageBox(const ChildProcess& process, DWORD timeoutMs = 5000);

// The box's message, and its title (windowText of the box).
std::string messageBoxText(HWND box);
std::string messageBoxTitle(HWND box);
// The ids of the box's buttons, in the order of its child windows.
std::vector<int> messageBoxButtons(HWND box);
// Answers the box as a click on the button with that id would.
void pressButton(HWND box, int buttonId);

// Which of the platform's message-box icons the box shows: MB_ICONERROR,
// MB_ICONWARNING, MB_ICONINFORMATION or MB_ICONQUESTION, 0 for none or another.
// Icon handles differ between processes, so the box's icon is compared by its
// pixels with each stock icon drawn by this process.
UINT messageBoxIcon(HWND box);
