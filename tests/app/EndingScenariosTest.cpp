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
        // Wrapped at 80 columns, a Chinese line never starts with closing punctuation.
        for (const auto& screen : run.screens) {
            std::istringstream lines(screen);
            for (std::string line; std::getline(lines, line);) {
                const size_t text = line.find_first_not_of(' ');
                if (text == std::string::npos) continue;
                for (const char* mark : {"，", "。", "、", "；", "：", "？", "！", "）", "」", "》"})
                    EXPECT_NE(line.compare(text, std::string(mark).size(), mark), 0) << name << ": " << line;
            }
        }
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

// Text with its blanks and line breaks taken out: the screen wraps long lines at its width.
std::string Unwrapped(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r') out += c;
    return out;
}

// The line of a family paragraph that names the partner: the opening lines are shared.
std::string PartnerLine(const nlohmann::json& row) {
    const std::string partner = row["partner"];
    std::istringstream lines(row["text"].get<std::string>());
    for (std::string line; std::getline(lines, line);)
        if (line.find(partner) != std::string::npos) return line;
    return row["text"];
}

// The standard ending's outcomes no script reaches yet. Each one is reached only through marriage
// or sworn friendship, after the partner's whole story and at least 50000 in cash or a house and
// a car. Take an entry out when a script in endings/ ends on it.
const std::set<std::string> kNotReachedYet = {};

// Every ending the game's ending texts name (the two special ones, each ranked outcome of the
// standard ending, each family paragraph) is the last screen of some script, or is named above as
// not reached yet; what is named there must be a real ending that no script reaches.
TEST(EndingCoverageTest, EveryEndingHasAScript) {
    const auto texts = nlohmann::json::parse(ReadAll(fs::path(COUNTY_TOWN_SOURCE_DIR) / "assets/story/endings.json"));
    std::string screens;
    for (const auto& name : Scripts()) screens += ReadAll(kDir / (name + ".last.txt"));
    const std::string shown = Unwrapped(screens);

    // Each ending with what its last screen shows of it.
    std::map<std::string, std::string> endings;
    for (const char* special : {"health", "bankruptcy"}) {
        const std::string name = texts[special]["name"];
        endings[name] = "【" + name + "】";
    }
    for (const auto& career : texts["careers"])
        for (const auto& tier : career["tiers"])
            endings[tier["title"]] = "【" + tier["title"].get<std::string>() + "】";
    for (const auto& row : texts["family"])
        endings["family:" + row["partner"].get<std::string>() + ":" + std::to_string(row["condition"].get<int>())] =
            PartnerLine(row);
    ASSERT_GE(endings.size(), kNotReachedYet.size() + 2);

    for (const auto& [ending, mark] : endings) {
        const bool reached = shown.find(Unwrapped(mark)) != std::string::npos;
        if (kNotReachedYet.count(ending))
            EXPECT_FALSE(reached) << ending << " is reached now: take it out of kNotReachedYet";
        else
            EXPECT_TRUE(reached) << "no script in tests/app/endings ends on " << ending;
    }
    for (const auto& name : kNotReachedYet) EXPECT_TRUE(endings.count(name)) << name << " is no ending the game has";
    // The two special endings always have their scripts.
    EXPECT_FALSE(kNotReachedYet.count(texts["health"]["name"]));
    EXPECT_FALSE(kNotReachedYet.count(texts["bankruptcy"]["name"]));
}

}  // namespace
