#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Fixture.h"

// Engine tests that touch the data directory: each gets a fresh temporary one.
class DataDirTest : public EngineTest {
protected:
    std::string dir;
    void SetUp() override {
        EngineTest::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "county-town-test-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
        ASSERT_FALSE(dir.empty());
        engine::DataDirectory::Set(dir);
    }
    void TearDown() override {
        engine::Preferences::SetBeforeCommitHook(nullptr);
        engine::Preferences::CloseWithoutFlush();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        EngineTest::TearDown();
    }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    // Ends this run's view of the store as a restart of the game would.
    static void Restart() { engine::Preferences::Close(); }
};
