/*
 * Runs the studio's desks. A press takes the desk number from the object's name, and the desk's
 * _StateIndex decides what opens: the applicant list at 0, the staff panel at 1. Both panels are
 * shared between desks, so their buttons are bound again to the pressed desk on opening. Hire
 * takes a desk from 0 to 1 and ConfirmDismiss takes it back, while Guide, Train and Squeeze spend
 * the player's stamina on the worker in between. The desk records themselves live in
 * UiWorkingRoomManager.
 */
#include "game/careers/NPC_Workstation.h"

#include "game/SceneHelpers.h"
#include "game/careers/StudioSteps.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/town/NPC_Manager.h"

using engine::GameObject;

namespace {

UiWorkingRoomManager* Studio() { return UiWorkingRoomManager::Instance(); }
// Desks are numbered from 1, so desk 1 is index 0. A desk of 0 would wrap to a huge index; Update
// and ChangeTalentInfoButtonFuntion drop it before it gets here.
Workstation& DeskAt(int desk) { return Studio()->Workstations[static_cast<size_t>(desk - 1)]; }
int Stamina() { return ValueManager::Instance()->currentA2Value; }

// What a card's hire button was bound with.
struct Applicant {
    std::string level;
    int salary = 0, ability = 0, fame = 0;
};

// Every press, the refused one included, ends with the dream-team check and the save.
void AfterHirePress() {
    bool allSenior = true;
    for (const Workstation& d : Studio()->Workstations) allSenior = allSenior && d.LevelText == "高级设计师";
    if (allSenior) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(26, 1);
    studio::SaveData1();
}

// Being too tired costs nothing, while an accepted and a rejected offer both cost 20 stamina. The
// applicant's values belong to the binding of the card's own button, so the card is destroyed only
// after their last use.
void Hire(int desk, const engine::Ref<GameObject>& card, const Applicant& a) {
    UiWorkingRoomManager* s = Studio();
    if (Stamina() < 20) {
        studio::Toast("你感觉有点累了,先休息一下吧");
        AfterHirePress();
        return;
    }
    const int studioFame = s->UiWorkingRoomFame;
    // Enough studio fame hires without a draw. Below that the chance grows with fame: at 30
    // against a demand of 100 the draw runs from 0 to 99 and 0 to 30 succeeds, which is 31
    // percent.
    const bool hired = studioFame >= a.fame || engine::Random::Range(0, a.fame) <= studioFame;
    if (!hired) {
        studio::PlayRow(23_row);
        studio::Stamina(-20);
        studio::ShowValueWindow();
        // Desk 1 keeps the card for another try; elsewhere the applicant walks off for good.
        if (desk != 1) {
            s->RemoveApplicantRecord(a.salary, a.ability, a.fame);
            if (card) engine::Destroy(card.get());
        }
        AfterHirePress();
        return;
    }
    Workstation& d = DeskAt(desk);
    d.LevelText = a.level;
    d.SalaryNum = a.salary;
    d.AbilityNum = a.ability;
    s->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    d.FameNum = a.fame;
    s->RemoveApplicantRecord(a.salary, a.ability, a.fame);
    d.LastSalary = RoundManager::Instance()->Day;
    d.BoolFirstSalary = 0;
    // The first month is paid for the remaining days only, counting the day of hiring: hired on
    // day 16, the share covers 15 days. The desk's fields must be filled before the fixed charges
    // are updated below.
    d.ReallySalaryNum = studio::DaysShare(31 - d.LastSalary, d.SalaryNum);
    ValueManager::Instance()->UpdateNextMonthFixedCharges();
    studio::ValueRow("NextMonthFixedCharges", d.SalaryNum);
    studio::PlayRow(21_row);
    studio::Stamina(-20);
    d._StateIndex = 1;
    s->UpdateAllWorkstationStateSprite();
    studio::ValueRow("WorkstationFame", d.FameNum);
    studio::ShowValueWindow();
    if (card) engine::Destroy(card.get());
    game::SetShown(s->Panel_RecruitmentList, false);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
    AfterHirePress();
}

GameObject* StaffInfo() { return studio::Find(Studio()->Panel_Staff.get(), "StaffInfo"); }

void ShowAbility(const Workstation& d) {
    studio::SetText(StaffInfo(), "AbilityNum", std::to_string(d.AbilityNum_计算后最终值));
}

// Pushes the desk's order forward for 15 stamina. Every refusal comes before the first change, so
// a refused press costs nothing and starts no cooldown.
void Guide(int desk) {
    UiWorkingRoomManager* s = Studio();
    Workstation& d = DeskAt(desk);
    if (d._OrderState != 1) return studio::Toast("先安排订单给他做吧");
    if (Stamina() < 15) return studio::Toast("你太累了,还是关心一下自己吧");
    if (d.Btn1_CD_State != 0) return studio::Toast("指导也要有限度,指导太频繁员工会觉得你整天指指点点");
    const std::string name = UiWorkingRoomManager::DeskName(desk);
    s->StaffDoOrder(name);
    studio::ValueRow("StaffOrderTime", 1);
    // The cooldown is set before UpdateBtn1CDText, so the button's text is refreshed from the new
    // values.
    d.Btn1_CD_State = 1;
    d.Btn1_CD = 2;
    studio::Stamina(-15);
    s->UpdateBtn1CDText(name);
    studio::ShowValueWindow();
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "B1:15;");
    studio::SaveData1();
}

