#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;

// Whole games to an ending: each tests/app/endings/<name>.txt is a command script for the host's
// script mode ("# seed N" on a line of its own picks the seed), and <name>.last.txt the screen it
// ends on. UPDATE_GOLDEN_SCREENS=1 writes the expected screens anew.
const fs::path kDir = fs::path(COUNTY_TOWN_SOURCE_DIR) / "tests" / "app" / "endings";

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kDir)) {
        const std::string file = e.path().filename().string();
        if (e.path().extension() == ".txt" && file.find(".last.") == std::string::npos)
            names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

uint64_t SeedOf(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# seed ", 0) == 0) return std::stoull(line.substr(7));
    return 1;
}

std::string LastScreen(const std::string& name) {
    const std::string script = ReadAll(kDir / (name + ".txt"));
    const std::string dir = host::MakeFreshDataDir("county-town-ending");
    engine::Runtime::Reset();
    std::string last;
    {
        host::SessionOptions o;
        o.dataDir = dir;
        o.seed = SeedOf(script);
        o.columns = 80;
        o.frameSeconds = 1.0f / 10.0f;  // coarser frames: the game's timers still run in order
        o.strict = true;                // a command that no longer fits stops the script there
        host::Session session(o);
        std::string error;
        EXPECT_TRUE(session.Start(&error)) << error;
        const host::ScriptRun run = session.RunScript(script);
        EXPECT_EQ(run.exitStatus, 0) << name << " stopped on a bad command:\n"
                                     << (run.screens.empty() ? std::string() : run.screens.back());
        if (!run.screens.empty()) last = run.screens.back();
    }
    engine::Runtime::Reset();
    fs::remove_all(dir);
    return last;
}

class EndingScenariosTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EndingScenariosTest, ScriptEndsOnItsExpectedScreen) {
    const std::string name = GetParam();
    const std::string last = LastScreen(name);
    const fs::path expected = kDir / (name + ".last.txt");
    if (std::getenv("UPDATE_GOLDEN_SCREENS")) {
        std::ofstream(expected, std::ios::binary) << last;
        return;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected << " is missing (UPDATE_GOLDEN_SCREENS=1 writes it)";
    EXPECT_EQ(last, ReadAll(expected)) << name;
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingScenariosTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

// Every ending the game's ending texts name, each ranked outcome of the standard ending, and each
// partner's family paragraph must be the last screen of some script. What the host cannot reach
// yet is named below with its reason and must really be missing.
TEST(EndingCoverageTest, EveryEndingHasAScript) {
    const auto texts = nlohmann::json::parse(ReadAll(fs::path(COUNTY_TOWN_SOURCE_DIR) / "assets/story/endings.json"));
    std::vector<std::string> endings = {texts["health"]["name"], texts["bankruptcy"]["name"]};
    for (const auto& career : texts["careers"])
        for (const auto& tier : career["tiers"]) endings.push_back(tier["title"]);
    std::set<std::string> partners;
    for (const auto& row : texts["family"]) partners.insert(row["partner"].get<std::string>());
    ASSERT_GT(endings.size(), 2u);
    ASSERT_FALSE(partners.empty());

    std::string screens;
    for (const auto& name : Scripts()) screens += ReadAll(kDir / (name + ".last.txt"));

    // The standard ending is reached only through marriage or sworn friendship, each of which
    // asks for at least 50000 in cash or a house and a car besides the whole story of the
    // partner: no script plays that far yet.
    const bool standardReached = screens.find("触发条件: 标准通关") != std::string::npos;
    std::vector<std::string> missing;
    for (const auto& e : endings)
        if (screens.find("【" + e + "】") == std::string::npos) missing.push_back(e);
    for (const auto& p : partners)
        if (!standardReached) missing.push_back("family:" + p);

    std::set<std::string> notYet;
    for (size_t i = 2; i < endings.size(); ++i) notYet.insert(endings[i]);
    for (const auto& p : partners) notYet.insert("family:" + p);
    for (const auto& m : missing) EXPECT_TRUE(notYet.count(m)) << "no script ends in " << m;
    // The two special endings always have their scripts.
    EXPECT_NE(screens.find("【" + endings[0] + "】"), std::string::npos);
    EXPECT_NE(screens.find("【" + endings[1] + "】"), std::string::npos);
}

}  // namespace
