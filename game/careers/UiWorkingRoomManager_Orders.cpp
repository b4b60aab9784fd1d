// Orders done by the staff, the daily workstation update and the views of the desks.
#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/StudioSteps.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"

using engine::GameObject;

namespace {

// CloseOrderSelectStaff finds the entries by this tag. An entry gets it in its delayed setup, not
// at creation.
constexpr const char* kEntryTag = "DoOrderStaffInfo";

// Looks the label up by name under the button's AutoLayout child; a missing one is logged and
// skipped. Without a text argument the label keeps its wording and changes only its visibility.
void SetLabelShown(GameObject* button, const std::string& name, bool shown, const std::string* text = nullptr) {
    GameObject* o = studio::Find(studio::Find(button, "AutoLayout"), name);
    if (!o) {
        engine::Log::Warning("UiWorkingRoomManager: 员工面板按钮缺少 " + name);
        return;
    }
    o->SetActive(shown);
    if (text)
        if (auto* t = o->GetComponent<engine::Text>()) t->text = *text;
}

// The cool-down line of one staff button: the state flag, the rounds left and the verb.
void ShowCoolDown(engine::Button* button, int state, int rounds, const char* verb) {
    // State 0 shows the "available now" line and the value label. State 1 shows the rounds left
    // and hides the value label, so 2 rounds with "培训" reads "2回合后可培训". Another state leaves both
    // labels as they are.
    GameObject* b = button ? button->gameObject() : nullptr;
    if (!b) return;
    if (state == 0) {
        const std::string text = std::string("当前可") + verb;
        SetLabelShown(b, "CDText", true, &text);
        SetLabelShown(b, "ReduceA2ValueText", true);
    } else if (state == 1) {
        const std::string text = std::to_string(rounds) + "回合后可" + verb;
        SetLabelShown(b, "CDText", true, &text);
        SetLabelShown(b, "ReduceA2ValueText", false);
    }
}

// A running cool-down goes down one round; at exactly 0 it is over.
void CoolDownStep(int& state, int& rounds) {
    // Staff_SkillsTrainingVoid starts a cool-down with state 1 and 2 rounds: the first daily
    // update leaves 1, the second reaches 0 and clears the state.
    if (state != 1) return;
    rounds -= 1;
    if (rounds == 0) state = 0;
}

}  // namespace

// ---- Staff selection for an order ----

GameObject* UiWorkingRoomManager::添加员工选择条目(const std::string& WorkstationName) {
    // Returns the new entry at once, while its tag, texts and button listener follow 0.01 s later,
    // so a caller must not count on them yet. Returns null when the template or the list is unset.
    if (!员工选择模板 || !员工选择列表) {
        engine::Log::Error("UiWorkingRoomManager: 缺少员工选择模板或列表");
        return nullptr;
    }
    GameObject* entry = engine::Instantiate(员工选择模板.get(), 员工选择列表.get());
    engine::Ref<GameObject> ref(entry);
    engine::Ref<UiWorkingRoomManager> self(this);
    game::Later(this, 0.01f, [self, ref, WorkstationName] {
        // The manager or the entry may be gone by the time the delay ends.
        if (!self || !ref) return;
        ref->SetActive(true);
        ref->tag = kEntryTag;
        // Desk numbers start at 1 and 0 means the name matched no desk. The check has to come
        // before the k - 1 index below.
        const int k = DeskNumber(WorkstationName);
        if (k == 0) return;
        const Workstation& d = self->Workstations[static_cast<size_t>(k - 1)];
        const std::string level = "工位" + std::to_string(k) + ": " + d.LevelText;
        studio::SetText(ref.get(), "LevelText", level);
        // The first level name contained in the caption picks the icon; with no match the
        // template's own image stays.
        std::string icon;
        for (const char* l : kLevels)
            if (icon.empty() && level.find(l) != std::string::npos) icon = self->LevelIcon(l);
        if (GameObject* image = game::ChildAt(game::ChildAt(ref.get(), 0), 0))
            if (auto* i = image->GetComponent<engine::Image>(); i && !icon.empty()) i->sprite = icon;
        studio::SetText(ref.get(), "AbilityNum", std::to_string(d.AbilityNum_计算后最终值));
        // The listener keeps the desk number, so AssignOrder reads the desk as it is at the click
        // and not as it was when the entry was built.
        if (engine::Button* b = studio::ButtonOf(ref.get(), "DoOrder"))
            b->onClick.AddListener(self.get(), [self, k, ref] { self->AssignOrder(k, ref.get()); });
    });
    return entry;
}

