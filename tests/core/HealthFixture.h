/*
 * Builds a small scene by hand with the managers and panels that the health and charge rules
 * reach, and keeps pointers to the parts tests inspect. SetUp loads the scene, which runs Build,
 * steps one frame, sets the starting attributes and refreshes, in that order. The pointers refer
 * to objects owned by the runtime, so they hold until it is reset or the scene is loaded again.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/Outcome_Manager.h"

// The attributes with their badges, the illness pop-up, the low-health warning panel, the talk
// window and the ending manager: what the health and charge rules touch.
class HealthFixture : public GameFixture {
protected:
    ValueManager* vm = nullptr;
    Ui_Manager* ui = nullptr;
    Outcome_Manager* outcome = nullptr;
    engine::GameObject* healthBadge = nullptr;
    engine::Text* healthBadgeText = nullptr;
    engine::GameObject* warningPanel = nullptr;
    engine::Text* warningText = nullptr;
    engine::GameObject* talkWindow = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Runtime::Get().RegisterScene("T", [this](engine::Scene&) { Build(); });
        // A failed load ends SetUp here and skips the test body, so the null vm is not used.
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("T"));
        engine::Runtime::Get().Step(0.01f);
        // Set after the first frame, so that frame cannot alter them; 80 lies above the limit of
        // 60 under which the badges appear.
        vm->currentA2Value = 100;
        vm->currentA3Value = 80;
        vm->currentA4Value = 80;
        vm->UpdateValueText();
    }

    void Build() {
        using engine::GameObject;
        GameObject::Create("DelayedExecutionManager")->AddComponent<DelayedExecutionManager>();
        vm = GameObject::Create("ValueManager")->AddComponent<ValueManager>();
        // A refresh recomputes the stamina and mood maxima from these regular values, so setting
        // maxA2Value or maxA4Value alone would not last.
        vm->maxA2常规 = 100;
        vm->maxA2Value = 100;
        vm->maxA2_MaxValue = 200;
        vm->maxA3Value = 100;
        vm->maxA4常规 = 100;
        vm->maxA4Value = 100;
        healthBadge = GameObject::Create("健康过低提示");
        healthBadgeText = GameObject::Create("Text", healthBadge)->AddComponent<engine::Text>();
        healthBadge->SetActive(false);
        vm->健康过低提示 = healthBadge;
        GameObject* moodBadge = GameObject::Create("心情过低提示");
        GameObject::Create("Text", moodBadge)->AddComponent<engine::Text>();
        vm->心情过低提示 = moodBadge;

        ui = GameObject::Create("Ui_Manager")->AddComponent<Ui_Manager>();
        warningPanel = GameObject::Create("首次低心情低健康提示");
        // The label lies at Frame/Body/A/B/Label, and Title is created first so that Body is the
        // second child. Code that walks the panel by child position depends on this shape and
        // order.
        GameObject* inner = GameObject::Create("Frame", warningPanel);
        GameObject::Create("Title", inner);
        GameObject* body = GameObject::Create("Body", inner);
        GameObject* a = GameObject::Create("A", body);
        GameObject* b = GameObject::Create("B", a);
        warningText = GameObject::Create("Label", b)->AddComponent<engine::Text>();
        warningPanel->SetActive(false);
        ui->首次低心情低健康提示 = warningPanel;
        GameObject* popup = GameObject::Create("得病弹窗");
        // The text is attached while the pop-up is still active; tests reach both through ui, as
        // no pointer is kept here.
        ui->得病弹窗文本 = GameObject::Create("Text", popup)->AddComponent<engine::Text>();
        popup->SetActive(false);
        ui->得病弹窗 = popup;
        talkWindow = GameObject::Create("WINDOWS_1");
        talkWindow->SetActive(false);
        ui->WINDOWS_1 = talkWindow;

        outcome = GameObject::Create("Outcome_Manager")->AddComponent<Outcome_Manager>();
        GameObject::Create("DialogManager")->AddComponent<DialogManager>();
    }

    bool EndingStarted() const { return outcome->是否已开始结局; }
};
