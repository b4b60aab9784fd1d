/*
 * Treats the player for a price that grows with missing health and with earlier visits. OnTouch
 * fixes NeedMoney and offers one button, whose outcome is drawn evenly between a plain treatment
 * and a check-up card with two answers. The plain and the check-up paths both charge first, then
 * pass the new health and a dialogue row to Treat. The visit count is kept in
 * A2_SceneObjectManager and is raised once per treatment, up to a cap.
 */
#include "game/town/NPC_Doctor1.h"

#include <cmath>

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/platform/ADManager.h"
#include "game/platform/AD_Manager.h"
#include "game/town/EventCard.h"
#include "game/town/NpcOptions.h"

namespace {

constexpr const char* kPriceToast = "看病价格将一次比一次贵,注意保持健康哦";
constexpr const char* kCheckUpText =
    "医生了解了你的情况后，给你开了一些药可以解决当前的不适，但因为你长期不健康的生活规律，医生建议你多花一点钱，"
    "做一个更全面的检查";

// Returns a reference, so ++Visits() writes to the store.
int& Visits() { return A2_SceneObjectManager::Instance()->看医生次数; }

void ShowTimePassing() {
    if (engine::GameObject* anim = ValueManager::Instance()->时间过度动画.get()) anim->SetActive(true);
}

// A check-up outcome: a draw from 1 to 100 at or below `upTo` picks the row.
struct CheckUpRow {
    bool accepted;
    int upTo;
    // Added to NeedMoney, not charged in its place.
    int surcharge;
    int healthBelowMax;
    bool rowByCash;  // 100014 or 100016 by the cash after the charge, as for a paid visit
    DialogRow row;
};
// Rows with the same answer must stand in rising order of upTo and end at 100, so that every draw
// finds a row. Refusing heals fully on 1 to 40 and falls 15 short on 41 to 100; accepting heals
// fully for 100 extra on 1 to 90 and 2000 extra on 91 to 100.
constexpr CheckUpRow kCheckUp[] = {
    {false, 40, 0, 0, true, 100014_row},
    {false, 100, 0, 15, false, 100020_row},
    {true, 90, 100, 0, false, 100022_row},
    {true, 100, 2000, 0, false, 100024_row},
};

// Call it after the charge: the sign of the remaining cash picks the row, and a cash of exactly 0
// still counts as paid.
DialogRow PaidRow() { return ValueManager::Instance()->currentA1Value >= 0 ? 100014_row : 100016_row; }

}  // namespace

void NPC_Doctor1::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Doctor1", [this] { OnTouch(); });
}

void NPC_Doctor1::OnTouch() {
    ValueManager* vm = ValueManager::Instance();
    if (vm->currentA3Value >= kTalkOnlyHealth) {
        npc::PlayChain(1207001_row);
        return;
    }
    // Has to come before the option is built, since its cost text and later the charge both read
    // NeedMoney.
    CalculateNeedMoney();
    engine::Ref<NPC_Doctor1> self(this);
    // Wraps a treatment method as an outcome: the price warning shows first, then the method runs
    // if this component still exists.
    auto treatThen = [self](void (NPC_Doctor1::*next)()) {
        return [self, next] {
            GlobalPromptManagger::Instance()->CreateGlobalPrompt(kPriceToast);
            if (self) (self.get()->*next)();
        };
    };
    npc::Option option{"挂号看病",
                       "现金:" + std::to_string(-NeedMoney) + ";",
                       "恢复全部健康:;",
                       {npc::Require([] { return ValueManager::Instance()->currentA3Value < 100; },
                                     "你很健康,不需要看病")},
                       "1;2;",
                       {treatThen(&NPC_Doctor1::SeeDoctor), treatThen(&NPC_Doctor1::SeeDoctorRandomEvent)}};
    option.showAd = AD_Manager::Instance()->是否免治疗费 == "是";
    option.adText = "点此免费治疗";
    // A completed ad sets the reward flag and does nothing else here.
    option.adAction = [] {
        ADManager::RequestVideoAd("回体力广告", [](bool success) {
            if (success) AD_Manager::Instance()->是否获得免费治疗奖励 = true;
        });
    };
    npc::FillButton("button1", option);
}

// Each missing point costs 15, times 1.5 for every counted visit. Missing 20 health costs 300 at
// first, 450 after one visit and 675 after two; after three, 1012.5 is cut to 1012.
void NPC_Doctor1::CalculateNeedMoney() {
    ValueManager* vm = ValueManager::Instance();
    const float factor = std::pow(1.5f, static_cast<float>(Visits()));
    const float missing = static_cast<float>((vm->maxA3Value - vm->currentA3Value) * 15);
    NeedMoney = engine::TruncToInt(static_cast<double>(factor * missing));
}

// Health is set outright, not added to. The windows are dealt with when the chain ends, but the
// visit is counted and the toast shown at once.
void NPC_Doctor1::Treat(int health, DialogRow row, bool chance, bool countVisit) {
    ValueManager* vm = ValueManager::Instance();
    vm->currentA3Value = health;
    vm->UpdateValueText();
    npc::PlayChainThen(
        row,
        [] {
            NPC_Manager::Instance()->CloseWindow2();
            Ui_Manager::Instance()->Show_WINDOWS_2_Return();
        },
        chance);
    // The cap also limits the price, because the count is the exponent in CalculateNeedMoney.
    if (countVisit && Visits() < kMaxCountedVisits) ++Visits();
    GlobalPromptManagger::Instance()->CreateGlobalPrompt(kTreatedToast);
}

void NPC_Doctor1::SeeDoctor() {
    ValueManager* vm = ValueManager::Instance();
    // Charged before PaidRow looks at the cash: with 200 in hand and a price of 300 the cash falls
    // to -100, and 100016 is played.
    vm->ChangeValue("WIN2", "A1", -NeedMoney);
    Treat(vm->maxA3Value, PaidRow(), false, true);
    ShowTimePassing();
}

// The same full treatment with no charge and a row of its own; it still counts as a visit, so the
// next price rises.
void NPC_Doctor1::SeeDoctor免费() {
    Treat(ValueManager::Instance()->maxA3Value, 999100014_row, false, true);
    ShowTimePassing();
}

void NPC_Doctor1::SeeDoctorRandomEvent() {
    engine::Ref<NPC_Doctor1> self(this);
    npc::ShowCardChoices(Ui_Manager::Instance()->看病兼职_结果图片, kCheckUpText,
                         {{"不了，我的身体我知道",
                           [self] {
                               if (self) self->CheckUpChoice(false);
                           }},
                          {"好的，检查一下吧", [self] {
                               if (self) self->CheckUpChoice(true);
                           }}});
}

void NPC_Doctor1::CheckUpChoice(bool accepted) {
    ShowTimePassing();
    // Counted here, so Treat below is told not to count again.
    if (Visits() < kMaxCountedVisits) ++Visits();
    const int r = engine::Random::Range(1, 101);
    ValueManager* vm = ValueManager::Instance();
    for (const CheckUpRow& c : kCheckUp) {
        // Skips rows for the other answer and rows whose limit is below the draw. Refusing with a
        // draw of 55 passes over the limit of 40 and takes the row at 100.
        if (c.accepted != accepted || r > c.upTo) continue;
        // Uses the price fixed by OnTouch. With NeedMoney at 300, the costly check-up takes 2300
        // in all.
        vm->ChangeValue("WIN2", "A1", -(NeedMoney + c.surcharge));
        const DialogRow row = c.rowByCash ? PaidRow() : c.row;
        Treat(vm->maxA3Value - c.healthBelowMax, row, true, false);
        return;
    }
}
