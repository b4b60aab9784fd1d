#pragma once
// A RoundManager with its five date labels, for tests that build their own small scene.
#include "engine/Engine.h"
#include "game/core/RoundManager.h"

struct RoundLabels {
    RoundManager* rm = nullptr;
    engine::Text *roundText = nullptr, *yearText = nullptr, *monDayText = nullptr, *animDate = nullptr,
                 *animDays = nullptr;

    // Call while the scene is being built.
    void Build() {
        using engine::GameObject;
        rm = GameObject::Create("RoundManager")->AddComponent<RoundManager>();
        auto label = [](const char* name) { return GameObject::Create(name)->AddComponent<engine::Text>(); };
        roundText = label("RoundText");
        yearText = label("YearText");
        monDayText = label("MonAndDayText");
        animDate = label("Animation_日期");
        animDays = label("Animation_第几天");
        rm->RoundText = roundText;
        rm->YearText = yearText;
        rm->MonAndDayText = monDayText;
        rm->Animation_日期 = animDate;
        rm->Animation_第几天 = animDays;
    }
};
