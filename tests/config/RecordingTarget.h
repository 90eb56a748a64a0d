/*
 * Takes the place of the configured window in tests and turns the settings it receives into text.
 * The setters append to trace, so comparing one string checks both values and order. Entries are
 * kept apart from it: setEntryCount makes them, the caller fills them through the pointers from
 * entryAt, and entries() lists the result. Wrong indexes are counted in outOfRange and do not stop
 * the run.
 */
#pragma once

#include "ConfigurationTarget.h"
#include "IColor.h"
#include "MenuEntry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

// Writes down every setting it is given, in order, as "name value; ". Holds
// entries like the menu: none for a negative count or one it cannot afford.
class RecordingTarget : public ConfigurationTarget {
public:
    enum { affordableEntries = 1000 };

    std::string trace;
    int outOfRange = 0;

    void setObjectText(const char* text) override { note("object [" + std::string(text) + "]"); }
    void setViewText(const char* text) override { note("view [" + std::string(text) + "]"); }
    void setMessageText(int index, const char* text) override {
        // An index outside 0 to 2 is counted and still written down, so the trace shows which one
        // came.
        if (index < 0 || index > 2) ++outOfRange;
        note("message " + std::to_string(index) + " [" + text + "]");
    }
    void setColor(Color which, const IColor& color) override {
        // Indexed by the enumerator's value, so the names must stay in the order of Color; the
        // same holds for Margin below.
        static const char* const names[] = {"back", "text", "enter", "click"};
        // Six digits and the null: 255, 128, 0 becomes "ff8000".
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", color.redMix(), color.greenMix(), color.blueMix());
        note(std::string("color ") + names[which] + " " + hex);
    }
    void setBackground(const char* path) override { note("background [" + std::string(path) + "]"); }
    void setFontSize(unsigned long points) override { note("size " + std::to_string(points)); }
    void setFontFace(const char* name) override { note("face [" + std::string(name) + "]"); }
    void setFontBold(bool bold) override { note(bold ? "bold 1" : "bold 0"); }
    void setLineSpacing(int pixels) override { note("spacing " + std::to_string(pixels)); }
    void setMargin(Margin which, int pixels) override {
        static const char* const names[] = {"left", "right", "top", "bottom"};
        note(std::string("margin ") + names[which] + " " + std::to_string(pixels));
    }
    void setEntryCount(int count) override {
        note("count " + std::to_string(count));
        // The trace keeps the count as given, while the number held drops to 0 outside 0 to 1000:
        // 1001 is noted as "count 1001" and leaves no entries.
        count_ = count >= 0 && count <= affordableEntries ? count : 0;
        // Frees the previous entries, so pointers handed out by entryAt before this call are no
        // longer valid.
        entries_.reset(count_ ? new MenuEntry[count_] : nullptr);
    }
    int entryCount() const override { return count_; }
    MenuEntry* entryAt(int index) override {
        if (index >= 0 && index < count_) return &entries_[index];
        ++outOfRange;
        // The caller can write through the result even for a wrong index. What it writes there
        // does not appear in entries().
        return &spare_;
    }

    // The entries' texts that are set, as "entry n field [text]; " with n from 1.
    std::string entries() const {
        std::string out;
        for (int i = 0; i < count_; ++i) {
            const MenuEntry& e = entries_[i];
            const std::pair<const char*, const IString*> fields[] = {{"label", &e.label}, {"action", &e.action},
                                                                     {"exit", &e.exitFlag}, {"param", &e.param},
                                                                     {"dir", &e.dir}, {"disk", &e.disk}};
            // Empty fields are left out: a single entry with only the label a gives "entry 1 label
            // [a]; ".
            for (const auto& field : fields)
                if (!field.second->isEmpty())
                    out += "entry " + std::to_string(i + 1) + " " + field.first + " [" +
                           static_cast<const char*>(*field.second) + "]; ";
        }
        return out;
    }

private:
    void note(const std::string& what) { trace += what + "; "; }

    int count_ = 0;
    std::unique_ptr<MenuEntry[]> entries_;
    MenuEntry spare_;
};
