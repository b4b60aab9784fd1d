#include "game/story/StoryBuilder.h"

#include "engine/Audio.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/Outcome_Manager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"

namespace game::story {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Label;
using layout::MakeButton;
using layout::Panel;

// Scene values chosen here: lines type at 30 characters per second; the talk windows span the
// bottom of the screen; the typing sound is "打字".
constexpr float kTypingSpeed = 30;
constexpr Vector2 kTalkWindowPos{0, -330};
constexpr Vector2 kTalkWindowSize{1800, 380};
constexpr const char* kDialogueTable = "tables/dialogue.csv";
constexpr const char* kTypingClip = "---- Audio/打字";

engine::TypingText* TypingLabel(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    engine::Text* text = Label(parent, name, "", pos, size);
    auto* typing = text->gameObject()->AddComponent<engine::TypingText>();
    typing->charactersPerSecond = kTypingSpeed;
    return typing;
}

// WINDOWS_1: child 0 is the frame whose children are the name plate's anchor, the line, the two
// hints and (index 4) the chance-event badge; child 1 is the Next button over the whole window.
// The anchor sits at the frame's left edge, so the plate's x of 205 (others) or 1200 (the player)
// is measured from there.
void BuildTalkWindow(SceneContext& ctx, DialogManager* dm) {
    GameObject* window = Panel(ctx.canvas, "WINDOWS_1", kTalkWindowPos, kTalkWindowSize, false);
    GameObject* frame = Panel(window, "DialogFrame", {0, 0}, kTalkWindowSize);
    GameObject* anchor = GameObject::CreateUI("NamePlateAnchor", frame, {-kTalkWindowSize.x / 2, 0}, {0, 0});
    GameObject* plate = Panel(anchor, "NamePlate", {205, 230}, {320, 70});
    dm->NameText = Label(plate, "NameText", "", {0, 0}, {300, 60});
    dm->WINDOWS1_DialogText = TypingLabel(frame, "WINDOWS1_DialogText", {0, -10}, {1600, 260})->GetComponent<engine::Text>();
    dm->TipsSkipDialog = Label(frame, "TipsSkipDialog", "点击屏幕跳过", {740, -160}, {260, 40})->gameObject();
    dm->TipsDialogContinue = Label(frame, "TipsDialogContinue", "点击继续 ▼", {740, -160}, {260, 40})->gameObject();
    GameObject* badge = Panel(frame, "概率事件", {-740, 160}, {200, 60}, false);
    Label(badge, "Text", "概率事件", {0, 0}, {200, 60});

    engine::Button* next = MakeButton(window, "Btn_Next", "", {0, 0}, kTalkWindowSize);
    next->onClick.AddPersistentListener([] { DialogManager::Instance()->OnClickNext(); });
    dm->Next = next;

    Ui_Manager::Instance()->WINDOWS_1 = window;
    A2_SceneObjectManager::Instance()->WINDOWS_1 = window;
}

// The talk parts of a tree window: name plate, typing line, Next over the window, five options.
DialogueSystemManagerNew::TreeWindowParts AddTreeTalkParts(GameObject* window, Vector2 size, float lineY,
                                                           float optionsTop) {
    DialogueSystemManagerNew::TreeWindowParts parts;
    parts.window = window;
    GameObject* talk = GameObject::CreateUI("TreeTalk", window, {0, 0}, size);
    GameObject* plate = Panel(talk, "NamePlate", {-size.x / 2 + 205, lineY + 120}, {320, 70});
    parts.namePlate = plate;
    parts.nameText = Label(plate, "NameText", "", {0, 0}, {300, 60});
    parts.line = TypingLabel(talk, "DialogText", {0, lineY}, {size.x - 200, 200})->GetComponent<engine::Text>();
    engine::Button* next = MakeButton(talk, "Btn_Next", "", {0, 0}, size);
    parts.next = next;
    const auto at = layout::Column(DialogueSystemManagerNew::kMaxOptions, {0, optionsTop}, 90);
    for (int i = 0; i < DialogueSystemManagerNew::kMaxOptions; ++i) {
        engine::Button* option = MakeButton(talk, "Option" + std::to_string(i + 1), "", at[i], {800, 80});
        option->gameObject()->SetActive(false);
        parts.options.push_back(option);
    }
    return parts;
}

void BuildTreeWindows(SceneContext& ctx, DialogueSystemManagerNew* trees) {
    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* win1 = Panel(ctx.canvas, "WINDOWS_1_new", kTalkWindowPos, kTalkWindowSize, false);
    ui->WINDOWS_1_new = win1;
    trees->dialogueUGUI = win1;
    // The event card and the picture window of the trees belong to the window registry; they are
    // made here only when the core scene did not make them.
    if (!ui->WINDOWS_14_new) ui->WINDOWS_14_new = Panel(ctx.canvas, "WINDOWS_14_new", {0, 0}, {1000, 820}, false);
    if (!ui->WINDOWS_16) ui->WINDOWS_16 = Panel(ctx.canvas, "WINDOWS_16", {0, 0}, {1000, 820}, false);

    trees->win1Parts = AddTreeTalkParts(win1, kTalkWindowSize, -10, 560);
    trees->win14Parts = AddTreeTalkParts(ui->WINDOWS_14_new.get(), {1000, 820}, -280, 0);
    trees->win16Parts = AddTreeTalkParts(ui->WINDOWS_16.get(), {1000, 820}, -280, 0);
    using Parts = DialogueSystemManagerNew::TreeWindowParts;
    for (Parts DialogueSystemManagerNew::*p :
         {&DialogueSystemManagerNew::win1Parts, &DialogueSystemManagerNew::win14Parts,
          &DialogueSystemManagerNew::win16Parts})
        (trees->*p).next->onClick.AddPersistentListener([p] {
            DialogueSystemManagerNew* t = DialogueSystemManagerNew::Instance();
            t->OnTreeNext(t->*p);
        });
}


// --- Endings -----------------------------------------------------------------------------------
// The confirmation window (title, trigger, picture, read and skip) and the full-screen ending
// text: a press on it reveals the whole text, and its close hint, shown once the text may be
// closed, leads back to the menu.
void BuildEndings(SceneContext& ctx) {
    auto* om = engine::GameObject::Create("Outcome_Manager")->AddComponent<Outcome_Manager>();
    om->OutCome1Sprite = "Endings/OutCome1";
    om->OutCome2Sprite = "Endings/OutCome2";
    om->结局图片_顶级网红设计大V = "Endings/结局图片_顶级网红设计大V";
    om->结局图片_知名设计师 = "Endings/结局图片_知名设计师";
    om->结局图片_平凡设计师 = "Endings/结局图片_平凡设计师";
    om->结局图片_虚假的设计师 = "Endings/结局图片_虚假的设计师";
    om->结局图片_最可爱的人 = "Endings/结局图片_最可爱的人";
    om->结局图片_办公室顶梁柱 = "Endings/结局图片_办公室顶梁柱";
    om->结局图片_铁饭碗 = "Endings/结局图片_铁饭碗";
    om->结局图片_活着就好 = "Endings/结局图片_活着就好";
    om->结局图片_耕耘泰斗 = "Endings/结局图片_耕耘泰斗";
    om->结局图片_农业大户 = "Endings/结局图片_农业大户";
    om->结局图片_自给自足 = "Endings/结局图片_自给自足";
    om->结局图片_俺是耕田滴 = "Endings/结局图片_俺是耕田滴";

    // The confirmation covers the whole screen, so that once an ending shows no press reaches the
    // game under it; its frame in the middle holds the texts and the two buttons.
    engine::GameObject* confirm = layout::Panel(ctx.canvas, "OutComeConfirmWindwos", {0, 0},
                                                {layout::kScreenWidth, layout::kScreenHeight}, false);
    om->OutComeConfirmWindwos = confirm;
    engine::GameObject* frame = layout::Panel(confirm, "OutComeFrame", {0, 0}, {1100, 800});
    om->OutComeTitle = layout::Label(frame, "OutComeTitle", "", {0, 330}, {1000, 80});
    om->OutComeCondition = layout::Label(frame, "OutComeCondition", "", {0, 250}, {1000, 60});
    engine::GameObject* picture = engine::GameObject::CreateUI("OutComeImage", frame, {0, -10}, {800, 420});
    om->OutComeImage = picture->AddComponent<engine::Image>();
    const auto buttons = layout::Row(2, {0, -320}, 360);
    om->Btn_LookOutCome = layout::MakeButton(frame, "Btn_LookOutCome", "阅读结局", buttons[0]);
    om->Btn_SkipOutCome = layout::MakeButton(frame, "Btn_SkipOutCome", "跳过结局", buttons[1]);

    engine::GameObject* text =
        layout::Panel(ctx.canvas, "OutCome", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    om->OutCome = text;
    // A press anywhere on the text reveals it all; the way back to the menu is a sibling drawn
    // above that area, never a button inside another button.
    engine::Button* reveal = layout::MakeButton(text, "结局文本区域", "", {0, 0},
                                                {layout::kScreenWidth, layout::kScreenHeight});
    reveal->onClick.AddPersistentListener([om = engine::Ref<Outcome_Manager>(om)] {
        if (om) om->结局文本窗口直接显示全文本();
    });
    engine::Text* content = layout::Label(reveal->gameObject(), "OutComeContent", "", {0, 40}, {1600, 900});
    content->gameObject()->AddComponent<engine::TypingText>();
    om->OutComeContent = content;
    engine::Button* close =
        layout::MakeButton(text, "CloseTipsText", "点击此处返回主菜单", {0, -480}, {600, 70});
    close->onClick.AddPersistentListener([] { engine::Runtime::Get().LoadScene("Menu"); });
    close->gameObject()->SetActive(false);
    om->CloseTipsText = close->gameObject();

    Ui_Manager* ui = Ui_Manager::Instance();
    ui->OutComeConfirmWindwos = confirm;
    ui->OutCome = text;
}

// The story director and the intro of a new game: a full-screen page under the talk window, shown
// until the new-game snapshot is written.
// Scene value chosen here: the mother's first money gift (story event 6, before any random gift)
// is 500, the middle of what her random gifts give (300 to 700), so it reads and pays like them.
void BuildStoryDirector(SceneContext& ctx) {
    auto* story = GameObject::Create("EventAndStoryManager")->AddComponent<EventAndStoryManager>();
    story->motherRandomMoney = 500;
    GameObject* plot = Panel(ctx.canvas, "PlotStart", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    Label(plot, "PlotStartTitle", "回到县城", {0, 300}, {1200, 100});
    Label(plot, "PlotStartText",
          "在大城市打拼了几年，工资不见涨，房租年年涨。\n"
          "某天加完班走出写字楼，看着满街的霓虹，忽然很想家。\n"
          "于是辞了职，收拾好行李，坐上了回县城的大巴。\n"
          "县城不大，街坊邻居都认识，老妈的电话一天三个。\n"
          "日子要怎么过，这一回，得自己拿主意了。",
          {0, -20}, {1500, 500});
    story->PlotStart = plot;
}

// The relation panel: a blank backdrop that closes it, the character's head, name, stage and
// favourability, and five buttons (child 0 caption, child 1 count); then the promotion window.
// Scene values chosen here: the head sprites' names.
void BuildRelations(SceneContext& ctx) {
    auto* rel = GameObject::Create("WIN6_And_Relation_Manager")->AddComponent<WIN6_And_Relation_Manager>();
    rel->XiaohuaHeadSprite = "Heads/小花";
    rel->AiweiHeadSprite = "Heads/艾薇";
    rel->HetongxueHeadSprite = "Heads/何同学";
    rel->LinwanjingHeadSprite = "Heads/林婉静";
    Ui_Manager* ui = Ui_Manager::Instance();

    GameObject* panel = Panel(ctx.canvas, "WINDOWS_6_NPC", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    // The blank below the card closes the panel.
    engine::Button* blank = MakeButton(panel, "BlankClick", "点击空白处返回", {0, -460}, {layout::kScreenWidth, 160});
    blank->onClick.AddPersistentListener([] { Ui_Manager::Instance()->Hide_WINDOWS_6(); });
    GameObject* card = Panel(panel, "关系面板", {0, 0}, {900, 760});
    GameObject* head = GameObject::CreateUI("NpcHeadImage", card, {-300, 240}, {200, 200});
    rel->NpcHeadImage = head->AddComponent<engine::Image>();
    rel->NpcNameText = Label(card, "NpcNameText", "", {0, 300}, {400, 70});
    rel->FavorabilityLevelText = Label(card, "FavorabilityLevelText", "", {0, 220}, {400, 60});
    rel->FavorabilityNum = Label(card, "FavorabilityNum", "", {250, 220}, {200, 60});
    struct PanelButton {
        engine::Ref<engine::Button> WIN6_And_Relation_Manager::*field;
        const char* name;
        const char* caption;
    };
    const PanelButton buttons[] = {{&WIN6_And_Relation_Manager::WIN6_Btn_Chat, "WIN6_Btn_Chat", "闲 聊"},
                          {&WIN6_And_Relation_Manager::WIN6_Btn_Gift, "WIN6_Btn_Gift", "送 礼"},
                          {&WIN6_And_Relation_Manager::WIN6_Btn_Discuss, "WIN6_Btn_Discuss", "兴趣探讨"},
                          {&WIN6_And_Relation_Manager::WIN6_Btn_Dating, "WIN6_Btn_Dating", "约 会"},
                          {&WIN6_And_Relation_Manager::WIN6_Btn_Marry, "WIN6_Btn_Marry", "结 婚"}};
    const auto at = layout::Column(5, {0, 100}, 110);
    for (size_t i = 0; i < std::size(buttons); ++i) {
        engine::Button* b = MakeButton(card, buttons[i].name, buttons[i].caption, at[i], {600, 90});
        Label(b->gameObject(), "Count", "", {240, 0}, {120, 60});
        b->gameObject()->SetActive(false);
        rel->*buttons[i].field = b;
    }
    Panel(panel, "防误触层", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    rel->WINDOWS_6 = panel;
    rel->BlankClick = blank->gameObject();
    ui->WINDOWS_6_NPC = panel;

    GameObject* promo = Panel(ctx.canvas, "WINDOWS_17", {0, 0}, {900, 700}, false);
    rel->晋升角色头像 = GameObject::CreateUI("晋升角色头像", promo, {0, 200}, {180, 180})->AddComponent<engine::Image>();
    rel->晋升角色名字 = Label(promo, "晋升角色名字", "", {0, 80}, {400, 60});
    rel->原关系文本 = Label(promo, "原关系文本", "", {-200, 10}, {300, 60});
    Label(promo, "箭头", "→", {0, 10}, {80, 60});
    rel->新关系文本 = Label(promo, "新关系文本", "", {200, 10}, {300, 60});
    rel->关系效果文本 = Label(promo, "关系效果文本", "", {0, -130}, {800, 200});
    MakeButton(promo, "Btn_CloseWINDOWS_17", "好的", {0, -290}, {240, 80})->onClick.AddPersistentListener([] {
        Ui_Manager::Instance()->Hide_WINDOWS_17();
    });
    ui->WINDOWS_17 = promo;
}

// A picture that never takes a press: the storm covers the screen but the town stays playable.
GameObject* Overlay(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, const std::string& caption) {
    GameObject* o = GameObject::CreateUI(name, parent, pos, size);
    o->AddComponent<engine::Image>()->raycastTarget = false;
    Label(o, "Text", caption, {0, size.y / 2 - 60}, {size.x, 60})->raycastTarget = false;
    o->SetActive(false);
    return o;
}

GameObject* WorldPicture(const std::string& name, GameObject* place, engine::Vector3 pos, bool shown) {
    GameObject* o = GameObject::Create(name, place);
    o->transform().localPosition = pos;
    o->AddComponent<engine::SpriteRenderer>();
    o->SetActive(shown);
    return o;
}

}  // namespace

// Scene values chosen here: the rain covers the whole screen under every window and the town
// map's button area; the home window hangs left of the bed, the studio's sky and wall behind
// its desks.
void BuildWeatherViews(SceneContext& ctx) {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    GameObject* rain = Overlay(ctx.canvas, "雨天滤镜", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight},
                               "外面下着大暴雨……");
    rain->transform().SetAsFirstSibling();
    story->雨天滤镜 = rain;
    if (GameObject* map = MapsSwitchManager::Instance()->Maps.get())
        story->雨天滤镜_地图UI面板 = Overlay(map, "雨天滤镜_地图UI面板", {0, 0}, map->transform().sizeDelta,
                                             "暴雨天气，露天的地方去不了");
    else
        engine::Log::Warning("天气: 没有地图窗口 Maps");

    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    if (GameObject* home = maps->Home.get()) {
        story->家_窗户_正常 = WorldPicture("家_窗户_正常", home, {-5.5f, 1.2f, 0.6f}, true);
        story->家_窗户_大暴雨天气 = WorldPicture("家_窗户_大暴雨天气", home, {-5.5f, 1.2f, 0.6f}, false);
    }
    if (GameObject* studio = maps->UiWorkingRoom.get()) {
        story->工作室_天空 = WorldPicture("工作室_天空", studio, {0, 2.5f, 0.9f}, true)->GetComponent<engine::SpriteRenderer>();
        story->工作室_背景 = WorldPicture("工作室_背景", studio, {0, 0, 0.8f}, true)->GetComponent<engine::SpriteRenderer>();
        story->工作室_大暴雨天气 = WorldPicture("工作室_大暴雨天气", studio, {0, 2.5f, 0.7f}, false);
    }
}

void BuildMainScene(SceneContext& ctx) {
    BuildStoryDirector(ctx);
    BuildRelations(ctx);
    BuildEndings(ctx);
    GameObject* dmObject = GameObject::Create("DialogManager");
    auto* dm = dmObject->AddComponent<DialogManager>();
    if (auto text = engine::Assets::LoadText(kDialogueTable)) dm->dialogDataFile = *text;
    auto* typingSound = dmObject->AddComponent<engine::AudioSource>();
    typingSound->clip = engine::Resources::LoadClip(kTypingClip);
    typingSound->loop = true;
    BuildTalkWindow(ctx, dm);

    GameObject* treesObject = GameObject::Create("DialogueSystemManagerNew");
    auto* trees = treesObject->AddComponent<DialogueSystemManagerNew>();
    for (const auto& f : DialogueSystemManagerNew::TreeFiles())
        trees->*f.controller = GameObject::Create(f.name, treesObject)->AddComponent<engine::DialogueTreeController>();
    BuildTreeWindows(ctx, trees);
}

}  // namespace game::story
