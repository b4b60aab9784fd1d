/*
 * Offers a shower and a wash, with gains and costs shown as text and applied by a separate effect
 * string. Both need stamina, running water and an unused counter; taking one raises its counter in
 * A2_SceneObjectManager, applies the effect and plays one of two rows.
 */
#include "game/town/NPC_Bathroom.h"

#include "game/SceneHelpers.h"
#include "game/core/AudioManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/TownKit.h"

namespace {

// Shared by both options. The event is read inside the lambda, so the condition sees its state at
// the time of the test, not when the menu was built.
npc::Condition WaterOn() {
    return npc::Require([] { return EventAndStoryManager::Instance()->RandomEvent4Time != 1; }, "今天停水呢");
}

}  // namespace

void NPC_Bathroom::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Bathroom", [this] { OnTouch(); });
}

void NPC_Bathroom::OnTouch() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    const bool booster = store->是否显示增压花洒 != 0;
    // Fixed now, so the shower gives what its gain text showed.
    const int mood = booster ? 10 : 7;
    npc::OptionTable options;
    // The count is put into the label when the menu is built, as "(0/1次)" before the first shower.
    // The limit itself is the BathTimes condition below, which reads the live value.
    options.push_back({std::string(booster ? "洗澡(增压花洒)\n(" : "洗澡\n(") + std::to_string(store->BathTimes) + "/1次)",
                       "体力:-10;",
                       "心情:" + std::to_string(mood) + ";",
                       {npc::StaminaAtLeast(10, "太累了,不想洗澡"), WaterOn(),
                        npc::Require([] { return A2_SceneObjectManager::Instance()->BathTimes <= 0; },
                                     "洗澡好像有点太频繁了")},
                       "1;",
                       {[mood] {
                           game::SetShown(ValueManager::Instance()->时间过度动画, true);
                           AudioManager::Instance()->播放按钮音效("淋浴");
                           ++A2_SceneObjectManager::Instance()->BathTimes;
                           // With the booster this is "A2:-10;A4:10;", without it A4 is 7. A2 is
                           // stamina and A4 is mood, and the stamina figure must match the cost
                           // text above.
                           npc::Effect("A2:-10;A4:" + std::to_string(mood) + ";");
                           // The draw list holds each number once, so the two rows are equally
                           // likely.
                           npc::PlayChain(npc::Draw("1;2;") == 2 ? 20037_row : 20035_row);
                       }}});
    // The wash has a counter of its own, so having showered does not block it. Its gain is 3 mood
    // with or without the booster.
    options.push_back({"洗漱 \n(" + std::to_string(store->WashesTimes) + "/1次)",
                       "体力:-3;",
                       "心情:3;",
                       {npc::StaminaAtLeast(3, "太累了,只想躺床"), WaterOn(),
                        npc::Require([] { return A2_SceneObjectManager::Instance()->WashesTimes <= 0; },
                                     "不久前刚洗了脸")},
                       "1;",
                       {[] {
                           AudioManager::Instance()->播放按钮音效("洗漱");
                           ++A2_SceneObjectManager::Instance()->WashesTimes;
                           npc::Effect("A2:-3;A4:3;");
                           npc::PlayChain(npc::Draw("1;2;") == 2 ? 20041_row : 20039_row);
                       }}});
    npc::ShowOptions(options);
}
