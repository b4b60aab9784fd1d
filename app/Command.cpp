#include "app/Command.h"

#include <cmath>
#include <optional>

#include "engine/Numerics.h"
#include "engine/Utf8.h"

namespace host {
namespace {

constexpr int kDefaultLogLines = 20;

Command bad(std::string why) {
    Command c;
    c.kind = CommandKind::Bad;
    c.error = std::move(why);
    return c;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// A positive number of a button, person or line count; nullopt when it is not one.
std::optional<int> positive(std::string_view s) {
    if (!allDigits(s)) return std::nullopt;
    auto n = engine::ParseInt(s);
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::optional<double> finite(std::string_view s) {
    auto v = engine::ParseFloat(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return static_cast<double>(*v);
}

}  // namespace

Command ParseCommand(std::string_view line) {
    const std::string trimmed = engine::utf8::Trim(line);
    Command c;
    if (trimmed.empty()) return c;
    const size_t gap = trimmed.find_first_of(" \t");
    const std::string word = trimmed.substr(0, gap);
    const std::string rest = gap == std::string::npos ? std::string() : engine::utf8::Trim(trimmed.substr(gap));

    if (allDigits(word) && rest.empty()) {
        auto n = positive(word);
        if (!n) return bad("没有这个按钮编号：" + word);
        c.kind = CommandKind::Press;
        c.number = *n;
        return c;
    }
    if (word == "p" || word == "t") {
        const bool press = word == "p";
        if (rest.empty()) return bad(press ? "用法：p 编号 或 p 按钮文字" : "用法：t 编号 或 t 名字");
        if (allDigits(rest)) {
            auto n = positive(rest);
            if (!n) return bad("没有这个编号：" + rest);
            c.kind = press ? CommandKind::Press : CommandKind::Touch;
            c.number = *n;
        } else {
            c.kind = press ? CommandKind::PressText : CommandKind::TouchName;
            c.text = rest;
        }
        return c;
    }
    if (word == "w" || word == "m") {
        const bool wait = word == "w";
        auto v = finite(rest);
        if (rest.empty() || !v || (wait && *v < 0))
            return bad(wait ? "用法：w 秒数（不小于 0 的数）" : "用法：m 横坐标（一个数）");
        c.kind = wait ? CommandKind::Wait : CommandKind::Move;
        c.value = *v;
        return c;
    }
    if (word == "i") {
        if (rest.empty()) return bad("用法：i 文字（在画面上的输入框里输入）");
        c.kind = CommandKind::Type;
        c.text = rest;
        return c;
    }
    if (word == "log") {
        c.kind = CommandKind::ShowLog;
        c.number = kDefaultLogLines;
        if (!rest.empty()) {
            auto n = positive(rest);
            if (!n) return bad("用法：log 或 log 行数");
            c.number = *n;
        }
        return c;
    }
    if (!rest.empty()) return bad("看不懂的命令：" + trimmed + "（输入 help 查看命令）");
    if (word == "look") c.kind = CommandKind::Look;
    else if (word == "ids") c.kind = CommandKind::Ids;
    else if (word == "help" || word == "?") c.kind = CommandKind::Help;
    else if (word == "quit" || word == "exit") c.kind = CommandKind::Quit;
    else return bad("看不懂的命令：" + trimmed + "（输入 help 查看命令）");
    return c;
}

const char* HelpText() {
    return "命令：\n"
           "  N 或 p N      按下编号为 N 的按钮\n"
           "  p 文字        按下第一个文字里含有“文字”的按钮\n"
           "  p 对象名      按下对象名是它的按钮（脚本用，如 p Btn_Next）\n"
           "  t N           走过去并点人或物 N\n"
           "  t 名字        走过去并点名字里含有“名字”的人或物\n"
           "  t 对象名      走过去并点对象名是它的人或物（脚本用，如 t NPC_Bed）\n"
           "  m X           走到横坐标 X\n"
           "  w S           等 S 秒\n"
           "  i 文字        在画面上的输入框里输入文字\n"
           "  look          重新显示画面\n"
           "  ids           列出本屏按钮、人和物的对象名（写脚本用）\n"
           "  log [N]       显示最后 N 行日志（默认 20 行）\n"
           "  help          显示本帮助\n"
           "  quit          退出\n";
}

}  // namespace host
