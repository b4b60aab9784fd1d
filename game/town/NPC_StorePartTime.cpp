/*
 * Offers two day jobs and pays for the one picked. A touch first advances task 17, then 生成按钮 works
 * out the promoter's wage and shows both options; the callback of the picked job runs the pay
 * step, advances task 999013 and applies the attribute changes.
 */
#include "game/town/NPC_StorePartTime.h"

#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/town/JobPay.h"
#include "game/town/TownKit.h"

void NPC_StorePartTime::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_StorePartTime",
                                              [this] { OnTouch(); });
}

void NPC_StorePartTime::OnTouch() {
    TaskManager::Instance()->修改任务数据并检测是否完成任务("17", 1);
    生成按钮(1);
}

void NPC_StorePartTime::生成按钮(int 按钮索引) {
    if (按钮索引 != 1) return;
    // Worked out once per window and captured by value below, so the wage on the button is the
    // wage paid even if the C4 value changes meanwhile.
    const int wage = job::PieceRateWage(ValueManager::Instance()->currentC4Value, 50);
    促销员收益 = wage;
    const auto enoughStamina = npc::StaminaAtLeast(20, "太累了,改天吧");
    npc::ShowOptions({
        {"兼职-收银员", "体力:-20;健康:-2;心情:-3;", "现金:110;", {enoughStamina}, "1;",
         {[] {
             // The cashier's 110 also stands in the button text and the attribute string; change
             // the three together.
             job::JobPayStep(110);
             TaskManager::Instance()->修改任务数据并检测是否完成任务("999013", 1);
             ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:110;A3:-2;A4:-3;A2:-20;");
         }}},
        {"兼职-促销员", "体力:-20;健康:-2;心情:-3;", "现金+" + std::to_string(wage) + "(能者多得) :;魅力:20;",
         {enoughStamina}, "1;",
         {[wage] {
             job::JobPayStep(wage);
             TaskManager::Instance()->修改任务数据并检测是否完成任务("999013", 1);
             ValueManager::Instance()->属性变更整合封装函数(
                 "WIN2", "A1:" + std::to_string(wage) + ";A3:-2;A4:-3;A2:-20;C4:20;");
         }}},
    });
}