void Train(int desk) {
    UiWorkingRoomManager* s = Studio();
    // A reference into the studio's record, not a copy, so ShowAbility below reads the ability as
    // the training has left it.
    const Workstation& d = DeskAt(desk);
    if (d.Btn2_CD != 0) return studio::Toast("该员工近期刚培训过，过几天再进行培训吧");
    if (Stamina() < 15) return studio::Toast("你太累了,改天再培训吧");
    s->Staff_SkillsTrainingVoid(UiWorkingRoomManager::DeskName(desk));
    ShowAbility(d);
    studio::Stamina(-15);
    studio::ShowValueWindow();
}

// Advances the order like Guide but for 5 stamina instead of 15; the rest of the price is paid by
// the worker, who permanently loses ability.
void Squeeze(int desk) {
    UiWorkingRoomManager* s = Studio();
    Workstation& d = DeskAt(desk);
    if (d._OrderState != 1) return studio::Toast("先安排订单给他做吧");
    if (Stamina() < 5) return studio::Toast("你太累了,还是关心一下自己吧");
    if (d.Btn3_CD_State != 0) return studio::Toast("还是保留点人道主义吧");
    game::SetShown(ValueManager::Instance()->时间过度动画, true);
    AudioManager::Instance()->播放按钮音效2("时间流逝");
    const std::string name = UiWorkingRoomManager::DeskName(desk);
    s->StaffDoOrder(name);
    studio::ValueRow("StaffOrderTime", 1);
    d.Btn3_CD_State = 1;
    d.Btn3_CD = 2;
    studio::Stamina(-5);
    // Remembered before the cut, because the value row reports the change in the final ability and
    // not in the base one.
    const int before = d.AbilityNum_计算后最终值;
    // Takes five percent off the base ability and drops the fraction, so 50 becomes 47. Repeated
    // use works on the already reduced number.
    d.AbilityNum = engine::TruncToInt(static_cast<float>(d.AbilityNum) * 0.95f);
    // The final ability is derived from the base one, so it has to be refreshed before the
    // difference is shown.
    s->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    studio::ValueRow("WorkstationAbilityNum", d.AbilityNum_计算后最终值 - before);
    ShowAbility(d);
    studio::ShowValueWindow();
    s->UpdateBtn3CDText(name);
    studio::PlayRow(1221001_row);
    studio::SaveData1();
}

void ConfirmDismiss(int desk) {
    UiWorkingRoomManager* s = Studio();
    Workstation& d = DeskAt(desk);
    // The loss is listed before the fame is cleared; the other way round the row would show zero.
    studio::ValueRow("WorkstationFame", -d.FameNum);
    d.FameNum = 0;
    d._StateIndex = 0;
    d._OrderState = 0;
    s->UpdateAllWorkstationStateSprite();
    d.Btn1_CD_State = d.Btn1_CD = 0;
    d.Btn2_CD_State = d.Btn2_CD = 0;
    // Copied before the settlement, so the row below shows the share as it stood, whatever the
    // settlement does to the field.
    const int share = d.ReallySalaryNum;
    s->SalarySettlement(UiWorkingRoomManager::DeskName(desk));
    studio::ValueRow("NextMonthFixedCharges", -share);
    // Cleared before the fixed charges are updated, so the dismissed worker's share is no longer
    // there to be counted.
    d.ReallySalaryNum = 0;
    ValueManager::Instance()->UpdateNextMonthFixedCharges();
    game::SetShown(s->ConfirmDismissal, false);
    game::SetShown(s->Panel_Staff, false);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
}

void Dismiss(int desk) {
    UiWorkingRoomManager* s = Studio();
    GameObject* confirm = s->ConfirmDismissal.get();
    if (!confirm) {
        engine::Log::Error("UiWorkingRoomManager: 缺少 ConfirmDismissal");
        return;
    }
    confirm->SetActive(true);
    // The sum is worked out when the dialog opens. Nothing about the desk changes until the
    // confirm button, bound here to this desk, is pressed.
    studio::SetText(confirm, "salaryNum", std::to_string(s->SalaryOwed(DeskAt(desk))));
    studio::Rebind(studio::ButtonOf(confirm, "Btn_Confirm"), [desk] { ConfirmDismiss(desk); });
}

}  // namespace

