/*
 * Runs the studio's lease from the rent offer to its end, and also handles its save fields, total
 * fame and daily board. Renting goes from MapBtn_Active_Click, which shows the offer and binds the
 * plan buttons, to 确认租用工作室, which works out the first payment and checks the cash, and then to
 * 付钱租用, which pays and opens the studio. 工作室到期自动退租 undoes this when the lease ends.
 * FirstUiWorkingRoomRent carries the amount due between these steps, so they have to run in that
 * order.
 */
#include "game/careers/UiWorkingRoomManager.h"

#include "game/SceneHelpers.h"
#include "game/careers/StudioSteps.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/town/MapsSwitchManager.h"

using engine::GameObject;
using studio::SetText;

namespace {

// The three plans of the rent panel: months, lease rounds, monthly rent, share of the first payment.
struct RentPlan {
    // The key of a plan: PlanOf searches by it, and the plan buttons pass it on as `index`.
    int months;
    int rounds;
    int rent;
    float firstShare;  // 0: the whole first payment
};
// The longer plans lower the monthly rent and the first payment by the same share: 3500 x 0.9 =
// 3150 and 3500 x 0.85 = 2975. Change the two together.
constexpr RentPlan kPlans[] = {{3, 30, 3500, 0}, {6, 60, 3150, 0.9f}, {9, 90, 2975, 0.85f}};
constexpr int kPanelRent = 3500;

const RentPlan* PlanOf(int months) {
    for (const RentPlan& p : kPlans)
        if (p.months == months) return &p;
    return nullptr;
}

// The rest of this month from today, at `rent` a month (integer division).
int RestOfMonth(int rent) { return (31 - RoundManager::Instance()->Day) * rent / 30; }

}  // namespace

// The strings are the keys in the save, so renaming one loses that value from existing saves. A
// desk's key joins its name and a suffix, such as "Workstation3_OrderState".
void UiWorkingRoomManager::DeclareSavedFields(engine::SaveFields& f) {
    for (int k = 1; k <= kDesks; ++k) {
        Workstation& d = Workstations[static_cast<size_t>(k - 1)];
        const std::string prefix = DeskName(k);
        for (const WorkstationKey& key : kWorkstationKeys) {
            // Each key sets exactly one of its two member pointers, and that decides whether the
            // int or the string field is bound.
            if (key.number) f.Field(prefix + key.suffix, d.*key.number);
            else f.Field(prefix + key.suffix, d.*key.text);
        }
    }
    f.Field("应聘人才DataListT", 应聘人才DataListT);
    f.Field("是否生成应聘人才信息", 是否生成应聘人才信息);
    f.Field("工作室家具影响系数", 工作室家具影响系数);
    f.Field("BoolRentUIWorkingRoom", BoolRentUIWorkingRoom);
    f.Field("工作室租期", 工作室租期);
    f.Field("UiWorkingRoomRent", UiWorkingRoomRent);
    f.Field("UiWorkingRoomRent_上期租金", UiWorkingRoomRent_上期租金);
    f.Field("FirstUiWorkingRoomRent", FirstUiWorkingRoomRent);
    f.Field("ActiveUiWorkingRoomRound", ActiveUiWorkingRoomRound);
    f.Field("BoolFirstUiWorkingRoomRent", BoolFirstUiWorkingRoomRent);
    f.Field("UiWorkingRoomFame", UiWorkingRoomFame);
}

int UiWorkingRoomManager::DeskNumber(const std::string& WorkstationName) {
    for (int k = 1; k <= kDesks; ++k)
        if (WorkstationName == DeskName(k)) return k;
    return 0;
}

Workstation* UiWorkingRoomManager::Desk(const std::string& WorkstationName) {
    const int k = DeskNumber(WorkstationName);
    // Null for an unknown name, so callers have to test it before use.
    return k == 0 ? nullptr : &Workstations[static_cast<size_t>(k - 1)];
}

void UiWorkingRoomManager::Start() {
    for (auto* o : {&Panel_ActiveUiWorkingRoom, &Panel_RecruitmentList, &Panel_Staff, &OrderSelectStaff_Panel,
                    &ConfirmDismissal, &应聘人才信息模板, &员工选择模板})
        if (*o) (*o)->SetActive(false);
    game::SetShown(Idle, true);
    game::SetShown(Doing, false);
    RandomCreateTalentinfo(10);
    设计师高效插件生效更新员工工作能力和订单目标进度降低();
    初始化工作室人才招聘列表();
}

void UiWorkingRoomManager::Update() { ChangeUiWorkingRoomFameText(); }

