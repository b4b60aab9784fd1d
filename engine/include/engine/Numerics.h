#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Round half to even ("banker's rounding"), saturated to the int range.
int RoundToInt(double value);
// Conversion that clamps to the int range; NaN gives 0.
int SaturateToInt(double value);
// Truncation toward zero, saturated.
int TruncToInt(double value);
// Integer parsing with surrounding blanks and an optional sign; nullopt on anything else or overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// Float text with up to seven significant digits: 5 -> "5", 12.5 -> "12.5".
std::string FormatFloat(float value);
// Saturating integer addition.
int SaturatingAdd(int a, int b);

}  // namespace engine
