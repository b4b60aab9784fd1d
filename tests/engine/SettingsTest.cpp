/*
 * Checks the lookup order of settings: an override beats an environment variable, which beats
 * settings.json, and a key found nowhere yields no value. Each test points the data directory at
 * its own wiped folder, writes the file with WriteFile and reads back through Settings. A broken
 * file or a value that is not text must yield nothing and leave a log line.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Fixture.h"

using namespace engine;

namespace {

class SettingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One directory per test: ctest runs the tests of this suite in parallel processes.
        dir = std::string(COUNTY_TOWN_BINARY_DIR) + "/test-data/settings-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // An earlier run may have left a settings.json here, and the first lookup would find its
        // values.
        std::filesystem::remove_all(dir);
        DataDirectory::Set(dir);
    }
    void TearDown() override {
        // The variable belongs to the process and would beat the file in a later test.
        unsetenv("COUNTY_TOWN_TEST_TOKEN");
        EngineTest::TearDown();
    }
    void WriteFile(const std::string& text) { std::ofstream(*DataDirectory::PathOf("settings.json")) << text; }
    std::string dir;
};

TEST_F(SettingsTest, EnvironmentComesBeforeTheFileAndOverridesBeforeBoth) {
    EXPECT_EQ(Settings::EnvironmentName("test.token"), "COUNTY_TOWN_TEST_TOKEN");
    EXPECT_FALSE(Settings::GetString("test.token"));
    // The same key has just missed, so a remembered miss would fail the next check.
    WriteFile(R"({"test.token": "from-file", "test.number": 5})");
    EXPECT_EQ(Settings::GetString("test.token"), "from-file");
    setenv("COUNTY_TOWN_TEST_TOKEN", "from-env", 1);
    EXPECT_EQ(Settings::GetString("test.token"), "from-env");
    Settings::SetOverride("test.token", "from-test");
    EXPECT_EQ(Settings::GetString("test.token"), "from-test");

    Log::ClearCapture();
    EXPECT_FALSE(Settings::GetString("test.number")) << "only text values";
    EXPECT_TRUE(Log::Contains("test.number"));
}

TEST_F(SettingsTest, BrokenFileIsLoggedAndYieldsNothing) {
    WriteFile("{not json");
    EXPECT_FALSE(Settings::GetString("test.token"));
    EXPECT_TRUE(Log::Contains("settings.json"));
}

TEST_F(SettingsTest, SecretsPrintAsAMaskAndNeverInALogLine) {
    WriteFile(R"({"test.key": "s3cr3t-value", "broken": 1})");
    const Secret key = Settings::GetSecret("test.key");
    ASSERT_FALSE(key.empty());
    std::ostringstream out;
    out << key;
    EXPECT_EQ(out.str(), Secret::kMask);
    EXPECT_EQ(key.Reveal(), "s3cr3t-value");
    // Both lookups come before the scan, so whatever they log is scanned too.
    Settings::GetSecret("broken");
    Settings::GetSecret("missing");
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    EXPECT_TRUE(Settings::GetSecret("missing").empty());
}

}  // namespace
