/*
 * Reads tables/tasks.csv and tables/achievements.csv through the engine's asset loader and checks
 * their contents without loading a scene. Both tests get their rows from Lines, split them at
 * commas and collect the ids on the way; missing ids are looked for after the loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"

namespace {

// Returns the lines that hold more than white space, without trailing carriage returns. If the
// asset cannot be loaded, the expectation fails but the caller still gets an empty list.
std::vector<std::string> Lines(const char* path) {
    auto text = engine::Assets::LoadText(path);
    EXPECT_TRUE(text.has_value()) << path;
    std::vector<std::string> out;
    for (auto& l : engine::utf8::Split(text.value_or(""), "\n")) {
        while (!l.empty() && l.back() == '\r') l.pop_back();
        if (!engine::utf8::Trim(l).empty()) out.push_back(l);
    }
    return out;
}

// Every task id the game creates, advances or tests somewhere.
const std::vector<std::string> kNamedTaskIds = {
    "0",      "1",      "2",      "3",      "4",      "5",      "6",      "7",      "8",      "9",
    "10",     "11",     "12",     "13",     "14",     "15",     "16",     "17",     "18",     "19",
    "20",     "21",     "22",     "23",     "24",     "25",     "26",     "27",     "28",     "29",
    "30",     "31",     "32",     "33",     "34",     "35",     "37",     "38",     "39",     "40",
    "41",     "42",     "43",     "996001", "996002", "996003", "996004", "996005", "996006", "996007",
    "996008", "997001", "997002", "997003", "997004", "997005", "997006", "997007", "997008", "998001",
    "998002", "998003", "998004", "998005", "998006", "999037",
};

TEST(TaskTable, EveryLineParsesAndEveryNamedIdIsThere) {
    std::map<std::string, int> seen;
    int ideas = 0, maxIdea = 0;
    for (const auto& line : Lines("tables/tasks.csv")) {
        SCOPED_TRACE(line);
        const auto f = engine::utf8::Split(line, ",");
        // Fatal, because the checks below index up to f[5].
        ASSERT_EQ(f.size(), 6u) << "id, text, target, reward text, reward, rounds";
        EXPECT_FALSE(f[1].empty());
        const auto target = engine::ParseInt(f[2]);
        ASSERT_TRUE(target.has_value());
        EXPECT_GE(*target, 1);
        EXPECT_TRUE(engine::ParseInt(f[5]).has_value());
        // Text and reward are both filled or both empty. For id 27 the right side is false, so it
        // must have a reward text even when its reward is empty.
        EXPECT_EQ(f[3].empty(), f[4].empty() && f[0] != "27")
            << "a reward needs its text and the text its reward";
        ++seen[f[0]];
        // With no id twice, n ideas whose highest id is 999000 + n leave no gap. The named id
        // 999037 therefore needs at least 37 of them.
        if (auto id = engine::ParseInt(f[0]); id && *id > 999000) {
            ++ideas;
            maxIdea = std::max(maxIdea, *id);
        }
    }
    for (const auto& [id, n] : seen) EXPECT_EQ(n, 1) << "id twice: " << id;
    for (const auto& id : kNamedTaskIds) EXPECT_TRUE(seen.contains(id)) << "missing task " << id;
    // Ideas are drawn as 999000 + k for k in 1..m, so they must run without gaps.
    EXPECT_EQ(maxIdea, 999000 + ideas);
}

TEST(AchievementTable, HoldsEveryIdFromOneToThirtyThree) {
    const auto lines = Lines("tables/achievements.csv");
    ASSERT_FALSE(lines.empty());
    std::set<int> ids;
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto f = engine::utf8::Split(lines[i], ",");
        ASSERT_EQ(f.size(), 6u) << "id, title, condition, target, hidden, deleted";
        const auto id = engine::ParseInt(f[0]);
        const auto target = engine::ParseInt(f[3]);
        ASSERT_TRUE(id && target);
        EXPECT_GE(*target, 1);
        EXPECT_TRUE(f[4].empty() || f[4] == "隐藏");
        EXPECT_TRUE(f[5].empty() || f[5] == "已删除");
        EXPECT_TRUE(ids.insert(*id).second) << "id twice";
    }
    // Ids above 33 are accepted; a gap within 1 to 33 fails.
    for (int id = 1; id <= 33; ++id) EXPECT_TRUE(ids.contains(id)) << "missing achievement " << id;
}

}  // namespace
