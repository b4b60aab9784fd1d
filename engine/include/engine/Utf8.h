#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Number of characters (code points); one per Chinese character.
int Length(std::string_view text);
// Substring by character index and count.
std::string Substr(std::string_view text, int start, int count = -1);
// Splits into code points.
std::vector<std::u32string::value_type> Decode(std::string_view text);
std::string Encode(char32_t cp);
// Columns a terminal gives the text: wide (CJK, full-width) characters count two.
int DisplayWidth(std::string_view text);
// Removes rich-text tags such as <color=red>, </color>, <b>, <size=..>.
std::string StripMarkup(std::string_view text);
// Splits on a separator string, keeping empty parts.
std::vector<std::string> Split(std::string_view text, std::string_view sep);
// Splits and drops empty parts.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view sep);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace engine::utf8
