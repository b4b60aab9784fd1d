/*
 * Converts between numbers and text and narrows wide values to int without overflow. RoundToInt
 * and TruncToInt settle the fraction and leave the range to SaturateToInt. The parsers trim blanks
 * at both ends and give nullopt unless all the remaining text is used.
 */
#include "engine/Numerics.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {
constexpr double kIntMax = static_cast<double>(std::numeric_limits<int>::max());
constexpr double kIntMin = static_cast<double>(std::numeric_limits<int>::min());
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}
}  // namespace

int SaturateToInt(double value) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= kIntMax) return std::numeric_limits<int>::max();
    if (value <= kIntMin) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // So 2.5 gives 2 and 3.5 gives 4.
    return SaturateToInt(std::nearbyint(value));  // default rounding mode: half to even
}

int TruncToInt(double value) { return SaturateToInt(std::trunc(value)); }

std::optional<int> ParseInt(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit so that long input cannot overflow value. The bound is one above
        // the largest int to let -2147483648 through; the same digits without the minus sign are
        // refused by the range test below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return std::nullopt;
    std::string s(text);
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    // For 1.5x, end stops at the x and the text is refused. ERANGE refuses values beyond float,
    // such as 1e50.
    if (end != s.c_str() + s.size() || errno == ERANGE) return std::nullopt;
    return v;
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Seven significant digits, with an exponent from 1e7 upwards: 16777216 becomes 1.677722e+07
    // here.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string s(buf);
    // "1e+07" -> "1E+07" as the game's number formatting writes it.
    if (auto e = s.find('e'); e != std::string::npos) s[e] = 'E';
    if (s == "-0") s = "0";
    return s;
}

int SaturatingAdd(int a, int b) {
    // Two ints always fit in the long long sum, so the limits can be tested after adding.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace engine
