/*
 * Offers a single option that restores stamina and mood and then plays one of two rows, once until
 * the counter is reset.
 */
#include "game/careers/NPC_Rest.h"

#include "game/careers/StudioSteps.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/town/NpcOptions.h"
#include "game/town/TownKit.h"

void NPC_Rest::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Rest", [this] { OnTouch(); });
}

void NPC_Rest::OnTouch() {
    // The reference serves the label only; the condition and the outcome look the counter up
    // again, since they run later.
    int& rests = npc::Count(&A2_SceneObjectManager::每日工作室放松次数);
    npc::Option rest;
    rest.title = "放松一下\n( " + std::to_string(rests) + "/1 次 )";
    rest.cost = "歇会,喝杯茶:;";
    rest.gain = "体力:15;心情:2;";
    rest.conditions = {npc::Require([] { return npc::Count(&A2_SceneObjectManager::每日工作室放松次数) != 1; },
                                    "刚休息过了")};
    rest.outcomes = {[] {
        npc::Count(&A2_SceneObjectManager::每日工作室放松次数) += 1;
        npc::Effect("A2:15;A4:2;");
        // Range draws 1 or 2, so both rows are equally likely.
        studio::PlayRow(engine::Random::Range(1, 3) == 1 ? 1038001_row : 1039001_row);
    }};
    npc::ShowOptions({rest});
}
