/*
 * Treats UTF-8 text as a run of code points instead of bytes, and adds byte-level string helpers
 * beside that. Counting, slicing and decoding share one decoder that moves an index forward, so
 * they agree on where a character starts even in malformed text. The searching, splitting and
 * trimming helpers compare bytes directly, which works because ASCII bytes do not occur inside a
 * multi-byte sequence.
 */
#include "engine/Utf8.h"

namespace engine::utf8 {
namespace {
// Decodes one code point at i, advancing i; invalid bytes decode as themselves.
char32_t next(std::string_view s, size_t& i) {
    // Where char is signed, bytes from 0x80 up would be negative and match none of the ranges
    // below, hence the cast.
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // These bytes pass the 0xF0 test above, but UTF-8 has no such lead byte, so they stand alone.
    if (c >= 0xF8) extra = 0;
    // The lead byte contributes its payload bits: E4 B8 AD starts as 4, becomes 0x138 after B8 and
    // 0x4E2D after AD.
    char32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
    // Advancing before the continuation bytes are checked guarantees progress, so the callers'
    // loops end on malformed input too.
    ++i;
    for (int k = 0; k < extra; ++k) {
        // A byte that is no continuation stays unread, and the next call starts a new character
        // there.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        ++i;
    }
    return cp;
}
// Stops at the end when the text has fewer characters than asked, so the result is at most
// s.size() and substr accepts it.
size_t byteOffset(std::string_view s, int chars) {
    size_t i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n) next(s, i);
    return i;
}
bool isWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) || (cp >= 0x3041 && cp <= 0x33FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) ||
           (cp >= 0x1F900 && cp <= 0x1F9FF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}
}  // namespace

int Length(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++n) next(text, i);
    return n;
}

std::string Substr(std::string_view text, int start, int count) {
    // Clamping leaves count as it was: start -2 with count 2 on "abc" gives "ab".
    if (start < 0) start = 0;
    const size_t from = byteOffset(text, start);
    if (count < 0) return std::string(text.substr(from));
    // The second offset is relative to the tail. For "a中b" with start 1 and count 1, from is 1 and
    // to is 1 + 3 = 4.
    const size_t to = from + byteOffset(text.substr(from), count);
    return std::string(text.substr(from, to - from));
}

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

int DisplayWidth(std::string_view text) {
    int w = 0;
    // Control characters take no column: "a中" followed by a newline measures 1 + 2 + 0 = 3.
    for (char32_t cp : Decode(text)) w += isWide(cp) ? 2 : (cp < 0x20 ? 0 : 1);
    return w;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
                // Cuts off a value, so "color=red" is matched as "color". Unlisted tags fall
                // through and are copied as plain text.
                const std::string_view head = tag.substr(0, tag.find('='));
                if (head == "color" || head == "b" || head == "i" || head == "size" || head == "u" || head == "s") {
                    // The loop's own increment then steps past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    // An empty separator would match at start without moving it, and the loop below would not end.
    if (sep.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty: "a," split at "," gives "a" and "", and empty
            // text gives one empty part.
            out.emplace_back(text.substr(start));
            break;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    return out;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view sep) {
    auto parts = Split(text, sep);
    std::erase_if(parts, [](const std::string& p) { return p.empty(); });
    return parts;
}

std::string Trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return std::string(t);
}
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a suffix longer
    // than the text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Skips what was just inserted, so replacing "a" with "aa" ends.
        pos += to.size();
    }
    return text;
}

}  // namespace engine::utf8
