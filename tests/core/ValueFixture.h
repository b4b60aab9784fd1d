/*
 * Lets tests change a value on ValueManager and then read the effects. SetUp creates the objects
 * and neighbouring managers by hand inside LoadScene, runs one frame and empties the trace; from
 * then on traceHook appends each event it receives. Rows, Traced and CountTraced search that list,
 * while Toasts looks at the live objects in the scene. A derived fixture with its own SetUp or
 * TearDown has to call these.
 */
#pragma once
// A small scene around ValueManager: its labels, bars and badges, an outdoor and an indoor
// place, and a record of every row, task, achievement and sound the change path reports.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ToastTexts.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
#include "game/scenes/Layout.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

class ValueFixture : public GameFixture {
protected:
    ValueManager* vm = nullptr;
    engine::GameObject* market = nullptr;
    engine::GameObject* home = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        GameFixture::SetUp();
        // Installed before the scene is built, so events from the set-up land in the trace too
        // until it is cleared at the end.
        ValueManager::traceHook = [this](const std::string& e) { trace.push_back(e); };
        LoadScene([this](game::SceneContext& ctx) {
            vm = engine::GameObject::Create("ValueManager")->AddComponent<ValueManager>();
            // The amounts in tests count from these values. A2 starts equal to maxA2常规 and 100
            // below maxA2_MaxValue; A4 starts equal to maxA4常规.
            vm->currentA1Value = 1000;
            vm->currentA2Value = 100;
            vm->maxA2常规 = 100;
            vm->maxA2_MaxValue = 200;
            vm->currentA3Value = 100;
            vm->currentA4Value = 100;
            vm->maxA4常规 = 100;
            using engine::Ref;
            using engine::Text;
            // Pairs an object name with a pointer to the member that refers to it, so one loop
            // creates each label and assigns it. A further label needs only a new pair.
            const std::pair<const char*, Ref<Text> ValueManager::*> labels[] = {
                {"A1ValueText", &ValueManager::A1ValueText},
                {"A2ValueText", &ValueManager::A2ValueText},
                {"A3ValueText", &ValueManager::A3ValueText},
                {"A4ValueText", &ValueManager::A4ValueText},
                {"B1ValueText", &ValueManager::B1ValueText},
                {"B2ValueText", &ValueManager::B2ValueText},
                {"B5ValueText", &ValueManager::B5ValueText},
                {"C1ValueText", &ValueManager::C1ValueText},
                {"C2ValueText", &ValueManager::C2ValueText},
                {"C3ValueText", &ValueManager::C3ValueText},
                {"C4ValueText", &ValueManager::C4ValueText},
                {"NextMonthFixedChargesText", &ValueManager::NextMonthFixedChargesText}};
            for (const auto& [name, field] : labels)
                vm->*field = game::layout::Label(ctx.canvas, name, "", {0, 0});
            // The three bars share the name Slider, so a test should reach them through these
            // fields and not by name.
            for (auto field : {&ValueManager::A2Slider, &ValueManager::A3Slider, &ValueManager::A4Slider})
                vm->*field =
                    engine::GameObject::CreateUI("Slider", ctx.canvas)->AddComponent<engine::Slider>();
            // Gives the panel a child named Text, unlike the plain panel made for 时间过度动画 below.
            auto badge = [&](const char* name) {
                engine::GameObject* b = game::layout::Panel(ctx.canvas, name, {0, 0}, {100, 100}, false);
                game::layout::Label(b, "Text", "", {0, 0});
                return b;
            };
            vm->健康过低提示 = badge("健康过低提示");
            vm->心情过低提示 = badge("心情过低提示");
            vm->时间过度动画 = game::layout::Panel(ctx.canvas, "时间过度动画", {0, 0}, {100, 100}, false);

            auto* maps = engine::GameObject::Create("MapsSwitchManager")->AddComponent<MapsSwitchManager>();
            market = engine::GameObject::Create("Market", ctx.world);
            home = engine::GameObject::Create("Home", ctx.world);
            maps->Market = market;
            engine::GameObject::Create("EventAndStoryManager")->AddComponent<EventAndStoryManager>();
            engine::GameObject::Create("A2_SceneObjectManager")->AddComponent<A2_SceneObjectManager>();
            engine::GameObject::Create("RoundManager")->AddComponent<RoundManager>();
            // game::Later logs an error when this object is missing, as SceneHelpersTest shows.
            game::core::BuildDelayedExecution();
            game::core::BuildGlobalPrompt(ctx);
        });
        Frames(1);
        // Forgets what the set-up and the first frame reported, so each test starts with an empty
        // trace.
        trace.clear();
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture; left in place, a later event would
        // write into a destroyed trace.
        ValueManager::traceHook = nullptr;
        GameFixture::TearDown();
    }

    // Keeps exactly one of the two places active. MapsSwitchManager is given market alone; home is
    // just the other side of the switch.
    void Outdoors(bool outdoors) {
        market->SetActive(outdoors);
        home->SetActive(!outdoors);
    }
    // The rows listed so far, as "window:key:amount".
    std::vector<std::string> Rows() const {
        // rfind with position 0 tests for the prefix, and substr(4) cuts it off: "row:w:A1:5"
        // comes back as "w:A1:5".
        std::vector<std::string> rows;
        for (const auto& e : trace)
            if (e.rfind("row:", 0) == 0) rows.push_back(e.substr(4));
        return rows;
    }
    // Compares the whole event text, so a part of an event does not match.
    bool Traced(const std::string& event) const {
        for (const auto& e : trace)
            if (e == event) return true;
        return false;
    }
    // Texts of the toasts alive under "GlobalPrompt" (activated 0.01 s after the call).
    std::vector<std::string> Toasts() { return ToastTexts(); }
    // For checks where an event must occur an exact number of times, which Traced cannot tell.
    int CountTraced(const std::string& event) const {
        int n = 0;
        for (const auto& e : trace) n += e == event ? 1 : 0;
        return n;
    }
};
