#pragma once
// The few scene names the host looks for. Everything else on screen is found generically:
// windows are the active children of the canvas, people are active objects tagged for touching.
#include <string_view>

namespace host::names {

inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kWorld = "World";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kToastRoot = "GlobalPrompt";
inline constexpr std::string_view kTouchableTag = "NPC";
inline constexpr std::string_view kMenuScene = "Menu";
// Unread dots are plain pictures named so ("PhoneGreenPoint", "NewsDot"); a control with one shown
// carries the marker.
inline constexpr std::string_view kDotNameEndings[] = {"GreenPoint", "Dot"};
inline constexpr std::string_view kDotMarker = "●";

// Labels of the head-up display shown as the bar at the top. `row` groups them into lines
// (0: date, 1: the four bars, 2: skills and personal attributes, 3: next month's charges); an empty caption shows the
// label's own text, which already says what it is ("回合 3").
struct BarEntry {
    std::string_view object;
    std::string_view caption;
    int row;
};
inline constexpr BarEntry kBar[] = {
    {"RoundText", "", 0},       {"YearText", "", 0},        {"MonAndDayText", "", 0},
    {"A1ValueText", "现金", 1}, {"A2ValueText", "体力", 1}, {"A3ValueText", "健康", 1},
    {"A4ValueText", "心情", 1}, {"B1ValueText", "美术", 2}, {"B2ValueText", "行政", 2},
    {"B5ValueText", "农才", 2}, {"C1ValueText", "名声", 2}, {"C2ValueText", "体质", 2},
    {"C3ValueText", "脑力", 2}, {"C4ValueText", "魅力", 2}, {"NextMonthFixedChargesText", "下月固定支出", 3},
};

// What the player reads for a scene.
struct SceneTitle {
    std::string_view scene;
    std::string_view title;
};
inline constexpr SceneTitle kSceneTitles[] = {{"Menu", "主菜单"}, {"MainScene", "县城"}};

}  // namespace host::names
