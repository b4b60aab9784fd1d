// The window registry, its core windows and the world-state store of "MainScene".
// Windows owned by other subsystems (talk window, options window, phone, shop, computer, map, ...)
// are built by their own builders, which set the matching Ui_Manager and A2_SceneObjectManager fields.
#include <nlohmann/json.hpp>

#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/story/DialogManager.h"
#include "game/scenes/Layout.h"

namespace game::core {

namespace {

using engine::Button;
using engine::GameObject;
using engine::Text;
using layout::ButtonLabel;
using layout::Label;
using layout::MakeButton;
using layout::Panel;

// The path serves both to load the file and to name it in parse and missing-key messages, so a
// change here keeps the two in step.
constexpr const char* kLinkSettingsFile = "config/links.json";

// The listener stores only the member-function pointer and looks up Ui_Manager::Instance() at each
// press, so it holds no manager pointer from build time. An instance must therefore exist whenever
// the button can be pressed. BindPlan does the same for PlanWindowsManager.
void Bind(Button* button, void (Ui_Manager::*op)()) {
    button->onClick.AddPersistentListener([op] { (Ui_Manager::Instance()->*op)(); });
}

// The players' chat-group link comes from the settings file, never from code.
std::string ChatGroupLink() {
    // An empty result means there is no link to offer, whatever the cause: no file text, JSON that
    // does not parse, or a key that is absent or not a string. A bad settings file thus costs the
    // player one button and does not stop the scene from being built.
    auto text = engine::Assets::LoadText(kLinkSettingsFile);
    if (!text) return {};
    nlohmann::ordered_json settings;
    if (!engine::ParseJson(*text, settings, kLinkSettingsFile)) return {};
    auto it = settings.find("qq_group_url");
    // The type test comes before get<std::string>(), which throws on a value of another type such
    // as a number. find() returns end() when the root is not an object, so a file holding just an
    // array also ends up in this branch.
    if (it == settings.end() || !it->is_string()) {
        engine::Log::Error(std::string(kLinkSettingsFile) + ": 缺少 qq_group_url");
        return {};
    }
    return it->get<std::string>();
}

// Value-change window: the rows panel, the hidden row template (child 0 the label "Text (Legacy)",
// child 1 the icon) and the close button below the rows.
void BuildValueChangeWindow(SceneContext& ctx, Ui_Manager* ui, A2_SceneObjectManager* store) {
    GameObject* window = Panel(ctx.canvas, "WINDOWS_2_Return", {0, 0}, {720, 760}, false);
    Label(window, "Title", "数值变化", {0, 340}, {400, 60});
    GameObject* rows = GameObject::CreateUI("WINDOWS_2_Return_ValueShowPanel", window, {0, 20}, {660, 560});
    layout::StackRows(rows, 4);
    // The template's parent is the window and not the stacked rows panel, so it takes up no place
    // among the rows. Text is added before the icon because the child indexes follow the order of
    // creation.
    GameObject* row = Panel(window, "WINDOWS_2_Return_ValueChangeShow", {0, 0}, {640, 56});
    Text* rowLabel = Label(row, "Text (Legacy)", "", {40, 0}, {540, 56});
    rowLabel->resizeTextForBestFit = true;
    rowLabel->color = {0.2f, 0.2f, 0.2f, 1};
    Panel(row, "Icon", {-280, 0}, {48, 48});
    Button* close = MakeButton(window, "WINDOWS_2_Return_CloseBtn", "确定", {0, -320}, {240, 80});
    Bind(close, &Ui_Manager::Close_WINDOWS_2_Return);

    // Both managers point at the same window object, so a replacement has to be stored in both.
    // Ui_Manager also gets the close button's object, while the store gets the rows panel and the
    // row template.
    ui->WINDOWS_2_Return = window;
    ui->WINDOWS_2_Return_CloseBtn = close->gameObject();
    store->WINDOWS_2_Return = window;
    store->WINDOWS_2_Return_ValueShowPanel = rows;
    store->WINDOWS_2_Return_ValueChangeShow = row;
}

// Three-option choice window; callers set the title and show the options they need.
void BuildChoiceWindow(SceneContext& ctx, Ui_Manager* ui) {
    GameObject* window = Panel(ctx.canvas, "WINDOWS_7", {0, 0}, {900, 620}, false);
    ui->WINDOWS_7 = window;
    ui->WINDOWS_7_Title = Label(window, "WINDOWS_7_Title", "", {0, 180}, {820, 200});
    const auto at = layout::Column(3, {0, 0}, 110);
    // These arrays hold the addresses of the Ref fields, so the loop can fill the fields by index.
    // The order in both arrays must match: i = 0 creates "WINDOWS_7_Options1" and fills
    // WINDOWS_7_Options1 and WINDOWS_7_Options1_Text.
    engine::Ref<Button>* buttons[] = {&ui->WINDOWS_7_Options1, &ui->WINDOWS_7_Options2,
                                      &ui->WINDOWS_7_Options3};
    engine::Ref<Text>* labels[] = {&ui->WINDOWS_7_Options1_Text, &ui->WINDOWS_7_Options2_Text,
                                   &ui->WINDOWS_7_Options3_Text};
    for (int i = 0; i < 3; ++i) {
        Button* b = MakeButton(window, "WINDOWS_7_Options" + std::to_string(i + 1), "", at[i], {600, 90});
        // Each option starts inactive, with an empty caption and no listener from this loop. A
        // caller that needs two options can therefore show two and leave the third as it is.
        b->gameObject()->SetActive(false);
        *buttons[i] = b;
        *labels[i] = ButtonLabel(b);
    }
}

// Event card: the close and continue buttons cover the whole card (touch anywhere), the four
// option buttons lie above them.
void BuildEventCard(SceneContext& ctx, Ui_Manager* ui) {
    GameObject* card = Panel(ctx.canvas, "WINDOWS_14_RandomFeedback", {0, 0}, {1000, 820}, false);
    ui->WINDOWS_14_RandomFeedback = card;
    // This button and the continue button have the card's own size, 1000 by 820, and are created
    // before the card's other children. Moving them further down would change the stacking that
    // keeps the option buttons above them.
    Button* close = MakeButton(card, "WIN14_CloseBtn", "", {0, 0}, {1000, 820});
    Bind(close, &Ui_Manager::Hide_WINDOWS_14);
    // Close and continue cover exactly the same area, so both start inactive and the one that is
    // switched on decides what a touch on the card does.
    close->gameObject()->SetActive(false);
    ui->WIN14_CloseBtn = close;
    Button* next = MakeButton(card, "WIN14_ContinueBtn", "", {0, 0}, {1000, 820});
    next->gameObject()->SetActive(false);
    ui->WIN14_ContinueBtn = next;
    // Bind accepts only Ui_Manager methods, so this press gets its own lambda. DialogManager is
    // looked up when the button is pressed, which means it need not exist yet while the card is
    // being built.
    next->onClick.AddPersistentListener([] { DialogManager::Instance()->OnClickNext_win14(); });
    ui->WIN14_TitleText = Label(card, "WIN14_TitleText", "概率事件", {0, 360}, {600, 70});
    GameObject* image = Panel(card, "WIN14_Image", {0, 150}, {600, 320});
    ui->WIN14_Image = image->GetComponent<engine::Image>();
    ui->WIN14_Text = Label(card, "WIN14_Text", "", {0, -90}, {900, 180});
    // The relationship events' pictures; the cards find them by the field's own name.
    const std::pair<std::string Ui_Manager::*, const char*> storyPictures[] = {
        {&Ui_Manager::情感事件_小花_1, "EventCards/情感事件_小花_1"},
        {&Ui_Manager::情感事件_小花_2, "EventCards/情感事件_小花_2"},
        {&Ui_Manager::情感事件_小花_2_op1, "EventCards/情感事件_小花_2_op1"},
        {&Ui_Manager::情感事件_小花_2_op2, "EventCards/情感事件_小花_2_op2"},
        {&Ui_Manager::情感事件_小花_2_op3, "EventCards/情感事件_小花_2_op3"},
        {&Ui_Manager::情感事件_艾薇_身体不舒服, "EventCards/情感事件_艾薇_身体不舒服"},
        {&Ui_Manager::情感事件_艾薇_修电脑, "EventCards/情感事件_艾薇_修电脑"},
        {&Ui_Manager::情感事件_艾薇_6_分支, "EventCards/情感事件_艾薇_6_分支"},
        {&Ui_Manager::情感事件_小花_3, "EventCards/情感事件_小花_3"},
        {&Ui_Manager::情感事件_小花_3_op1, "EventCards/情感事件_小花_3_op1"},
        {&Ui_Manager::情感事件_何同学_8, "EventCards/情感事件_何同学_8"},
    };
    // Each entry pairs a pointer to a string field with a path, and the loop stores just the path;
    // no picture is loaded here. The last part of each path repeats the field's name, so a new
    // picture needs a field, a table entry and a matching path.
    for (const auto& [field, sprite] : storyPictures) ui->*field = sprite;
    const auto at = layout::Column(4, {0, -200}, 80);
    engine::Ref<Button>* buttons[] = {&ui->WIN14_Options1, &ui->WIN14_Options2, &ui->WIN14_Options3,
                                      &ui->WIN14_Options4};
    engine::Ref<Text>* labels[] = {&ui->WIN14_Options1_Text, &ui->WIN14_Options2_Text,
                                   &ui->WIN14_Options3_Text, &ui->WIN14_Options4_Text};
    for (int i = 0; i < 4; ++i) {
        Button* b = MakeButton(card, "WIN14_Options" + std::to_string(i + 1), "", at[i], {700, 70});
        b->gameObject()->SetActive(false);
        *buttons[i] = b;
        *labels[i] = ButtonLabel(b);
    }
    // The two hints share one position and both start inactive, because showing them together
    // would print one text over the other. Ui_Manager keeps their objects and not their Text
    // components, which is enough to switch them on and off.
    Text* closeHint = Label(card, "提示_点击任意位置关闭", "点击任意位置关闭", {0, -380}, {500, 40});
    closeHint->gameObject()->SetActive(false);
    ui->提示_点击任意位置关闭 = closeHint->gameObject();
    Text* nextHint = Label(card, "提示_点击任意继续", "点击任意位置继续", {0, -380}, {500, 40});
    nextHint->gameObject()->SetActive(false);
    ui->提示_点击任意继续 = nextHint->gameObject();
    // Touch anywhere: the title, picture, text and hints let presses through to the close and
    // continue buttons beneath them.
    for (Text* t : {ui->WIN14_TitleText.get(), ui->WIN14_Text.get(), closeHint, nextHint}) t->raycastTarget = false;
    // The picture is an Image and so cannot join the Text list above. Left as a raycast target, it
    // would swallow touches over its 600 by 320 area and the card would not react there.
    ui->WIN14_Image->raycastTarget = false;

    // The dialogue trees' event card and picture window.
    GameObject* cardNew = Panel(ctx.canvas, "WINDOWS_14_new", {0, 0}, {1000, 820}, false);
    ui->WINDOWS_14_new = cardNew;
    ui->WIN14_TitleText_new = Label(cardNew, "WIN14_TitleText_new", "概率事件", {0, 360}, {600, 70});
    ui->WIN14_Image_new =
        Panel(cardNew, "WIN14_Image_new", {0, 150}, {600, 320})->GetComponent<engine::Image>();
    GameObject* pictures = Panel(ctx.canvas, "WINDOWS_16", {0, 0}, {1000, 820}, false);
    ui->WINDOWS_16 = pictures;
    ui->WIN16_Image_new =
        Panel(pictures, "WIN16_Image_new", {0, 0}, {900, 700})->GetComponent<engine::Image>();
}

// Generic text window, illness pop-up, low-health warning, attribute panel and developer panel.
void BuildSmallWindows(SceneContext& ctx, Ui_Manager* ui) {
    GameObject* text = Panel(ctx.canvas, "通用文本介绍窗口", {0, 0}, {1000, 800}, false);
    ui->通用文本介绍窗口 = text;
    ui->通用文本介绍窗口内容文本 = Label(text, "通用文本介绍窗口内容文本", "", {0, 40}, {920, 640});
    Bind(MakeButton(text, "CloseBtn", "关闭", {0, -340}, {240, 80}), &Ui_Manager::Hide通用文本介绍窗口);

    GameObject* ill = Panel(ctx.canvas, "得病弹窗", {0, 0}, {800, 500}, false);
    ui->得病弹窗 = ill;
    ui->得病弹窗文本 = Label(ill, "得病弹窗文本", "", {0, 60}, {720, 300});
    // The window is hidden first and BoolActiveNPCcollider is called afterwards, so that call
    // already finds the window inactive. The plan window's back button and the night summary's
    // next button keep the same order.
    MakeButton(ill, "CloseBtn", "知道了", {0, -180}, {240, 80})->onClick.AddPersistentListener([] {
        Ui_Manager* u = Ui_Manager::Instance();
        if (u->得病弹窗) u->得病弹窗->SetActive(false);
        u->BoolActiveNPCcollider();
    });

    // The warning text sits at child 0 / child 1 / child 0 / child 0 / child 0 of the panel.
    GameObject* warn = Panel(ctx.canvas, "首次低心情低健康提示", {0, 300}, {900, 200}, false);
    ui->首次低心情低健康提示 = warn;
    // From the panel the path is Frame (0), Body (1), Inner (0), Line (0), Text (0). Body is child
    // 1 only because Icon is created before it, and Frame stays child 0 because the close button
    // is added after it. Removing the icon or inserting a wrapper would break that path.
    GameObject* frame = GameObject::CreateUI("Frame", warn, {0, 0}, {900, 200});
    GameObject::CreateUI("Icon", frame, {-400, 0}, {80, 80});
    GameObject* body = GameObject::CreateUI("Body", frame, {40, 0}, {800, 180});
    GameObject* inner = GameObject::CreateUI("Inner", body, {0, 0}, {800, 180});
    GameObject* line = GameObject::CreateUI("Line", inner, {0, 0}, {800, 180});
    Label(line, "Text", "", {0, 0}, {780, 160});
    MakeButton(warn, "CloseBtn", "知道了", {380, -70}, {140, 50})->onClick.AddPersistentListener([] {
        Ui_Manager* u = Ui_Manager::Instance();
        if (u->首次低心情低健康提示) u->首次低心情低健康提示->SetActive(false);
    });

    // Attribute detail panel, toggled from the attribute bar; it holds the attribute help buttons
    // and the chat-group link.
    GameObject* values = Panel(ctx.canvas, "UserValuePanel", {0, 0}, {900, 700}, false);
    ui->UserValuePanel = values;
    Label(values, "Title", "属性详情", {0, 300}, {400, 60});
    // The first string is used both as the button's object name and as its caption, so rewording a
    // caption also renames the object.
    const std::pair<const char*, void (Ui_Manager::*)()> help[] = {
        {"属性说明", &Ui_Manager::属性说明},
        {"月支说明", &Ui_Manager::月支说明},
        {"健康说明", &Ui_Manager::健康说明},
        {"心情说明", &Ui_Manager::心情说明},
    };
    const auto at = layout::Column(4, {0, 180}, 100);
    for (size_t i = 0; i < std::size(help); ++i)
        Bind(MakeButton(values, help[i].first, help[i].first, at[i]), help[i].second);
    Button* group = MakeButton(values, "一键入QQ群", "加入玩家群", {0, -220}, {300, 80});
    // The button is created and bound even when there is no link; it is merely switched off below.
    // That test reads QQ群链接, so BuildWindowObjects has to fill the field before it calls this
    // function.
    Bind(group, &Ui_Manager::一键入QQ群);
    // A build with no link configured has no group to offer.
    if (ui->QQ群链接.empty()) group->gameObject()->SetActive(false);
    Bind(MakeButton(values, "CloseBtn", "关闭", {0, -310}, {240, 70}), &Ui_Manager::Btn_UserValuePanel);
    // This button is a child of the canvas and not of the panel, so it can still be reached while
    // the panel is closed. It runs the same handler as the panel's own close button, which works
    // because that handler toggles.
    Bind(MakeButton(ctx.canvas, "Btn_UserValuePanel", "属性", {-900, 380}, {100, 80}),
         &Ui_Manager::Btn_UserValuePanel);

    // Developer panel: its toggle exists only with the developer switch on.
    GameObject* dev = Panel(ctx.canvas, "测试按钮面板", {700, 0}, {400, 600}, false);
    ui->测试按钮面板 = dev;
    const std::pair<const char*, void (Ui_Manager::*)()> devOps[] = {
        {"无限金币", &Ui_Manager::无限金币},
        {"无限体力", &Ui_Manager::无限体力},
        {"无限健康", &Ui_Manager::无限健康},
        {"无限心情", &Ui_Manager::无限心情},
    };
    const auto devAt = layout::Column(4, {0, 200}, 110);
    for (size_t i = 0; i < std::size(devOps); ++i)
        Bind(MakeButton(dev, devOps[i].first, devOps[i].first, devAt[i], {300, 80}), devOps[i].second);
    // Clear of the sound toggles at the top right.
    Button* devToggle = MakeButton(ctx.canvas, "是否显示测试按钮", "测试", {900, 220}, {100, 80});
    Bind(devToggle, &Ui_Manager::是否显示测试按钮);
    // The switch is read once, while the scene is being built, so changing 调试模式 later does not
    // show or hide this button. A1_ScriptManager must already exist at this point, because its
    // instance is used directly.
    devToggle->gameObject()->SetActive(A1_ScriptManager::Instance()->调试模式);
}

// Starting values of the store that no rule gives: one of each furnishing may be held, the
// first-level bed, and no fertiliser used so far. (The tutoring prices are the town's.)
void SetStoreStartingValues(A2_SceneObjectManager* s) {
    // The chained assignments give all seven holding limits the value 1. A new furnishing with the
    // same limit has to be added to a chain, or it keeps whatever value the store's own
    // initialisation gave it.
    s->普通空调持有上限 = s->高级空调持有上限 = s->二级床持有上限 = 1;
    s->工作室茶水桌套装持有上限 = s->工作室咖啡机持有上限 = s->工作室冰箱持有上限 = s->工作室摆件架持有上限 =
        1;
    s->床级别 = 1;
    // The flag is phrased in the negative, so a fresh game has to start with true; false would
    // mean that fertiliser had already been used.
    s->是否20回合从未使用肥料 = true;
}

// ---- Bedtime plan window, night summary and round statistics ----

struct PlanOptionView {
    // This is the object name of the option's button. A null name also marks the end of a tab's
    // entries in kPlanTabs, so every real option needs one.
    const char* name;
    void (PlanWindowsManager::*handler)();
    const char* title;
    // This is display text only: the builder copies it to a label and applies none of the numbers.
    // A change to what a handler grants has to be repeated here by hand.
    const char* effect;
    // True gives the option a progress bar as child 2. With false that child is missing, so code
    // that updates progress has to allow for its absence.
    bool progress;
    bool hidden;  // further steps of a chain, shown when the step before is done
};
using PW = PlanWindowsManager;
// The first index is the tab and the second the option. Unused slots are zero-initialised, so
// their name is null: the first tab fills all 12, while the third has 2 entries and slot 2 ends
// its loop. A thirteenth option needs a larger array and larger loop and column counts.
const PlanOptionView kPlanTabs[4][12] = {
    {
        {"Plan1_1", &PW::Plan1_1, "临摹练习", "健康-1 美术+10", true, false},
        {"Plan1_2", &PW::Plan1_2, "速写练习", "健康-1 美术+15", true, false},
        {"Plan1_3", &PW::Plan1_3, "创作练习", "健康-1 美术+20", true, false},
        {"Plan1_4", &PW::Plan1_4, "深夜创作", "健康-1 美术+25", false, true},
        {"Plan1_5", &PW::Plan1_5, "看种植视频", "健康-1 农才+10", true, false},
        {"Plan1_6", &PW::Plan1_6, "读农技书籍", "健康-1 农才+15", true, true},
        {"Plan1_7", &PW::Plan1_7, "上农业网课", "健康-1 农才+20", true, true},
        {"Plan1_8", &PW::Plan1_8, "钻研种植心得", "健康-1 农才+25", false, true},
        {"Plan1_9", &PW::Plan1_9, "刷公考题", "健康-1 行政+10", true, false},
        {"Plan1_10", &PW::Plan1_10, "背申论范文", "健康-1 行政+15", true, true},
        {"Plan1_11", &PW::Plan1_11, "模拟面试", "健康-1 行政+20", true, true},
        {"Plan1_12", &PW::Plan1_12, "时政深度学习", "健康-1 行政+25", false, true},
    },
    {
        {"Plan2_1", &PW::Plan2_1, "和小花煲电话粥", "健康-1 小花好感度+5(满进度)", true, false},
        {"Plan2_2", &PW::Plan2_2, "和艾薇聊设计", "健康-1 艾薇好感度+5(满进度)", true, false},
        {"Plan2_3", &PW::Plan2_3, "拍短视频", "健康-1 名声+5", true, false},
        {"Plan2_4", &PW::Plan2_4, "和何同学开黑", "健康-1 何同学好感度+5(满进度)", true, false},
    },
    {
        {"Plan3_1", &PW::Plan3_1, "睡前阅读", "健康-1 心情+1 脑力+10", false, false},
        {"Plan3_2", &PW::Plan3_2, "睡前拉伸", "健康-1 体质+10", false, false},
    },
    {
        {"Plan4_1", &PW::Plan4_1, "泡个脚", "心情+1", false, false},
        {"Plan4_2", &PW::Plan4_2, "追剧", "健康-1 心情+3", false, false},
        {"Plan4_3", &PW::Plan4_3, "来碗螺蛳粉", "健康-2 心情+5", true, false},
        {"Plan4_4", &PW::Plan4_4, "敷面膜", "魅力+20", true, false},
    },
};
// The captions are indexed like kPlanTabs, tabs, lists and tabOps, so reordering the tabs means
// reordering all five together.
const char* const kTabCaptions[] = {"学习", "社交", "锻炼", "休闲"};

void BindPlan(Button* button, void (PlanWindowsManager::*op)()) {
    button->onClick.AddPersistentListener([op] { (PlanWindowsManager::Instance()->*op)(); });
}

// An option: child 0 the title, child 1 the cost and gain text, child 2 the progress bar (0..100)
// whose child 3 is the progress label.
void BuildPlanOption(GameObject* list, const PlanOptionView& view, engine::Vector2 at) {
    Button* option = MakeButton(list, view.name, "", at, {1100, 90});
    // MakeButton's own label becomes the title (child 0).
    if (Text* title = ButtonLabel(option)) title->text = view.title;
    Label(option->gameObject(), "Effect", view.effect, {-100, -25}, {600, 36});
    if (view.progress) {
        // Title and effect text already exist at this point, which makes the bar child 2. Its own
        // children are created in a fixed order as well: Background 0, Fill Area 1, Handle Slide
        // Area 2 and Text 3.
        GameObject* bar = GameObject::CreateUI("Progress", option->gameObject(), {350, 0}, {300, 30});
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->minValue = 0;
        slider->maxValue = 100;
        // The slider is used purely as a display, so the player must not be able to drag it.
        slider->interactable = false;
        Panel(bar, "Background", {0, 0}, {300, 30});
        GameObject::CreateUI("Fill Area", bar, {0, 0}, {300, 30});
        GameObject::CreateUI("Handle Slide Area", bar, {0, 0}, {300, 30});
        Label(bar, "Text", "进度: 0%", {0, 30}, {300, 30});
    }
    BindPlan(option, view.handler);
    // The option is fully built and bound before it is switched off, so unlocking a later step
    // only takes making it active.
    if (view.hidden) option->gameObject()->SetActive(false);
}

void BuildPlanWindow(SceneContext& ctx, Ui_Manager* ui, A2_SceneObjectManager* store) {
    auto* plan = GameObject::Create("PlanWindowsManager")->AddComponent<PlanWindowsManager>();
    GameObject* window = Panel(ctx.canvas, "WINDOWS_9_Plan", {0, 0}, {1400, 1000}, false);
    // The window is stored in both managers, because the plan's own handlers use the
    // PlanWindowsManager field while Ui_Manager keeps its own reference.
    plan->WINDOWS_9_Plan = window;
    ui->WINDOWS_9_Plan = window;
    Label(window, "Title", "睡前安排(最多4项)", {0, 450}, {600, 60});

    engine::Ref<Button>* tabs[] = {&plan->Btn_Tabs1, &plan->Btn_Tabs2, &plan->Btn_Tabs3, &plan->Btn_Tabs4};
    engine::Ref<GameObject>* lists[] = {&plan->Tabs1_Options, &plan->Tabs2_Options, &plan->Tabs3_Options,
                                        &plan->Tabs4_Options};
    // BindPlan copies the method pointer into its listener, so it does not matter that this local
    // array is gone by the time a tab is pressed.
    void (PlanWindowsManager::*tabOps[])() = {&PW::BtnInteractableControl_1, &PW::BtnInteractableControl_2,
                                              &PW::BtnInteractableControl_3, &PW::BtnInteractableControl_4};
    const auto tabAt = layout::Row(4, {0, 370}, 260);
    GameObject* options = GameObject::CreateUI("PlanOptionsParent", window, {0, -40}, {1200, 760});
    plan->PlanOptionsParent = options;
    for (int t = 0; t < 4; ++t) {
        Button* tab =
            MakeButton(window, "Btn_Tabs" + std::to_string(t + 1), kTabCaptions[t], tabAt[t], {240, 70});
        BindPlan(tab, tabOps[t]);
        *tabs[t] = tab;
        GameObject* list =
            GameObject::CreateUI("Tabs" + std::to_string(t + 1) + "_Options", options, {0, 0}, {1200, 760});
        *lists[t] = list;
        const auto at = layout::Column(12, {0, 330}, 60);
        // The bound is tested before the name, which keeps the full first tab from reading past
        // slot 11. Shorter tabs stop at their first null name; the second, for example, stops at i
        // = 4.
        for (int i = 0; i < 12 && kPlanTabs[t][i].name; ++i) BuildPlanOption(list, kPlanTabs[t][i], at[i]);
    }

    GameObject* icons = GameObject::CreateUI("SelectedIcon", window, {0, -440}, {600, 80});
    plan->SelectedIcon = icons;
    // Template i belongs to tab i + 1. The templates are children of the window and not of
    // SelectedIcon, so that container starts out empty.
    engine::Ref<GameObject>* templates[] = {&plan->SelectedIconTemplate_1, &plan->SelectedIconTemplate_2,
                                            &plan->SelectedIconTemplate_3, &plan->SelectedIconTemplate_4};
    const char* const iconCaptions[] = {"学", "友", "练", "闲"};
    for (int i = 0; i < 4; ++i) {
        GameObject* templ =
            Panel(window, "SelectedIconTemplate_" + std::to_string(i + 1), {-400, -440}, {70, 70}, false);
        Label(templ, "Text", iconCaptions[i], {0, 0}, {70, 70});
        *templates[i] = templ;
    }
    // This button and the confirm panel's button both run ConfirmPlan, so going to sleep early and
    // going with a full plan follow one path.
    BindPlan(MakeButton(window, "Btn_Sleep", "去睡觉", {550, -440}, {220, 80}), &PW::ConfirmPlan);
    Button* back = MakeButton(window, "Btn_Back", "返回", {-580, 450}, {160, 70});
    back->onClick.AddPersistentListener([] {
        PlanWindowsManager* p = PlanWindowsManager::Instance();
        p->UnsubscribeAll_Plan();
        if (p->WINDOWS_9_Plan) p->WINDOWS_9_Plan->SetActive(false);
        // ConfirmPanel is a child of the window and disappears with it, but its own active flag
        // would stay set. Clearing the flag here keeps the question from being up already when the
        // window is next opened.
        if (p->ConfirmPanel) p->ConfirmPanel->SetActive(false);
        Ui_Manager::Instance()->BoolActiveNPCcollider();
    });

    GameObject* confirm = Panel(window, "ConfirmPanel", {0, 0}, {700, 360}, false);
    plan->ConfirmPanel = confirm;
    Label(confirm, "Text", "今晚的安排已满,现在去睡觉吗?", {0, 80}, {640, 80});
    BindPlan(MakeButton(confirm, "Btn_Confirm", "确认", {-150, -100}, {220, 80}), &PW::ConfirmPlan);
    Button* again = MakeButton(confirm, "Btn_Again", "重新安排", {150, -100}, {220, 80});
    // Like the back button this calls UnsubscribeAll_Plan, but it closes just the question. The
    // plan window stays open for a new choice, so BoolActiveNPCcollider is not called.
    again->onClick.AddPersistentListener([] {
        PlanWindowsManager* p = PlanWindowsManager::Instance();
        p->UnsubscribeAll_Plan();
        if (p->ConfirmPanel) p->ConfirmPanel->SetActive(false);
    });

    // Night summary: child 0 the sleep picture, child 1 the line and the next button, then the rows.
    GameObject* summary = Panel(ctx.canvas, "WINDOWS_10_NextRoundReturn", {0, 0}, {1000, 1000}, false);
    ui->WINDOWS_10_NextRoundReturn = summary;
    store->WINDOWS_10_NextRoundReturn = summary;
    ui->win10_iamge = Panel(summary, "win10_iamge", {0, 300}, {900, 320})->GetComponent<engine::Image>();
    GameObject* bottom = GameObject::CreateUI("Bottom", summary, {0, -400}, {900, 160});
    ui->win10_Text = Label(bottom, "win10_Text", "", {0, 40}, {880, 60});
    Button* next = MakeButton(bottom, "Btn_Next", "下一步", {0, -40}, {240, 70});
    next->onClick.AddPersistentListener([] {
        PlanWindowsManager* p = PlanWindowsManager::Instance();
        // The window is reached through the store here, though Ui_Manager refers to the same
        // object. Declaring the pointer in the condition skips the hiding when the reference is
        // empty, while the two calls after it still run.
        if (GameObject* w = A2_SceneObjectManager::Instance()->WINDOWS_10_NextRoundReturn.get())
            w->SetActive(false);
        // The rows are cleared after the window has been hidden, so the player does not see them
        // vanish.
        p->clearValueChangeWIN10();
        Ui_Manager::Instance()->BoolActiveNPCcollider();
    });
    plan->WINDOWS_10_ValueShowPanel =
        GameObject::CreateUI("WINDOWS_10_ValueShowPanel", summary, {0, -20}, {900, 440});
    layout::StackRows(plan->WINDOWS_10_ValueShowPanel.get(), 4);
    const char* const pictures[] = {"Sprites/win10_图1", "Sprites/win10_图2", "Sprites/win10_图3",
                                    "Sprites/win10_图4", "Sprites/win10_图5"};
    // The order must match pictures, since entry i of one is written through entry i of the other.
    // As with the event cards, only the paths are stored.
    std::string* pictureFields[] = {&ui->win10_图1, &ui->win10_图2, &ui->win10_图3, &ui->win10_图4,
                                    &ui->win10_图5};
    for (int i = 0; i < 5; ++i) *pictureFields[i] = pictures[i];

    // Round statistics: "自动布局1" rows (name, marker, value), "自动布局2" rows (name, value, marker).
    GameObject* stats = Panel(ctx.canvas, "WINDOWS_19", {0, 0}, {1000, 1000}, false);
    ui->WINDOWS_19 = stats;
    Label(stats, "Title", "本回合统计", {0, 440}, {500, 60});
    GameObject* gains = GameObject::CreateUI("自动布局1", stats, {0, 120}, {800, 560});
    const char* const gainRows[] = {"体质", "脑力", "魅力", "名声", "美术", "行政", "农才", "体力上限"};
    const auto gainAt = layout::Column(8, {0, 245}, 70);
    for (int i = 0; i < 8; ++i) {
        // The row's object name is the same string as its visible label, so rewording an entry of
        // gainRows also changes the name under which the row can be found.
        GameObject* row = GameObject::CreateUI(gainRows[i], gains, gainAt[i], {800, 60});
        Label(row, "Name", gainRows[i], {-250, 0}, {260, 60});
        // Only the marker is switched off; the row, its name and its starting "0" stay visible.
        // The marker keeps its child index while inactive, so Value is still child 2.
        Label(row, "Up", "↑", {0, 0}, {60, 60})->gameObject()->SetActive(false);
        Label(row, "Value", "0", {250, 0}, {260, 60});
    }
    GameObject* cash = GameObject::CreateUI("自动布局2", stats, {0, -280}, {800, 220});
    const char* const cashRows[] = {"赚取现金", "平均每回合赚取现金", "累积赚取现金"};
    const auto cashAt = layout::Column(3, {0, 70}, 70);
    for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::CreateUI(cashRows[i], cash, cashAt[i], {800, 60});
        Label(row, "Name", cashRows[i], {-250, 0}, {360, 60});
        // Value comes before the marker here, the reverse of the rows above. Code that fills both
        // groups by index needs child 2 for a gain's value but child 1 for a cash value.
        Label(row, "Value", "0", {200, 0}, {260, 60});
        Label(row, "Up", "↑", {360, 0}, {60, 60})->gameObject()->SetActive(false);
    }
    Button* statsNext = MakeButton(stats, "Btn_Next", "进入下一回合", {0, -440}, {300, 80});
    // The statistics are hidden before NextRound starts, so the new round does not begin with this
    // window still open. The press involves two managers, hence a lambda in place of Bind.
    statsNext->onClick.AddPersistentListener([] {
        Ui_Manager::Instance()->Hide_WINDOWS_19();
        RoundManager::Instance()->NextRound();
    });
}

}  // namespace

