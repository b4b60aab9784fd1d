#include "game/phone/PhoneBuilder.h"

#include "game/core/Ui_Manager.h"
#include "game/phone/IconGreenPointManager.h"
#include "game/phone/PhoneManager.h"
#include "game/phone/PhoneShopBuilder.h"
#include "game/story/DialogManager.h"
#include "game/scenes/Layout.h"

namespace game::phone {

namespace {

using engine::GameObject;
using layout::Label;
using layout::MakeButton;
using layout::Panel;

// The phone window with its home-screen dots and the memo screen. The phone is a 600x1000 panel
// right of centre; the memo list holds a title and a rule as its two fixed first children.
void BuildPhoneShell(SceneContext& ctx) {
    auto* phone = GameObject::Create("PhoneManager")->AddComponent<PhoneManager>();
    GameObject::Create("IconGreenPointManager")->AddComponent<IconGreenPointManager>();

    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* window = ui->WINDOWS_4_Phone.get();
    if (!window) {
        window = Panel(ctx.canvas, "WINDOWS_4_Phone", {500, 0}, {600, 1000}, false);
        ui->WINDOWS_4_Phone = window;
    }

    // The phone button of the main screen with its dot.
    engine::Button* btnPhone = MakeButton(ctx.canvas, "Btn_Phone", "手机", {860, -300}, {160, 160});
    btnPhone->gameObject()->AddComponent<engine::Animator>();
    phone->Btn_Phone = btnPhone->gameObject();
    phone->PhoneGreenPoint = Panel(btnPhone->gameObject(), "PhoneGreenPoint", {60, 60}, {30, 30}, false);
    btnPhone->onClick.AddPersistentListener([] { Ui_Manager::Instance()->Show_WINDOWS_4_Phone(); });

    // Memo app icon and its dot on the home screen.
    engine::Button* iconNote = MakeButton(window, "Icon_Note", "备忘录", {180, 300}, {140, 140});
    phone->Icon_Note = iconNote->gameObject();
    phone->NoteGreenPoint = Panel(iconNote->gameObject(), "NoteGreenPoint", {55, 55}, {26, 26}, false);

    GameObject* notes = Panel(window, "备忘录界面", {0, 0}, {600, 1000}, false);
    phone->备忘录界面 = notes;
    GameObject* list = GameObject::CreateUI("NotesLists", notes, {0, -40}, {560, 880});
    game::layout::StackRows(list, 6);
    Label(list, "备忘录标题", "备忘录", {0, 400}, {560, 60});
    Panel(list, "分隔线", {0, 365}, {560, 4});
    phone->NotesLists = list;
    // A memo: child 0 holds the text (first child) and the date (third child); child 1 is its dot.
    GameObject* tpl = Panel(notes, "Notes", {0, 0}, {540, 120}, false);
    tpl->AddComponent<engine::Button>();
    GameObject* content = GameObject::CreateUI("Content", tpl, {0, 0}, {520, 110});
    Label(content, "Text (Legacy)", "", {0, 15}, {500, 70});
    Panel(content, "分隔", {0, -25}, {500, 2});
    Label(content, "时间", "", {150, -40}, {200, 30});
    Panel(tpl, "NoteDot", {250, 45}, {20, 20}, false);
    phone->NotesTemplate = tpl;
    MakeButton(notes, "Btn_关闭备忘录", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        if (GameObject* screen = PhoneManager::Instance()->备忘录界面.get()) screen->SetActive(false);
    });
    iconNote->onClick.AddPersistentListener([] {
        if (GameObject* screen = PhoneManager::Instance()->备忘录界面.get()) screen->SetActive(true);
    });
}

// The news app: its icon on the home screen, the list screen and the detail page above it. The list
// holds a title and a rule as its two fixed first children; an item is a button whose children are
// the icon holder (icon image inside), the title, a rule, the date, an arrow and its own dot.
void BuildNews() {
    PhoneManager* phone = PhoneManager::Instance();
    GameObject* window = Ui_Manager::Instance()->WINDOWS_4_Phone.get();
    phone->NewsIcon_Games = "Phone/NewsIcon_Games";
    phone->NewsIcon_Design = "Phone/NewsIcon_Design";
    phone->NewsIcon_MovingBricks = "Phone/NewsIcon_MovingBricks";
    phone->NewsIcon_Weather = "Phone/NewsIcon_Weather";
    phone->NewsIcon_Notice = "Phone/NewsIcon_Notice";
    phone->NewsIcon_publicStore = "Phone/NewsIcon_publicStore";
    phone->NewsIcon_设计角 = "Phone/NewsIcon_设计角";

    engine::Button* icon = MakeButton(window, "Icon_DayNews", "新闻", {0, 300}, {140, 140});
    phone->Icon_DayNews = icon->gameObject();
    phone->DayNewsGreenPoint = Panel(icon->gameObject(), "DayNewsGreenPoint", {55, 55}, {26, 26}, false);

    GameObject* screen = Panel(window, "新闻界面", {0, 0}, {600, 1000}, false);
    phone->新闻界面 = screen;
    GameObject* listPanel = Panel(screen, "DayNewsPanel", {0, -40}, {560, 880}, false);
    phone->DayNewsPanel = listPanel;
    GameObject* list = GameObject::CreateUI("NewsLists", listPanel, {0, 0}, {560, 880});
    game::layout::StackRows(list, 6);
    Label(list, "新闻标题", "今日新闻", {0, 400}, {560, 60});
    Panel(list, "分隔线", {0, 365}, {560, 4});
    phone->NewsLists = list;

    GameObject* tpl = Panel(screen, "News", {0, 300}, {540, 100}, false);
    tpl->AddComponent<engine::Button>();
    GameObject* holder = GameObject::CreateUI("IconHolder", tpl, {-220, 0}, {80, 80});
    GameObject* image = GameObject::CreateUI("Icon", holder, {0, 0}, {70, 70});
    image->AddComponent<engine::Image>();
    Label(tpl, "Title", "", {40, 15}, {420, 60});
    Panel(tpl, "分隔", {40, -20}, {420, 2});
    Label(tpl, "Time", "", {150, -35}, {200, 30});
    Panel(tpl, "Arrow", {245, 0}, {20, 20});
    GameObject* dot = Panel(tpl, "NewsDot", {255, 40}, {20, 20});
    dot->tag = "未定义消息绿点";
    phone->NewsTemplate = tpl;

    MakeButton(screen, "Btn_关闭新闻", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        PhoneManager* p = PhoneManager::Instance();
        if (GameObject* s = p->新闻界面.get()) s->SetActive(false);
    });
    icon->onClick.AddPersistentListener([] {
        PhoneManager* p = PhoneManager::Instance();
        if (GameObject* s = p->新闻界面.get()) s->SetActive(true);
        if (GameObject* s = p->DayNewsPanel.get()) s->SetActive(true);
    });

