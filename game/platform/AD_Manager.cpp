/*
 * Pays out rewards for watched videos in two stages. An offer method requests a video through
 * Offer, whose callback does no more than raise a flag; ApplyRewards, called from Update, then
 * finds the flag, clears it and grants the reward between two saves. Before that, Update refreshes
 * the stamina and cash buttons from a saved switch and a saved use counter. The reward flags are
 * not among the saved fields, so a raised flag lives only in memory until it is applied.
 */
#include "game/platform/AD_Manager.h"

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/platform/ADManager.h"
#include "game/town/NPC_Doctor1.h"

namespace {

constexpr int kStaminaReward = 70;
constexpr int kCashAchievement = 8;
constexpr int kCashForAchievement = 700;
constexpr int kCashStep = 100;
constexpr int kMembershipRounds = 10;
constexpr float kScrapPriceFactor = 1.5f;
constexpr float kWithdrawFactor = 1.5f;

// Shows or hides an offer button with its label.
void ShowOffer(const engine::Ref<engine::GameObject>& button, const engine::Ref<engine::Text>& label, bool shown,
               const std::string& text) {
    // Runs every frame for two buttons, so it touches the object and its text only when something
    // differs. A hidden button keeps its old label until it is shown again.
    if (!button) return;
    if (button->activeSelf() != shown) button->SetActive(shown);
    if (shown && label && label->text != text) label->text = text;
}

}  // namespace

void AD_Manager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("看回体力广告次数", 看回体力广告次数);
    f.Field("是否显示回体力广告按钮", 是否显示回体力广告按钮);
    f.Field("广告拼多多得现金", 广告拼多多得现金);
    f.Field("拼多多看广告次数", 拼多多看广告次数);
    f.Field("是否显示拼多多广告按钮", 是否显示拼多多广告按钮);
    f.Field("是否显示垃圾回收站广告按钮", 是否显示垃圾回收站广告按钮);
    f.Field("是否双倍收获作物", 是否双倍收获作物);
    f.Field("是否免治疗费", 是否免治疗费);
}

// The amount is not a saved field, so it is set again whenever the component starts.
void AD_Manager::Start() { 广告回体力 = kStaminaReward; }

void AD_Manager::Update() {
    是否显示回体力广告按钮的函数();
    是否显示拼多多广告按钮的函数();
    ApplyRewards();
}

void AD_Manager::是否显示回体力广告按钮的函数() {
    ShowOffer(回体力看广告按钮, 回体力广告按钮文本, 是否显示回体力广告按钮 && 看回体力广告次数 == 0,
              "立即获得\n" + std::to_string(广告回体力) + "体力");
}

void AD_Manager::是否显示拼多多广告按钮的函数() {
    ShowOffer(拼多多看广告按钮, 拼多多广告按钮文本, 是否显示拼多多广告按钮 && 拼多多看广告次数 == 0,
              "立即获得\n" + std::to_string(广告拼多多得现金) + "现金");
}

// Each reward is saved on both sides, so a reward once watched is never lost nor given twice.
void AD_Manager::ApplyRewards() {
    auto apply = [](bool& flag, auto reward) {
        if (!flag) return;
        // Cleared before the reward runs, so the next frame does not grant it again.
        flag = false;
        save_manager* saves = save_manager::Instance();
        if (saves) saves->es3存档("data1");
        reward();
        if (saves) saves->es3存档("data1");
    };
    ValueManager* values = ValueManager::Instance();
    apply(是否获得回体力广告奖励, [this, values] {
        是否显示回体力广告按钮 = false;
        看回体力广告次数 += 1;
        // The change is passed as text; with the amount at 70 it reads "A2:70;".
        values->属性变更整合封装函数("WIN2", "A2:" + std::to_string(广告回体力) + ";");
    });
    apply(是否获得拼多多广告奖励, [this, values] {
        是否显示拼多多广告按钮 = false;
        拼多多看广告次数 += 1;
        values->属性变更整合封装函数("WIN2", "A1:" + std::to_string(广告拼多多得现金) + ";");
        // Tests the amount just paid, before it grows. Starting from the scene builder's 100 in
        // steps of 100, the seventh payment is the first to reach 700.
        if (广告拼多多得现金 >= kCashForAchievement)
            AchievementManagement::Instance()->修改成就进度并检查是否达成成就(kCashAchievement, 1);
        广告拼多多得现金 += kCashStep;
    });
    apply(是否获得考公万事屋广告奖励, [] { ComputerPanelManager::Instance()->会员持续时间 += kMembershipRounds; });
    apply(是否获得垃圾回收站双倍价格奖励, [this] {
        ItemAndShopManager* items = ItemAndShopManager::Instance();
        // Matches every item whose type contains "废品" and changes the price held in the list
        // itself. The fraction is dropped: 5 becomes 7, and a price of 1 stays 1.
        for (auto& r : items->物品和商品信息类ListT)
            if (r.物品类型.find("废品") != std::string::npos)
                r.物品价格 = engine::TruncToInt(static_cast<float>(r.物品价格) * kScrapPriceFactor);
        是否显示垃圾回收站广告按钮 = false;
        items->打开背包调用的函数("WIN8废品回收");
    });
    apply(是否获得提现双倍奖励, [] { ComputerPanelManager::Instance()->All_IncomeWithdraw(kWithdrawFactor); });
    apply(是否获得免费治疗奖励, [] { NPC_Doctor1::Instance()->SeeDoctor免费(); });
}

void AD_Manager::Offer(const char* purpose, bool AD_Manager::*flag) {
    // The answer may come after this component is gone, so the callback holds a reference and
    // tests it. A failed video changes nothing here, and the offer stays open.
    engine::Ref<AD_Manager> self(this);
    ADManager::RequestVideoAd(purpose, [self, flag](bool success) {
        if (success && self) (*self).*flag = true;
    });
}

void AD_Manager::广告回体力的函数() {
    if (看回体力广告次数 != 0) return;
    Offer("回体力广告", &AD_Manager::是否获得回体力广告奖励);
}

void AD_Manager::拼多多广告的函数() {
    if (拼多多看广告次数 != 0) return;
    Offer("拼多多看广告", &AD_Manager::是否获得拼多多广告奖励);
}

void AD_Manager::考公万事屋会员广告() { Offer("考公万事屋会员广告", &AD_Manager::是否获得考公万事屋广告奖励); }

void AD_Manager::垃圾回收站价格翻倍广告() {
    Offer("垃圾回收站价格翻倍广告", &AD_Manager::是否获得垃圾回收站双倍价格奖励);
}

void AD_Manager::双倍提现广告() { Offer("双倍提现广告", &AD_Manager::是否获得提现双倍奖励); }
