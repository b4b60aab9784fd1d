// The window registry, its core windows and the world-state store of "MainScene".
// Windows owned by other subsystems (talk window, options window, phone, shop, computer, map, ...)
// are built by their own builders, which set the matching Ui_Manager and A2_SceneObjectManager fields.
#include <nlohmann/json.hpp>

#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/Ui_Manager.h"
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

constexpr const char* kLinkSettingsFile = "config/links.json";

void Bind(Button* button, void (Ui_Manager::*op)()) {
    button->onClick.AddPersistentListener([op] { (Ui_Manager::Instance()->*op)(); });
}

// The players' chat-group link comes from the settings file, never from code.
std::string ChatGroupLink() {
    auto text = engine::Assets::LoadText(kLinkSettingsFile);
    if (!text) return {};
    nlohmann::ordered_json settings;
    if (!engine::ParseJson(*text, settings, kLinkSettingsFile)) return {};
    auto it = settings.find("qq_group_url");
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
    GameObject* row = Panel(window, "WINDOWS_2_Return_ValueChangeShow", {0, 0}, {640, 56});
    Text* rowLabel = Label(row, "Text (Legacy)", "", {40, 0}, {540, 56});
    rowLabel->resizeTextForBestFit = true;
    rowLabel->color = {0.2f, 0.2f, 0.2f, 1};
    Panel(row, "Icon", {-280, 0}, {48, 48});
    Button* close = MakeButton(window, "WINDOWS_2_Return_CloseBtn", "确定", {0, -320}, {240, 80});
    Bind(close, &Ui_Manager::Close_WINDOWS_2_Return);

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
    engine::Ref<Button>* buttons[] = {&ui->WINDOWS_7_Options1, &ui->WINDOWS_7_Options2, &ui->WINDOWS_7_Options3};
    engine::Ref<Text>* labels[] = {&ui->WINDOWS_7_Options1_Text, &ui->WINDOWS_7_Options2_Text,
                                   &ui->WINDOWS_7_Options3_Text};
    for (int i = 0; i < 3; ++i) {
        Button* b = MakeButton(window, "WINDOWS_7_Options" + std::to_string(i + 1), "", at[i], {600, 90});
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
    Button* close = MakeButton(card, "WIN14_CloseBtn", "", {0, 0}, {1000, 820});
    Bind(close, &Ui_Manager::Hide_WINDOWS_14);
    close->gameObject()->SetActive(false);
    ui->WIN14_CloseBtn = close;
    Button* next = MakeButton(card, "WIN14_ContinueBtn", "", {0, 0}, {1000, 820});
    next->gameObject()->SetActive(false);
    ui->WIN14_ContinueBtn = next;
    ui->WIN14_TitleText = Label(card, "WIN14_TitleText", "概率事件", {0, 360}, {600, 70});
    GameObject* image = Panel(card, "WIN14_Image", {0, 150}, {600, 320});
    ui->WIN14_Image = image->GetComponent<engine::Image>();
    ui->WIN14_Text = Label(card, "WIN14_Text", "", {0, -90}, {900, 180});
    const auto at = layout::Column(4, {0, -200}, 80);
    engine::Ref<Button>* buttons[] = {&ui->WIN14_Options1, &ui->WIN14_Options2, &ui->WIN14_Options3,
                                      &ui->WIN14_Options4};
    engine::Ref<Text>* labels[] = {&ui->WIN14_Options1_Text, &ui->WIN14_Options2_Text, &ui->WIN14_Options3_Text,
                                   &ui->WIN14_Options4_Text};
    for (int i = 0; i < 4; ++i) {
        Button* b = MakeButton(card, "WIN14_Options" + std::to_string(i + 1), "", at[i], {700, 70});
        b->gameObject()->SetActive(false);
        *buttons[i] = b;
        *labels[i] = ButtonLabel(b);
    }
    Text* closeHint = Label(card, "提示_点击任意位置关闭", "点击任意位置关闭", {0, -380}, {500, 40});
    closeHint->gameObject()->SetActive(false);
    ui->提示_点击任意位置关闭 = closeHint->gameObject();
    Text* nextHint = Label(card, "提示_点击任意继续", "点击任意位置继续", {0, -380}, {500, 40});
    nextHint->gameObject()->SetActive(false);
    ui->提示_点击任意继续 = nextHint->gameObject();

    // The dialogue trees' event card and picture window.
    GameObject* cardNew = Panel(ctx.canvas, "WINDOWS_14_new", {0, 0}, {1000, 820}, false);
    ui->WINDOWS_14_new = cardNew;
    ui->WIN14_TitleText_new = Label(cardNew, "WIN14_TitleText_new", "概率事件", {0, 360}, {600, 70});
    ui->WIN14_Image_new = Panel(cardNew, "WIN14_Image_new", {0, 150}, {600, 320})->GetComponent<engine::Image>();
    GameObject* pictures = Panel(ctx.canvas, "WINDOWS_16", {0, 0}, {1000, 820}, false);
    ui->WINDOWS_16 = pictures;
    ui->WIN16_Image_new = Panel(pictures, "WIN16_Image_new", {0, 0}, {900, 700})->GetComponent<engine::Image>();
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
    MakeButton(ill, "CloseBtn", "知道了", {0, -180}, {240, 80})->onClick.AddPersistentListener([] {
        Ui_Manager* u = Ui_Manager::Instance();
        if (u->得病弹窗) u->得病弹窗->SetActive(false);
        u->BoolActiveNPCcollider();
    });

    // The warning text sits at child 0 / child 1 / child 0 / child 0 / child 0 of the panel.
    GameObject* warn = Panel(ctx.canvas, "首次低心情低健康提示", {0, 300}, {900, 200}, false);
    ui->首次低心情低健康提示 = warn;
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
    const std::pair<const char*, void (Ui_Manager::*)()> help[] = {
        {"属性说明", &Ui_Manager::属性说明},
        {"月支说明", &Ui_Manager::月支说明},
        {"健康说明", &Ui_Manager::健康说明},
        {"心情说明", &Ui_Manager::心情说明},
    };
    const auto at = layout::Column(4, {0, 180}, 100);
    for (size_t i = 0; i < std::size(help); ++i) Bind(MakeButton(values, help[i].first, help[i].first, at[i]), help[i].second);
    Bind(MakeButton(values, "一键入QQ群", "加入玩家群", {0, -220}, {300, 80}), &Ui_Manager::一键入QQ群);
    Bind(MakeButton(values, "CloseBtn", "关闭", {0, -310}, {240, 70}), &Ui_Manager::Btn_UserValuePanel);
    Bind(MakeButton(ctx.canvas, "Btn_UserValuePanel", "属性", {-900, 380}, {100, 80}), &Ui_Manager::Btn_UserValuePanel);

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
    Button* devToggle = MakeButton(ctx.canvas, "是否显示测试按钮", "测试", {900, 380}, {100, 80});
    Bind(devToggle, &Ui_Manager::是否显示测试按钮);
    devToggle->gameObject()->SetActive(A1_ScriptManager::Instance()->调试模式);
}

// Starting values of the store that no rule gives: tutoring prices, one of each furnishing may be
// held, the first-level bed, and no fertiliser used so far.
void SetStoreStartingValues(A2_SceneObjectManager* s) {
    s->美术课价格 = 200;
    s->考公辅导班价格 = 200;
    s->种植辅导班价格 = 200;
    s->普通空调持有上限 = s->高级空调持有上限 = s->二级床持有上限 = 1;
    s->工作室茶水桌套装持有上限 = s->工作室咖啡机持有上限 = s->工作室冰箱持有上限 = s->工作室摆件架持有上限 = 1;
    s->床级别 = 1;
    s->是否20回合从未使用肥料 = true;
}

}  // namespace

void BuildWindowObjects(SceneContext& ctx) {
    auto* store = GameObject::Create("A2_SceneObjectManager")->AddComponent<A2_SceneObjectManager>();
    SetStoreStartingValues(store);
    auto* ui = GameObject::Create("Ui_Manager")->AddComponent<Ui_Manager>();
    ui->QQ群链接 = ChatGroupLink();

    BuildValueChangeWindow(ctx, ui, store);
    BuildChoiceWindow(ctx, ui);
    BuildEventCard(ctx, ui);
    BuildSmallWindows(ctx, ui);

    if (GameObject* overlay = ctx.canvas->FindChild("NextRoundAnimation")) {
        ui->NextRoundAnimation = overlay;
        store->NextRoundAnimation = overlay;
    }
}

}  // namespace game::core
