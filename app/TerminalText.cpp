/*
 * Turns game text that carries style tags into text for a terminal, and measures, pads and wraps
 * it by display columns. ToTerminal reads the markup once, swaps colour tags for escape codes or
 * drops them, and filters control characters; PlainText, Columns and PadTo are built on it.
 * WrapLine works on one line of its output, since it knows escape codes but not tags. Escaped
 * stands apart: it spells out control characters and broken bytes instead of dropping them.
 */
#include "app/TerminalText.h"

#include <cstdio>
#include <vector>

#include "engine/Utf8.h"

namespace host {
namespace {

// Names are in lower case because parseColour lowers its input before comparing. The value is laid
// out as 0xRRGGBB, as ansi takes it apart.
struct NamedColour {
    std::string_view name;
    unsigned rgb;
};
constexpr NamedColour kColours[] = {
    {"red", 0xFF0000},    {"green", 0x008000},  {"blue", 0x0000FF},   {"yellow", 0xFFFF00},
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"orange", 0xFFA500}, {"grey", 0x808080},
    {"gray", 0x808080},   {"purple", 0x800080}, {"brown", 0xA52A2A},  {"lime", 0x00FF00},
    {"navy", 0x000080},   {"teal", 0x008080},   {"olive", 0x808000},  {"maroon", 0x800000},
    {"silver", 0xC0C0C0}, {"lightblue", 0xADD8E6}, {"darkblue", 0x0000A0},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA" (alpha ignored), or a colour name; quotes allowed.
bool parseColour(std::string_view v, unsigned& rgb) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        std::string digits;
        if (v.size() == 3) {
            // The short form doubles each digit: "#F80" becomes "FF8800".
            for (char c : v) digits += {c, c};
        } else if (v.size() == 6 || v.size() == 8) {
            digits = std::string(v.substr(0, 6));
        } else {
            return false;
        }
        unsigned value = 0;
        for (char c : digits) {
            const int d = hexDigit(c);
            if (d < 0) return false;
            value = value * 16 + static_cast<unsigned>(d);
        }
        rgb = value;
        return true;
    }
    std::string lower;
    for (char c : v) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const auto& n : kColours)
        if (n.name == lower) {
            rgb = n.rgb;
            return true;
        }
    return false;
}

// Foreground colour in 24-bit form: 0xFFA500 gives the parameters 38;2;255;165;0. The longest
// result is 19 characters, so the buffer holds it.
std::string ansi(unsigned rgb) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "\x1b[38;2;%u;%u;%um", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return buf;
}

// Matching is exact and case-sensitive. A tag with another name is not removed but printed as
// ordinary text.
bool isStyleTag(std::string_view head) {
    return head == "b" || head == "i" || head == "size" || head == "u" || head == "s" || head == "color";
}

// Length of the well-formed UTF-8 sequence at s[i] (no overlong forms, no surrogates, at most
// U+10FFFF), or 0 when the byte there does not start one.
size_t sequenceAt(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len = 0;
    char32_t min = 0;
    // The lead byte gives the length, the first payload bits and the smallest code point that
    // needs that length. 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, min = 0x80, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, min = 0x800, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, min = 0x10000, cp = b0 & 0x07;
    else return 0;
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
        cp = (cp << 6) | (b & 0x3F);
    }
    // E0 80 80 has the right shape but decodes to 0, below 0x800, so it is refused as overlong; ED
    // A0 80 yields the surrogate 0xD800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

std::string hexEscape(const char* prefix, unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%0*X", prefix, digits, value);
    return buf;
}

// Keeps line breaks, turns tabs into a blank, drops the other C0 controls and DEL.
void appendClean(std::string& out, char c) {
    // ESC is among the dropped controls, so the escape codes in ToTerminal's result are only those
    // it adds itself.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') out += '\n';
    else if (c == '\t') out += ' ';
    else if (u < 0x20 || u == 0x7F) return;
    else out += c;
}

}  // namespace

std::string ToTerminal(std::string_view text, bool colour) {
    std::string out;
    std::vector<unsigned> stack;  // open colours; an unknown colour still opens a level
    // Runs parallel to the stack, so both must be pushed and popped together.
    std::vector<bool> known;
    bool styled = false;
    auto current = [&]() -> std::string {
        // The innermost known colour wins, so text in an unknown colour nested inside red stays
        // red. With none open, code 39 restores the terminal's default foreground.
        for (size_t i = stack.size(); i-- > 0;)
            if (known[i]) return ansi(stack[i]);
        return "\x1b[39m";
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // A '<' with no '>' after it, or one that opens no style tag, falls through and is
            // printed, as in "a < b".
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                const bool closing = !tag.empty() && tag.front() == '/';
                if (closing) tag.remove_prefix(1);
                const size_t eq = tag.find('=');
                const std::string_view head = tag.substr(0, eq);
                if (isStyleTag(head)) {
                    if (colour && head == "color") {
                        if (closing) {
                            // A closing tag without an opening one pops nothing and just selects
                            // the default colour again.
                            if (!stack.empty()) {
                                stack.pop_back();
                                known.pop_back();
                            }
                        } else {
                            unsigned rgb = 0;
                            const bool ok = eq != std::string_view::npos && parseColour(tag.substr(eq + 1), rgb);
                            stack.push_back(rgb);
                            known.push_back(ok);
                        }
                        out += current();
                        styled = true;
                    }
                    // Stops on the '>', which the loop's own increment then passes.
                    i = close;
                    continue;
                }
            }
        }
        char32_t cp = 0;
        const size_t len = sequenceAt(text, i, cp);
        if (len == 0) {
            out += hexEscape("\\x", static_cast<unsigned char>(text[i]), 2);
        } else if (len == 1) {
            appendClean(out, text[i]);
        } else {
            if (cp > 0x9F) out.append(text.substr(i, len));  // C1 controls are dropped
            i += len - 1;
        }
    }
    // Keeps a colour that was never closed from running on into whatever is printed next.
    if (styled) out += "\x1b[0m";
    return out;
}

