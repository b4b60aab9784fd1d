// The chat app of the phone: friends, panels, bubbles, saved lines and the friends' action buttons.
#include <array>

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/IconGreenPointManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogRow.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

using engine::GameObject;
using Panel = engine::Ref<GameObject> PhoneManager::*;

constexpr int kFirstBubble = 3;    // the first three children of "Content" are the panel's own
constexpr int kContentLimit = 15;  // children of "Content" kept after a bubble is placed
// The first bubble (child 3) sits at y = -280, the next at -210, and the twelfth (child 14), the
// last one kept, at -280 + 11 * 70 = 490.
constexpr float kBubbleBottom = -280, kBubbleStep = 70;
constexpr float kFriendTop = 330, kFriendStep = 120;
// Passed as the tag to CreateChatMessage to send a line quietly: the bubble is placed and saved,
// but no dot is raised and no sound is played.
constexpr const char* kNoDotTag = "无通知绿点";
constexpr DialogRow kAfterRefusalRow = 2023001_row;  // set after a refusal, not played
constexpr const char* kLeaderTag = "入职负责人好友列表消息绿点";

// The seven friends. Order here is the order entries and panels are matched in when a line is saved.
struct Friend {
    // The key everywhere: saved chat lines carry it, FriendNamed compares it exactly, and the
    // entry's label shows it. Changing it would orphan the lines in existing saves.
    const char* name;
    const char* tag;
    std::string PhoneManager::*head;
    // Pointers to PhoneManager members rather than objects, because the table is constant while
    // entry and panel are filled at run time and stay null until the friend is added.
    Panel entry;
    Panel panel;
    bool favourability;  // the entry shows a favourability label
};
// A friend missing from this table still gets bubbles, but the sender finds no match for the entry
// or panel and so saves nothing.
const std::array<Friend, 7> kFriends = {{
    {"小花", "小花好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Xiaohua, &PhoneManager::ChatFriend_Xiaohua,
     &PhoneManager::ChatMessagePanel_Xiaohua, true},
    {"艾薇", "艾薇好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Aiwei, &PhoneManager::ChatFriend_AiWei,
     &PhoneManager::ChatMessagePanel_AiWei, true},
    {"何同学", "何同学好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Hetongxue,
     &PhoneManager::ChatFriend_Hetongxue, &PhoneManager::ChatMessagePanel_Hetongxue, true},
    {"老妈", "老妈好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_mother, &PhoneManager::ChatFriend_mother,
     &PhoneManager::ChatMessagePanel_Mother, false},
    {"老哥", "老哥好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Brother, &PhoneManager::ChatFriend_Brother,
     &PhoneManager::ChatMessagePanel_Brother, false},
    {"单位领导", kLeaderTag, &PhoneManager::ChatFriendHeadImage_入职负责人, &PhoneManager::ChatFriend_入职负责人,
     &PhoneManager::ChatMessagePanel_入职负责人, false},
    {"前同事阿华", "前同事阿华好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_aHua,
     &PhoneManager::ChatFriend_aHua, &PhoneManager::ChatMessagePanel_aHua, false},
}};

// Exact match over the table. The result points into static storage, so it stays valid; an unknown
// name gives null, which callers must test.
const Friend* FriendNamed(const std::string& name) {
    for (const Friend& f : kFriends)
        if (name == f.name) return &f;
    return nullptr;
}

