#pragma once

#include <string>

// Makes a folder a drive of the Wine prefix, the way Wine itself keeps drives:
// a link "<letter>:" in the prefix's dosdevices folder. The link is removed on
// destruction. Throws std::runtime_error when the drive does not show the
// folder within a few seconds.
class WineDrive {
public:
    WineDrive(char letter, const std::string& folder);
    ~WineDrive();
    WineDrive(const WineDrive&) = delete;
    WineDrive& operator=(const WineDrive&) = delete;

    // Re-points the drive; to a program that runs meanwhile, this is a disc change.
    void pointTo(const std::string& folder);
    // "D:\" for the letter D.
    std::string root() const { return std::string(1, letter_) + ":\\"; }

private:
    char letter_;
    std::string link_;
};
