#pragma once

class ConfigurationTarget;

// Reads "autoplay.ini" into a target: global keys first, then one "[ITEMn]"
// section per entry. Keys match at the start of a line without regard to case;
// values are used untrimmed.
class ConfigurationReader {
public:
    static constexpr char fileName[] = "autoplay.ini";
    enum {
        folderSize = 11,      // ".\Xx_YY\" and the terminator fit with room to spare
        maxPictureName = 22,  // longer "Background=" names are ignored
        maxFaceName = 31,     // longer "FontFace=" names are ignored
    };

    // folder: ".\" or ".\Xx_YY\", where the file and the picture are looked for first.
    ConfigurationReader(ConfigurationTarget& target, const char* folder);

    // Reads the folder's "autoplay.ini", else the one in the current directory.
    // False when neither can be opened.
    bool readFile();
    // Applies one line, which ends at its first NUL.
    void applyLine(const char* line);

private:
    void openSection(const char* line);
    void applyGlobal(const char* line, unsigned length);
    void applyEntry(const char* line);
    void setBackground(const char* name);

    ConfigurationTarget& target_;
    char folder_[folderSize];
    bool inSection_;
    int entry_;  // the section's entry, -1 when its number names none
};
