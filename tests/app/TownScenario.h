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

#include "HostScenario.h"
#include "StoryTalk.h"
#include "engine/Engine.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"

class TownScenario : public HostScenario {
protected:
    TownScenario(std::string dirTag, unsigned seed) : HostScenario(std::move(dirTag), seed) {}

    void SetUp() override {
        HostScenario::SetUp();
        Start();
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
    // Touches a person and presses `option` of theirs once it is offered; returns the screen after.
    std::string TalkAndChoose(const std::string& name, const std::string& option,
                              std::initializer_list<double> talkDraws = {},
                              std::initializer_list<double> chooseDraws = {}) {
        const std::string s = TalkTo(name, talkDraws);
        if (s.find(option) == std::string::npos) {
            ADD_FAILURE() << name << " 没有选项 " << option << "\n" << s;
            return s;
        }
        return Choose(option, chooseDraws);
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
};