// The three friends with daily chats; 艾薇 and 小花 can also be confessed to.
using Counter = int WIN6_And_Relation_Manager::*;
// Member pointers let one set of functions serve all three pals. A null favourability marks a pal
// without confession: ShowPalButtons returns on it before offering Confess, so the other null
// confession fields are never followed.
struct Pal {
    const char* name;
    Panel panel;
    bool PhoneManager::*showFlag;
    // talk and discuss are 0 while the chat is still available and 1 once it is used. busy counts
    // only when it is exactly 1.
    Counter talk, discuss, busy;
    const char* busyMessage;
    const char* busyToast;
    int ValueManager::*interestValue;
    int interestMinimum;
    const char* interestToast;
    const char* discussTooOften;
    // Confession (null fields for 何同学).
    int ValueManager::*favourability;
    Counter rate, cooldown, relation;
    DialogRow successChain, failureChain;
    const char* confessTitle;
    const char* eventsToast;
    const char* cooldownToast;
};
// These values index kPals directly, so both orders must stay the same: kXiaohua is 1 and kPals[1]
// is 小花.
enum { kAiwei, kXiaohua, kHetongxue };
const std::array<Pal, 3> kPals = {{
    {"艾薇", &PhoneManager::ChatMessagePanel_AiWei, &PhoneManager::BoolChatAiweiDailyBtnShow,
     &WIN6_And_Relation_Manager::AiweiDailyTalkTimes, &WIN6_And_Relation_Manager::AiweiDailyDiscussTimes,
     &WIN6_And_Relation_Manager::AiweiRandomBoolBusy, "艾薇,在不?", "艾薇没有回你消息,也许在忙",
     &ValueManager::currentB1Value, 100, "你对她的兴趣不太了解（需美术大于100）", "闲聊太频繁了也不好",
     &ValueManager::AiweiFavorability, &WIN6_And_Relation_Manager::艾薇表白成功率,
     &WIN6_And_Relation_Manager::艾薇表白失败后冷却, &WIN6_And_Relation_Manager::AiweiRelation, 2015001_row, 2022001_row,
     "确定跟艾薇表白吗\n（只能跟一人表白，不可分手）", "关键事件未触发,多在不同地图跟艾薇交流吧",
     "不久前才被艾薇拒绝了,还是过些日子再尝试吧"},
    {"小花", &PhoneManager::ChatMessagePanel_Xiaohua, &PhoneManager::BoolChatXiaohuaDailyBtnShow,
     &WIN6_And_Relation_Manager::XiaohuaDailyTalkTimes, &WIN6_And_Relation_Manager::XiaohuaDailyDiscussTimes,
     &WIN6_And_Relation_Manager::XiaohuaRandomBoolBusy, "小花,在干嘛?", "小花没有回你消息,也许在忙",
     &ValueManager::currentB5Value, 100, "你对她的兴趣不太了解（需农才大于100）", "探讨太频繁了也不好",
     &ValueManager::XiaohuaFavorability, &WIN6_And_Relation_Manager::小花表白成功率,
     &WIN6_And_Relation_Manager::小花表白失败后冷却, &WIN6_And_Relation_Manager::XiaohuaRelation, 4010001_row, 4020001_row,
     "确定跟小花表白吗\n（只能跟一人表白，不可分手）", "关键事件未触发,多在不同地图跟小花交流吧",
     "不久前才被小花拒绝了,还是过些日子再尝试吧"},
    {"何同学", &PhoneManager::ChatMessagePanel_Hetongxue, &PhoneManager::BoolChatHetongxueDailyBtnShow,
     &WIN6_And_Relation_Manager::HetongxueDailyTalkTimes, &WIN6_And_Relation_Manager::HetongxueDailyDiscussTimes,
     &WIN6_And_Relation_Manager::HetongxueRandomBoolBusy, "何子,在搞点啥?", "他没有回你消息,也许在忙",
     &ValueManager::HetongxueFavorability, 5, "他好像不想和你说这些 (需好感度>5)", "探讨太频繁了也不好", nullptr,
     nullptr, nullptr, nullptr, DialogRow::FromData(0), DialogRow::FromData(0), nullptr, nullptr, nullptr},
}};

// Gives null for friends such as 老哥 or 单位领导, who are in kFriends but have no daily chats.
const Pal* PalNamed(const std::string& name) {
    for (const Pal& p : kPals)
        if (name == p.name) return &p;
    return nullptr;
}

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }


// Accepts null so that lookups that may fail, such as FindDeepChild or ChildAt, can be passed
// straight in.
void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Null or an index out of range gives null, so calls can be nested: ChildAt(ChildAt(entry, 2), 0)
// is simply null when the entry has fewer than three children.
GameObject* ChildAt(GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
    return o->transform().GetChild(index)->gameObject();
}

// Looks for the text on the object itself, then on its first child only. A label placed deeper or
// on a later child is not found.
engine::Text* LabelOf(GameObject* o) {
    if (!o) return nullptr;
    if (auto* t = o->GetComponent<engine::Text>()) return t;
    GameObject* first = ChildAt(o, 0);
    return first ? first->GetComponent<engine::Text>() : nullptr;
}

