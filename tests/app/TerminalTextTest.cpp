#include <gtest/gtest.h>

#include "app/TerminalText.h"

using host::Columns;
using host::PadTo;
using host::PlainText;
using host::ToTerminal;

TEST(TerminalTextTest, ColourMarkupBecomesTerminalColourOrIsDropped) {
    struct Case {
        const char* markup;
        const char* coloured;
        const char* plain;
    };
    const Case cases[] = {
        {"无色", "无色", "无色"},
        {"花<color=red>50</color>元", "花\x1b[38;2;255;0;0m50\x1b[39m元\x1b[0m", "花50元"},
        {"<color=#00FF00>绿</color>", "\x1b[38;2;0;255;0m绿\x1b[39m\x1b[0m", "绿"},
        {"<color=#0F0>绿</color>", "\x1b[38;2;0;255;0m绿\x1b[39m\x1b[0m", "绿"},
        // Nested: closing the inner colour goes back to the outer one.
        {"<color=red>a<color=blue>b</color>c</color>",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m\x1b[0m", "abc"},
        // An unknown colour keeps the default colour and still closes properly.
        {"<color=fancy>x</color>", "\x1b[39mx\x1b[39m\x1b[0m", "x"},
        {"<b>粗</b><size=30>大</size>", "粗大", "粗大"},
        {"a < b > c", "a < b > c", "a < b > c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(ToTerminal(c.markup, true), c.coloured);
        EXPECT_EQ(ToTerminal(c.markup, false), c.plain);
        EXPECT_EQ(PlainText(c.markup), c.plain);
    }
}

TEST(TerminalTextTest, ControlCharactersCannotReachTheTerminal) {
    EXPECT_EQ(PlainText("a\x1b[2Jb\x07\r\tc\nd"), "a[2Jb c\nd");
    EXPECT_EQ(ToTerminal("x\x1b]0;title\x07", true), "x]0;title");
}

TEST(TerminalTextTest, C1ControlsAndBytesThatAreNotUtf8CannotReachTheTerminal) {
    EXPECT_EQ(PlainText("a\xC2\x9B" "2Jb"), "a2Jb");         // U+009B, the one-byte CSI
    EXPECT_EQ(PlainText("a\x9B" "2Jb"), "a\\x9B2Jb");        // a lone byte that is not UTF-8
    EXPECT_EQ(PlainText("\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80"),  // overlong, surrogate, past U+10FFFF
              "\\xC0\\xAF|\\xED\\xA0\\x80|\\xF4\\x90\\x80\\x80");
    EXPECT_EQ(PlainText("现\xE7\x8E"), "现\\xE7\\x8E");  // cut short at the end
    EXPECT_EQ(PlainText("县城😀"), "县城😀");
}

TEST(TerminalTextTest, EchoedInputShowsEveryControlAndStrayByteEscaped) {
    struct Case {
        std::string input;
        std::string shown;
    };
    const Case cases[] = {
        {"p 继续", "p 继续"},
        {std::string("p \0x", 4), "p \\x00x"},
        {"\x1b[2J\x07\r\n\t", "\\x1B[2J\\x07\\x0D\\x0A\\x09"},
        {"a\x7F", "a\\x7F"},
        {"\xC2\x85\xC2\x9B", "\\u0085\\u009B"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"坏\xE5\x9F", "坏\\xE5\\x9F"},
        {"<color=red>字</color>", "<color=red>字</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(host::Escaped(c.input), c.shown);
    }
}

TEST(TerminalTextTest, WideCharactersTakeTwoColumnsAndPaddingLinesUp) {
    EXPECT_EQ(Columns("abc"), 3);
    EXPECT_EQ(Columns("现金"), 4);
    EXPECT_EQ(Columns("<color=red>现金</color>1"), 5);
    EXPECT_EQ(Columns("一行\n长一些的行"), 10);
    EXPECT_EQ(PadTo("小猫", 8, false), "小猫    ");
    EXPECT_EQ(PadTo("cat", 8, false), "cat     ");
    EXPECT_EQ(PadTo("邻居王婶阿姨", 4, false), "邻居王婶阿姨");
    EXPECT_EQ(PadTo("<color=red>钱</color>", 4, true), "\x1b[38;2;255;0;0m钱\x1b[39m\x1b[0m  ");
}

TEST(TerminalTextTest, LinesAreCutBetweenCharactersAndColourCodesTakeNoColumn) {
    struct Case {
        std::string line;
        int columns;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"abcdef", 4, {"abcd", "ef"}},
        {"现金现金", 5, {"现金", "现金"}},  // a wide character never splits over two lines
        {"a现金", 2, {"a", "现", "金"}},
        {"", 4, {""}},
        {"\x1b[38;2;255;0;0m钱钱\x1b[39m", 2, {"\x1b[38;2;255;0;0m钱", "钱\x1b[39m"}},
        {"现", 1, {"现"}},  // narrower than one character: the character still shows
        // No line starts with a closing mark: the character before it goes along.
        {"现金，现金", 4, {"现", "金，", "现金"}},
        {"现金现金。」好", 8, {"现金现", "金。」好"}},
        {"a,b", 1, {"a", ",", "b"}},  // a line of one character cannot give it up
        {"\x1b[38;2;255;0;0m钱钱\x1b[39m，", 4, {"\x1b[38;2;255;0;0m钱", "钱\x1b[39m，"}},
        {"，，，", 2, {"，", "，", "，"}},
    };
    for (const auto& c : cases) EXPECT_EQ(host::WrapLine(c.line, c.columns), c.pieces) << c.line;
}
