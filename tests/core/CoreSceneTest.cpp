/*
 * Loads the real menu and main scenes and checks that the attribute texts agree with the values
 * behind them and that one deferred-execution manager lives on across the scene change.
 */
#include "GameFixture.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/ValueManager.h"

namespace {

using CoreSceneTest = GameFixture;

TEST_F(CoreSceneTest, MainSceneShowsTheStartingAttributes) {
    LoadMainScene();
    Frames(1);
    ValueManager* vm = ValueManager::Instance();
    ASSERT_NE(vm, nullptr);
    ASSERT_TRUE(vm->A2ValueText);
    EXPECT_EQ(vm->A1ValueText->text, std::to_string(vm->currentA1Value));
    EXPECT_EQ(vm->A2ValueText->text,
              std::to_string(vm->currentA2Value) + "/" + std::to_string(vm->maxA2Value));
    // Compared with the rule, not with a fixed state, so the starting mood can change without
    // breaking this test.
    EXPECT_EQ(vm->心情过低提示->activeSelf(), vm->currentA4Value < 60);
    EXPECT_NE(engine::GameObject::Find("GlobalPrompt"), nullptr);
}

TEST_F(CoreSceneTest, TheMenuManagerSurvivesIntoTheMainScene) {
    LoadMenuScene();
    Frames(1);
    DelayedExecutionManager* first = DelayedExecutionManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(rt().LoadSceneNow("MainScene"));
    Frames(1);
    EXPECT_EQ(DelayedExecutionManager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<DelayedExecutionManager>().size(), 1u);
}

}  // namespace