    GameObject* details = Panel(screen, "NewsDetailsPanel", {0, 0}, {600, 1000}, false);
    phone->NewsDetailsPanel = details;
    phone->NewsDetails_Title = Label(details, "NewsDetails_Title", "", {0, 380}, {540, 100});
    phone->NewsDetails_TimeText = Label(details, "NewsDetails_TimeText", "", {150, 310}, {240, 40});
    phone->NewsDetails_Content = Label(details, "NewsDetails_Content", "", {0, 0}, {540, 560});
    engine::Button* act = MakeButton(details, "Btn_NewsDetails_Btn1", "", {0, -340}, {320, 80});
    act->gameObject()->SetActive(false);
    phone->Btn_NewsDetails_Btn1 = act;
    MakeButton(details, "Btn_关闭新闻详情", "返回列表", {-200, 460}, {160, 60})->onClick.AddPersistentListener([] {
        if (GameObject* d = PhoneManager::Instance()->NewsDetailsPanel.get()) d->SetActive(false);
    });
}

// The chat app: its icon, the friend list, the panels' parent and the four templates. A friend entry's
// children: name, favourability label, head holder (picture inside), unread dot. A chat panel holds its
// name, its back button, the scroll view "ChatMessage" (with "Content", whose first three children are
// the panel's own, and "Scrollbar Vertical"), its four buttons and hidden copies of the two bubbles.
void BuildChat() {
    PhoneManager* phone = PhoneManager::Instance();
    GameObject* window = Ui_Manager::Instance()->WINDOWS_4_Phone.get();
    phone->ChatFriendHeadImage_mother = "Phone/ChatFriendHeadImage_mother";
    phone->ChatFriendHeadImage_aHua = "Phone/ChatFriendHeadImage_aHua";
    phone->ChatFriendHeadImage_Brother = "Phone/ChatFriendHeadImage_Brother";
    phone->ChatFriendHeadImage_Aiwei = "Phone/ChatFriendHeadImage_Aiwei";
    phone->ChatFriendHeadImage_Xiaohua = "Phone/ChatFriendHeadImage_Xiaohua";
    phone->ChatFriendHeadImage_入职负责人 = "Phone/ChatFriendHeadImage_入职负责人";
    phone->ChatFriendHeadImage_Hetongxue = "Phone/ChatFriendHeadImage_Hetongxue";

    engine::Button* icon = MakeButton(window, "Icon_Chat", "微信", {-180, 300}, {140, 140});
    phone->Icon_Chat = icon->gameObject();
    phone->ChatGreenPoint = Panel(icon->gameObject(), "ChatGreenPoint", {55, 55}, {26, 26}, false);
    icon->onClick.AddPersistentListener([] {
        if (GameObject* s = PhoneManager::Instance()->ChatPanel.get()) s->SetActive(true);
    });

    GameObject* screen = Panel(window, "ChatPanel", {0, 0}, {600, 1000}, false);
    phone->ChatPanel = screen;
    Label(screen, "微信标题", "微信", {0, 460}, {300, 60});
    MakeButton(screen, "Btn_关闭微信", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        PhoneManager* p = PhoneManager::Instance();
        p->closeAllChatMessagePanel();
        if (GameObject* s = p->ChatPanel.get()) s->SetActive(false);
    });
    phone->FriendsListContent = GameObject::CreateUI("FriendsListContent", screen, {0, -40}, {560, 880});
    phone->ChatMessageList = GameObject::CreateUI("ChatMessageList", screen, {0, 0}, {600, 1000});
    // The chat reading speed, above the open chat panels.
    engine::Button* speed = MakeButton(screen, "Btn_微信读字速度", "1倍速", {220, 460}, {120, 60});
    speed->onClick.AddPersistentListener([] { DialogManager::Instance()->调节微信对话速度(); });
    DialogManager::Instance()->条件微信读字速度的按钮 = speed;
    // Over the back button of an open chat panel while a conversation must not be left.
    phone->Dialog_ChatBackBtnInteraction = Panel(screen, "Dialog_ChatBackBtnInteraction", {-200, 460}, {190, 70}, false);

    GameObject* entry = Panel(screen, "Friend", {0, 330}, {540, 100}, false);
    entry->AddComponent<engine::Button>();
    Label(entry, "Text (Legacy)", "", {-40, 20}, {360, 50});
    Label(entry, "好感度", "", {-40, -25}, {360, 40});
    GameObject* holder = GameObject::CreateUI("HeadHolder", entry, {-225, 0}, {80, 80});
    GameObject::CreateUI("Head", holder, {0, 0}, {70, 70})->AddComponent<engine::Image>();
    Panel(entry, "GreenPoint", {250, 35}, {20, 20}, false);
    phone->FriendTemplate = entry;

    auto incoming = [](GameObject* parent, const char* name) {
        GameObject* b = GameObject::CreateUI(name, parent, {-20, 0}, {520, 40});
        GameObject::CreateUI("HeadImage", b, {-235, 0}, {40, 40})->AddComponent<engine::Image>();
        Label(b, "Speaker", "对方：", {-170, 0}, {80, 40});
        Label(b, "Text (Legacy)", "", {60, 0}, {380, 40});
        b->SetActive(false);
        return b;
    };
    auto outgoing = [](GameObject* parent, const char* name) {
        GameObject* b = GameObject::CreateUI(name, parent, {20, 0}, {520, 40});
        Label(b, "Speaker", "我：", {-170, 0}, {80, 40});
        Label(b, "Text (Legacy)", "", {60, 0}, {380, 40});
        b->SetActive(false);
        return b;
    };
    phone->ChatMessageTemplate = incoming(screen, "ChatMessage_Friend");
    phone->ChatReplyTemplate = outgoing(screen, "ChatMessage_Player");

    GameObject* panel = Panel(screen, "ChatMessagePanel", {0, 0}, {600, 1000}, false);
    Label(panel, "Friends_Name", "", {0, 460}, {300, 60});
    MakeButton(panel, "Btn_返回好友列表", "返回好友列表", {-200, 460}, {180, 60})->onClick.AddPersistentListener([] {
        PhoneManager::Instance()->closeAllChatMessagePanel();
    });
    // Child 2: the reply area; its first child's first child holds a hint and the reply buttons.
    GameObject* bottom = GameObject::CreateUI("BottomArea", panel, {0, -265}, {560, 280});
    GameObject* bar = GameObject::CreateUI("InputBar", bottom, {0, 0}, {560, 280});
    GameObject* buttons = GameObject::CreateUI("ButtonBar", bar, {0, 0}, {560, 280});
    GameObject::CreateUI("Hint", buttons, {0, 0}, {1, 1});
    GameObject* replies = GameObject::CreateUI("ButtonList", buttons, {0, 0}, {560, 280});
    const auto rows = layout::Column(4, {0, 105}, 70);
    for (int i = 0; i < 4; ++i)
        MakeButton(replies, "Button" + std::to_string(i + 1), "", rows[static_cast<size_t>(i)], {540, 60})
            ->gameObject()
            ->SetActive(false);
    GameObject* view = GameObject::CreateUI("ChatMessage", panel, {0, 150}, {560, 560});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", view, {0, 0}, {560, 560});
    scroll->content = content;
    for (const char* fixed : {"顶部留白", "聊天背景", "底部留白"}) GameObject::CreateUI(fixed, content, {0, 0}, {1, 1});
    GameObject::CreateUI("Scrollbar Vertical", view, {270, 0}, {10, 560})->AddComponent<engine::Scrollbar>();
    incoming(panel, "ChatMessage_Friend");
    outgoing(panel, "ChatMessage_Player");
    phone->ChatPanelTemplate = panel;
}

// The phone's own close button, above every app screen so that it can always be reached, and the
// cover laid over it while a conversation must not be left.
void BuildCloseButton() {
    PhoneManager* phone = PhoneManager::Instance();
    GameObject* window = Ui_Manager::Instance()->WINDOWS_4_Phone.get();
    MakeButton(window, "Btn_关闭手机", "收起手机", {0, -450}, {200, 60})->onClick.AddPersistentListener([] {
        Ui_Manager::Instance()->Hide_WINDOWS_4();
    });
    phone->Dialog_PhoneBackBtnInteraction = Panel(window, "Dialog_PhoneBackBtnInteraction", {0, -450}, {210, 70}, false);
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildPhoneShell(ctx);
    BuildNews();
    BuildChat();
    BuildShopAndTakeaway();
    BuildCloseButton();
}

}  // namespace game::phone
