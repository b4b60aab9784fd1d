/*
 * Runs the studio lease from the phone. OnTouch lists renewal and termination with the time left,
 * and each goes through Choice, which fills the shared window 7 and binds its buttons. Renewal
 * adds 30 rounds, with an immediate payment only when the lease is nearly over; termination asks
 * for one month's rent in hand and holds its confirm button back for five seconds. 工作室租期 counts
 * rounds of three days, so 30 rounds are three months.
 */
#include "game/careers/NPC_PropertyPhone.h"

#include "game/SceneHelpers.h"
#include "game/careers/StudioSteps.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Manager.h"

using engine::GameObject;

namespace {

UiWorkingRoomManager* Studio() { return UiWorkingRoomManager::Instance(); }

constexpr const char* kGuardName = "退租倒计时";

// Opens the choice window with its two options; option 2 closes it.
void Choice(const std::string& title, const std::string& option1, std::function<void()> onOption1,
            const std::string& option2 = "取消") {
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_7();
    studio::SetText(ui->WINDOWS_7_Title, title);
    if (ui->WINDOWS_7_Options1) {
        game::SetShown(ui->WINDOWS_7_Options1, true);
        // The termination countdown switches this same button off, so each new choice starts by
        // making it pressable again.
        ui->WINDOWS_7_Options1->interactable = true;
        studio::SetText(ui->WINDOWS_7_Options1_Text, option1);
        ui->WINDOWS_7_Options1->onClick.AddListener(std::move(onOption1));
    }
    if (ui->WINDOWS_7_Options2) {
        game::SetShown(ui->WINDOWS_7_Options2, true);
        studio::SetText(ui->WINDOWS_7_Options2_Text, option2);
        ui->WINDOWS_7_Options2->onClick.AddListener([] { Ui_Manager::Instance()->Hide_WINDOWS_7(); });
    }
}

// The rent goes back into the monthly charges, listed in the value-change window.
void RestoreRent() {
    UiWorkingRoomManager* s = Studio();
    // The last rent is kept apart because the current one can already be zero near the end of a
    // lease. It has to be restored before the fixed charges are updated, or they would be worked
    // out without it.
    s->UiWorkingRoomRent = s->UiWorkingRoomRent_上期租金;
    ValueManager* values = ValueManager::Instance();
    values->UpdateNextMonthFixedCharges();
    values->WIN2_ValueShow("NextMonthFixedCharges", s->UiWorkingRoomRent);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

void PaidRenewal() {
    UiWorkingRoomManager* s = Studio();
    const int rent = s->UiWorkingRoomRent_上期租金;
    // Charges the days left in a 30-day month, counting today. With a rent of 3000, day 16 gives
    // 15 * 3000 / 30 = 1500 and day 1 the full 3000. Multiplying first keeps the integer division
    // from losing more than a fraction of one yuan.
    const int now = (31 - RoundManager::Instance()->Day) * rent / 30;
    // The amount is captured by value, so the price charged is the one shown in the title.
    Choice("上期租金已缴清,继续续租需立即支付当月租金" + std::to_string(now) + "元（本回合起算）, 并且月固定支出+" +
               std::to_string(rent) + "元</color>",
           "确认续租", [now] {
               // The money is tested at the press. A refusal returns before the window is hidden
               // and before the lease grows, so the player can still cancel.
               if (ValueManager::Instance()->currentA1Value < now) {
                   studio::Toast("你没有钱支付本月租金了");
                   return;
               }
               Ui_Manager::Instance()->Hide_WINDOWS_7();
               Studio()->工作室租期 += 30;
               ValueManager::Instance()->ChangeValue("WIN2", "A1", -now);
               studio::PlayRow(1042001_row, RestoreRent);
           });
}

void Terminate() {
    UiWorkingRoomManager* s = Studio();
    // Tested when the button is pressed, not when the choice opens, since money can change in
    // between. Too little money leaves the window open and the lease untouched.
    if (ValueManager::Instance()->currentA1Value < s->UiWorkingRoomRent_上期租金) {
        studio::Toast("你没有足够的钱支付违约金");
        return;
    }
    Ui_Manager::Instance()->Hide_WINDOWS_7();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    // Home is shown and the studio hidden before the player and camera are placed on Home; the
    // lease itself is ended last.
    game::SetShown(maps->Home, true);
    game::SetShown(maps->UiWorkingRoom, false);
    maps->ResetPlayerAndCameraPositionAndScale(maps->Home.get());
    game::SetShown(A2_SceneObjectManager::Instance()->PassAnimation_Out, true);
    s->工作室到期自动退租();
}

}  // namespace

void ChoiceCountdownGuard::OnDisable() {
    // A countdown cut short leaves the option pressable for whoever opens the window next.
    // Never creates the window manager, not even while the scene is being torn down.
    if (Ui_Manager* ui = Ui_Manager::_instance.get())
        if (ui->WINDOWS_7_Options1) ui->WINDOWS_7_Options1->interactable = true;
    // Disabling alone would let the guard come back when the window is shown again. Destroying it
    // ends the countdown for good.
    engine::Destroy(gameObject());
}

void NPC_PropertyPhone::Update() {
    NPC_Manager::Instance()->FirstHitTouchTest(activationDistance, gameObject(), kObjectName, [this] { OnTouch(); });
}

void NPC_PropertyPhone::OnTouch() {
    NPC_Manager* npc = NPC_Manager::Instance();
    npc->NPC_Collider2D_SetFalse();
    npc->WINDOWS_2_Active_ButtonHide();
    const int left = Studio()->工作室租期;
    struct Line {
        int button;
        const char* title;
        std::string reduce, add;
        void (NPC_PropertyPhone::*handler)();
    };
    // One row per button of the window. The time left is given both ways: 12 rounds read as 36
    // days.
    const Line lines[] = {
        {1, "续租", "剩余租期:", std::to_string(left * 3) + "天(" + std::to_string(left) + "回合)",
         &NPC_PropertyPhone::工作室续租函数},
        {2, "退租", "", "", &NPC_PropertyPhone::工作室退租按钮},
    };
    for (const Line& l : lines) {
        GameObject* b = npc->OptionButton(l.button);
        // A missing button skips only its own row; the other option is still set up.
        if (!b) continue;
        b->SetActive(true);
        npc->激活win2选项时延迟激活点击事件(b);
        studio::SetText(b, "TitleText", l.title);
        studio::SetText(b, "ReduceText", l.reduce);
        studio::SetText(b, "AddText", l.add);
        if (auto* button = b->GetComponent<engine::Button>())
            button->onClick.AddListener(this, [this, handler = l.handler] { (this->*handler)(); });
    }
}

void NPC_PropertyPhone::工作室续租函数() {
    Choice("是否延长工作室租用时间?\n<color=red>每次延长为3个月,每月租金保持不变", "确认续租", [] {
        UiWorkingRoomManager* s = Studio();
        // Nine rounds are 27 days, less than a month, so the renewal is paid at once. From ten
        // rounds on the lease is simply extended, for example from 12 rounds to 42.
        if (s->工作室租期 <= 9) {
            PaidRenewal();
            return;
        }
        s->工作室租期 += 30;
        Ui_Manager::Instance()->Hide_WINDOWS_7();
        // The month start may already have taken the last rent; the extension brings it back.
        if (s->UiWorkingRoomRent == 0) studio::PlayRow(1042001_row, RestoreRent);
        else studio::PlayRow(1042001_row);
    });
}

void NPC_PropertyPhone::工作室退租按钮() {
    UiWorkingRoomManager* s = Studio();
    // The same limit as for renewal: with fewer than ten rounds left only a dialogue row plays and
    // no termination is offered.
    if (s->工作室租期 < 10) {
        studio::PlayRow(1041001_row);
        return;
    }
    const std::string title =
        "租用合约未到期,违约退租需支付1个月租金(" + std::to_string(s->UiWorkingRoomRent_上期租金) + "元),是否退租?";
    // Choice has to run first, because it makes option 1 pressable; the line that switches the
    // button off would otherwise be undone.
    Choice(title, "确认退租(5秒)", Terminate);
    Ui_Manager* ui = Ui_Manager::Instance();
    if (!ui->WINDOWS_7 || !ui->WINDOWS_7_Options1) return;
    ui->WINDOWS_7_Options1->interactable = false;

    // The countdown belongs to this opening of the window: a guard under it owns the steps and
    // goes when the window closes, so a later user of the window is left alone.
    for (const auto& c : ui->WINDOWS_7->children())
        if (c->name == kGuardName) engine::Destroy(c.get());
    GameObject* guard = GameObject::Create(kGuardName, ui->WINDOWS_7.get());
    auto* owner = guard->AddComponent<ChoiceCountdownGuard>();
    DelayedExecutionManager* delayed = DelayedExecutionManager::Instance();
    // Without the delay manager no step would ever switch the button back on, so it is made
    // pressable at once.
    if (!delayed) {
        engine::Log::Error("NPC_PropertyPhone: DelayedExecutionManager 未注册,退租按钮直接可用");
        ui->WINDOWS_7_Options1->interactable = true;
        studio::SetText(ui->WINDOWS_7_Options1_Text, "确认退租");
        return;
    }
    // All five steps are scheduled up front, one for each second. The step at second 1 shows 4
    // seconds left; the step at second 5 drops the number and makes the button pressable.
    for (int second = 1; second <= 5; ++second) {
        const int left = 5 - second;
        delayed->ExecuteWithDelay(
            static_cast<float>(second),
            [left, title] {
                Ui_Manager* u = Ui_Manager::Instance();
                // The title serves as a second check beside the guard: if another choice has
                // replaced the text while the window stayed open, the step leaves its buttons
                // alone.
                if (!u->WINDOWS_7_Title || u->WINDOWS_7_Title->text != title) return;
                studio::SetText(u->WINDOWS_7_Options1_Text,
                                left > 0 ? "确认退租(" + std::to_string(left) + "秒)" : std::string("确认退租"));
                if (left == 0 && u->WINDOWS_7_Options1) u->WINDOWS_7_Options1->interactable = true;
            },
            owner);
    }
}