engine::Button* PanelButton(GameObject* panel, const std::string& name) {
    GameObject* o = PhoneManager::FindDeepChild(panel, name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// Shows a panel button with a label and one press action in place of its run-time ones.
void SetPanelButton(GameObject* panel, const std::string& name, const std::string& label,
                    std::function<void()> action) {
    engine::Button* b = PanelButton(panel, name);
    if (!b) {
        engine::Log::Warning("PhoneManager: 聊天面板缺少按钮 " + name);
        return;
    }
    b->gameObject()->SetActive(true);
    if (engine::Text* t = LabelOf(ChildAt(b->gameObject(), 0))) t->text = label;
    // The same buttons serve different actions in turn. Button1 may be given the daily chat and
    // then the confession within one ShowPalButtons call; without this clearing, one press would
    // run both.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}

// A reply offered by a chat row: the button of the friend's panel plays on from the reply's row.
void SetReplyButton(PhoneManager* phone, const char* op, const std::string& npc, const std::string& reply, const std::string& button,
                    std::function<void()> playOn) {
    // Reply buttons exist only for the three pals. For another name the error is logged and no
    // button is set, so that chat cannot be played on from here.
    const Pal* pal = PalNamed(npc);
    if (!pal) {
        engine::Log::Error(std::string("PhoneManager.") + op + ": 没有这个聊天对象: " + npc);
        return;
    }
    SetPanelButton((phone->*pal->panel).get(), button, "点击回复:  " + reply, std::move(playOn));
}

// A friend who is busy answers no chat: the player's line stays unanswered.
bool AnsweredBusy(PhoneManager* phone, const Pal& pal) {
    // Both callers ask this before they touch the talk or discuss counter, so a busy friend does
    // not cost the player the chat.
    if (WIN6_And_Relation_Manager::Instance()->*pal.busy != 1) return false;
    // Goes through the live sender, so the unanswered line is saved and comes back when the game
    // is loaded.
    phone->CreateChatMessage_Reply((phone->*pal.panel).get(), pal.busyMessage);
    Toast(pal.busyToast);
    return true;
}

// Bubbles stack upwards from the foot of the list, the newest (child 3) lowest.
void StackBubbles(GameObject* content) {
    // Only y is set; x stays as the template has it, which lets the friend's and the player's
    // bubbles keep different sides. The three fixed children are skipped.
    const auto& kids = content->children();
    for (int i = kFirstBubble; i < static_cast<int>(kids.size()); ++i) {
        auto& t = kids[static_cast<size_t>(i)]->transform();
        t.setAnchoredPosition({t.anchoredPosition().x, kBubbleBottom + static_cast<float>(i - kFirstBubble) * kBubbleStep});
    }
}

// Lays out all children of the list from the top down, with x forced to 0: entry 0 at y = 330,
// entry 1 at 210, entry 2 at 90.
void StackFriends(GameObject* list) {
    if (!list) return;
    const auto& kids = list->children();
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->transform().setAnchoredPosition({0, kFriendTop - static_cast<float>(i) * kFriendStep});
}

// Raised and lowered as a pair. RequestLeave raises them before the leader answers, so each of its
// paths has to end with Covers(false) or they stay up.
void Covers(bool shown) {
    PhoneManager* phone = PhoneManager::Instance();
    SetShown(phone->Dialog_PhoneBackBtnInteraction.get(), shown);
    SetShown(phone->Dialog_ChatBackBtnInteraction.get(), shown);
}

}  // namespace

// ---- Friends ----

void PhoneManager::Add好友名称Data(const std::string& _好友名称) { 好友名称DataListT.emplace_back(_好友名称); }

// Called by the live senders only. The _初始化 variants leave it out, otherwise each load would
// append every restored line to the save again.
void PhoneManager::Add微信对话Data(const std::string& _聊天对象, const std::string& _说话人,
                                   const std::string& _说话内容) {
    微信对话DataListT.emplace_back(_聊天对象, _说话人, _说话内容);
}

// Returns null when the template or the list is not set. AddNewFriend passes that null on to the
// friend's panel field, and the senders then refuse to send.
GameObject* PhoneManager::CreateChatMessagePanel(const std::string& Friends_Name) {
    if (!ChatPanelTemplate || !ChatMessageList) {
        engine::Log::Warning("PhoneManager.CreateChatMessagePanel: 聊天面板模板或列表未设置");
        return nullptr;
    }
    GameObject* panel = engine::Instantiate(ChatPanelTemplate.get(), ChatMessageList.get());
    if (engine::Text* name = LabelOf(panel->FindChild("Friends_Name"))) name->text = Friends_Name;
    return panel;
}

// Builds the panel first, since the entry's press handler needs it, and hands it back through
// ChatMessagePanel. The entry is the return value and the caller must store it in the friend's
// entry field: CreateChatMessage recognises the friend by that field. The friend is not added to
// 好友名称DataListT here.
GameObject* PhoneManager::AddNewFriend(const std::string& Friends_Name, const std::string& FriendsGreenPointTag,
                                       const std::string& HeadImage, engine::Ref<GameObject>& ChatMessagePanel) {
    GameObject* panel = CreateChatMessagePanel(Friends_Name);
    ChatMessagePanel = panel;
    if (panel) {
        // A new panel starts closed. This also matters for the dots, because CreateChatMessage
        // raises one only while the panel is inactive.
        panel->SetActive(false);
        for (const char* b : {"Button1", "Button2", "Button3", "Button4"}) SetShown(FindDeepChild(panel, b), false);
        for (const char* t : {"ChatMessage_Friend", "ChatMessage_Player"}) SetShown(FindDeepChild(panel, t), false);
    }
    if (!FriendTemplate) {
        engine::Log::Warning("PhoneManager.AddNewFriend: 好友条目模板未设置");
        return nullptr;
    }
    GameObject* entry = engine::Instantiate(FriendTemplate.get(), FriendsListContent.get());
    if (FriendsListContent) {
        entry->SetActive(true);
        if (engine::Text* name = LabelOf(entry->FindChild("Text (Legacy)"))) name->text = Friends_Name;
        // The entry's parts are found by position: child 1 is the favourability label, the first
        // child of child 2 the head picture, child 3 the unread dot. Reordering the template's
        // children breaks this and the dot lookup in CreateChatMessage.
        if (GameObject* head = ChildAt(ChildAt(entry, 2), 0))
            if (auto* image = head->GetComponent<engine::Image>()) image->sprite = HeadImage;
        const Friend* f = FriendNamed(Friends_Name);
        // Only a friend known to have no favourability loses the label; for a name outside
        // kFriends it stays as in the template.
        if (f && !f->favourability) SetShown(ChildAt(entry, 1), false);
        // The same tag goes to the press handler below, which uses it to clear the dot, so the two
        // must not differ.
        if (GameObject* dot = ChildAt(entry, 3)) dot->tag = FriendsGreenPointTag;
        StackFriends(FriendsListContent.get());
    }
    auto* button = entry->GetComponent<engine::Button>();
    // Pressing the leader's entry also advances task 38. This listener is added beside the
    // ordinary press handler, not in place of it.
    if (button && Friends_Name == "单位领导")
        button->onClick.AddListener([] { TaskManager::Instance()->修改任务数据并检测是否完成任务("38", 1); });
    // The handler keeps the panel made by this call. Assigning another panel to the friend's field
    // later does not change what this entry opens.
    engine::Ref<GameObject> self = entry, panelRef = panel;
    if (button)
        button->onClick.AddListener(this, [this, self, FriendsGreenPointTag, panelRef] {
            PressFriendEntry(self.get(), FriendsGreenPointTag, panelRef.get());
        });
    return entry;
}

// Opening a chat clears its unread state first, then shows the panel, and only then asks for the
// action buttons to be shown.
void PhoneManager::PressFriendEntry(GameObject* entry, const std::string& tag, GameObject* panel) {
    IconGreenPointManager::Instance()->DestroyGreenPoint(tag);
    判断是否隐藏手机和图标绿点的封装函数("微信", tag, ChatGreenPoint.get());
    SetShown(panel, true);
    // Set before the next call, so that 按下的好友名称() already answers with this friend while the
    // buttons are being chosen.
    按下的好友条目 = entry;
    WIN6_And_Relation_Manager::Instance()->ChatShowNpcBtnVoid();
    engine::Ref<GameObject> ref = panel;
    // The scroll waits 0.3 seconds after the panel is shown. The panel is tested again then, as it
    // may no longer exist when the delay ends.
    game::Later(this, 0.3f, [this, ref] {
        if (ref) ScrollToEnd(ref.get());
    });
}

std::string PhoneManager::按下的好友名称() const {
    // The name is read back from the label that AddNewFriend filled, not from a separate field, so
    // changing the text on the entry changes the result.
    engine::Text* t = 按下的好友条目 ? LabelOf(按下的好友条目->FindChild("Text (Legacy)")) : nullptr;
    return t ? t->text : std::string();
}

// ---- Bubbles ----

void PhoneManager::ScrollToEnd(GameObject* panel) {
    // The scrollbar and the scroll view are both set to 0, the foot of the list, where
    // StackBubbles puts the newest bubble. Either one may be absent and is then skipped.
    if (GameObject* bar = FindDeepChild(panel, "Scrollbar Vertical"))
        if (auto* s = bar->GetComponent<engine::Scrollbar>()) s->value = 0;
    if (GameObject* view = FindDeepChild(panel, "ChatMessage"))
        if (auto* s = view->GetComponent<engine::ScrollRect>()) s->verticalNormalizedPosition = 0;
}

// The shared last step of the live senders and the restoring ones. It only builds what is seen;
// saving the line and raising dots are left to the callers.
void PhoneManager::PlaceBubble(GameObject* templ, GameObject* panel, const std::string& head, const std::string& text) {
    GameObject* content = FindDeepChild(panel, "Content");
    if (!templ || !content) {
        engine::Log::Warning("PhoneManager: 聊天气泡模板或聊天面板的Content缺失");
        return;
    }
    GameObject* bubble = engine::Instantiate(templ, content);
    bubble->SetActive(true);
    // Being child 3 is what makes a bubble the newest: the older ones move up one index and the
    // three fixed children keep 0 to 2.
    bubble->transform().SetSiblingIndex(kFirstBubble);
    // With 12 bubbles present a new one makes 16 children, and index 15 is then the oldest.
    // Removing one is enough because each call adds one. The saved line is not removed with it.
    if (content->transform().childCount() > kContentLimit) engine::Destroy(ChildAt(content, kContentLimit));
    if (GameObject* h = FindDeepChild(bubble, "HeadImage"))
        if (auto* image = h->GetComponent<engine::Image>()) image->sprite = head;
    if (engine::Text* t = LabelOf(FindDeepChild(bubble, "Text (Legacy)"))) t->text = text;
    // Must follow the insertion, which has shifted the index, and with it the height, of every
    // older bubble.
    StackBubbles(content);
}

void PhoneManager::CreateChatMessage(GameObject* Parent_GreenPoint, const std::string& FriendsGreenPointTag,
                                     const std::string& HeadImage, GameObject* ChatMessagePanel,
                                     const std::string& MessageContentText) {
    // A friend not added yet has no entry or panel: the line would land under another friend.
    if (!Parent_GreenPoint || !ChatMessagePanel) {
        engine::Log::Error("PhoneManager.CreateChatMessage: 好友还没加上(缺少好友条目或聊天面板), 消息未发送: " +
                           MessageContentText);
        return;
    }
    // A line that arrives while its panel is open is already being read, so it gets no dot and no
    // sound.
    if (!ChatMessagePanel->activeSelf() && FriendsGreenPointTag != kNoDotTag) {
        SetShown(ChildAt(Parent_GreenPoint, 3), true);
        // Recorded before the check on the next line, so that the check already finds this dot in
        // the list.
        Add是否存在消息绿点Data("微信", FriendsGreenPointTag);
        判断是否显示手机和图标消息绿点的封装函数("微信", ChatGreenPoint.get());
        AudioManager::Instance()->播放按钮音效("通知消息");
    }
    PlaceBubble(ChatMessageTemplate.get(), ChatMessagePanel, HeadImage, MessageContentText);
    ScrollToEnd(ChatMessagePanel);
    // Parent_GreenPoint is known to be non-null here, so the empty entry fields of friends not
    // added yet cannot match by accident.
    for (const Friend& f : kFriends)
        if ((this->*f.entry).get() == Parent_GreenPoint) {
            Add微信对话Data(f.name, "对方", MessageContentText);
            return;
        }
}

void PhoneManager::CreateChatMessage_初始化(GameObject* Parent_GreenPoint, const std::string& HeadImage,
                                           GameObject* ChatMessagePanel, const std::string& MessageContentText) {
    // Reached when a saved line names a friend whose panel was not created; that line is skipped
    // and the replay goes on.
    if (!ChatMessagePanel) {
        engine::Log::Error("PhoneManager.CreateChatMessage_初始化: 缺少聊天面板");
        return;
    }
    (void)Parent_GreenPoint;
    PlaceBubble(ChatMessageTemplate.get(), ChatMessagePanel, HeadImage, MessageContentText);
}

// The player's side of a chat. It takes only the panel, so the friend to save the line under is
// found by comparing panels, where CreateChatMessage compares entries.
void PhoneManager::CreateChatMessage_Reply(GameObject* ChatMessagePanel, const std::string& MessageContentText) {
    if (!ChatMessagePanel) {
        engine::Log::Error("PhoneManager.CreateChatMessage_Reply: 缺少聊天面板, 消息未发送: " + MessageContentText);
        return;
    }
    PlaceBubble(ChatReplyTemplate.get(), ChatMessagePanel, "", MessageContentText);
    ScrollToEnd(ChatMessagePanel);
    for (const Friend& f : kFriends)
        if ((this->*f.panel).get() == ChatMessagePanel) {
            Add微信对话Data(f.name, "你", MessageContentText);
            return;
        }
}

void PhoneManager::CreateChatMessage_Reply_初始化(GameObject* ChatMessagePanel, const std::string& MessageContentText) {
    if (!ChatMessagePanel) {
        engine::Log::Error("PhoneManager.CreateChatMessage_Reply_初始化: 缺少聊天面板");
        return;
    }
    PlaceBubble(ChatReplyTemplate.get(), ChatMessagePanel, "", MessageContentText);
}

// Turns one saved line back into a bubble. An unknown friend or speaker is passed over silently.
void PhoneManager::微信消息存档初始化整合函数(const std::string& 聊天对象, const std::string& 说话人,
                                              const std::string& 对话内容) {
    const Friend* f = FriendNamed(聊天对象);
    if (!f) return;
    // The two speaker words must equal those written by CreateChatMessage and
    // CreateChatMessage_Reply, or saved lines would stop being restored.
    if (说话人 == "对方")
        CreateChatMessage_初始化((this->*f->entry).get(), this->*f->head, (this->*f->panel).get(), 对话内容);
    else if (说话人 == "你")
        CreateChatMessage_Reply_初始化((this->*f->panel).get(), 对话内容);
}

// Restores the friends and replays the saved lines: bubbles only, no dots, sounds or new lines.
void PhoneManager::RestoreChats() {
    // Walks a copy, so a call inside the loop that changes the member list cannot invalidate the
    // iteration.
    for (const auto& r : std::vector<好友列表Data>(好友名称DataListT)) {
        // Only these names are accepted from a save. 老妈 is in kFriends but not here, so a record
        // with that name creates nothing in this loop.
        static const char* const restorable[] = {"何同学", "小花", "艾薇", "老哥", "前同事阿华", "单位领导"};
        bool accepted = false;
        for (const char* n : restorable) accepted = accepted || r.好友名称 == n;
        const Friend* f = accepted ? FriendNamed(r.好友名称) : nullptr;
        if (!f) continue;
        this->*f->entry = AddNewFriend(f->name, f->tag, this->*f->head, this->*f->panel);
    }
    // Runs after the friends are added, because the bubbles need their panels. Lines go in saved
    // order, each pushed in as the newest, so the last one ends lowest. Of 20 lines for one
    // friend, the last 12 remain visible.
    for (const auto& r : std::vector<微信对话Data>(微信对话DataListT))
        微信消息存档初始化整合函数(r.聊天对象, r.说话人, r.说话内容);
}

// ---- Reply buttons for the dialogue runner ----

void PhoneManager::ChatDialogReply(const std::string& NpcName, const std::string& DialogContent, int btnDialog,
                                   const std::string& Btn) {
    const Pal* pal = PalNamed(NpcName);
    // An unknown name leaves this null; SetReplyButton then reports the error and the action is
    // never attached.
    engine::Ref<GameObject> panel = pal ? (this->*pal->panel).get() : nullptr;
    // The choice is made once it is pressed: its buttons go, so none stays up with an answered
    // label to be pressed again.
    SetReplyButton(this, "ChatDialogReply", NpcName, DialogContent, Btn, [this, panel, NpcName, btnDialog] {
        // Done before the chat plays on, so that reply buttons offered by the next rows are not
        // hidden again by this call.
        if (panel) HideChatPanelBtn(panel.get());
        DialogManager::Instance()->PlayChat(NpcName, DialogRow::FromData(btnDialog));
    });
}

// The variant that plays on through ContinueParallelChat. Its press leaves the panel's buttons as
// they are, where ChatDialogReply hides all four first.
void PhoneManager::ChatDialogReply_读类(const std::string& NpcName, const std::string& DialogContent, int btnDialog,
                                        const std::string& Btn) {
    SetReplyButton(this, "ChatDialogReply_读类", NpcName, DialogContent, Btn, [NpcName, btnDialog] {
        DialogManager::Instance()->ContinueParallelChat(NpcName, DialogRow::FromData(btnDialog));
    });
}

// Hides the buttons but keeps their listeners; SetPanelButton replaces those when it shows a
// button again.
void PhoneManager::HideChatPanelBtn(GameObject* ChatMessagePanel) {
    for (const char* b : {"Button1", "Button2", "Button3", "Button4"}) SetShown(FindDeepChild(ChatMessagePanel, b), false);
}

// Once closed, the panels count as unread targets again: the next line from a friend raises a dot
// and plays the sound.
void PhoneManager::closeAllChatMessagePanel() {
    if (!ChatMessageList) return;
    for (const auto& child : ChatMessageList->children()) child->SetActive(false);
}

// ---- The friends' action buttons ----

void PhoneManager::ShowChatBtn_Aiwei() { ShowPalButtons(kAiwei); }
void PhoneManager::ShowChatBtn_Xiaohua() { ShowPalButtons(kXiaohua); }
void PhoneManager::ShowChatBtn_Hetongxue() { ShowPalButtons(kHetongxue); }

// Sets up the two daily buttons, then turns them into the confession offer if that applies. It is
// also called after a refusal, since the counts in the labels are fixed when the text is built and
// need rebuilding.
void PhoneManager::ShowPalButtons(int which) {
    const Pal& pal = kPals[static_cast<size_t>(which)];
    GameObject* panel = (this->*pal.panel).get();
    if (!panel) {
        engine::Log::Warning(std::string("PhoneManager: 还没有") + pal.name + "的聊天面板");
        return;
    }
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    SetPanelButton(panel, "Button1", "日常闲聊 (" + std::to_string(rel->*pal.talk) + "/1次)",
                   [this, which] { DailyChat(which); });
    SetPanelButton(panel, "Button2", "兴趣探讨 (" + std::to_string(rel->*pal.discuss) + "/1次)",
                   [this, which] { InterestTalk(which); });
    // The offer needs exactly 70: at 69 or 71 the daily buttons stay. The null test comes first
    // because 何同学 has no such value to read.
    if (!pal.favourability || ValueManager::Instance()->*pal.favourability != 70) return;
    // Must run before PlayerCurrentRelationStatus is read on the next line, which decides whether
    // the offer is made.
    rel->PlayerBoolReation();
    if (rel->PlayerCurrentRelationStatus != 0) return;
    SetPanelButton(panel, "Button1", "<color=red>跟她表白</color>", [this, which] { Confess(which); });
    SetShown(FindDeepChild(panel, "Button2"), false);
}

// Order matters: the busy test comes before the counter, so only a chat that the friend could
// answer is counted.
void PhoneManager::DailyChat(int which) {
    const Pal& pal = kPals[static_cast<size_t>(which)];
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    if (AnsweredBusy(this, pal)) return;
    if (rel->*pal.talk != 0) {
        Toast("闲聊太频繁了也不好");
        ShowPalButtons(which);
        return;
    }
    // Counted before the stamina check: a chat refused for tiredness still uses the round's chat.
    rel->*pal.talk = 1;
    rel->ChatVoid(pal.name, "Chat", nullptr);
}

// Checks busy, then the needed value, then the counter. Failing one of them leaves the discussion
// unused; it is marked as used only just before it starts.
void PhoneManager::InterestTalk(int which) {
    const Pal& pal = kPals[static_cast<size_t>(which)];
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    if (AnsweredBusy(this, pal)) return;
    if (ValueManager::Instance()->*pal.interestValue < pal.interestMinimum) {
        Toast(pal.interestToast);
        ShowPalButtons(which);
        return;
    }
    if (rel->*pal.discuss != 0) {
        Toast(pal.discussTooOften);
        ShowPalButtons(which);
        return;
    }
    rel->*pal.discuss = 1;
    rel->DiscussVoid(pal.name, "Chat");
}

// One confession a game: once she said yes, or the player is with someone else, the offer left on a
// chat panel gives way to the daily buttons and no roll is made.
bool PhoneManager::ConfessionRefused(int which) {
    const Pal& pal = kPals[static_cast<size_t>(which)];
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    // Being with this pal and being with someone else are told apart only to pick the right toast;
    // both refuse.
    const bool withHer = rel->*pal.relation != 0;
    if (!withHer && rel->PlayerCurrentRelationStatus == 0) return false;
    Toast(withHer ? "你们已经在一起了" : "只能跟一人表白，不可分手");
    // Confess calls this before its window is opened and TryConfession while it is open, so the
    // window is closed only if it is up.
    if (Ui_Manager::Instance()->WINDOWS_7 && Ui_Manager::Instance()->WINDOWS_7->activeSelf())
        Ui_Manager::Instance()->Hide_WINDOWS_7();
    ShowPalButtons(which);
    return true;
}

void PhoneManager::Confess(int which) {
    if (ConfessionRefused(which)) return;
    const Pal& pal = kPals[static_cast<size_t>(which)];
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_7();
    if (ui->WINDOWS_7_Title) ui->WINDOWS_7_Title->text = pal.confessTitle;
    if (engine::Button* yes = ui->WINDOWS_7_Options1.get()) {
        yes->gameObject()->SetActive(true);
        if (ui->WINDOWS_7_Options1_Text) ui->WINDOWS_7_Options1_Text->text = "跟她表白";
        yes->onClick.AddListener(this, [this, which] { TryConfession(which); });
    }
    if (engine::Button* no = ui->WINDOWS_7_Options2.get()) {
        no->gameObject()->SetActive(true);
        if (ui->WINDOWS_7_Options2_Text) ui->WINDOWS_7_Options2_Text->text = "还在犹豫中";
        no->onClick.AddListener(this, [this, which] {
            Ui_Manager::Instance()->Hide_WINDOWS_7();
            ShowPalButtons(which);
        });
    }
}

// Runs when the player confirms. The refusal test is repeated because things may have changed
// since the window opened. Missing events or a cooldown only give a toast and leave the window up,
// without a roll.
void PhoneManager::TryConfession(int which) {
    if (ConfessionRefused(which)) return;
    const Pal& pal = kPals[static_cast<size_t>(which)];
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // 艾薇 needs either one of her two events. 小花 needs one of events 4, 5 or 6 at 2 and also event
    // 7 at a value other than 0: event 6 at 2 with event 7 at 0 is not enough.
    const bool eventsDone =
        which == kAiwei ? story->Event_Aiwei_6_Judger_分支 == 1 || story->Event_Aiwei_7_Judger == 1
                        : (story->Event_Xiaohua_6_Judger == 2 || story->Event_Xiaohua_5_Judger == 2 ||
                           story->Event_Xiaohua_4_Judger == 2) &&
                              story->Event_Xiaohua_7_Judger != 0;
    if (!eventsDone) {
        Toast(pal.eventsToast);
        return;
    }
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    if (rel->*pal.cooldown > 0) {
        Toast(pal.cooldownToast);
        return;
    }
    const int r = engine::Random::Range(1, 101);
    const int rate = rel->*pal.rate;
    Ui_Manager::Instance()->Hide_WINDOWS_7();
    DialogManager* dm = DialogManager::Instance();
    // A rate of 30 succeeds on rolls 1 to 30. As the rolls start at 1, a rate of 0 cannot succeed.
    if (r <= rate) {
        // This status and the pal's relation are set before her answer plays, so ConfessionRefused
        // already blocks a second confession to either pal in the meantime.
        rel->PlayerCurrentRelationStatus = 1;
        rel->*pal.relation = 1;
        TaskManager::Instance()->修改任务数据并检测是否完成任务("26", 1);
        // Moves the value past the 70 that ShowPalButtons looks for, so the later refresh brings
        // the daily buttons and not the offer.
        ValueManager::Instance()->*pal.favourability = 71;
        rel->关系晋升的函数(pal.name);
        // The offer goes at once; her chat gets its daily buttons back when her answer has ended.
        if (GameObject* panel = (this->*pal.panel).get()) HideChatPanelBtn(panel);
        dm->PlayChat(pal.name, pal.successChain, [this, which] {
            ShowPalButtons(which);
            DialogManager* d = DialogManager::Instance();
            d->Play(1011001_row);
            EventAndStoryManager* s = EventAndStoryManager::Instance();
            if (which == kAiwei && WIN6_And_Relation_Manager::Instance()->AiweiRelation == 1 &&
                s->Event_Aiwei_6_Judger_分支 == 1) {
                s->NpcEvents("Event_Aiwei_6_分支");
                // Moving from 1 to 2 keeps this follow-up event from being started here a second
                // time.
                s->Event_Aiwei_6_Judger_分支 = 2;
            }
        });
        return;
    }
    dm->PlayChat(pal.name, pal.failureChain, [] { DialogManager::Instance()->SetNextRow(kAfterRefusalRow); });
    // Blocks another attempt while it is above 0. Favourability stays at 70, so the offer itself
    // can still appear during that time.
    rel->*pal.cooldown = 5;
}

// ---- The work leader ----

void PhoneManager::ShowChatBtn_单位领导() {
    GameObject* panel = ChatMessagePanel_入职负责人.get();
    if (!panel) {
        engine::Log::Warning("PhoneManager: 还没有单位领导的聊天面板");
        return;
    }
    SetPanelButton(panel, "Button1", "请假", [this] { RequestLeave(); });
}

// The player's request is sent at once; the leader's answer and its effects are handed to the
// delay manager. The branch depends on 请假次数 as it was when the button was pressed.
void PhoneManager::RequestLeave() {
    ComputerPanelManager* job = ComputerPanelManager::Instance();
    const int taken = job->请假次数;
    Covers(true);
    CreateChatMessage_Reply(ChatMessagePanel_入职负责人.get(), "领导,我这几天有急事,可能需要请假");
    // Uses the live sender, so the answer is saved, and raises a dot if the player has closed the
    // panel by then. The fields are read when the answer is sent.
    auto leaderSays = [this](const std::string& text) {
        CreateChatMessage(ChatFriend_入职负责人.get(), kLeaderTag, ChatFriendHeadImage_入职负责人,
                          ChatMessagePanel_入职负责人.get(), text);
    };
    DelayedExecutionManager* later = DelayedExecutionManager::Instance();
    if (taken != 0) {
        auto refuse = [leaderSays] {
            // Rolls up to 60 give the first answer, 61 to 80 the second, higher ones the third.
            // Only the wording differs; the leave is refused each time.
            const int r = engine::Random::Range(1, 101);
            leaderSays(r <= 60   ? "又请假!？我记得你不是才请过假吗，没法再给你批假了"
                       : r <= 80 ? "这个月你已经请过假了哦"
                                 : "我看你小子是不想要工作了!");
            Covers(false);
        };
        if (later) later->ExecuteWithDelay(0, refuse, this);
        else Invoke(refuse, 0);
        return;
    }
    auto grant = [leaderSays] { leaderSays("可以,记得不要影响到工作,有冲突的话记得让同事先顶替你的岗位"); };
    auto settle = [] {
        TaskManager::Instance()->修改任务数据并检测是否完成任务("39", 1);
        ComputerPanelManager* j = ComputerPanelManager::Instance();
        // From now on a request takes the refusing branch, until this is set back to 0.
        j->请假次数 = 1;
        // The day off lowers the month's required clock-ins by one, and the next line marks today
        // as worked, so the leave does not count as an absence.
        j->本月需上班打卡次数 -= 1;
        j->今天是否已上班 = 1;
        DialogManager* dm = DialogManager::Instance();
        dm->Play(1059001_row);
        Covers(false);
    };
    // The answer must come before the settlement, so both go into the queue in that order; without
    // a manager they run directly in the same order.
    if (later) {
        later->AddTaskToQueue(0, grant, this);
        later->AddTaskToQueue(0, settle, this);
    } else {
        grant();
        settle();
    }
}
