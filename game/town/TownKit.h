#pragma once
// Small steps the town's people share: counters of the world-state store as conditions, a draw
// from a weight string, items handed to the player.
#include <string>

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/NpcOptions.h"

namespace npc {

using StoreCounter = int A2_SceneObjectManager::*;

inline int& Count(StoreCounter c) { return A2_SceneObjectManager::Instance()->*c; }

// Stamina (A2) of at least `least`, else the toast.
Condition StaminaAtLeast(int least, std::string toast);
// Cash (A1) of at least `least`, else the toast.
Condition CashAtLeast(int least, std::string toast);
// The store counter still 0 (not used this round), else the toast.
Condition CounterZero(StoreCounter counter, std::string toast);

// One entry of a weight string ("1;2;3;"), drawn uniformly.
int Draw(const std::string& weights);

// Raises an item's quantity by `quantity` and lists it in the value-change window. A missing item
// record is logged and skipped; the caller's other steps still run.
void GiveItem(const std::string& itemName, int quantity);

// The effect string through the change path, listed in the value-change window.
void Effect(const std::string& effect);

// An outcome of a once-a-round talk: the item (when one is named) and the effect, the chain, then
// one more use on the counter.
Action Counted(StoreCounter counter, std::string effect, DialogRow row, bool chance = false,
               std::string item = {});

// Advances a task by 1.
void AdvanceTask(const std::string& taskId);

// A person who takes an errand back: a hand-in while the errand is in progress, else a first
// meeting once (when the person has a first-meeting flag), else one of three chat rows.
struct Taker {
    const char* errandTask;
    DialogRow handInRow;
    StoreCounter firstMeetingFlag;  // null: no first meeting
    DialogRow firstMeetingRow;
    DialogRow chatRows[3];
    const char* talkTask = nullptr;  // advanced by every touch that is no hand-in
};
void TakerTouch(const Taker& taker);

// Opens a shop's trade window by its key ("WIN8礼品店", ...).
void OpenShop(const std::string& shopKey);

// "title\n（ n/1次 ）" style titles show the counter as it stands.
inline std::string WithCount(const std::string& before, StoreCounter counter, const std::string& after) {
    return before + std::to_string(Count(counter)) + after;
}

}  // namespace npc
