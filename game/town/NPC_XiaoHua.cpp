/*
 * Shows her favour and routes a touch to the handler of the place this object stands for. Each
 * handler plays its place's introduction first, then the shared favour event if it is due, and
 * otherwise falls back to the relation panel; the home town has one more story step. Talk counts
 * are kept per place, while favour and event flags are common to all three.
 */
#include "game/town/NPC_XiaoHua.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/CloseCharacters.h"
#include "game/town/TownKit.h"

void NPC_XiaoHua::Update() {
    npc::ShowFavourability(gameObject(), ValueManager::Instance()->XiaohuaFavorability);
    NPC_Manager::Instance()->PointTouchTest(activationDistance, gameObject(), {kHometown, kMarket, kHospital}, [this] {
        // Any name but the first two goes to the hospital handler, so a new name in the list needs
        // its own branch.
        const std::string& name = gameObject()->name;
        if (name == kHometown)
            clickXiaohua_Hometown_Function();
        else if (name == kMarket)
            clickXiaohua_Market_Function();
        else
            clickXiaohua_Hospital_Function();
    });
}

// Due from favour 25 up while the flag is 0. FavourEvent sets the flag, so the place touched first
// uses the event up for the others.
bool NPC_XiaoHua::FavourEventDue() {
    return ValueManager::Instance()->XiaohuaFavorability >= 25 && EventAndStoryManager::Instance()->Event_Xiaohua_2_Judger == 0;
}

void NPC_XiaoHua::FavourEvent() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    npc::AdvanceTask("998001");
    story->NpcEvents("Event_Xiaohua_2");
    story->Event_Xiaohua_2_Judger = 1;
}

void NPC_XiaoHua::clickXiaohua_Hometown_Function() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The order decides: after the introduction, with favour 60, Event_Xiaohua_2_Judger 0 and
    // Event_Xiaohua_5_Judger 1, this touch runs the favour event and the next can start the story
    // tree.
    if (store->XiaohuaTalkingTimes == 0) {
        npc::PlayChainThen(4001001_row, [] {
            A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
            // Counted in the callback, unlike the market and hospital, which count before their
            // chain starts.
            s->XiaohuaTalkingTimes = 1;
            s->存档NPC初始化名字();
        });
    } else if (FavourEventDue()) {
        FavourEvent();
    } else if (ValueManager::Instance()->XiaohuaFavorability >= 55 &&
               EventAndStoryManager::Instance()->Event_Xiaohua_5_Judger == 1) {
        npc::StartStoryTree(&DialogueSystemManagerNew::小花对话Controller, "小花情感事件5");
    } else {
        npc::OpenRelationPanel("小花");
    }
}

void NPC_XiaoHua::clickXiaohua_Market_Function() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (store->xiaoHua_market_TakingTimes == 0) {
        store->xiaoHua_market_TakingTimes = 1;
        npc::PlayChainThen(4019001_row, [] { npc::OpenRelationPanel("小花"); });
    } else if (FavourEventDue()) {
        FavourEvent();
    } else {
        npc::OpenRelationPanel("小花");
    }
}

void NPC_XiaoHua::clickXiaohua_Hospital_Function() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (store->xiaoHua_Hospital_TakingTimes == 0) {
        store->xiaoHua_Hospital_TakingTimes = 1;
        npc::PlayChainThen(4018001_row, [] { npc::OpenRelationPanel("小花"); });
    } else if (FavourEventDue()) {
        FavourEvent();
    } else {
        npc::OpenRelationPanel("小花");
    }
}
