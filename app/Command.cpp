/*
 * Turns one line typed by the player into a Command, whose kind tells the caller what to do.
 * ParseCommand reads the line twice: a folded copy gives the command word and the numbers, and the
 * line as typed gives the label or name for p and t. A refused line comes back as Bad with the
 * reason in error, a blank one as None. Nothing is kept between lines.
 */
#include "app/Command.h"

#include <cmath>
#include <optional>

#include "app/TerminalText.h"
#include "engine/Numerics.h"
#include "engine/Utf8.h"

namespace host {
namespace {

// HelpText states this number too.
constexpr int kDefaultLogLines = 20;
constexpr int kEchoColumns = 60;  // how much of a bad line a refusal repeats

// Full-width letters, digits and signs (as a Chinese keyboard types them) as their ASCII forms,
// the ideographic blank as a blank, letters in lower case.
std::string Folded(std::string_view text) {
    std::string out;
    for (char32_t cp : engine::utf8::Decode(text)) {
        // Ｐ (U+FF30) becomes P (U+0050) here and p below, so the lower-casing has to come second.
        if (cp >= 0xFF01 && cp <= 0xFF5E) cp = cp - 0xFF01 + 0x21;
        else if (cp == 0x3000) cp = ' ';
        if (cp >= 'A' && cp <= 'Z') cp = cp - 'A' + 'a';
        out += engine::utf8::Encode(cp);
    }
    return out;
}

}  // namespace

// A bad line as a refusal repeats it: cut short, so a pasted page does not flood the screen.
std::string Shortened(std::string_view line) {
    std::string out;
    int have = 0;
    // Escaped before measuring, so the width counted is that of the text really printed.
    for (char32_t cp : engine::utf8::Decode(Escaped(line))) {
        const std::string ch = engine::utf8::Encode(cp);
        const int w = engine::utf8::DisplayWidth(ch);
        // The mark comes on top of the 60 columns: of 31 characters two columns wide, 30 are kept
        // and then the mark.
        if (have + w > kEchoColumns) return out + "…";
        out += ch;
        have += w;
    }
    return out;
}

Command bad(std::string why) {
    Command c;
    c.kind = CommandKind::Bad;
    c.error = std::move(why);
    return c;
}

// Signs, points and blanks fail, and so does an empty text.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// A positive number of a button, person or line count; nullopt when it is not one.
std::optional<int> positive(std::string_view s) {
    // The digit test comes first so that "+5" is no number here, whatever ParseInt accepts.
    if (!allDigits(s)) return std::nullopt;
    auto n = engine::ParseInt(s);
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::optional<double> finite(std::string_view s) {
    auto v = engine::ParseFloat(s);
    // An infinite or NaN value is refused, so no wait or walk gets one.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return static_cast<double>(*v);
}

Command ParseCommand(std::string_view line) {
    const std::string trimmed = engine::utf8::Trim(line);
    Command c;
    if (trimmed.empty()) return c;
    // The command word and numbers are read folded; a button's text or a name is kept as typed.
    const std::string folded = engine::utf8::Trim(Folded(trimmed));
    if (folded.empty()) return c;
    const size_t gap = folded.find_first_of(" \t");
    const std::string word = folded.substr(0, gap);
    const std::string rest = gap == std::string::npos ? std::string() : engine::utf8::Trim(folded.substr(gap));
    std::string typedRest;  // the argument as typed
    {
        // Cut from the typed line because folding would change a name: "t NPC_Bed" must keep its
        // capitals, while rest holds "npc_bed".
        const auto points = engine::utf8::Decode(trimmed);
        size_t at = 0;
        while (at < points.size() && points[at] != ' ' && points[at] != '\t' && points[at] != 0x3000) ++at;
        std::string tail;
        for (size_t i = at; i < points.size(); ++i) tail += engine::utf8::Encode(points[i]);
        typedRest = engine::utf8::Trim(tail);
        while (typedRest.rfind("\u3000", 0) == 0) typedRest = engine::utf8::Trim(typedRest.substr(3));
    }

    // "12" presses button 12 and "0" is refused; "12 x" passes on and ends as an unknown command.
    if (allDigits(word) && rest.empty()) {
        auto n = positive(word);
        if (!n) return bad("没有这个按钮编号：" + Shortened(word));
        c.kind = CommandKind::Press;
        c.number = *n;
        return c;
    }
    if (word == "p" || word == "t") {
        const bool press = word == "p";
        if (rest.empty()) return bad(press ? "用法：p 编号 或 p 按钮文字" : "用法：t 编号 或 t 名字");
        // Digits alone are taken as a number, so a label "3" cannot be asked for by its text; "p
        // 3x" searches for the text.
        if (allDigits(rest)) {
            auto n = positive(rest);
            if (!n) return bad("没有这个编号：" + Shortened(rest));
            c.kind = press ? CommandKind::Press : CommandKind::Touch;
            c.number = *n;
        } else {
            c.kind = press ? CommandKind::PressText : CommandKind::TouchName;
            c.text = typedRest;
        }
        return c;
    }
    if (word == "w" || word == "m") {
        const bool wait = word == "w";
        auto v = finite(rest);
        // 0 seconds is a valid wait, and only a wait refuses negatives: "m -3" is a move to x =
        // -3.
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
    // The commands left take no argument, so "look x" is refused here before its word is compared.
    if (!rest.empty()) return bad("看不懂的命令：" + Shortened(trimmed) + "（输入 help 查看命令）");
    if (word == "look") c.kind = CommandKind::Look;
    else if (word == "ids") c.kind = CommandKind::Ids;
    else if (word == "help" || word == "?") c.kind = CommandKind::Help;
    else if (word == "quit" || word == "exit") c.kind = CommandKind::Quit;
    else return bad("看不懂的命令：" + Shortened(trimmed) + "（输入 help 查看命令）");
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
           "                启动时加 --show-log，每屏下面显示新写的日志（开发用）\n"
           "  help          显示本帮助\n"
           "  quit          退出\n";
}

}  // namespace host