// Gives the entry's order to the desk. The order's score, time and pay are read back from the
// entry's own texts, so these must still be there when the button is clicked.
void UiWorkingRoomManager::AssignOrder(int desk, GameObject* entry) {
    // The board drops an entry whose order is gone before this runs.
    if (!entry || entry->isDestroyed()) return;
    Workstation& d = Workstations[static_cast<size_t>(desk - 1)];
    // Compares the final ability, with plugin and furnishings included. Equal to the target score
    // is enough; a lower one leaves the desk and the panel untouched.
    if (d.AbilityNum_计算后最终值 < studio::ReadInt(entry, "OrderTargetScore")) {
        studio::Toast("该员工能力不足以完成该订单");
        return;
    }
    studio::Toast("订单安排成功");
    d._TargetOrderTime = studio::ReadInt(entry, "OrderTargetTime");
    d._OrderGet = studio::ReadInt(entry, "OrderGet");
    d._CurrentOrderTime = 0;
    d._OrderState = 1;
    UpdateAllWorkstationStateSprite();
    // StaffDoOrder tests against the final target time, which is derived here from the
    // _TargetOrderTime just set. Without this call the new order would run against the previous
    // target. With the plugin active a target of 5 becomes 4.
    设计师高效插件生效更新员工工作能力和订单目标进度降低();
    // Closing comes last because it destroys the entry whose numbers were read above.
    CloseOrderSelectStaff();
}

// Clears the list in two passes, by tag and then by parent, and hides the panel. The template may
// itself sit in the list, so the second pass spares it for later entries.
void UiWorkingRoomManager::CloseOrderSelectStaff() {
    A2_SceneObjectManager::Instance()->DestroySceneObject(kEntryTag);
    // Entries still waiting for their setup carry no tag yet.
    if (员工选择列表)
        for (const auto& c : 员工选择列表->children())
            if (c.get() != 员工选择模板.get() && !c->isDestroyed()) engine::Destroy(c.get());
    game::SetShown(OrderSelectStaff_Panel, false);
}

// ---- Daily update and one round of work ----

void UiWorkingRoomManager::WorkstationEveryDayeUpdate() {
    // For each desk the three cool-downs step first, then the running order gains a round.
    for (int k = 1; k <= kDesks; ++k) {
        Workstation& d = Workstations[static_cast<size_t>(k - 1)];
        CoolDownStep(d.Btn1_CD_State, d.Btn1_CD);
        CoolDownStep(d.Btn2_CD_State, d.Btn2_CD);
        CoolDownStep(d.Btn3_CD_State, d.Btn3_CD);
        StaffDoOrder(DeskName(k));
    }
    // The window appears after the loop, once the orders finished in this update have been
    // counted.
    if (BoolRentUIWorkingRoom == 1) Ui_Manager::Instance()->Show_WINDOWS_21();
}

// Adds one round to a running order and pays it out when the target is reached. An idle desk or an
// unknown name only refreshes the sprites.
void UiWorkingRoomManager::StaffDoOrder(const std::string& WorkstationName) {
    Workstation* d = Desk(WorkstationName);
    if (!d || d->_OrderState != 1) {
        UpdateAllWorkstationStateSprite();
        return;
    }
    d->_CurrentOrderTime += 1;
    // A final target of 3 is met on the third call. The >= also ends an order whose target dropped
    // to or below its progress because the plugin became active midway.
    if (d->_CurrentOrderTime >= d->_TargetOrderTime_计算后最终值) {
        昨日完成订单数量 += 1;
        // The sum stops at the integer limit instead of wrapping round.
        昨日收入 = engine::SaturatingAdd(昨日收入, d->_OrderGet);
        ValueManager::Instance()->ChangeValue("WIN2", "A1员工完成订单", d->_OrderGet);
        // Cleared before the view updates below, so they show the desk as idle again.
        d->_OrderState = 0;
        d->_CurrentOrderTime = 0;
        studio::PlayRow(25_row);
        studio::ShowValueWindow();
    }
    UpdateStaffDoOrderState(WorkstationName);
    UpdateAllWorkstationStateSprite();
}

