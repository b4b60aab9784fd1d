/*
 * Feeds single input lines to ParseCommand and checks the command that comes back, first for lines
 * that must parse, then for lines that must be refused with a reason.
 */
#include <gtest/gtest.h>

#include "app/Command.h"

using host::CommandKind;
using host::ParseCommand;

// Fields a command does not use are expected to be 0 or empty, so a value leaking into the wrong
// field fails the row.
struct CommandCase {
    const char* line;
    CommandKind kind;
    int number;
    double value;
    const char* text;
};

TEST(CommandTest, ParsesEveryCommandForm) {
    // A number after "p" or "t" selects by number and other text by name, so "p -1" becomes the
    // text "-1". Only the ends are trimmed: "下一 步" keeps its inner blank. A bare "log" gives 20.
    const CommandCase cases[] = {
        {"", CommandKind::None, 0, 0, ""},
        {"   ", CommandKind::None, 0, 0, ""},
        {"3", CommandKind::Press, 3, 0, ""},
        {" 12 ", CommandKind::Press, 12, 0, ""},
        {"p 2", CommandKind::Press, 2, 0, ""},
        {"p 买菜", CommandKind::PressText, 0, 0, "买菜"},
        {"p  下一 步 ", CommandKind::PressText, 0, 0, "下一 步"},
        {"p -1", CommandKind::PressText, 0, 0, "-1"},
        {"t 4", CommandKind::Touch, 4, 0, ""},
        {"t 王婶", CommandKind::TouchName, 0, 0, "王婶"},
        {"w 1.5", CommandKind::Wait, 0, 1.5, ""},
        {"w 0", CommandKind::Wait, 0, 0, ""},
        {"m -3.25", CommandKind::Move, 0, -3.25, ""},
        {"look", CommandKind::Look, 0, 0, ""},
        {"log", CommandKind::ShowLog, 20, 0, ""},
        {"log 5", CommandKind::ShowLog, 5, 0, ""},
        {"help", CommandKind::Help, 0, 0, ""},
        {"quit", CommandKind::Quit, 0, 0, ""},
        {"\tquit\r", CommandKind::Quit, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto cmd = ParseCommand(c.line);
        EXPECT_EQ(cmd.kind, c.kind) << cmd.error;
        EXPECT_EQ(cmd.number, c.number);
        EXPECT_DOUBLE_EQ(cmd.value, c.value);
        EXPECT_EQ(cmd.text, c.text);
    }
}

TEST(CommandTest, BadLinesSayWhyInOneLine) {
    // Numbering starts at 1, so "0" and "p 0" are refused, while "w 0" is a valid wait.
    // 99999999999 exceeds a 32-bit int and 1e999 the range of a double.
    const char* bad[] = {"0",     "p",       "t",     "p 0",   "w",        "w -1",     "w abc",
                         "w nan", "m",       "m inf", "log 0", "log x",    "look now", "jump",
                         "quit!", "99999999999", "w 1e999"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const auto cmd = ParseCommand(line);
        EXPECT_EQ(cmd.kind, CommandKind::Bad);
        EXPECT_FALSE(cmd.error.empty());
        EXPECT_EQ(cmd.error.find('\n'), std::string::npos);
    }
}
