/*
 * One component serves the character at three places, and Update routes a touch to the handler for
 * the matching name. Each handler chooses between a first meeting, a story event and the ordinary
 * relation panel, using favourability and the judger flags in EventAndStoryManager. The net bar
 * and market share OnPlaceTouch, driven by their step tables, while the school has its own rule.
 */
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
    // Refreshed on every update, so the display follows changes in favourability.
    npc::ShowFavourability(gameObject(), Favourability());
    NPC_Manager* npcs = NPC_Manager::Instance();
    npcs->FirstHitTouchTest(activationDistance, gameObject(), kSchool, [this] { OnSchoolTouch(); });
    npcs->FirstHitTouchTest(activationDistance, gameObject(), kNetBar, [this] { OnNetBarTouch(); });
    npcs->FirstHitTouchTest(activationDistance, gameObject(), kMarket, [this] { OnMarketTouch(); });
}

void NPC_Hetongxue::OnSchoolTouch() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // The school reads a talk counter without changing it here, unlike the other places, whose
    // flags OnPlaceTouch sets.
    if (A2_SceneObjectManager::Instance()->何同学TalkingTimes == 0) {
        首次点击何同学_学校();
    } else if (Favourability() < 10 || story->Event_Hetongxue_1_Judger != 0) {
        // The first story event needs favourability of at least 10 and a judger still at 0: 9
        // opens the panel, 10 with judger 0 starts the event.
        何同学正常交互();
    } else {
        npc::AdvanceTask("996001");
        npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, "何同学剧情事件1");
    }
}

void NPC_Hetongxue::OnNetBarTouch() {
    // Order is priority. With favourability 70 and the judgers of events 5 and 9 both at 1, event
    // 5 plays and event 9 waits for a later touch.
    static const StoryStep kSteps[] = {
        {40, &EventAndStoryManager::Event_Hetongxue_4_Judger, "996004", "何同学剧情事件4"},
        {40, &EventAndStoryManager::Event_Hetongxue_5_Judger, "996005", "何同学剧情事件5"},
        {65, &EventAndStoryManager::Event_Hetongxue_9_Judger, "996006", "何同学剧情事件9"},
    };
    OnPlaceTouch(A2_SceneObjectManager::Instance()->何同学网咖首次对话, &NPC_Hetongxue::首次点击何同学_网吧, kSteps);
}

void NPC_Hetongxue::OnMarketTouch() {
    // The same priority holds here: at favourability 85, event 2 or 3 goes ahead of event 10 while
    // its judger is 1.
    static const StoryStep kSteps[] = {
        {25, &EventAndStoryManager::Event_Hetongxue_2_Judger, "996002", "何同学剧情事件2"},
        {25, &EventAndStoryManager::Event_Hetongxue_3_Judger, "996003", "何同学剧情事件3"},
        {80, &EventAndStoryManager::Event_Hetongxue_10_Judger, "996007", "何同学剧情事件10"},
    };
    OnPlaceTouch(A2_SceneObjectManager::Instance()->何同学集市首次对话, &NPC_Hetongxue::首次点击何同学_集市, kSteps);
}

// The first touch at a place always greets; after that the first ready story step in order plays,
// and with none ready he opens the relation panel.
void NPC_Hetongxue::OnPlaceTouch(bool& greeted, void (NPC_Hetongxue::*firstTouch)(),
                                 std::span<const StoryStep> steps) {
    if (!greeted) {
        // greeted refers to the flag in A2_SceneObjectManager, so the first meeting is recorded
        // there, before its story tree starts.
        greeted = true;
        (this->*firstTouch)();
        return;
    }
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    const int f = Favourability();
    for (const StoryStep& step : steps) {
        // Both tests must hold, and here a judger of 1 means ready, whereas the school event needs
        // 0. With favourability 30, a step asking for 40 is skipped even if its judger is 1.
        if (f >= step.minFavourability && story->*step.judger == 1) {
            npc::AdvanceTask(step.task);
            npc::StartStoryTree(&DialogueSystemManagerNew::何同学对话Controller, step.tree);
            // Returning here keeps a touch to one story event and stops the relation panel from
            // opening over it.
            return;
        }
    }
    何同学正常交互();
}

void NPC_Hetongxue::首次点击何同学_学校() {
    // The player is stopped before the dialogue tree starts, as in the other two first meetings.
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

// The common fallback for all three places when no meeting or story event is due.
void NPC_Hetongxue::何同学正常交互() { npc::OpenRelationPanel("何同学"); }
