#include "ConfigurationReader.h"
#include "CurrentDirectory.h"
#include "DiscFolder.h"
#include "MenuWindow.h"
#include "RecordingTarget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    std::string file;
    std::string expected;  // settings, then the entries' texts
};

// Reads the file as "autoplay.ini" of the program folder.
std::string settingsOf(const std::string& file) {
    DiscFolder folder;
    CurrentDirectory current(folder.path());
    folder.writeFile("autoplay.ini", file);
    RecordingTarget target;
    ConfigurationReader reader(target, ".\\");
    EXPECT_TRUE(reader.readFile());
    std::string outOfRange = target.outOfRange ? "entry out of range; " : "";
    return target.trace + target.entries() + outOfRange;
}

void expectCases(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) EXPECT_EQ(c->expected, settingsOf(c->file)) << c->what;
}

const std::string x247(247, 'x');
const std::string y39(39, 'y');

TEST(ConfigurationReader, LineRules) {
    const Case cases[] = {
        {"LF", "Title1=A\nTitle2=B\n", "object [A]; view [B]; "},
        {"CR LF", "Title1=A\r\nTitle2=B\r\n", "object [A]; view [B]; "},
        {"CR inside a value is lost", "Title1=A\rB\r\n", "object [AB]; "},
        {"300 characters: 254, then 46 tested as a line", "Title1=" + x247 + "Title2=" + y39 + "\n",
         "object [" + x247 + "]; view [" + y39 + "]; "},
        {"last line without line feed", "Title1=A\nTitle2=B", "object [A]; "},
        {"keys in any case", "TITLE1=A\ntitle2=b\n", "object [A]; view [b]; "},
        {"leading blank matches no key", " Title1=A\n", ""},
        {"blanks of a value stay", "Title1=  A  \n", "object [  A  ]; "},
        {"comment", ";Title1=A\n", ""},
        {"short lines", "Dir=\n\nabc\nabcd\n", ""},
        {"a NUL byte ends the line", std::string("Title1=A\0B\n", 11), "object [A]; "},
        {"binary bytes are text", "Title1=\x01\xff\x80\n", "object [\x01\xff\x80]; "},
        {"unknown keys and ThisDisk", "Title3=A\nThisDisk=CD1\nBackground\n", ""},
        {"a key given twice applies twice", "Title1=A\nTitle1=B\n", "object [A]; object [B]; "},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST(ConfigurationReader, Sections) {
    const std::string three = "NofItems=3\n";
    const Case cases[] = {
        {"[ITEM2]", three + "[ITEM2]\nLabel=L\n", "count 3; entry 2 label [L]; "},
        {"[item2]", three + "[item2]\nLabel=L\n", "count 3; entry 2 label [L]; "},
        {"[ITEM 2]", three + "[ITEM 2]\nLabel=L\n", "count 3; entry 2 label [L]; "},
        {"[ITEM2 without bracket", three + "[ITEM2\nLabel=L\n", "count 3; entry 2 label [L]; "},
        {"[ITEM] opens the last", three + "[ITEM]\nLabel=L\n", "count 3; entry 3 label [L]; "},
        {"[ITEM0] opens the last", three + "[ITEM0]\nLabel=L\n", "count 3; entry 3 label [L]; "},
        {"all six entry keys", three + "[ITEM1]\nlabel=a\nACTION=b\nExit=1\nParam= -x \nDir=d:\\e\nDisk=CD2\n",
         "count 3; entry 1 label [a]; entry 1 action [b]; entry 1 exit [1]; entry 1 param [ -x ]; "
         "entry 1 dir [d:\\e]; entry 1 disk [CD2]; "},
        {"sections in any order, a later value wins",
         three + "[ITEM3]\nLabel=c\n[ITEM1]\nLabel=a\n[ITEM3]\nLabel=C\n",
         "count 3; entry 1 label [a]; entry 3 label [C]; "},
        {"entry keys before the first section", three + "Label=L\n", "count 3; "},
        {"global keys inside a section", three + "[ITEM1]\nTitle1=T\nNofItems=5\n", "count 3; "},
        {"comment and ThisDisk inside a section", three + "[ITEM1]\n;Label=L\nThisDisk=CD1\n", "count 3; "},
        {"without entries [ITEM] returns to the global part", "[ITEM]\nNofItems=2\n[ITEM1]\nLabel=a\n",
         "count 2; entry 1 label [a]; "},
        {"a number before NofItems opens nothing", "[ITEM1]\nLabel=a\nNofItems=2\nTitle1=T\n", ""},
        {"numbers outside the menu open nothing, not the entry before",
         three + "[ITEM1]\nLabel=a\n[ITEM4]\nLabel=b\n[ITEM-1]\nLabel=c\n[ITEM99999999999]\nLabel=d\n"
                 "[ITEM-2147483648]\nLabel=e\n",
         "count 3; entry 1 label [a]; "},
        {"a negative count gives no entries", "NofItems=-2\n[ITEM1]\nLabel=a\n[ITEM]\nTitle1=T\n",
         "count -2; object [T]; "},
        {"a count the menu cannot hold", "NofItems=2000000000\n[ITEM1]\nLabel=a\n", "count 2000000000; "},
        {"the last count stands", "NofItems=5\nNofItems=1\n[ITEM]\nLabel=a\n", "count 5; count 1; entry 1 label [a]; "},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST(ConfigurationReader, Values) {
    const std::string face31(31, 'f');
    const Case cases[] = {
        {"colours", "ColorText=ff8000\nColorBack=abcdef\nColorEnter=0000FF\nColorClick=12345678\n",
         "color text ff8000; color back abcdef; color enter 0000ff; color click 123456; "},
        {"non-digits count 0", "ColorText=FFGG00\nColorBack=-1 2z3\n", "color text ff0000; color back 010203; "},
        {"short colours: missing digits count 0", "ColorText=ff\nColorEnter=1\nColorBack=\n",
         "color text ff0000; color enter 100000; color back 000000; "},
        {"other second halves", "ColorTex=ff0000\nColorFore=ff0000\nMarginMiddle=3\nMargin=3\n", ""},
        {"bold flag", "FontBold=0\nFontBold=1\nFontBold=No\nFontBold=\nFontBold=00\n",
         "bold 0; bold 1; bold 1; bold 1; bold 0; "},
        {"numbers", "FontSize=12pt\nLineSpacing=x\nMarginTop=-5\nMarginLeft= 7\nMarginRight=+3\nMarginBottom=9\n",
         "size 12; spacing 0; margin top -5; margin left 7; margin right 3; margin bottom 9; "},
        {"face names up to 31", "FontFace=Arial\nFontFace=" + face31 + "\nFontFace=" + face31 + "g\n",
         "face [Arial]; face [" + face31 + "]; "},
        {"messages", "ErrorMsg1=Insert \nErrorMsg2:colon\nErrorMsg3=\n",
         "message 0 [Insert ]; message 1 [colon]; message 2 []; "},
        {"other message digits and no text column", "ErrorMsg4=x\nErrorMsg0=x\nErrorMsgA=x\nErrorMsg1\nErrorMsg\n", ""},
    };
    expectCases(std::begin(cases), std::end(cases));
}

// Language folder first, then the program folder, for the file and the picture.
TEST(ConfigurationReader, LooksInTheLanguageFolderFirst) {
    DiscFolder folder;
    CurrentDirectory current(folder.path());
    RecordingTarget target;
    ConfigurationReader reader(target, ".\\En_US\\");
    EXPECT_FALSE(reader.readFile()) << "no file anywhere";
    EXPECT_EQ("", target.trace);

    folder.writeFile("autoplay.ini", "Title1=program\n");
    ASSERT_TRUE(ConfigurationReader(target, ".\\En_US\\").readFile());
    folder.writeFile("En_US/autoplay.ini", "Title1=language\n");
    ASSERT_TRUE(ConfigurationReader(target, ".\\En_US\\").readFile());
    ASSERT_TRUE(ConfigurationReader(target, ".\\").readFile());
    EXPECT_EQ("object [program]; object [language]; object [program]; ", target.trace);
}

TEST(ConfigurationReader, PicturePath) {
    DiscFolder folder;
    CurrentDirectory current(folder.path());
    const std::string name22 = std::string(18, 'p') + ".bmp";
    folder.writeFile("En_US/here.bmp", "x");
    folder.writeFile("here.bmp", "x");
    folder.writeFile("program.bmp", "x");
    folder.writeFile("En_US/" + name22, "x");
    folder.writeFile("En_US/" + name22 + "x", "x");
    RecordingTarget target;
    ConfigurationReader reader(target, ".\\En_US\\");
    for (const char* line : {"Background=here.bmp", "Background=program.bmp", "Background=nowhere.bmp"})
        reader.applyLine(line);
    reader.applyLine(("Background=" + name22).c_str());
    reader.applyLine(("Background=" + name22 + "x").c_str());
    EXPECT_EQ("background [.\\En_US\\here.bmp]; background [.\\program.bmp]; background [.\\nowhere.bmp]; "
              "background [.\\En_US\\" + name22 + "]; ",
              target.trace);
}

TEST(HexDigits, EveryCharacter) {
    for (int c = -128; c < 128; ++c) {
        int expected = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                     : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
        EXPECT_EQ(expected, MenuWindow::hexDigitValue(char(c))) << c;
    }
    EXPECT_EQ(0xff, MenuWindow::hexByteValue("ff"));
    EXPECT_EQ(0xa0, MenuWindow::hexByteValue("aG"));
    EXPECT_EQ(0x0c, MenuWindow::hexByteValue("xC"));
    EXPECT_EQ(0x10, MenuWindow::hexByteValue("1\0" "9"));
}

}  // namespace