std::string Escaped(std::string_view input) {
    std::string out;
    for (size_t i = 0; i < input.size();) {
        char32_t cp = 0;
        const size_t len = sequenceAt(input, i, cp);
        if (len == 0) {
            out += hexEscape("\\x", static_cast<unsigned char>(input[i]), 2);
            // Moves on by one byte only, so that a valid sequence right after a broken byte is
            // still found.
            ++i;
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) out += hexEscape("\\x", static_cast<unsigned>(cp), 2);
        else if (cp >= 0x80 && cp <= 0x9F) out += hexEscape("\\u", static_cast<unsigned>(cp), 4);
        else out.append(input.substr(i, len));
        i += len;
    }
    return out;
}

namespace {

// Punctuation that closes what comes before it, which a line must not start with.
bool closingPunctuation(std::string_view ch) {
    static constexpr std::string_view kClosing[] = {"，", "。", "、", "；", "：", "？", "！", "）", "】", "》",
                                                    "」", "』", "”", "’", "…", "～", "·", ",", ".", ";",
                                                    ":", "?", "!", ")", "]", "}"};
    for (std::string_view c : kClosing)
        if (ch == c) return true;
    return false;
}

// Judges by the lead byte alone and may reach past the end of a cut-off sequence, so callers must
// limit the length or use substr, which does. A stray continuation byte counts as one character.
size_t charLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Start of each character of a piece (colour codes skipped).
std::vector<size_t> charStarts(std::string_view piece) {
    std::vector<size_t> out;
    for (size_t i = 0; i < piece.size();) {
        if (piece[i] == '\x1b') {
            const size_t end = piece.find('m', i);
            i = end == std::string_view::npos ? piece.size() : end + 1;
            continue;
        }
        out.push_back(i);
        i += std::min(charLength(piece, i), piece.size() - i);
    }
    return out;
}

}  // namespace

// Gives at least one piece, even for an empty line. Bytes are neither added nor lost: joined
// together, the pieces are the line again.
std::vector<std::string> WrapLine(std::string_view line, int columns) {
    std::vector<std::string> out{std::string()};
    int have = 0;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\x1b') {  // a colour code takes no column
            const size_t end = line.find('m', i);
            const size_t stop = end == std::string_view::npos ? line.size() : end + 1;
            out.back() += line.substr(i, stop - i);
            i = stop;
            continue;
        }
        const size_t len = charLength(line, i);
        const std::string_view ch = line.substr(i, len);
        const int w = engine::utf8::DisplayWidth(ch);
        // The second test lets a character wider than the whole line stand on an empty piece,
        // rather than leaving that piece blank.
        if (have + w > columns && have > 0) {
            // A closing mark takes the character before it (and the marks before that) along, so
            // that no line starts with one; a piece of nothing but such marks is cut as it comes.
            std::string carried;
            if (closingPunctuation(ch)) {
                const std::vector<size_t> starts = charStarts(out.back());
                size_t keep = starts.size();
                while (keep > 0 && closingPunctuation(std::string_view(out.back()).substr(
                                       starts[keep - 1], charLength(out.back(), starts[keep - 1]))))
                    --keep;
                // With 4 columns and "你好，" the comma does not fit after two wide characters, so
                // "好" moves down and the pieces are "你" and "好，". If the character to carry is the
                // first of its piece, nothing moves, as that would leave the piece without text.
                if (keep > 1) {
                    carried = out.back().substr(starts[keep - 1]);
                    out.back().resize(starts[keep - 1]);
                }
            }
            out.emplace_back(carried);
            have = 0;
            // The new piece already holds the carried characters, so their width is counted again,
            // without the colour codes among them.
            for (size_t at : charStarts(carried)) have += engine::utf8::DisplayWidth(carried.substr(at, charLength(carried, at)));
        }
        out.back() += ch;
        have += w;
        i += len;
    }
    return out;
}

std::string PlainText(std::string_view markup) { return ToTerminal(markup, false); }

// Width of the widest line, with tags taking no columns: "<b>ab</b>" counts as 2.
int Columns(std::string_view markup) {
    int widest = 0;
    for (const auto& line : engine::utf8::Split(PlainText(markup), "\n"))
        widest = std::max(widest, engine::utf8::DisplayWidth(line));
    return widest;
}

// The width comes from the markup, not from the converted text, whose colour codes would be
// counted. Blanks go after the end of the whole text, past any colour reset; text that is already
// wide enough is returned uncut.
std::string PadTo(std::string_view markup, int columns, bool colour) {
    std::string out = ToTerminal(markup, colour);
    const int have = Columns(markup);
    if (have < columns) out.append(static_cast<size_t>(columns - have), ' ');
    return out;
}

}  // namespace host
