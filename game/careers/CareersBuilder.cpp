/*
 * Builds the careers part of the main scene in code: the computer window with its design, order,
 * works and lobby pages, and the sales report. The builders create objects under a parent and
 * store references in the computer manager or the UI manager, which the click handlers later use
 * to reach them. Most panels start hidden, and handlers switch them on and off or pass the click
 * to a manager method. The manager component has to exist before the pages are built, and the
 * computer window before the builder that receives it as an argument.
 */
#include "game/careers/CareersBuilder.h"

#include <functional>

#include "game/careers/BuildKit.h"
#include "game/careers/CareersExamBuilder.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/StudioBuilder.h"
#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"

namespace game::careers {

namespace {

using namespace kit::names;

// Click handlers call this when they run instead of capturing a pointer while the scene is being
// built, so they work on the manager registered at the time of the click.
ComputerPanelManager* Computer() { return ComputerPanelManager::Instance(); }

// A text input: a framed field with its own hint label.
engine::InputField* Input(GameObject* parent, const char* name, Vector2 pos, Vector2 size, const char* hint,
                          Text** hintLabel = nullptr) {
    // The frame object carries both the input component and the hint label, so hiding or moving it
    // takes the whole field along.
    GameObject* o = Panel(parent, name, pos, size);
    auto* field = o->AddComponent<engine::InputField>();
    Text* h = Label(o, "Placeholder", hint, {0, 0}, size);
    h->color = {0.5f, 0.5f, 0.5f, 1};
    // Hands the label back to a caller that wants to keep it; the price field does so, the name
    // field does not.
    if (hintLabel) *hintLabel = h;
    return field;
}

// A plug-in badge: an icon and its text as the second child.
GameObject* PluginBadge(GameObject* parent, const char* name, Vector2 pos) {
    GameObject* badge = Panel(parent, name, pos, {260, 80}, false);
    // The icon is created ahead of the text to keep the text in second place among the children.
    Panel(badge, "Icon", {-100, 0}, {50, 50});
    Label(badge, "Text", "", {30, 0}, {200, 80});
    return badge;
}

// The work-item template: an icon, the name label, and the row "autolayout" of eight value labels
// between their captions (the two counted-before labels stay hidden).
GameObject* BuildWorkItemTemplate(GameObject* list) {
    // Built hidden, since it serves as a pattern and is not itself an entry of the list.
    GameObject* tpl = Panel(list, "UiWorkItem", {0, 220}, {1400, 130}, false);
    Panel(tpl, "Icon", {-640, 0}, {100, 100});
    Label(tpl, "NameText", "", {-440, 30}, {300, 50});
    GameObject* row = Box(tpl, "autolayout", {80, -25}, {1200, 50});
    struct Cell {
        const char* name;
        const char* text;
        bool shown;
    };
    const Cell cells[] = {
        {"ClassText", "", true},  {"Dot", "·", true},         {"ScoreCaption", "评分", true},
        {"ScoreNum", "0", true},  {"LikesCaption", "点赞", true}, {"LikesNum", "0", true},
        {"AlreadyCountedLikesNum", "0", false}, {"PriceCaption", "单价", true}, {"PriceNum", "0", true},
        {"SaleCaption", "销量", true}, {"SaleNum", "0", true}, {"AlreadyCountedSaleNum", "0", false},
        {"IncomeCaption", "收入", true}, {"IncomeNum", "0", true},
    };
    // The first label gets a wider step: ClassText sits at -560, Dot at -430, ScoreCaption at
    // -345, and each further shown label 85 to the right, up to IncomeNum at 420.
    float x = -560;
    for (const Cell& c : cells) {
        Text* t = Label(row, c.name, c.text, {x, 0}, {100, 50});
        // A hidden label is still created but takes no room: AlreadyCountedLikesNum and the
        // PriceCaption after it both get x = -5.
        if (!c.shown) t->gameObject()->SetActive(false);
        else x += c.name == std::string("ClassText") ? 130 : 85;
    }
    return tpl;
}

// Project page: the new-project steps, the open project with its drawing buttons, and the upload.
void BuildPersonalWorks(GameObject* design, ComputerPanelManager* c) {
    // Starts visible, unlike the order page, so this is the page met when the design panel is
    // first opened.
    GameObject* page = Box(design, "个人设计作品面板", {0, -40}, {1540, 720});
    c->个人设计作品面板 = page;

    // This panel and Panel_UiWork below share one place on the page. This one starts shown and the
    // other hidden, which is the state without an open project.
    GameObject* fresh = Box(page, "Panel_NewProject", {0, 0}, {1500, 700});
    c->Panel_NewProject = fresh;
    Button* start = MakeButton(fresh, "Btn_NewProject", "新建个人项目", {0, 200}, {360, 90});
    c->Btn_NewProject = start->gameObject();
    GameObject* steps = Panel(fresh, "SelectProjectClass", {0, -60}, {900, 460}, false);
    c->SelectProjectClass = steps;
    // Naming and size selection fill the same area, so just one of them should be active. Naming
    // comes first and starts active inside the still hidden steps panel.
    GameObject* naming = Box(steps, "InputNamePanel", {0, 0}, {900, 460});
    c->InputNamePanel = naming;
    Label(naming, "Title", "给新项目起个名字", {0, 150}, {600, 60});
    c->inputedText = Input(naming, "inputedText", {0, 40}, {600, 80}, "输入项目名称");
    OnClick(MakeButton(naming, "Btn_Next", "下一步", {0, -120}), [] { Computer()->Btn_InputProjectName_Next(); });
    GameObject* sizing = Box(steps, "SelectProjectCalssPanel", {0, 0}, {900, 460}, false);
    c->SelectProjectCalssPanel = sizing;
    Label(sizing, "Title", "选一个项目规模", {0, 150}, {600, 60});
    const char* const sizes[] = {"小型项目", "中型项目", "大型项目"};
    const auto at = layout::Row(3, {0, 0}, 280);
    for (int i = 0; i < 3; ++i) {
        // The handler captures its own copy of this string. The same text serves as object name,
        // caption and argument to Btn_SelectClass, so changing a caption here also changes what
        // the manager receives.
        const std::string size = sizes[i];
        OnClick(MakeButton(sizing, size, size, at[static_cast<size_t>(i)]), [size] { Computer()->Btn_SelectClass(size); });
    }
    // Sets both inner pages explicitly, because an earlier run may have left the size page open;
    // each new project thus begins with the name.
    OnClick(start, [] {
        ComputerPanelManager* pc = Computer();
        Toggle(pc->Btn_NewProject, false);
        Toggle(pc->SelectProjectClass, true);
        Toggle(pc->InputNamePanel, true);
        Toggle(pc->SelectProjectCalssPanel, false);
    });

    // Hidden until a project is open. The labels and the slider below are stored in the manager,
    // and the ones built empty or with "0" get no real value here.
    GameObject* work = Box(page, "Panel_UiWork", {0, 0}, {1500, 700}, false);
    c->Panel_UiWork = work;
    c->ProjectNameText = Label(work, "ProjectNameText", "", {-500, 300}, {400, 60});
    c->ProjectClassText = Label(work, "ProjectClassText", "", {-150, 300}, {200, 60});
    Label(work, "ScoreCaption", "评分", {150, 300}, {100, 60});
    c->ScoreText = Label(work, "ScoreText", "0", {260, 300}, {160, 60});
    GameObject* slider = Panel(work, "ScheduleSlider", {-100, 210}, {900, 30});
    c->ScheduleSlider = slider->AddComponent<engine::Slider>();
    Label(work, "ScheduleCaption", "进度", {-640, 210}, {120, 50});
    c->ScheduleText = Label(work, "ScheduleText", "0/0", {480, 210}, {160, 50});
    const char* const pictures[] = {"个人作品_登录页进度可视化", "个人作品_首页进度可视化",
                                    "个人作品_个人中心进度可视化"};
    const char* const pictureTexts[] = {"登录页画好了", "首页画好了", "个人中心画好了"};
    // Pointers to the manager's fields let one loop create the pictures and store them. The names,
    // captions and pointers are matched by index, so the lists must keep the same order and
    // length.
    engine::Ref<GameObject>* pictureRefs[] = {&c->个人作品_登录页进度可视化, &c->个人作品_首页进度可视化,
                                              &c->个人作品_个人中心进度可视化};
    const auto picAt = layout::Row(3, {0, 20}, 440);
    for (int i = 0; i < 3; ++i) {
        // Each picture starts hidden and stands for one finished page of the drawing.
        GameObject* p = Panel(work, pictures[i], picAt[static_cast<size_t>(i)], {400, 220}, false);
        Label(p, "Text", pictureTexts[i], {0, 0}, {380, 60});
        *pictureRefs[i] = p;
    }
    Button* draw = MakeButton(work, "Btn_Painting", "画图", {-400, -200});
    c->Btn_Painting = draw;
    OnClick(draw, [] { Computer()->Btn_Painting_Click(); });
    c->个人作品画图消耗体力文本 = Label(work, "个人作品画图消耗体力文本", "", {-400, -300}, {300, 90});
    Button* revise = MakeButton(work, "Btn_Revise", "改图", {0, -200});
    c->Btn_Revise = revise;
    OnClick(revise, [] { Computer()->Btn_Revise_Click(); });
    c->个人作品改图消耗体力文本 = Label(work, "个人作品改图消耗体力文本", "", {0, -300}, {300, 90});
    c->高效插件_个人作品面板 = PluginBadge(work, "高效插件_个人作品面板", {-600, -320});
    Button* upload = MakeButton(work, "Btn_Upload", "上传作品", {400, -200});
    // Switched off after creation, so a freshly opened project does not offer the upload at once.
    upload->gameObject()->SetActive(false);
    c->Btn_Upload = upload;
    // Only opens the price panel; the upload itself is requested by the confirm button in there.
    OnClick(upload, [] { Toggle(Computer()->UploadPricePanel, true); });
    OnClick(MakeButton(work, "Btn_DeleteProject", "放弃项目", {640, 300}, {200, 70}), [] {
        ComputerPanelManager* pc = Computer();
        // The project is dropped first, then the page is put back to the state it was built in:
        // the button for a new project visible, the steps closed.
        pc->DelectProject();
        Toggle(pc->Panel_UiWork, false);
        // The price panel is a child of the work panel but has an active flag of its own. Left on,
        // it would show again together with the next project.
        Toggle(pc->UploadPricePanel, false);
        Toggle(pc->Panel_NewProject, true);
        Toggle(pc->Btn_NewProject, true);
        Toggle(pc->SelectProjectClass, false);
    });

    // Created after the other children of the work panel, so it is drawn over them while the price
    // is entered.
    GameObject* price = Panel(work, "UploadPricePanel", {0, 0}, {900, 500}, false);
    c->UploadPricePanel = price;
    Label(price, "Title", "给作品定个价", {0, 190}, {600, 60});
    c->ProjectNameText2 = Label(price, "ProjectNameText2", "", {0, 120}, {600, 60});
    Text* hint = nullptr;
    // Besides the field, this fills hint with the placeholder label, which the manager keeps so
    // that its text can be changed later.
    c->PriceInputedText = Input(price, "PriceInputedText", {0, 20}, {600, 80}, "输入作品价格", &hint);
    c->PricePlaceholderText = hint;
    OnClick(MakeButton(price, "Btn_ConfirmUpload", "确认上传", {-160, -150}), [] { Computer()->Btn_Upload_Click(); });
    OnClick(MakeButton(price, "Btn_CancelUpload", "再想想", {160, -150}),
            [] { Toggle(Computer()->UploadPricePanel, false); });
}

// The order template: number, size, the info labels and the two actions, on one line.
GameObject* BuildOrderItemTemplate(GameObject* list) {
    // A single row 48 high, built hidden as the pattern for the list.
    GameObject* tpl = Panel(list, "UiOrderItem", {0, 330}, {1400, 48}, false);
    Label(tpl, "OrderName", "", {-580, 0}, {220, 48});
    Label(tpl, "OrderClass", "", {-400, 0}, {140, 48});
    // The labels inside are placed relative to this box. With the box at -60, the caption at -210
    // ends up at -270 in the row, so moving the box shifts the whole group.
    GameObject* info = Box(tpl, "OrderInfo", {-60, 0}, {520, 48});
    Label(info, "ScoreCaption", "目标评分", {-210, 0}, {110, 48});
    Label(info, "OrderTargetScore", "", {-120, 0}, {80, 48});
    Label(info, "GetCaption", "报酬", {-40, 0}, {70, 48});
    Label(info, "OrderGet", "", {40, 0}, {90, 48});
    Label(info, "TimeCaption", "回合", {130, 0}, {70, 48});
    Label(info, "OrderTargetTime", "", {190, 0}, {50, 48});
    MakeButton(tpl, "Btn_PersonalOrder", "自己接", {380, 0}, {150, 44});
    MakeButton(tpl, "Btn_StaffOrder", "交给员工", {560, 0}, {150, 44});
    return tpl;
}

// The orders page of the design software: the board button, the accepted order's work panel.
void BuildOrderPage(GameObject* design, ComputerPanelManager* c) {
    // Starts hidden because the personal page is the first one shown; the tab button of the orders
    // swaps the two.
    GameObject* page = Box(design, "商业订单设计作品面板", {0, -40}, {1540, 720}, false);
    c->商业订单设计作品面板 = page;
    OnClick(MakeButton(page, "Btn_OpenOrderPanel", "接单平台", {-600, 300}, {240, 70}),
            [] { Computer()->OpenOrderPanel(); });
    // Shown while no order is accepted. It and the work panel below are alternatives, and the
    // scene starts with this one.
    GameObject* none = Box(page, "Panel_NullOrder", {0, 0}, {1500, 500});
    c->Panel_NullOrder = none;
    Label(none, "Text", "还没有接下的订单，去接单平台看看吧", {0, 0}, {800, 60});

    GameObject* work = Box(page, "Panel_OrderUiWork", {0, -20}, {1500, 640}, false);
    c->Panel_OrderUiWork = work;
    // Two manager fields refer to the same object, so hiding it through one also hides it for code
    // that uses the other.
    c->Panel_Design_OrderProject = work;
    c->OrderProjectNameText = Label(work, "OrderProjectNameText", "", {-500, 230}, {260, 60});
    c->OrderProjectClassText = Label(work, "OrderProjectClassText", "", {-280, 230}, {180, 60});
    Label(work, "ScoreCaption", "评分", {-120, 230}, {90, 60});
    c->OrderCurrentScoreText = Label(work, "OrderCurrentScoreText", "0", {-20, 230}, {120, 60});
    Label(work, "TargetCaption", "/ 目标", {100, 230}, {110, 60});
    c->OrderTargetScoreText = Label(work, "OrderTargetScoreText", "", {220, 230}, {120, 60});
    Label(work, "GetCaption", "报酬", {350, 230}, {90, 60});
    c->OrderGetText = Label(work, "OrderGetText", "", {450, 230}, {120, 60});
    Label(work, "TimeCaption", "已用", {560, 230}, {80, 60});
    c->OrderTimeText = Label(work, "OrderTimeText", "", {660, 230}, {140, 60});
    GameObject* slider = Panel(work, "OrderScheduleSlider", {-100, 150}, {900, 30});
    c->OrderScheduleSlider = slider->AddComponent<engine::Slider>();
    Label(work, "ScheduleCaption", "进度", {-640, 150}, {120, 50});
    c->OrderScheduleText = Label(work, "OrderScheduleText", "0/0", {480, 150}, {160, 50});
    const char* const pictures[] = {"订单进度登录页可视化展示", "订单进度首页可视化展示", "订单进度个人中心可视化展示"};
    const char* const pictureTexts[] = {"登录页画好了", "首页画好了", "个人中心画好了"};
    // As on the personal page, the loop pairs these fields with names and captions by index, so a
    // new picture needs an entry in each list.
    engine::Ref<GameObject>* refs[] = {&c->订单进度登录页可视化展示, &c->订单进度首页可视化展示,
                                       &c->订单进度个人中心可视化展示};
    const auto picAt = layout::Row(3, {0, -10}, 440);
    for (int i = 0; i < 3; ++i) {
        GameObject* p = Panel(work, pictures[i], picAt[static_cast<size_t>(i)], {400, 180}, false);
        Label(p, "Text", pictureTexts[i], {0, 0}, {380, 60});
        *refs[i] = p;
    }
    Button* draw = MakeButton(work, "Btn_OrderPainting", "画图", {-400, -170});
    c->Btn_OrderPainting = draw;
    OnClick(draw, [] { Computer()->Order_Btn_Painting_Click(); });
    c->做单项目画图体力消耗文本 = Label(work, "做单项目画图体力消耗文本", "", {-400, -260}, {300, 90});
    OnClick(MakeButton(work, "Btn_OrderRevise", "改图", {0, -170}), [] { Computer()->Order_Btn_Revise_Click(); });
    c->做单项目改图体力消耗文本 = Label(work, "做单项目改图体力消耗文本", "", {0, -260}, {300, 90});
    Button* deliver = MakeButton(work, "Btn_OrderUpload", "交付订单", {400, -170});
    // Delivery is not offered from the start; the manager keeps the button below so that it can be
    // switched on.
    deliver->gameObject()->SetActive(false);
    c->Btn_OrderUpload = deliver;
    OnClick(deliver, [] { Computer()->Btn_OrderUpload_Click(); });
    // Asks first: this click only opens the confirmation, and the order is given up by the confirm
    // button through Btn_CancelOrder.
    OnClick(MakeButton(work, "Btn_DropOrder", "放弃订单", {640, -170}, {200, 70}),
            [] { Toggle(Computer()->CancelOrderConfirmPanel, true); });
    c->高效插件_商单面板 = PluginBadge(work, "高效插件_商单面板", {-600, -290});
    // Last child of the work panel, so the question covers the drawing buttons beneath it.
    GameObject* confirm = Panel(work, "CancelOrderConfirmPanel", {0, 0}, {800, 400}, false);
    c->CancelOrderConfirmPanel = confirm;
    Label(confirm, "Text", "真的不做这个订单了？", {0, 80}, {600, 60});
    OnClick(MakeButton(confirm, "Btn_ConfirmDrop", "不做了", {-160, -100}), [] { Computer()->Btn_CancelOrder(); });
    OnClick(MakeButton(confirm, "Btn_KeepOrder", "接着做", {160, -100}),
            [] { Toggle(Computer()->CancelOrderConfirmPanel, false); });
}

// The board of the round's orders, over the whole window.
void BuildOrderBoard(GameObject* window, ComputerPanelManager* c) {
    // A child of the window and not of the order page, which lets it cover the design panel while
    // that stays open underneath.
    GameObject* board = Panel(window, "OrderPanel", {0, -50}, {1560, 840}, false);
    c->OrderPanel = board;
    Label(board, "Title", "接单平台", {-600, 380}, {300, 60});
    // Hides just the board, so the player is back on the page it was opened from.
    OnClick(MakeButton(board, "Btn_CloseOrderPanel", "返回", {640, 380}, {200, 60}),
            [] { Toggle(Computer()->OrderPanel, false); });
    GameObject* list = Box(board, "OrderListAutoLayout", {0, -20}, {1460, 760});
    c->OrderListAutoLayout = list;
    // The hidden pattern lies inside the list itself, so code that walks or clears the list's
    // children meets it as well.
    BuildOrderItemTemplate(list);
    // Placed beside the list and not in it, so the scroll bar does not count among the list's
    // entries.
    c->verticalScrollBar = Box(board, "verticalScrollBar", {760, -20}, {20, 760})->AddComponent<engine::Scrollbar>();
}

// The game lobby: one game a round.
void BuildGameLobby(GameObject* window, ComputerPanelManager* c) {
    // Covers the desktop when shown; going back only hides it again, as nothing beneath was
    // closed.
    GameObject* lobby = Panel(window, "Panel_PlayGame", {0, -50}, {1560, 840}, false);
    c->Panel_PlayGame = lobby;
    Label(lobby, "Title", "游戏大厅", {0, 300}, {400, 60});
    GameObject* forum = Panel(lobby, "Panel_GameForumEntrance", {0, 150}, {800, 120});
    c->Panel_GameForumEntrance = forum;
    Label(forum, "Text", "今天也有不少人在线，组队开一局？", {0, 0}, {760, 60});
    // Built empty, with the reference stored so that the cost and effect of a game can be written
    // in later.
    c->玩游戏属性文本 = Label(lobby, "玩游戏属性文本", "", {0, 0}, {800, 60});
    OnClick(MakeButton(lobby, "Btn_PlayGame", "开始游戏", {0, -120}), [] { Computer()->Btn_PlayGameClick(); });
    OnClick(MakeButton(lobby, "Btn_Back", "返回桌面", {0, -300}), [] { Toggle(Computer()->Panel_PlayGame, false); });
}

// The list of published works with the income and its withdraw button.
void BuildMyWorks(GameObject* window, ComputerPanelManager* c) {
    GameObject* mine = Panel(window, "我的作品面板", {0, -50}, {1560, 840}, false);
    c->我的作品面板 = mine;
    Label(mine, "Title", "我的作品", {0, 370}, {400, 60});
    GameObject* list = Box(mine, "MyCreationAutolayout", {0, 30}, {1400, 600});
    c->MyCreationAutolayout = list;
    // The pattern is added right after the list is made, which puts it ahead of entries appended
    // later.
    BuildWorkItemTemplate(list);
    Label(mine, "IncomeCaption", "待提现收入", {-300, -350}, {240, 60});
    c->All_IncomeText = Label(mine, "All_IncomeText", "0", {-100, -350}, {200, 60});
    OnClick(MakeButton(mine, "Btn_Withdraw", "提现", {150, -350}), [] { Computer()->All_IncomeWithdraw(1.0f); });
    // Returns to the desktop by hiding this panel; the desktop itself stays active the whole time.
    OnClick(MakeButton(mine, "Btn_Back", "返回桌面", {550, -350}), [] { Toggle(Computer()->我的作品面板, false); });
}

// The computer window: a desktop with the design software and the works list.
void BuildComputerWindow(SceneContext& ctx, ComputerPanelManager* c, Ui_Manager* ui) {
    GameObject* window = Panel(ctx.canvas, "WINDOWS_11_Computer", {0, 0}, {1600, 960}, false);
    // Stored right away, since BuildMainScene later reads this field to hand the window to another
    // builder.
    ui->WINDOWS_11_Computer = window;
    // Relies on Panel giving its object an Image, because the sprite is set below without a null
    // check.
    c->win11面板 = window->GetComponent<engine::Image>();
    // Both backgrounds are stored as names in the manager, so the picture can be swapped later;
    // the window starts with the first.
    c->原装win11面板 = "Sprites/原装win11面板";
    c->专业设计真彩显示器win11面板 = "Sprites/专业设计真彩显示器win11面板";
    c->win11面板->sprite = c->原装win11面板;

    GameObject* desk = Box(window, "桌面", {0, 0}, {1600, 960});
    const auto at = layout::Row(4, {0, 430}, 300);
    // The design panel is made visible before the manager opens its page, so the page is set up on
    // an active panel.
    OnClick(MakeButton(desk, "Btn_设计软件", "设计软件", at[0]), [] {
        Toggle(Computer()->Panel_Design, true);
        Computer()->打开UI设计面板();
    });
    OnClick(MakeButton(desk, "Btn_我的作品", "我的作品", at[1]), [] { Toggle(Computer()->我的作品面板, true); });
    OnClick(MakeButton(desk, "Btn_游戏大厅", "游戏大厅", at[2]), [] { Toggle(Computer()->Panel_PlayGame, true); });
    OnClick(MakeButton(desk, "Btn_关机", "关机", at[3]), [] { Ui_Manager::Instance()->Hide_WINDOWS_11(); });

    GameObject* design = Panel(window, "Panel_Design", {0, -50}, {1560, 840}, false);
    c->Panel_Design = design;
    Button* personal = MakeButton(design, "设计界面按钮1", "个人作品", {-620, 370}, {220, 70});
    c->设计界面按钮1 = personal;
    // Leaves the whole switch to the manager, whereas the orders button below sets the tabs and
    // pages itself.
    OnClick(personal, [] { Computer()->打开UI设计面板(); });
    Button* orders = MakeButton(design, "设计界面按钮2", "商业订单", {-380, 370}, {220, 70});
    c->设计界面按钮2 = orders;
    OnClick(orders, [] {
        ComputerPanelManager* pc = Computer();
        // The button of the open page is disabled and the other enabled, so only the page not on
        // display can be chosen.
        if (pc->设计界面按钮1) pc->设计界面按钮1->interactable = true;
        if (pc->设计界面按钮2) pc->设计界面按钮2->interactable = false;
        Toggle(pc->个人设计作品面板, false);
        Toggle(pc->商业订单设计作品面板, true);
        // Called last, when the order page is already the visible one.
        pc->打开做单界面();
    });
    OnClick(MakeButton(design, "Btn_Back", "返回桌面", {640, 370}, {220, 70}),
            [] { Toggle(Computer()->Panel_Design, false); });
    BuildPersonalWorks(design, c);
    BuildOrderPage(design, c);
    BuildMyWorks(window, c);
    BuildGameLobby(window, c);
    // Built after the design panel, which has the same position and size, so that the board is
    // drawn above it when opened from the order page.
    BuildOrderBoard(window, c);

    // Drawn above the head-up display, below the talk window; the event card and the value window
    // it opens go between the two.
    kit::StackUnderTalk(ctx, ui, {window});
}

// The design sales report of a round; its labels sit at child 0 / child 0.
void BuildSalesReport(SceneContext& ctx, Ui_Manager* ui) {
    GameObject* report = Panel(ctx.canvas, "WINDOWS_20", {0, 0}, {800, 600}, false);
    ui->WINDOWS_20 = report;
    // Must stay the first child of the report, with Labels as its first child in turn. That is why
    // the title and the close button are created afterwards.
    GameObject* frame = Box(report, "Frame", {0, 0}, {800, 600});
    GameObject* labels = Box(frame, "Labels", {0, -20}, {700, 360});
    const auto at = layout::Column(4, {0, 130}, 85);
    // The labels keep this order as children 0 to 3, so code reaching them by index depends on it.
    const char* const names[] = {"收到点赞", "获得名声", "售出数量", "总销售额"};
    for (int i = 0; i < 4; ++i) Label(labels, names[i], "", at[static_cast<size_t>(i)], {600, 70});
    Label(frame, "Title", "本回合作品销售", {0, 240}, {500, 70});
    Button* close = MakeButton(report, "blankClick", "知道了", {0, -240}, {240, 80});
    close->onClick.AddPersistentListener([] { Ui_Manager::Instance()->Hide_WINDOWS_20(); });
}

}  // namespace

// Needs a registered Ui_Manager, which is used without a null check, and a canvas in ctx.
void BuildMainScene(SceneContext& ctx) {
    Ui_Manager* ui = Ui_Manager::Instance();
    // Created ahead of the windows because the builders write their references into it.
    auto* computer = GameObject::Create("ComputerPanelManager")->AddComponent<ComputerPanelManager>();
    // Base range of units a work sells in a round.
    computer->minEveryDaySaleNum = 1;
    computer->maxEveryDaySaleNum = 3;
    // Stamina one game in the lobby costs: the lobby lets play from 15 stamina on, so a game
    // takes 15 and the "体力-15" of its label is what the player loses.
    computer->玩游戏体力消耗 = 15;
    BuildComputerWindow(ctx, computer, ui);
    // Takes the window stored by BuildComputerWindow, so it has to run after that call.
    BuildCivilService(ctx, ui->WINDOWS_11_Computer.get());
    BuildSalesReport(ctx, ui);
    BuildStudio(ctx);

    // The works sell once a round, when the round statistics are closed.
    if (ui->WINDOWS_19)
        if (GameObject* next = ui->WINDOWS_19->FindChild("Btn_Next"))
            if (auto* b = next->GetComponent<Button>())
                b->onClick.AddPersistentListener([] { ComputerPanelManager::Instance()->UpdateSaleAndIncome(); });
}

}  // namespace game::careers