// The store and Ui_Manager are created first because the builders below write the windows they
// make into fields of these two. Listeners look their managers up again when pressed, so only the
// references are kept here. Before the call, ctx.canvas must be set and A1_ScriptManager must
// exist, since BuildSmallWindows reads its developer switch.
void BuildWindowObjects(SceneContext& ctx) {
    auto* store = GameObject::Create("A2_SceneObjectManager")->AddComponent<A2_SceneObjectManager>();
    SetStoreStartingValues(store);
    auto* ui = GameObject::Create("Ui_Manager")->AddComponent<Ui_Manager>();
    // This has to come before BuildSmallWindows, which decides from this field whether the group
    // button is shown. Set later, the field would still be empty at that test and the button would
    // stay hidden even with a link configured.
    ui->QQ群链接 = ChatGroupLink();

    BuildValueChangeWindow(ctx, ui, store);
    BuildChoiceWindow(ctx, ui);
    BuildEventCard(ctx, ui);
    BuildSmallWindows(ctx, ui);
    BuildPlanWindow(ctx, ui, store);

    // The overlay is not created here but looked up among what the canvas already holds, so it has
    // to be there before this function runs. If it is not found, both fields keep their previous
    // values and building goes on.
    if (GameObject* overlay = ctx.canvas->FindChild("NextRoundAnimation")) {
        ui->NextRoundAnimation = overlay;
        store->NextRoundAnimation = overlay;
    }
}

}  // namespace game::core
