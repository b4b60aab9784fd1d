/*
 * Creates the design studio's windows and its place in the town in code, then stores references to
 * them in UiWorkingRoomManager and, for the windows it shares, in Ui_Manager. BuildStudio runs the
 * window builders first, then places the desks, phone and rest corner, then stacks the windows and
 * wires the map button. Most labels start empty or at "0", because the managers fill them at run
 * time. They reach them through stored references, child names or child positions, so renaming or
 * reordering children here can break code elsewhere.
 */
#include "game/careers/StudioBuilder.h"

#include <string>

#include "game/careers/BuildKit.h"
#include "game/careers/NPC_PropertyPhone.h"
#include "game/careers/NPC_Rest.h"
#include "game/careers/NPC_Workstation.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"
#include "game/town/MapsSwitchManager.h"

namespace game::careers {

namespace {

using namespace kit::names;

UiWorkingRoomManager* Studio() { return UiWorkingRoomManager::Instance(); }

// A close control that hides its window and lets the player walk again.
void CloseButton(GameObject* window, Vector2 pos, std::function<void()> extra = nullptr) {
    // The click handler keeps a Ref and tests it before use instead of trusting the bare pointer,
    // since the click comes long after this function has returned.
    engine::Ref<GameObject> ref(window);
    OnClick(MakeButton(window, "Btn_Close", "关闭", pos, {160, 70}), [ref, extra] {
        // Runs while the window is still shown, so the extra step can work with its contents
        // before they are hidden.
        if (extra) extra();
        if (ref) ref->SetActive(false);
        Ui_Manager::Instance()->BoolActiveNPCcollider();
    });
}

// The icon frame every list row starts with: child 0 holds the icon image.
void IconFrame(GameObject* parent, Vector2 pos) {
    // Callers add this frame before the other children of their row, which makes it child 0 there,
    // or child 1 in StaffInfo, where the title comes first.
    GameObject* frame = Panel(parent, "等级图标底框", pos, {70, 70});
    Panel(frame, "等级图标", {0, 0}, {56, 56});
}

// Rent panel: title, close, picture, the info text at child 3 -> child 1, the buttons at child 4.
void BuildRentPanel(SceneContext& ctx, UiWorkingRoomManager* s) {
    // The order of creation is the child index: title 0, close 1, picture 2, info 3, buttons 4.
    // MapBtn_Active_Click fetches the info box and the buttons by these indexes, so a new child
    // belongs after them.
    GameObject* panel = Panel(ctx.canvas, "Panel_ActiveUiWorkingRoom", {0, 0}, {1100, 760}, false);
    s->Panel_ActiveUiWorkingRoom = panel;
    Label(panel, "Title", "写字楼工作室招租", {0, 320}, {600, 70});
    CloseButton(panel, {460, 320});
    Panel(panel, "Picture", {0, 190}, {700, 140});
    GameObject* info = Box(panel, "Info", {0, 0}, {1000, 240});
    Label(info, "Caption", "租金说明", {0, 100}, {300, 50});
    // Left empty because the amount due depends on the day; MapBtn_Active_Click writes it each
    // time the panel opens.
    Label(info, "Text", "", {0, -20}, {980, 200});
    GameObject* buttons = Box(panel, "Buttons", {0, -250}, {1000, 200});
    MakeButton(buttons, "Btn_Confirm", "我要租下来", {0, 0}, {300, 90});
    // The order must match kPlans in UiWorkingRoomManager.cpp, since button i is bound to plan i.
    // These rents are plain text: changing a plan's price there does not change its label here.
    const char* const plans[] = {"租3个月（月租3500）", "租6个月（月租3150）", "租9个月（月租2975）"};
    const auto at = layout::Row(3, {0, 0}, 330);
    // The plan buttons are named Btn_1 to Btn_3 and start hidden. They share the box with
    // Btn_Confirm and take its place once it is pressed.
    for (int i = 0; i < 3; ++i)
        MakeButton(buttons, "Btn_" + std::to_string(i + 1), plans[i], at[static_cast<size_t>(i)], {310, 90})
            ->gameObject()
            ->SetActive(false);
}

// The daily board: four lines and the closer "blankClick".
void BuildDailyBoard(SceneContext& ctx, UiWorkingRoomManager* s, Ui_Manager* ui) {
    GameObject* board = Panel(ctx.canvas, "WINDOWS_21", {0, 0}, {800, 600}, false);
    ui->WINDOWS_21 = board;
    Label(board, "Title", "工作室每日看板", {0, 230}, {500, 70});
    const auto at = layout::Column(4, {0, 120}, 80);
    // Addresses of the manager's references, in the same order as the names below, so that one
    // loop can create each label and store it in its own field.
    engine::Ref<Text>* lines[] = {&s->WIN21忙碌中员工文本, &s->WIN21无所事事员工文本, &s->WIN21昨日完成订单文本,
                                  &s->WIN21昨日收入文本};
    const char* const names[] = {"WIN21忙碌中员工文本", "WIN21无所事事员工文本", "WIN21昨日完成订单文本",
                                 "WIN21昨日收入文本"};
    for (int i = 0; i < 4; ++i) *lines[i] = Label(board, names[i], "", at[static_cast<size_t>(i)], {600, 60});
    // Closes through Ui_Manager, which also owns the board's reference, rather than through
    // CloseButton.
    OnClick(MakeButton(board, "blankClick", "知道了", {0, -230}, {240, 80}),
            [] { Ui_Manager::Instance()->Hide_WINDOWS_21(); });
}

// Applicant list: the studio fame, the cards (by index: icon frame, then caption and value pairs,
// then the hire button) and its close control.
void BuildApplicantList(SceneContext& ctx, UiWorkingRoomManager* s, Ui_Manager* ui) {
    GameObject* panel = Panel(ctx.canvas, "Panel_RecruitmentList", {0, 0}, {1500, 960}, false);
    s->Panel_RecruitmentList = panel;
    // Both managers hold the same panel, so a replacement has to be assigned to both.
    ui->Panel_RecruitmentList = panel;
    Label(panel, "Title", "应聘的设计师", {-450, 430}, {400, 60});
    s->UiWorkingRoomFameText = Label(panel, "UiWorkingRoomFameText", "", {100, 430}, {500, 60});
    CloseButton(panel, {640, 430});
    // Ten cards of height 72 take 720 of the 840 before any gaps, which suits the ten applicants
    // that Start asks for.
    GameObject* list = Box(panel, "TalentListAutolayout", {0, -30}, {1400, 840});
    layout::StackRows(list, 10);
    s->TalentListAutolayoutParent = list;
    // The bar stands beside the list: the list ends at x = 700, the bar covers 720 to 740 and the
    // panel ends at 750.
    s->Panel_RecruitmentList_verticalScrollBar =
        Box(panel, "verticalScrollBar", {730, -30}, {20, 840})->AddComponent<engine::Scrollbar>();

    // Child indexes of a card: frame 0, then captions at 1, 3, 5, 7 and their values at 2, 4, 6,
    // 8, and the hire button at 9. The hidden template is itself a child of the list, so code that
    // counts or clears the list's children has to allow for it.
    GameObject* card = Panel(list, "TalentInfo", {0, 0}, {1380, 72}, false);
    IconFrame(card, {-640, 0});
    Label(card, "LevelCaption", "级别", {-540, 0}, {90, 60});
    Label(card, "LevelText", "", {-400, 0}, {200, 60});
    Label(card, "SalaryCaption", "期望月薪", {-230, 0}, {140, 60});
    Label(card, "salaryNum", "0", {-100, 0}, {110, 60});
    Label(card, "AbilityCaption", "能力", {10, 0}, {90, 60});
    Label(card, "AbilityNum", "0", {110, 0}, {110, 60});
    Label(card, "FameCaption", "名声", {220, 0}, {90, 60});
    Label(card, "FameNum", "0", {320, 0}, {110, 60});
    MakeButton(card, "Btn_Get", "聘用", {560, 0}, {180, 60});
    s->应聘人才信息模板 = card;
}

// A staff action button: its label and, under "AutoLayout", the cool-down and the stamina cost.
Button* StaffButton(GameObject* parent, const std::string& name, const std::string& label, const char* cost,
                    Vector2 pos) {
    Button* b = MakeButton(parent, name, label, pos, {260, 130});
    // Lifts the caption by 30 to leave room for the row below it. This also happens on a button
    // without a cost, so all four captions stay level.
    if (Text* t = layout::ButtonLabel(b)) t->gameObject()->transform().setAnchoredPosition({0, 30});
    // A null cost means no row at all, so such a button has neither CDText nor ReduceA2ValueText
    // to look up.
    if (cost) {
        GameObject* row = Box(b->gameObject(), "AutoLayout", {0, -30}, {250, 50});
        Label(row, "CDText", "", {-50, 0}, {150, 50});
        // Display text only: the stamina actually taken is not set here, so the two have to be
        // kept in step by hand.
        Label(row, "ReduceA2ValueText", cost, {75, 0}, {100, 50});
    }
    return b;
}

// Staff panel: the employee, the order status, the four actions, the plug-in badge and the
// dismissal confirmation above them.
void BuildStaffPanel(SceneContext& ctx, UiWorkingRoomManager* s, Ui_Manager* ui) {
    GameObject* window = Panel(ctx.canvas, "Panel_Staff", {0, 0}, {1200, 800}, false);
    s->Panel_Staff = window;
    ui->Panel_Staff = window;
    GameObject* inner = Box(window, "Panel", {0, 0}, {1200, 800});
    GameObject* info = Box(inner, "StaffInfo", {0, 180}, {1100, 360});
    // The text sits on the child "Title", not on this box, so the desk's name has to be written to
    // the child.
    GameObject* title = Box(info, "WorksationNameText", {0, 140}, {400, 60});
    Label(title, "Title", "", {0, 0}, {400, 60});
    IconFrame(info, {-450, 40});
    struct Line {
        const char* caption;
        const char* name;
        Vector2 pos;
    };
    const Line lines[] = {{"级别", "LevelText", {-200, 40}},
                          {"月薪", "salaryNum", {250, 40}},
                          {"能力", "AbilityNum", {-200, -60}},
                          {"名声", "FameNum", {250, -60}}};
    for (const Line& l : lines) {
        // The caption is placed 140 left of its value, for example x = -340 for LevelText at -200.
        // Its name gets the suffix "Caption", so an exact search for "LevelText" still finds the
        // value.
        Label(info, std::string(l.name) + "Caption", l.caption, {l.pos.x - 140, l.pos.y}, {100, 60});
        Label(info, l.name, "", l.pos, {200, 60});
    }
    // Idle and Doing share one position and are meant to be shown one at a time. Start begins with
    // Idle.
    GameObject* idle = Box(inner, "Idle", {0, -40}, {1000, 80});
    Label(idle, "Text", "手上没有订单，可以从电脑的接单平台交给他", {0, 0}, {1000, 60});
    s->Idle = idle;
    GameObject* doing = Box(inner, "Doing", {0, -40}, {1000, 80}, false);
    GameObject* row = Box(doing, "AutoLayout", {0, 0}, {1000, 80});
    Label(row, "ScheduleCaption", "订单进度", {-380, 0}, {160, 60});
    Label(row, "StaffScheduleNum", "", {-200, 0}, {200, 60});
    Label(row, "GetCaption", "报酬", {60, 0}, {100, 60});
    Label(row, "StaffOrderGetNum", "", {200, 0}, {200, 60});
    s->Doing = doing;

    // Buttons 260 wide at a step of 290 leave gaps of 30, and the row takes 3 x 290 + 260 = 1130
    // of the window's 1200.
    const auto at = layout::Row(4, {0, -200}, 290);
    s->Panel_Staff_Btn1 = StaffButton(inner, "Panel_Staff_Btn1", "指导", "体力-15", at[0]);
    s->Panel_Staff_Btn2 = StaffButton(inner, "Panel_Staff_Btn2", "培训", "体力-15", at[1]);
    s->Panel_Staff_Btn3 = StaffButton(inner, "Panel_Staff_Btn3", "压榨", "体力-5", at[2]);
    s->Panel_Staff_Btn4 = StaffButton(inner, "Panel_Staff_Btn4", "辞退", nullptr, at[3]);
    // The badge's text is expected in its third child, so the icon and the caption have to stay
    // before it.
    GameObject* badge = Panel(inner, "高效插件_员工面板", {-470, -330}, {200, 90}, false);
    Panel(badge, "Icon", {-70, 0}, {50, 50});
    Label(badge, "Caption", "插件", {0, 20}, {100, 40});
    Label(badge, "Text", "", {40, -20}, {120, 50});
    s->高效插件_员工面板 = badge;
    CloseButton(window, {520, 340});

    // Added to the window after everything else, so it is drawn above the staff panel and its
    // close button.
    GameObject* confirm = Panel(window, "ConfirmDismissal", {0, 0}, {800, 420}, false);
    Label(confirm, "Title", "确定辞退他吗？这个月的工资要结清：", {0, 120}, {700, 70});
    // StaffInfo has a "salaryNum" too. A search by name returns the first match, so look this one
    // up from the confirmation box, not from the whole window.
    Label(confirm, "salaryNum", "0", {0, 30}, {300, 70});
    MakeButton(confirm, "Btn_Confirm", "确认辞退", {-160, -120});
    engine::Ref<GameObject> confirmRef(confirm);
    // Cancelling hides just the confirmation; the staff panel stays open, so player movement is
    // not given back yet.
    OnClick(MakeButton(confirm, "Btn_Cancel", "再想想", {160, -120}), [confirmRef] {
        if (confirmRef) confirmRef->SetActive(false);
    });
    s->ConfirmDismissal = confirm;
}

// The staff-selection list, drawn right over the computer window and its order board; its close
// control empties it.
void BuildOrderSelection(SceneContext& ctx, UiWorkingRoomManager* s, Ui_Manager* ui) {
    // The computer window has to exist before this runs. Otherwise the list simply stays where it
    // was created on the canvas.
    GameObject* computer = ui->WINDOWS_11_Computer.get();
    GameObject* panel = Panel(ctx.canvas, "OrderSelectStaff_Panel", {0, -50}, {1400, 800}, false);
    // Sibling positions compare only under the same parent, hence the check. With the computer at
    // index 5 the list goes to 6, right above it but below the windows that follow.
    if (computer && computer->parent() == ctx.canvas) {
        const int at = computer->transform().GetSiblingIndex();
        panel->transform().SetSiblingIndex(at + 1);
    }
    s->OrderSelectStaff_Panel = panel;
    Label(panel, "Title", "把订单交给哪位员工？", {-300, 340}, {600, 60});
    OnClick(MakeButton(panel, "Btn_Close", "关闭", {600, 340}, {160, 70}),
            [] { Studio()->CloseOrderSelectStaff(); });
    GameObject* list = Box(panel, "StaffListAutoLayout", {0, -40}, {1300, 680});
    layout::StackRows(list, 10);
    s->员工选择列表 = list;

    // The template is a child of the panel and not of the list, so emptying the list does not
    // remove it.
    GameObject* entry = Panel(panel, "DoOrderStaffInfo", {0, 0}, {1280, 72}, false);
    IconFrame(entry, {-600, 0});
    Label(entry, "LevelText", "", {-400, 0}, {300, 60});
    Label(entry, "AbilityCaption", "能力", {-200, 0}, {80, 60});
    Label(entry, "AbilityNum", "", {-110, 0}, {100, 60});
    Label(entry, "ScoreCaption", "目标评分", {10, 0}, {130, 60});
    Label(entry, "OrderTargetScore", "", {120, 0}, {90, 60});
    Label(entry, "GetCaption", "报酬", {210, 0}, {80, 60});
    Label(entry, "OrderGet", "", {300, 0}, {100, 60});
    Label(entry, "TimeCaption", "回合", {390, 0}, {80, 60});
    Label(entry, "OrderTargetTime", "", {450, 0}, {50, 60});
    MakeButton(entry, "DoOrder", "交给他", {560, 0}, {150, 60});
    s->员工选择模板 = entry;
}

// Hangs a talk bubble 1.4 above the object. The animation is prepared but does not start by
// itself.
void AddBubble(GameObject* o) {
    GameObject* bubble = GameObject::Create("TakingBubble", o);
    bubble->transform().localPosition = {0, 1.4f, 0};
    auto* anim = bubble->AddComponent<engine::Animation>();
    anim->clip = "TakingBubble";
    anim->playAutomatically = false;
}

// A touchable object of the studio, a little in front of the player: the desks and the phone
// take first hits only.
GameObject* Touchable(GameObject* place, const std::string& name, float x, Vector2 size) {
    // Positions are local to the place. The z of -0.5 is what puts the object in front of the
    // player, and the "NPC" tag marks it as something to touch.
    GameObject* o = GameObject::Create(name, place);
    o->tag = "NPC";
    o->transform().localPosition = {x, -1.5f, -0.5f};
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    AddBubble(o);
    return o;
}

// The studio: eight desks in a row, the lease phone and the rest corner by the window.
void BuildStudioPlace(UiWorkingRoomManager* s) {
    GameObject* place = MapsSwitchManager::Instance()->UiWorkingRoom.get();
    // Without the place the desks, phone and rest corner are not created, but the windows built
    // earlier remain usable by the managers.
    if (!place) {
        engine::Log::Error("StudioBuilder: 没有工作室地点");
        return;
    }
    for (int k = 1; k <= UiWorkingRoomManager::kDesks; ++k) {
        const std::string n = std::to_string(k);
        // Desk k stands at -5.2 + 1.4 x (k - 1), so desk 1 is at -5.2 and desk 8 at 4.6. Colliders
        // 1.2 wide leave 0.2 between neighbours, so a touch hits one desk. The number in the name
        // is how NPC_Workstation::DeskOfObject tells the desks apart.
        GameObject* desk = Touchable(place, "NPC_Workstation" + n, -5.2f + 1.4f * static_cast<float>(k - 1), {1.2f, 1.6f});
        auto* sprite = desk->AddComponent<engine::SpriteRenderer>();
        const size_t i = static_cast<size_t>(k - 1);
        WorkstationView& view = s->WorkstationViews[i];
        view.无人 = "Sprites/工位" + n + "_无人";
        view.有人_不工作 = "Sprites/工位" + n + "_有人_不工作";
        view.有人_工作中 = "Sprites/工位" + n + "_有人_工作中";
        // The desk starts with its empty picture and caption whatever its saved state is; a later
        // refresh has to bring them in line.
        sprite->sprite = view.无人;
        // The renderer is not among kWorkstationKeys, so loading a save does not restore it and it
        // has to be set whenever the scene is built.
        s->Workstations[i]._SpriteRenderer = sprite;
        GameObject* caption = GameObject::Create("NPC_Workstation" + n + "Text", desk);
        caption->transform().localPosition = {0, 1.0f, 0};
        view.NPC_WorkstationText = caption->AddComponent<Text>();
        view.NPC_WorkstationText->text = "待招聘";
        // Every desk carries its own component although the class has a single static _instance,
        // so Instance() cannot be used to identify a desk.
        desk->AddComponent<NPC_Workstation>();
    }
    Touchable(place, NPC_PropertyPhone::kObjectName, 6.6f, {1.0f, 1.6f})->AddComponent<NPC_PropertyPhone>();
    Touchable(place, "NPC_Rest", 8.1f, {1.4f, 1.6f})->AddComponent<NPC_Rest>();
}

}  // namespace

// Call it once per scene, after the computer window, the studio's place and the map buttons exist.
// A second call would create another set of windows and desks and redirect the managers'
// references to it.
void BuildStudio(SceneContext& ctx) {
    Ui_Manager* ui = Ui_Manager::Instance();
    UiWorkingRoomManager* s = Studio();
    s->初级设计师图标 = "Sprites/初级设计师图标";
    s->中级设计师图标 = "Sprites/中级设计师图标";
    s->高级设计师图标 = "Sprites/高级设计师图标";
    BuildRentPanel(ctx, s);
    BuildDailyBoard(ctx, s, ui);
    BuildApplicantList(ctx, s, ui);
    BuildStaffPanel(ctx, s, ui);
    BuildOrderSelection(ctx, s, ui);
    BuildStudioPlace(s);
    // OrderSelectStaff_Panel is left out on purpose: BuildOrderSelection has already put it next
    // to the computer window.
    kit::StackUnderTalk(ctx, ui,
                   {s->Panel_ActiveUiWorkingRoom.get(), ui->WINDOWS_21.get(), s->Panel_RecruitmentList.get(),
                    s->Panel_Staff.get()});

    // The office building's map button before renting opens the rent panel.
    if (GameObject* before = s->MapsBtn_UiWorkingRoomBeforeActive.get()) {
        // An object without a Button is passed over silently; a missing object is logged below.
        if (auto* b = before->GetComponent<Button>())
            OnClick(b, [] {
                // The map closes first, because the click then starts a talk row and opens the
                // rent panel when that row ends.
                MapsSwitchManager::Instance()->CloseMaps();
                Studio()->MapBtn_Active_Click();
            });
    } else {
        engine::Log::Error("StudioBuilder: 地图上没有写字楼招租按钮");
    }
}

}  // namespace game::careers