// ---- Views ----

void UiWorkingRoomManager::UpdateStaffDoOrderState(const std::string& WorkstationName) {
    const Workstation* d = Desk(WorkstationName);
    if (!d) return;
    // Idle and Doing are one pair shared by the desks, so each call replaces what an earlier desk
    // showed.
    if (d->_OrderState != 0) {
        game::SetShown(Idle, false);
        game::SetShown(Doing, true);
        GameObject* row = studio::Find(Doing.get(), "AutoLayout");
        // Takes the plugin reduction off the base target, as the final target does: progress 2 of
        // a target 5 with a reduction of 1 reads "2/4回合".
        const int needed = d->_TargetOrderTime - ComputerPanelManager::Instance()->工作室员工订单进度受插件影响值;
        studio::SetText(row, "StaffScheduleNum",
                        std::to_string(d->_CurrentOrderTime) + "/" + std::to_string(needed) + "回合");
        studio::SetText(row, "StaffOrderGetNum", std::to_string(d->_OrderGet));
    } else {
        game::SetShown(Idle, true);
        game::SetShown(Doing, false);
    }
}

// Redraws every desk from its state, so it has to run after a change to _StateIndex or
// _OrderState.
void UiWorkingRoomManager::UpdateAllWorkstationStateSprite() {
    for (int k = 1; k <= kDesks; ++k) {
        const Workstation& d = Workstations[static_cast<size_t>(k - 1)];
        const WorkstationView& v = WorkstationViews[static_cast<size_t>(k - 1)];
        const std::string* sprite = nullptr;
        std::string caption;
        if (d._StateIndex == 1) {
            // A nonzero order state counts as busy here, while StaffDoOrder advances state 1
            // alone.
            const bool busy = d._OrderState != 0;
            sprite = busy ? &v.有人_工作中 : &v.有人_不工作;
            caption = "工位" + std::to_string(k) + (busy ? " : 忙碌" : " : 空闲");
        } else if (d._StateIndex == 0) {
            sprite = &v.无人;
            caption = "待招聘";
        } else {
            // With another state index the desk keeps its current sprite and caption.
            continue;
        }
        if (d._SpriteRenderer) d._SpriteRenderer->sprite = *sprite;
        studio::SetText(v.NPC_WorkstationText, caption);
    }
}

// Unlike the other two buttons, this one shows its cool-down only while the desk works on an
// order; otherwise both labels are hidden.
void UiWorkingRoomManager::UpdateBtn1CDText(const std::string& WorkstationName) {
    const Workstation* d = Desk(WorkstationName);
    if (!d || !Panel_Staff_Btn1) return;
    if (d->_OrderState != 1) {
        SetLabelShown(Panel_Staff_Btn1->gameObject(), "CDText", false);
        SetLabelShown(Panel_Staff_Btn1->gameObject(), "ReduceA2ValueText", false);
        return;
    }
    ShowCoolDown(Panel_Staff_Btn1.get(), d->Btn1_CD_State, d->Btn1_CD, "指导");
}

// Staff_SkillsTrainingVoid calls this right after starting the cool-down, so the button shows the
// new wait at once.
void UiWorkingRoomManager::UpdateBtn2CDText(const std::string& WorkstationName) {
    if (const Workstation* d = Desk(WorkstationName))
        ShowCoolDown(Panel_Staff_Btn2.get(), d->Btn2_CD_State, d->Btn2_CD, "培训");
}

void UiWorkingRoomManager::UpdateBtn3CDText(const std::string& WorkstationName) {
    if (const Workstation* d = Desk(WorkstationName))
        ShowCoolDown(Panel_Staff_Btn3.get(), d->Btn3_CD_State, d->Btn3_CD, "压榨");
}
