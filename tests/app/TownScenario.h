#pragma once
// A host session from a fresh data directory, with the steps the town's scenarios take as a
// player: commands, reading the talk window through, closing the value-change windows, the map,
// touching a person and pressing one of their options with scripted draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "StoryTalk.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"

class TownScenario : public ::testing::Test {
protected:
    TownScenario(std::string dirTag, unsigned seed) : dirTag_(std::move(dirTag)), seed_(seed) {}

    void SetUp() override {
        dataDir_ = host::MakeFreshDataDir(dirTag_);
        engine::Runtime::Reset();
        host::SessionOptions o;
        o.dataDir = dataDir_;
        o.seed = seed_;
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        ASSERT_TRUE(session_->Start(&error)) << error;
    }
    void TearDown() override {
        session_.reset();
        engine::Random::ClearScript();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir_);
    }
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message;
        return session_->Screen();
    }
    bool Open(std::string_view window) const { return host::HasWindow(session_->Capture(), window); }
    // A new game from the title screen, with round 1's story talk read through; returns the screen.
    std::string NewGame() {
        const std::string s = Do("p 新游戏");
        EXPECT_EQ(session_->Capture().sceneName, "MainScene") << s;
        story_talk::ReadThrough(*session_);
        return session_->Screen();
    }
    std::string ReadTalk(std::string s) {
        for (int i = 0; i < 12 && Open("WINDOWS_1"); ++i) s = Do("p Btn_Next");
        return s;
    }
    // Reads the talk and closes the value-change windows (a task's reward brings one a moment later)
    // and the relation promotion window a favourability change can bring.
    std::string CloseWindows(std::string s) {
        for (int i = 0; i < 6; ++i) {
            s = ReadTalk(Do("w 0.5"));
            if (Open("WINDOWS_17")) {
                s = Do("p 好的");
                continue;
            }
            if (story_talk::AnswerStoryChats(*session_) > 0) s = ReadTalk(session_->Screen());
            if (!Open("WINDOWS_2_Return") || Open("WINDOWS_2")) break;
            s = Do("p 确定");
        }
        return s;
    }
    // Taps through whatever talk is up, the trees' windows included, and closes the value windows.
    std::string ReadAll(std::string s) {
        for (int i = 0; i < 30; ++i) {
            s = Do("w 0.5");
            if (Open("WINDOWS_2_Return") && !Open("WINDOWS_2"))
                s = Do("p 确定");
            else if ((Open("WINDOWS_1") || Open("WINDOWS_1_new")) && s.find("继续") != std::string::npos)
                s = Do("p 继续");
            else
                break;
        }
        return s;
    }
    // Walks to the door and takes the map to `place`, rested enough for any trip.
    std::string Travel(const std::string& place) {
        ValueManager::Instance()->currentA2Value = 100;
        std::string s = Do("t 门");
        EXPECT_TRUE(Open("Maps")) << s;
        s = Do("p " + place);
        EXPECT_FALSE(Open("Maps")) << s;
        return Open("WINDOWS_2_Return") ? CloseWindows(s) : s;  // a task done on arrival
    }
    // Touches a person, reads what they say and returns the screen with their options.
    std::string TalkTo(const std::string& name, std::initializer_list<double> draws = {}) {
        engine::Random::Script(draws);
        std::string s = ReadTalk(Do("t " + name));
        engine::Random::ClearScript();
        return Open("WINDOWS_2") ? s : CloseWindows(s);
    }
    // Goes home if need be, sleeps in the bed into the next round and reads its story talk through.
    void SleepIntoNextRound() {
        if (!MapsSwitchManager::Instance()->Home->activeSelf()) Travel("家");
        const std::string s = Do("t 床");
        ASSERT_NE(s.find("睡觉"), std::string::npos) << s;
        Do("w 0.5");
        Do("p 睡觉");
        Do("p 下一步");
        Do("p 进入下一回合");
        Do("w 3");
        story_talk::ReadThrough(*session_);
    }
    std::string Choose(const std::string& option, std::initializer_list<double> draws = {}) {
        engine::Random::Script(draws);
        std::string s = Do("p " + option);
        engine::Random::ClearScript();
        return CloseWindows(s);
    }

    std::string dataDir_;
    std::unique_ptr<host::Session> session_;

private:
    std::string dirTag_;
    unsigned seed_;
};