// Compares whole names, so a longer number that merely begins with 1 is not taken for desk 1. A
// name that fits no desk gives 0, which Update treats as no press.
int NPC_Workstation::DeskOfObject(const std::string& objectName) {
    for (int k = 1; k <= UiWorkingRoomManager::kDesks; ++k)
        if (objectName == "NPC_Workstation" + std::to_string(k)) return k;
    return 0;
}

void NPC_Workstation::Update() {
    GameObject* self = gameObject();
    NPC_Manager::Instance()->FirstHitTouchTest(activationDistance, self, self->name, [this, self] {
        if (const int desk = DeskOfObject(self->name)) OnTouch(desk);
    });
}

// A state other than 0 or 1 opens nothing.
void NPC_Workstation::OnTouch(int desk) {
    const int state = DeskAt(desk)._StateIndex;
    if (state == 0) OpenApplicants(desk);
    else if (state == 1) OpenStaffPanel(desk);
}

void NPC_Workstation::OpenApplicants(int desk) {
    UiWorkingRoomManager* s = Studio();
    NPC_Manager::Instance()->NPC_Collider2D_SetFalse();
    // The cards are bound before the list is shown, so none can still hire for the desk pressed
    // earlier.
    ChangeTalentInfoButtonFuntion(UiWorkingRoomManager::DeskName(desk));
    game::SetShown(s->Panel_RecruitmentList, true);
    s->ResetPanel_RecruitmentListVerticalScrollBarPosition();
    Ui_Manager::Instance()->BoolActiveNPCcollider();
}

void NPC_Workstation::ChangeTalentInfoButtonFuntion(const std::string& Workstation) {
    const int desk = UiWorkingRoomManager::DeskNumber(Workstation);
    GameObject* parent = Studio()->TalentListAutolayoutParent.get();
    if (!parent || desk == 0) return;
    for (const auto& child : parent->children()) {
        GameObject* card = child.get();
        // A destroyed card can still be among the children for a while, so it is skipped along
        // with objects that are not applicants.
        if (card->tag != "TalentInfo" || card->isDestroyed()) continue;
        Applicant a{studio::ReadText(card, "LevelText"), studio::ReadInt(card, "salaryNum"),
                    studio::ReadInt(card, "AbilityNum"), studio::ReadInt(card, "FameNum")};
        // The Ref lets Hire test whether the card still exists before destroying it. The card's
        // texts are read now, so the hire uses the values shown at the time of binding.
        engine::Ref<GameObject> ref(card);
        studio::Rebind(studio::ButtonOf(card, "Btn_Get"), [desk, ref, a] { Hire(desk, ref, a); });
    }
}

void NPC_Workstation::OpenStaffPanel(int desk) {
    UiWorkingRoomManager* s = Studio();
    const Workstation& d = DeskAt(desk);
    game::SetShown(s->Panel_Staff, true);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
    GameObject* info = StaffInfo();
    studio::SetText(studio::Find(info, "WorksationNameText"), "Title", "工位" + std::to_string(desk));
    if (GameObject* icon = studio::Find(studio::Find(info, "等级图标底框"), "等级图标"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = s->LevelIcon(d.LevelText);
    studio::SetText(info, "LevelText", d.LevelText);
    studio::SetText(info, "salaryNum", std::to_string(d.SalaryNum));
    // Shows the final ability, the same figure that ShowAbility refreshes after training or
    // squeezing.
    studio::SetText(info, "AbilityNum", std::to_string(d.AbilityNum_计算后最终值));
    studio::SetText(info, "FameNum", std::to_string(d.FameNum));
    const std::string name = UiWorkingRoomManager::DeskName(desk);
    s->UpdateStaffDoOrderState(name);
    s->UpdateBtn1CDText(name);
    s->UpdateBtn2CDText(name);
    s->UpdateBtn3CDText(name);
    // One set of four buttons serves every desk. Without a new binding at each opening they would
    // act on the worker viewed before.
    studio::Rebind(s->Panel_Staff_Btn1.get(), [desk] { Guide(desk); });
    studio::Rebind(s->Panel_Staff_Btn2.get(), [desk] { Train(desk); });
    studio::Rebind(s->Panel_Staff_Btn3.get(), [desk] { Squeeze(desk); });
    studio::Rebind(s->Panel_Staff_Btn4.get(), [desk] { Dismiss(desk); });
}
