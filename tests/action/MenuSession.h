#pragma once

#include "ChildProcess.h"
#include "RecordFile.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// An "autoplay.ini" text: the global lines, NofItems=, then one [ITEMn]
// section per item with a label of its own and the item's lines. Lines are
// given with "\n" and written with "\r\n", as on a disc.
std::string menuFile(const std::string& globals, const std::vector<std::string>& items);

// The built launcher running from a given path, with its menu read from the
// screen: each entry is found as a band of rows that differ from the fill.
class MenuSession {
public:
    // extraEnvironment as ChildProcess::Options::environment. The recorder
    // writes to recordFile, which must not exist yet.
    MenuSession(const std::string& launcher, int entryCount, const std::string& recordFile,
                const std::vector<std::string>& extraEnvironment = {});

    ChildProcess& process() { return *process_; }
    HWND window() const { return window_; }
    // A point inside entry i, in client coordinates, and its band of rows.
    POINT entryPoint(int i) const;
    RECT entryBand(int i) const { return bands_[i]; }

    // Pointer onto the entry, left button down and up, all posted.
    void click(int i);
    // The records written so far.
    std::vector<Record> records() const;
    // True when at least count records are there within timeoutMs.
    bool waitForRecords(size_t count, DWORD timeoutMs = 5000) const;
    // Clicks entry i, which must start the recorder, and waits for its record
    // and a little more, so that a start that should not have happened before
    // it has shown up too.
    bool clickAndSettle(int i);

private:
    std::string recordFile_;
    std::unique_ptr<ChildProcess> process_;
    HWND window_ = nullptr;
    std::vector<RECT> bands_;
};

// The client-area pixels of the rectangle that are exactly the colour.
int pixelsOfColour(HWND window, const RECT& rect, COLORREF colour);
