#include "game/town/NPC_Hetongxue.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/CloseCharacters.h"
#include "game/town/TownKit.h"

namespace {
int Favourability() { return ValueManager::Instance()->HetongxueFavorability; }
}  // namespace

void NPC_Hetongxue::Update() {
    npc::ShowFavourability(gameObject(), Favourability());
    NPC_Manager* npcs = NPC_Manager::Instance();
    npcs->FirstHitTouchTest(activationDistance, gameObject(), kSchool, [this] { OnSchoolTouch(); });
    npcs->FirstHitTouchTest(activationDistance, gameObject(), kNetBar, [this] { OnNetBarTouch(); });
    npcs->FirstHitTouchTest(activationDistance, gameObject(), kMarket, [this] { OnMarketTouch(); });
}

void NPC_Hetongxue::OnSchoolTouch() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    if (A2_SceneObjectManager::Instance()->何同学TalkingTimes == 0) {
        首次点击何同学_学校();
    } else if (Favourability() < 10 || story->Event_Hetongxue_1_Judger != 0) {
        何同学正常交互();
    } else {
        npc::AdvanceTask("996001");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件1");
    }
}

void NPC_Hetongxue::OnNetBarTouch() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    const int f = Favourability();
    if (!store->何同学网咖首次对话) {
        store->何同学网咖首次对话 = true;
        首次点击何同学_网吧();
    } else if (f >= 40 && story->Event_Hetongxue_4_Judger == 1) {
        npc::AdvanceTask("996004");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件4");
    } else if (f >= 40 && story->Event_Hetongxue_5_Judger == 1) {
        npc::AdvanceTask("996005");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件5");
    } else if (f >= 65 && story->Event_Hetongxue_9_Judger == 1) {
        npc::AdvanceTask("996006");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件9");
    } else {
        何同学正常交互();
    }
}

void NPC_Hetongxue::OnMarketTouch() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    const int f = Favourability();
    if (!store->何同学集市首次对话) {
        store->何同学集市首次对话 = true;
        首次点击何同学_集市();
    } else if (f >= 25 && story->Event_Hetongxue_2_Judger == 1) {
        npc::AdvanceTask("996002");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件2");
    } else if (f >= 25 && story->Event_Hetongxue_3_Judger == 1) {
        npc::AdvanceTask("996003");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件3");
    } else if (f >= 80 && story->Event_Hetongxue_10_Judger == 1) {
        npc::AdvanceTask("996007");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件10");
    } else {
        何同学正常交互();
    }
}

void NPC_Hetongxue::首次点击何同学_学校() {
    PlayerStopMove::Instance()->_PlayerStopMove();
    npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学首次交互");
}

void NPC_Hetongxue::首次点击何同学_网吧() {
    PlayerStopMove::Instance()->_PlayerStopMove();
    npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学首次交互_网吧");
}

void NPC_Hetongxue::首次点击何同学_集市() {
    PlayerStopMove::Instance()->_PlayerStopMove();
    npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学首次交互_集市");
}

void NPC_Hetongxue::何同学正常交互() { npc::OpenRelationPanel("何同学"); }