void UiWorkingRoomManager::ChangeUiWorkingRoomFameText() {
    // Recomputed from scratch on every frame, so the sum cannot drift. Desks are not checked for
    // an employee, so an empty one has to hold a FameNum of 0.
    int fame = ValueManager::Instance()->currentC1Value;
    // Saturating addition stops at the int limit instead of wrapping to a negative fame.
    for (const Workstation& d : Workstations) fame = engine::SaturatingAdd(fame, d.FameNum);
    UiWorkingRoomFame = fame;
    SetText(UiWorkingRoomFameText, "当前工作室总名声: " + std::to_string(fame));
}

// ---- Rent panel and renting ----

void UiWorkingRoomManager::MapBtn_Active_Click() {
    // Counts when the button is clicked, whether or not the player goes on to rent.
    TaskManager::Instance()->修改任务数据并检测是否完成任务("18", 1);
    // The callback runs after the talk has ended, so it holds a Ref and tests it rather than using
    // `this`.
    engine::Ref<UiWorkingRoomManager> self(this);
    studio::PlayRow(17_row, [self] {
        if (!self || !self->Panel_ActiveUiWorkingRoom) return;
        GameObject* panel = self->Panel_ActiveUiWorkingRoom.get();
        panel->SetActive(true);
        // Quoted at the full rent, as no plan is chosen yet. On day 16 this is (31 - 16) x 3500 /
        // 30 = 1750.
        self->FirstUiWorkingRoomRent = RestOfMonth(kPanelRent);
        if (GameObject* info = game::ChildAt(game::ChildAt(panel, 3), 1))
            if (auto* t = info->GetComponent<engine::Text>())
                t->text = "<color=red>立即支付从今天起到月末的租金" + std::to_string(self->FirstUiWorkingRoomRent) +
                          "元；\n并且每月月初交租" + std::to_string(kPanelRent) +
                          "元；\n另外, 员工的工资可不便宜哦;\n建议最少拥有8000元以上现金时再考虑自己开工作室。</color>\n签约租期越长,租金越优惠";
        GameObject* buttons = game::ChildAt(panel, 4);
        engine::Button* confirm = studio::ButtonOf(buttons, "Btn_Confirm");
        engine::Button* plans[] = {studio::ButtonOf(buttons, "Btn_1"), studio::ButtonOf(buttons, "Btn_2"),
                                   studio::ButtonOf(buttons, "Btn_3")};
        if (!confirm) {
            engine::Log::Error("UiWorkingRoomManager: 租用面板缺少 Btn_Confirm");
            return;
        }
        // Puts the panel back to its first stage, because an earlier visit may have left the plan
        // buttons showing.
        confirm->gameObject()->SetActive(true);
        for (engine::Button* b : plans) game::SetShown(b ? b->gameObject() : nullptr, false);
        engine::Ref<engine::Button> confirmRef(confirm);
        std::array<engine::Ref<engine::Button>, 3> planRefs{plans[0], plans[1], plans[2]};
        studio::Rebind(confirm, [self, confirmRef, planRefs] {
            if (confirmRef) confirmRef->gameObject()->SetActive(false);
            for (size_t i = 0; i < planRefs.size(); ++i) {
                // A missing plan button is skipped and the others still work. Index i links the
                // button to kPlans[i].
                if (!planRefs[i]) continue;
                planRefs[i]->gameObject()->SetActive(true);
                const int months = kPlans[i].months;
                studio::Rebind(planRefs[i].get(), [self, months] {
                    if (self) self->确认租用工作室(months);
                });
            }
        });
    });
}

void UiWorkingRoomManager::确认租用工作室(int index) {
    const RentPlan* plan = PlanOf(index);
    if (!plan) {
        engine::Log::Error("UiWorkingRoomManager: 没有 " + std::to_string(index) + " 个月的租用方案");
        return;
    }
    const int whole = RestOfMonth(kPanelRent);
    // The discount applies to the rest of the month at full rent. With 1750 left, nine months cost
    // 1750 x 0.85 = 1487.5, cut to 1487.
    FirstUiWorkingRoomRent = plan->firstShare == 0 ? whole
                                                   : engine::TruncToInt(static_cast<float>(whole) * plan->firstShare);
    const int cash = ValueManager::Instance()->currentA1Value;
    if (cash < FirstUiWorkingRoomRent) {
        studio::Toast("你没有足够的钱");
        return;
    }
    // Rents at once if a full month's rent remains after the first payment. With 1750 due, 5250 in
    // cash is enough and 5249 leads to the question below. The wider type keeps the subtraction
    // from overflowing.
    if (static_cast<long long>(cash) - FirstUiWorkingRoomRent - kPanelRent >= 0) {
        付钱租用(index);
        return;
    }
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_7();
    SetText(ui->WINDOWS_7_Title, "当前资金可应付本月租金,但下个月的租金可能会让你陷入困境,确认租用吗？");
    if (ui->WINDOWS_7_Options1) {
        game::SetShown(ui->WINDOWS_7_Options1, true);
        SetText(ui->WINDOWS_7_Options1_Text, "确认租用,下个月的租金我会马上赚回来");
        ui->WINDOWS_7_Options1->onClick.AddListener(this, [this, index] {
            付钱租用(index);
            Ui_Manager::Instance()->Hide_WINDOWS_7();
        });
    }
    if (ui->WINDOWS_7_Options2) {
        game::SetShown(ui->WINDOWS_7_Options2, true);
        SetText(ui->WINDOWS_7_Options2_Text, "取消");
        ui->WINDOWS_7_Options2->onClick.AddListener([] { Ui_Manager::Instance()->Hide_WINDOWS_7(); });
    }
}

