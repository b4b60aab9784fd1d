/*
 * Builds the shared conditions and steps of the town's people on the game's managers. The
 * condition and outcome builders return closures that read stamina, cash or a counter when they
 * are called, not when the option table is written; the other helpers act at once.
 */
#include "game/town/TownKit.h"

#include "game/core/A1_ScriptManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"

namespace npc {

Condition StaminaAtLeast(int least, std::string toast) {
    return Require([least] { return ValueManager::Instance()->currentA2Value >= least; }, std::move(toast));
}

Condition CashAtLeast(int least, std::string toast) {
    return Require([least] { return ValueManager::Instance()->currentA1Value >= least; }, std::move(toast));
}

// Pairs with Counted, whose last step raises the same counter: after one use the check fails until
// the counter is set back to 0.
Condition CounterZero(StoreCounter counter, std::string toast) {
    return Require([counter] { return Count(counter) == 0; }, std::move(toast));
}

int Draw(const std::string& weights) { return A1_ScriptManager::Instance()->在传入的参数中随机一个(weights); }

void GiveItem(const std::string& itemName, int quantity) {
    auto* item = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(itemName);
    if (!item) {
        engine::Log::Error("物品表中没有 " + itemName + ",跳过给物品这一步");
        return;
    }
    item->物品数量 += quantity;
    ValueManager::Instance()->WIN2_ValueShow(itemName, quantity);
}

void Effect(const std::string& effect) { ValueManager::Instance()->属性变更整合封装函数("WIN2", effect); }

// The effect is applied before the chain starts, so it does not wait for the talk to end.
Action Counted(StoreCounter counter, std::string effect, DialogRow row, bool chance, std::string item) {
    return [counter, effect = std::move(effect), row, chance, item = std::move(item)] {
        if (!item.empty()) GiveItem(item, 1);
        Effect(effect);
        PlayChain(row, chance);
        Count(counter) += 1;
    };
}

void AdvanceTask(const std::string& taskId) { TaskManager::Instance()->修改任务数据并检测是否完成任务(taskId, 1); }

void OpenShop(const std::string& shopKey) { ItemAndShopManager::Instance()->打开背包调用的函数(shopKey); }

void TakerTouch(const Taker& t) {
    TaskManager* tasks = TaskManager::Instance();
    DialogRow row = t.chatRows[0];
    // The errand is tested first: a hand-in on the very first touch leaves the meeting flag at 0,
    // so the first-meeting row still plays on a later touch.
    if (tasks->检测是否在进行指定任务(t.errandTask)) {
        tasks->修改任务数据并检测是否完成任务(t.errandTask, 1);
        row = t.handInRow;
    } else if (!t.firstMeetingFlag || Count(t.firstMeetingFlag) != 0) {
        if (t.talkTask) AdvanceTask(t.talkTask);
        const int drawn = Draw("1;2;3;");
        // A draw of 2 picks chatRows[1]; a result outside 1 to 3 falls back to row 0 instead of
        // indexing past the array.
        row = t.chatRows[drawn >= 1 && drawn <= 3 ? drawn - 1 : 0];
    } else {
        Count(t.firstMeetingFlag) = 1;
        if (t.talkTask) AdvanceTask(t.talkTask);
        row = t.firstMeetingRow;
    }
    PlayChain(row);
}

}  // namespace npc
