#pragma once
// The real game in the host, for scenario tests: a fresh data directory, a fixed seed, commands
// typed as a player types them, and the checks every player-facing screen must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/Screen.h"
#include "app/Session.h"
#include "app/TerminalText.h"
#include "engine/Engine.h"
#include "StoryTalk.h"

class GameHost : public ::testing::Test {
protected:
    void SetUp() override { dataDir = host::MakeFreshDataDir("county-town-host"); }
    void TearDown() override {
        session.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
    // A new session on the same data directory (the saves stay), at the menu, the privacy terms
    // accepted on the first start unless acceptConsent is off.
    host::Session& Start(int columns = 0, uint64_t seed = 5) {
        session.reset();
        engine::Runtime::Reset();
        host::SessionOptions o;
        o.dataDir = dataDir;
        o.seed = seed;
        o.columns = columns;
        session = std::make_unique<host::Session>(o);
        std::string error;
        EXPECT_TRUE(session->Start(&error)) << error;
        if (acceptConsent) story_talk::AcceptConsent(*session);
        return *session;
    }
    // A new game from the menu, with its opening talk and the mother's first message read through.
    void NewGame(uint64_t seed = 5) {
        Start(0, seed);
        Do("p 新游戏");
        ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
        story_talk::ReadThrough(*session);
    }
    // Runs a command that must be understood; returns what it printed and the screen after it.
    // With pressesMustReach, nothing may lie over what it presses.
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message;
        if (pressesMustReach) {
            EXPECT_FALSE(Has(outcome.message, "挡住")) << command << ": " << outcome.message;
        }
        return outcome.message + (outcome.message.empty() ? "" : "\n") + session->Screen();
    }
    // Reads the talk window to its end and closes the value-change window after it.
    std::string ReadOn(std::string s) {
        for (int i = 0; i < 30; ++i) {
            if (Open("WINDOWS_1")) s = Do("p Btn_Next");
            else if (Open("WINDOWS_2_Return")) s = Do("p 确定");
            else if (story_talk::AnswerStoryChats(*session) > 0) s = session->Screen();
            else break;
        }
        return s;
    }
    bool Open(std::string_view window) const { return host::HasWindow(session->Capture(), window); }
    static bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

    // Object names of the loaded scenes written in Latin letters: none of them may show.
    static std::set<std::string> LatinIds() {
        std::set<std::string> ids;
        for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes()) {
            ids.insert(scene->name());
            for (const auto& root : scene->roots())
                root->VisitTree(true, [&](const engine::GameObject& o) {
                    bool latin = false;
                    for (char c : o.name) latin = latin || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                    if (latin && o.name.size() >= 3) ids.insert(o.name);
                    return true;
                });
        }
        return ids;
    }
    static void ExpectNoIds(const std::string& screen) {
        EXPECT_FALSE(Has(screen, "（按钮）")) << "有按钮没有名字\n" << screen;
        for (const auto& id : LatinIds())
            EXPECT_FALSE(Has(screen, id)) << "画面上出现了对象名 " << id << "\n" << screen;
    }
    static void ExpectFits(const std::string& screen, int columns) {
        if (columns <= 0) return;
        for (const auto& line : engine::utf8::Split(screen, "\n"))
            EXPECT_LE(host::Columns(line), columns) << "超出 " << columns << " 列: " << line;
    }

    std::string dataDir;
    std::unique_ptr<host::Session> session;
    bool pressesMustReach = false;
    bool acceptConsent = true;
};