// Charges FirstUiWorkingRoomRent as it stands, so 确认租用工作室 must have set it for this plan first.
void UiWorkingRoomManager::付钱租用(int index) {
    const RentPlan* plan = PlanOf(index);
    if (!plan) return;
    工作室租期 = plan->rounds;
    UiWorkingRoomRent = plan->rent;
    UiWorkingRoomRent_上期租金 = plan->rent;
    BoolRentUIWorkingRoom = 1;
    game::SetShown(MapsBtn_UiWorkingRoomBeforeActive, false);
    game::SetShown(MapsBtn_GoUiWorkingRoom, true);
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->遍历地图按钮计算体力消耗(maps->载具减少体力百分比);
    game::SetShown(Panel_ActiveUiWorkingRoom, false);
    ValueManager* values = ValueManager::Instance();
    values->WIN2_ValueShow("NextMonthFixedCharges", UiWorkingRoomRent);
    // Builds a change list such as "A1:-1750;C1:150;", which takes the cash and adds to the
    // player's own fame.
    values->属性变更整合封装函数("WIN2", "A1:" + std::to_string(-FirstUiWorkingRoomRent) + ";C1:150;");
    values->UpdateNextMonthFixedCharges();
    studio::PlayRow(1044001_row);
}

// ---- End of the lease ----

void UiWorkingRoomManager::工作室到期自动退租() {
    // The goodbye row follows whatever chain ends next.
    DialogManager::Instance()->DialogR_EndEvent.Subscribe([] { studio::PlayRow(1040001_row); });
    ValueManager* values = ValueManager::Instance();
    for (int k = 1; k <= kDesks; ++k) {
        Workstation& d = Workstations[static_cast<size_t>(k - 1)];
        values->WIN2_ValueShow("WorkstationFame", -d.FameNum);
        SalarySettlement(DeskName(k));
        // Cleared after the desk is settled and before the fixed charges are updated below, so
        // that no departed salary counts towards next month.
        d.ReallySalaryNum = 0;
    }
    UpdateAllWorkstationStateSprite();
    game::SetShown(MapsBtn_UiWorkingRoomBeforeActive, true);
    game::SetShown(MapsBtn_GoUiWorkingRoom, false);
    // Has to come before the rent is set to 0, since it charges that rent one last time. The
    // update of the fixed charges comes after, so it sees no rent.
    values->属性变更整合封装函数("WIN2", "A1工作室退租:" + std::to_string(-UiWorkingRoomRent) + ";");
    UiWorkingRoomRent = 0;
    values->UpdateNextMonthFixedCharges();
    工作室租期 = 0;
    BoolRentUIWorkingRoom = 0;
}

// ---- Daily board ----

void UiWorkingRoomManager::更新工作室每日看板的函数() {
    总员工数量 = 0;
    忙碌中员工数量 = 0;
    for (const Workstation& d : Workstations) {
        // Empty desks are left out, so five employees of whom two have an order give three idle.
        if (d._StateIndex != 1) continue;
        ++总员工数量;
        if (d._OrderState == 1) ++忙碌中员工数量;
    }
    无所事事员工数量 = 总员工数量 - 忙碌中员工数量;
    SetText(WIN21忙碌中员工文本, "忙碌中员工：" + std::to_string(忙碌中员工数量));
    SetText(WIN21无所事事员工文本, "无所事事员工：" + std::to_string(无所事事员工数量));
    SetText(WIN21昨日完成订单文本, "昨日完成订单：" + std::to_string(昨日完成订单数量));
    SetText(WIN21昨日收入文本, "昨日收入：" + std::to_string(昨日收入));
    // Yesterday's totals are cleared once they are on the labels, so that the next day counts from
    // zero. A second call on the same day would show 0 for orders and income.
    无所事事员工数量 = 0;
    昨日完成订单数量 = 0;
    昨日收入 = 0;
}
