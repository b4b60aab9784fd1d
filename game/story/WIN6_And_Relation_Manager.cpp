/*
 * Runs the relationships with 小花, 艾薇 and 何同学, from the first chat to the marriage or sworn
 * friendship that ends the game. One static table row per character holds pointers to that
 * character's fields, so the panel, chat, gift, date and promotion code is written once and picks
 * a row through Find. Update_WIN6_Info binds the panel's buttons to handlers that check busy
 * state, energy and per-round counters before starting a dialogue. Chat and discussion pass a
 * callback that settles their gains when the dialogue ends. Favourability lives in ValueManager,
 * while stages, counters and bonuses are saved here. A second table serves the phone side, where a
 * new friend's first message must be answered before the daily buttons are allowed.
 */
#include "game/story/WIN6_And_Relation_Manager.h"

#include <algorithm>

#include "engine/Numerics.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/EventAndStoryManager.h"

using W = WIN6_And_Relation_Manager;

namespace {

// Indexed by stage, 0 to 5. Both lists need six entries because StageName checks only that range
// before indexing.
const char* const kFemaleStages[] = {"一面之缘", "萍水朋友", "无话不说", "知心知底", "热恋情侣", "偕老伴侣"};
const char* const kMaleStages[] = {"表面朋友", "普通朋友", "趣味相投", "交心伙伴", "死党", "患难之交"};

// Promotion rows: from stage, the favourability it needs to be above, the coefficient it sets
// (negative: unchanged) and the mood line of the effect text.
struct Promotion {
    int from;
    int above;
    float coefficient;
    const char* mood;
};
// A row is taken only from its own stage, and the comparison is strict: at stage 1 a favourability
// of 15 stays and 16 moves up. The bounds 15, 40 and 70 match the bands in
// updateChatFriendsFavorability, so change them together. The first row's mood is null because its
// effect text is written out whole and never reads it. No row starts at stage 4, so promotion
// stops there.
const Promotion kPromotions[] = {
    {0, 0, -1, nullptr},
    {1, 15, 0.05f, "2"},
    {2, 40, 0.15f, "4"},
    {3, 70, 0.45f, "6"},
};

void Toast(const std::string& text) {
    GlobalPromptManagger::Instance()->CreateGlobalPrompt(text);
}

// Relies on the order of the button's children: the caption is child 0 and the count, added after
// it, is child 1. A button without a second child is left as it is.
void SetCount(engine::Button* b, const std::string& text) {
    if (!b || b->gameObject()->transform().childCount() < 2) return;
    if (auto* t = b->gameObject()->transform().GetChild(1)->gameObject()->GetComponent<engine::Text>())
        t->text = text;
}
void SetCaption(engine::Button* b, const std::string& text) {
    if (!b || b->gameObject()->transform().childCount() < 1) return;
    if (auto* t = b->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>())
        t->text = text;
}

}  // namespace

// The table is built once and never changed, so pointers to its rows stay valid for the rest of
// the run; panelFor_ and the dialogue callbacks keep such pointers. 林婉静 has saved fields but no
// row here, so Find gives null for her and the methods that look a character up do nothing for
// that name.
const std::vector<W::Character>& W::Characters() {
    static const std::vector<Character> table = {
        {"小花",
         &ValueManager::XiaohuaFavorability,
         "XiaohuaF",
         false,
         "农才",
         &W::XiaohuaHeadSprite,
         2,
         &W::XiaohuaRelation,
         &W::小花当前关系阶段,
         &W::小花当前关系文本,
         &W::小花关系阶段属性提升系数,
         &W::XiaohuaRandomBoolBusy,
         &W::XiaohuaDailyTalkTimes,
         &W::XiaohuaDailyDiscussTimes,
         &W::XiaohuaDailyGiftTimes,
         &W::XiaohuaDailyDatingTimes,
         {4002001_row, 4003001_row, 4004001_row, 4005001_row, 4006001_row, 4007001_row, 4008001_row,
          4009001_row},
         {4012001_row, 4013001_row, 4014001_row},
         "小花好像在忙什么,还是等她不忙的时候再找她吧",
         "小花约会"},
        {"艾薇",
         &ValueManager::AiweiFavorability,
         "AiweiF",
         false,
         "美术",
         &W::AiweiHeadSprite,
         1,
         &W::AiweiRelation,
         &W::艾薇当前关系阶段,
         &W::艾薇当前关系文本,
         &W::艾薇关系阶段属性提升系数,
         &W::AiweiRandomBoolBusy,
         &W::AiweiDailyTalkTimes,
         &W::AiweiDailyDiscussTimes,
         &W::AiweiDailyGiftTimes,
         &W::AiweiDailyDatingTimes,
         {2007001_row, 2008001_row, 2009001_row, 2010001_row, 2011001_row, 2012001_row, 2013001_row,
          2014001_row},
         {2018001_row, 2019001_row, 2020001_row},
         "艾薇好像在忙什么,还是等她不忙的时候再找她吧",
         "艾薇约会"},
        {"何同学",
         &ValueManager::HetongxueFavorability,
         "HetongxueF",
         true,
         "行政",
         &W::HetongxueHeadSprite,
         3,
         &W::HetongxueRelation,
         &W::何同学当前关系阶段,
         &W::何同学当前关系文本,
         &W::何同学关系阶段属性提升系数,
         &W::HetongxueRandomBoolBusy,
         &W::HetongxueDailyTalkTimes,
         &W::HetongxueDailyDiscussTimes,
         &W::HetongxueDailyGiftTimes,
         &W::HetongxueDailyDatingTimes,
         {5001001_row, 5002001_row, 5003001_row, 5004001_row, 5005001_row, 5006001_row, 5007001_row,
          5008001_row},
         {5009001_row, 5010001_row},
         "何同学好像在忙什么,还是等他不忙的时候再找她吧",
         "何同学约玩"},
    };
    return table;
}

// The match is exact, and an unknown name gives null, which callers must check before using the
// row.
const W::Character* W::Find(const std::string& name) {
    for (const Character& c : Characters())
        if (name == c.name) return &c;
    return nullptr;
}

// Gives null outside 0 to 5. A caller must not assign that to a std::string, so 更新好感度文本 and
// updateChatFriendsFavorability test for it first.
const char* W::StageName(bool male, int stage) {
    if (stage < 0 || stage > 5) return nullptr;
    return male ? kMaleStages[stage] : kFemaleStages[stage];
}

// Returns a reference into ValueManager, so despite the const the caller can write through it.
// OnMarry does this to set the value to 100 directly, without going through ChangeValue.
int& W::Favour(const Character& c) const {
    return ValueManager::Instance()->*c.favour;
}

// Each string is the name under which its field is saved. A field added for a character, such as a
// new counter or bonus, has to be declared here too or it is not part of the save.
void W::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("Relation", Relation);
    f.Field("PlayerCurrentRelationStatus", PlayerCurrentRelationStatus);
    f.Field("AiweiRelation", AiweiRelation);
    f.Field("艾薇当前关系阶段", 艾薇当前关系阶段);
    f.Field("艾薇当前关系文本", 艾薇当前关系文本);
    f.Field("艾薇表白成功率", 艾薇表白成功率);
    f.Field("艾薇表白失败后冷却", 艾薇表白失败后冷却);
    f.Field("艾薇结婚条件序号", 艾薇结婚条件序号);
    f.Field("AiweiRandomBoolBusy", AiweiRandomBoolBusy);
    f.Field("XiaohuaRelation", XiaohuaRelation);
    f.Field("小花当前关系阶段", 小花当前关系阶段);
    f.Field("小花当前关系文本", 小花当前关系文本);
    f.Field("小花表白成功率", 小花表白成功率);
    f.Field("小花表白失败后冷却", 小花表白失败后冷却);
    f.Field("小花结婚条件序号", 小花结婚条件序号);
    f.Field("XiaohuaRandomBoolBusy", XiaohuaRandomBoolBusy);
    f.Field("HetongxueRelation", HetongxueRelation);
    f.Field("何同学当前关系阶段", 何同学当前关系阶段);
    f.Field("何同学当前关系文本", 何同学当前关系文本);
    f.Field("何同学死党成功率", 何同学死党成功率);
    f.Field("何同学死党成失败后冷却", 何同学死党成失败后冷却);
    f.Field("何同学患难之交所需金钱", 何同学患难之交所需金钱);
    f.Field("HetongxueRandomBoolBusy", HetongxueRandomBoolBusy);
    f.Field("LinwanjingRelation", LinwanjingRelation);
    f.Field("LinwanjingRandomBoolBusy", LinwanjingRandomBoolBusy);
    f.Field("林婉静当前关系阶段", 林婉静当前关系阶段);
    f.Field("林婉静表白成功率", 林婉静表白成功率);
    f.Field("林婉静表白失败后冷却", 林婉静表白失败后冷却);
    f.Field("林婉静结婚条件序号", 林婉静结婚条件序号);
    f.Field("AiweiDailyTalkTimes", AiweiDailyTalkTimes);
    f.Field("AiweiDailyDiscussTimes", AiweiDailyDiscussTimes);
    f.Field("AiweiDailyGiftTimes", AiweiDailyGiftTimes);
    f.Field("AiweiDailyDatingTimes", AiweiDailyDatingTimes);
    f.Field("XiaohuaDailyTalkTimes", XiaohuaDailyTalkTimes);
    f.Field("XiaohuaDailyDiscussTimes", XiaohuaDailyDiscussTimes);
    f.Field("XiaohuaDailyGiftTimes", XiaohuaDailyGiftTimes);
    f.Field("XiaohuaDailyDatingTimes", XiaohuaDailyDatingTimes);
    f.Field("HetongxueDailyTalkTimes", HetongxueDailyTalkTimes);
    f.Field("HetongxueDailyDiscussTimes", HetongxueDailyDiscussTimes);
    f.Field("HetongxueDailyGiftTimes", HetongxueDailyGiftTimes);
    f.Field("HetongxueDailyDatingTimes", HetongxueDailyDatingTimes);
    f.Field("LinwanjingDailyTalkTimes", LinwanjingDailyTalkTimes);
    f.Field("LinwanjingDailyDiscussTimes", LinwanjingDailyDiscussTimes);
    f.Field("LinwanjingDailyGiftTimes", LinwanjingDailyGiftTimes);
    f.Field("LinwanjingDailyDatingTimes", LinwanjingDailyDatingTimes);
    f.Field("小花关系阶段属性提升系数", 小花关系阶段属性提升系数);
    f.Field("艾薇关系阶段属性提升系数", 艾薇关系阶段属性提升系数);
    f.Field("何同学关系阶段属性提升系数", 何同学关系阶段属性提升系数);
}

void W::ChatShowNpcBtnVoid() {
    // The three friends get their action buttons only while their daily flag is set. AddChatFriend
    // clears that flag until the player has answered the first message, so opening the chat early
    // shows no daily buttons. 单位领导 depends on the job variable being 1 instead.
    PhoneManager* phone = PhoneManager::Instance();
    const std::string name = phone->按下的好友名称();
    if (name == "艾薇" && phone->BoolChatAiweiDailyBtnShow)
        phone->ShowChatBtn_Aiwei();
    else if (name == "小花" && phone->BoolChatXiaohuaDailyBtnShow)
        phone->ShowChatBtn_Xiaohua();
    else if (name == "何同学" && phone->BoolChatHetongxueDailyBtnShow)
        phone->ShowChatBtn_Hetongxue();
    else if (name == "单位领导" && ComputerPanelManager::Instance()->判断你是否已入职的变量 == 1)
        phone->ShowChatBtn_单位领导();
}

// ---- Lifecycle -------------------------------------------------------------------------------

void W::Awake() {
    _instance = this;
    // The slots are refilled from the separate relation fields. Their order is 艾薇, 小花, 何同学, which
    // is the order PlayerBoolReation checks them in and differs from the order of the character
    // table.
    Relation.fill(0);
    Relation[0] = AiweiRelation;
    Relation[1] = XiaohuaRelation;
    Relation[2] = HetongxueRelation;
    // The date trees settle what a date costs and gives through an effect string.
    engine::TreeBindings::Shared().AddMethodString("属性变更整合封装函数", [](const std::string& effect) {
        // The manager is looked up on each call, so the shared binding keeps no pointer to one
        // particular instance.
        ValueManager::Instance()->属性变更整合封装函数("WIN2", effect);
    });
}

void W::Start() {
    更新好感度文本();
}

void W::Update() {
    engine::GameObject* options = Ui_Manager::Instance()->WINDOWS_2.get();
    // The blank area is taken away while the options window is open, so a press beside the options
    // cannot close the panel underneath. SetActive is called only when the state differs, not
    // every frame.
    const bool want = !(options && options->activeSelf());
    if (BlankClick && BlankClick->activeSelf() != want) BlankClick->SetActive(want);
    // A chat, discussion, gift or date held from the open panel changes its counts.
    engine::GameObject* panel = Ui_Manager::Instance()->WINDOWS_6_NPC.get();
    // panelFor_ keeps the last character shown even after the panel closes, so the active check is
    // what stops the refresh. The pointer itself stays valid because it refers to a row of the
    // static table.
    if (panelFor_ && panel && panel->activeSelf()) ShowPanelCounts(*panelFor_);
}

void W::更新好感度文本() {
    // The stage number is the source and the text is derived from it. A stage outside the valid
    // range leaves the existing text alone.
    for (const Character& c : Characters())
        if (const char* name = StageName(c.male, this->*c.stage)) this->*c.stageName = name;
}

// ---- Stages ----------------------------------------------------------------------------------

void W::关系晋升的函数(const std::string& 角色) {
    // Moves the character up at most one stage per call. With stage 1 and favourability 50, the
    // first call passes 15 and sets stage 2, the next passes 40 and sets stage 3, and a third
    // finds 50 not above 70 and returns without opening the window.
    const Character* c = Find(角色);
    if (!c) return;
    const int s = this->*c->stage;
    const int F = Favour(*c);
    const Promotion* row = nullptr;
    for (const Promotion& p : kPromotions)
        if (s == p.from && F > p.above) row = &p;
    if (!row) return;

    std::string effect;
    // A negative coefficient marks the first step, which opens phone chat and gives no attribute
    // bonus, so its text has no percentage.
    if (row->coefficient < 0) {
        effect = "你们互相添加了微信\n<color=red>可在微信上互相聊天\n你每回合开始时回复2心情</color>";
    } else {
        // Rounding matters because the coefficients are floats: 0.45f is slightly below 0.45, so
        // times 100 it gives about 44.999999, and cutting off the fraction would show 44 instead
        // of 45.
        const int percent = engine::RoundToInt(row->coefficient * 100.0);
        effect = std::string("你们关系更进一步了\n<color=red>你每回合开始时回复") + row->mood + "心情\n你" +
                 c->bonusName + "提升时,额外提升" + std::to_string(percent);
        // The text so far has an open colour tag, so both branches have to close it. Only the step
        // from stage 3 to 4 adds the line about going out together.
        if (row->from == 3)
            effect += c->male ? "%\n解锁“约玩”,需当面邀约</color>" : "%\n解锁“约会”,需当面邀约</color>";
        else
            effect += "%</color>";
    }

    if (晋升角色头像) 晋升角色头像->sprite = this->*c->headSprite;
    if (晋升角色名字) 晋升角色名字->text = c->name;
    AudioManager::Instance()->播放按钮音效("好感晋升");
    Ui_Manager::Instance()->Show_WINDOWS_17();
    if (原关系文本) 原关系文本->text = StageName(c->male, s);
    // The number and its text change together, since promotion reads one and the panel shows the
    // other. s is at most 3 here, so s + 1 is a valid stage and StageName cannot return null.
    this->*c->stage = s + 1;
    this->*c->stageName = StageName(c->male, s + 1);
    if (新关系文本) 新关系文本->text = this->*c->stageName;
    // The coefficient replaces the old bonus and is not added to it: after three paid steps the
    // bonus is 0.45, not 0.65. The first step leaves the field unchanged.
    if (row->coefficient >= 0) this->*c->bonus = row->coefficient;
    if (关系效果文本) 关系效果文本->text = effect;
}

// ---- The panel -------------------------------------------------------------------------------

void W::Update_WIN6_Info(const std::string& NPCname) {
    const Character* c = Find(NPCname);
    if (!c) return;
    // The button callbacks capture this copy, because they run after this method has returned and
    // the caller's string may be gone.
    const std::string name = c->name;
    // From here on Update refreshes the counts for this character while the panel is open.
    panelFor_ = c;
    if (NpcHeadImage) NpcHeadImage->sprite = this->*c->headSprite;
    if (NpcNameText) NpcNameText->text = name;
    if (FavorabilityLevelText) FavorabilityLevelText->text = this->*c->stageName;
    if (FavorabilityNum) FavorabilityNum->text = std::to_string(Favour(*c));
    ShowPanelCounts(*c);
    SetCaption(WIN6_Btn_Dating.get(), c->male ? "约 玩" : "约 会");
    SetCaption(WIN6_Btn_Marry.get(), c->male ? "患难之交" : "结 婚");

    // Shows a button and binds it to one of the handlers, with the character's name stored in the
    // callback. A button that was not set in the scene is skipped.
    auto wire = [&](engine::Ref<engine::Button>& b, void (W::*handler)(const std::string&)) {
        if (!b) return;
        b->gameObject()->SetActive(true);
        b->onClick.AddListener(this, [this, handler, name] { (this->*handler)(name); });
    };
    wire(WIN6_Btn_Chat, &W::OnChat);
    wire(WIN6_Btn_Discuss, &W::OnDiscuss);
    wire(WIN6_Btn_Gift, &W::OnGift);
    // 何同学 goes by favourability, from 71 upwards. For the other two it is the relation value 1
    // that counts, whatever their favourability. When the condition fails, the date button is
    // neither shown nor bound here.
    const bool dating = c->male ? Favour(*c) > 70 : this->*c->relation == 1;
    if (dating) wire(WIN6_Btn_Dating, &W::OnDating);
    // Exactly 99 is required. The value 100 is set only once the marriage or sworn friendship has
    // been confirmed, so it does not offer the button again.
    if (Favour(*c) != 99 || !WIN6_Btn_Marry) return;
    WIN6_Btn_Marry->gameObject()->SetActive(true);
    // 何同学's button shares the marriage button but needs a handler with a bool, which the wire
    // helper cannot bind, so it is activated and bound by hand.
    if (c->male) {
        // Whether his story has come this far is judged when the panel opens.
        const bool storyDone = EventAndStoryManager::Instance()->Event_Hetongxue_10_Judger == 2;
        WIN6_Btn_Marry->onClick.AddListener(this, [this, storyDone] { OnSwornFriendship(storyDone); });
    } else {
        wire(WIN6_Btn_Marry, &W::OnMarry);
    }
}

void W::ShowPanelCounts(const Character& c) {
    SetCount(WIN6_Btn_Chat.get(), std::to_string(this->*c.talk) + "/1次");
    SetCount(WIN6_Btn_Discuss.get(), std::to_string(this->*c.discuss) + "/1次");
    SetCount(WIN6_Btn_Gift.get(), std::to_string(this->*c.gift) + "/1次");
    SetCount(WIN6_Btn_Dating.get(), std::to_string(this->*c.dating) + "/1次");
}

bool W::Busy(const Character& c, bool dateButton) {
    // Only the value 1 means busy; the other drawn values all mean free. The toast is shown here,
    // so a caller that gets true just returns.
    if (this->*c.busy != 1) return false;
    Toast(dateButton && c.male ? "何子好像在忙什么,还是等他不忙的时候再找他吧" : c.busyToast);
    return true;
}

void W::OnChat(const std::string& name) {
    const Character* c = Find(name);
    if (!c || Busy(*c, false)) return;
    // The count is tested before ChatVoid, which neither repeats this test nor knows whether the
    // character is busy.
    if (this->*c->talk != 0) return Toast("闲聊太频繁了也不好");
    ChatVoid(name, "WIN1", nullptr);
}

void W::OnDiscuss(const std::string& name) {
    const Character* c = Find(name);
    if (!c || Busy(*c, false)) return;
    ValueManager* v = ValueManager::Instance();
    // A skill of exactly 100 passes for 小花 and 艾薇, and a favourability of exactly 5 for 何同学. These
    // checks come before the daily count, so an unqualified player sees the reason rather than the
    // message about having talked today.
    if (name == "小花" && v->currentB5Value < 100) return Toast("你对她的兴趣不太了解（需农才大于100）");
    if (name == "艾薇" && v->currentB1Value < 100) return Toast("你对她的兴趣不太了解（需美术大于100）");
    if (name == "何同学" && Favour(*c) < 5) return Toast("他好像不太想和你说这些(好感度达到5)");
    if (this->*c->discuss != 0) return Toast("今天探讨过了");
    DiscussVoid(name, "WIN1");
}

void W::OnGift(const std::string& name) {
    const Character* c = Find(name);
    if (!c || Busy(*c, false)) return;
    if (this->*c->gift == 1) return Toast("频繁送礼会被当成负担吧");
    // The receiver is set before the backpack opens, so the gift chosen there has someone to go
    // to. The gift counter is not raised here, as the player may still pick nothing.
    GiftBackpackManager::Instance()->ReceivingGiftPersonIndex = c->giftReceiver;
    ItemAndShopManager::Instance()->打开背包调用的函数("WIN13");
}

void W::OnDating(const std::string& name) {
    const Character* c = Find(name);
    if (!c || Busy(*c, true)) return;
    // An energy of 25 is enough. This is only a threshold: nothing is deducted here, since the
    // date's tree settles its cost through the bound effect method.
    if (ValueManager::Instance()->currentA2Value < 25) return Toast("你好像太累了");
    if (this->*c->dating != 0) return Toast(c->male ? "刚玩回来,改天再约吧" : "刚约会过,改天吧");
    // Counted before the tree starts, so a second press while the date is running gets the toast
    // instead of another date.
    this->*c->dating = 1;
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    engine::DialogueTreeController* controller = name == "小花"   ? trees->小花对话Controller.get()
                                                 : name == "艾薇" ? trees->艾薇对话Controller.get()
                                                                  : trees->何同学对话Controller.get();
    DialogueSystemManagerNew::StartTree(controller, c->dateKey);
}

// ---- Chat and discussion ---------------------------------------------------------------------

void W::PlayChain(const std::string& NPCname, DialogRow chain, const std::string& ShowPosition,
                  std::function<void()> atEnd) {
    // Any position other than WIN1 or Chat plays nothing and never calls atEnd, so the gains the
    // caller left to that callback would not be given.
    DialogManager* dm = DialogManager::Instance();
    if (ShowPosition == "WIN1")
        dm->Play(chain, std::move(atEnd));
    else if (ShowPosition == "Chat")
        dm->PlayChat(NPCname, chain, std::move(atEnd));
}

// The phone's action buttons of that character, after a chat or discussion held in the phone.
static void ShowPhoneButtons(const std::string& name) {
    PhoneManager* phone = PhoneManager::Instance();
    if (name == "艾薇")
        phone->ShowChatBtn_Aiwei();
    else if (name == "小花")
        phone->ShowChatBtn_Xiaohua();
    else if (name == "何同学")
        phone->ShowChatBtn_Hetongxue();
}

void W::ChatVoid(const std::string& NPCname, const std::string& ShowPosition,
                 std::function<void()> 显示微信面板对话按钮的委托) {
    TaskManager::Instance()->修改任务数据并检测是否完成任务("999009", 1);
    const Character* c = Find(NPCname);
    ValueManager* v = ValueManager::Instance();
    if (v->currentA2Value < 5) return Toast("你现在很累,除了回去躺床啥也不想干");
    if (!c) return;
    // The energy and the daily count are settled before the dialogue plays, and the favourability
    // gain waits for its end.
    v->ChangeValue("WIN2", "A2", -5);
    this->*c->talk = 1;
    // The draw covers indices 0 to 7, so each character's row needs at least eight chat chains.
    // Further entries would never be drawn unless the bound is raised.
    const DialogRow chain = c->chatChains[static_cast<size_t>(engine::Random::Range(0, 8))];
    const std::string key = c->effectKey;
    const std::string name = c->name;
    const bool chat = ShowPosition == "Chat";
    // The callback runs when the dialogue ends, so it owns copies of the key and name, and the
    // delegate is moved into it.
    PlayChain(name, chain, ShowPosition,
              [this, key, name, chat, after = std::move(显示微信面板对话按钮的委托)] {
                  if (chat) {
                      if (after) after();
                      ShowPhoneButtons(name);
                  }
                  ValueManager::Instance()->ChangeValue("WIN2", key, 2);
                  UpdateChatRelation();
                  Ui_Manager::Instance()->Show_WINDOWS_2_Return();
              });
}

void W::DiscussVoid(const std::string& NPCname, const std::string& ShowPosition) {
    ValueManager* v = ValueManager::Instance();
    // Ten energy is required now but deducted only at the end, as part of the effect string. Chat
    // differs here, paying its cost up front.
    if (v->currentA2Value < 10) return Toast("你很累,什么也不想干");
    const Character* c = Find(NPCname);
    if (!c) return;
    this->*c->discuss = 1;
    const std::vector<DialogRow>& chains = c->discussChains;
    // The bound follows the size of the list, so characters can have different numbers of chains,
    // but the list must not be empty.
    const DialogRow chain =
        chains[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chains.size())))];
    const std::string name = c->name;
    const bool chat = ShowPosition == "Chat";
    // The chosen chain decides 何同学's effect; it is kept here rather than read back afterwards.
    PlayChain(name, chain, ShowPosition, [this, name, chain, chat, c] {
        if (chat) ShowPhoneButtons(name);
        // Integer division gives one level per 20 favourability, read before this discussion adds
        // its 3. At 45 the level is 2: 艾薇 gives B1 2 * 10 + 10 = 30, 小花 gives the same in B5, and
        // 何同学 gives B1 2 * 5 + 5 = 15 or B2 2 * 15 + 15 = 45, depending on the chain.
        const int level = Favour(*c) / 20;
        std::string effect;
        if (name == "艾薇") effect = "A2:-10;AiweiF:3;B1:" + std::to_string(level * 10 + 10) + ";";
        if (name == "小花") effect = "A2:-10;XiaohuaF:3;B5:" + std::to_string(level * 10 + 10) + ";";
        // The effect is tied to the chain's row, so a chain added to 何同学's list needs its own
        // branch here; otherwise the effect stays empty and even the energy cost is not applied.
        if (name == "何同学" && chain == 5009001_row)
            effect = "A2:-10;HetongxueF:3;B1:" + std::to_string(level * 5 + 5) + ";";
        if (name == "何同学" && chain == 5010001_row)
            effect = "A2:-10;HetongxueF:3;B2:" + std::to_string(level * 15 + 15) + ";";
        if (!effect.empty()) ValueManager::Instance()->属性变更整合封装函数("WIN2", effect);
        UpdateChatRelation();
    });
}

// ---- Per round -------------------------------------------------------------------------------

void W::ResetNpcTimes() {
    // The counters are listed one by one, including those of 林婉静, who is not in the character
    // table. A new counter has to be added here or its daily limit never lifts.
    for (int W::*counter :
         {&W::AiweiDailyTalkTimes, &W::AiweiDailyDiscussTimes, &W::AiweiDailyGiftTimes,
          &W::AiweiDailyDatingTimes, &W::XiaohuaDailyTalkTimes, &W::XiaohuaDailyDiscussTimes,
          &W::XiaohuaDailyGiftTimes, &W::XiaohuaDailyDatingTimes, &W::HetongxueDailyTalkTimes,
          &W::HetongxueDailyDiscussTimes, &W::HetongxueDailyGiftTimes, &W::HetongxueDailyDatingTimes,
          &W::LinwanjingDailyTalkTimes, &W::LinwanjingDailyDiscussTimes, &W::LinwanjingDailyGiftTimes,
          &W::LinwanjingDailyDatingTimes})
        this->*counter = 0;
}

void W::NPC好感度特殊效果() {
    // Stages below zero count as zero, so they cannot reduce the total. With stages 2, 1 and 3 the
    // sum is 6 and the effect is A4F:12.
    const int sum =
        std::max(0, 艾薇当前关系阶段) + std::max(0, 小花当前关系阶段) + std::max(0, 何同学当前关系阶段);
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "A4F:" + std::to_string(2 * sum) + ";");
}

void W::RandomNpcBoolBusyVoid() {
    // The draw runs from 0 to 9 and Busy looks for 1, so a character is busy in about one round
    // out of ten.
    AiweiRandomBoolBusy = engine::Random::Range(0, 10);
    XiaohuaRandomBoolBusy = engine::Random::Range(0, 10);
}

void W::PlayerBoolReation() {
    // The first slot holding 1 or 2 decides and the loop stops there: slots 0, 1, 2 give status 1.
    // If no slot holds either value, the status keeps what it had.
    for (int slot : Relation) {
        if (slot == 2) {
            PlayerCurrentRelationStatus = 2;
            return;
        }
        if (slot == 1) {
            PlayerCurrentRelationStatus = 1;
            return;
        }
    }
}

// ---- Marriage and sworn friendship ---------------------------------------------------------

bool W::小花结婚条件() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    const int cash = ValueManager::Instance()->currentA1Value;
    // Condition 2 is the stricter one for 小花: it asks for a better house and adds a car, with the
    // same cash. Another condition number never allows the marriage.
    if (小花结婚条件序号 == 1) return store->房子等级 >= 1 && cash >= 50000;
    if (小花结婚条件序号 == 2) return store->房子等级 >= 2 && store->车子等级 >= 2 && cash >= 50000;
    return false;
}

bool W::艾薇结婚条件() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The numbers run the other way for 艾薇: condition 1 is the strict one, with both levels
    // exactly 3, and condition 2 accepts any house and car from level 1. Neither looks at cash.
    if (艾薇结婚条件序号 == 1) return store->房子等级 == 3 && store->车子等级 == 3;
    if (艾薇结婚条件序号 == 2) return store->房子等级 >= 1 && store->车子等级 >= 1;
    return false;
}

// Asks for confirmation in the shared window 7 before a step that ends the game. Only the second
// button closes the window by itself, so the confirm callback has to hide it.
void W::ConfirmLastStep(const std::string& title, const std::string& stay, std::function<void()> confirm) {
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_7();
    if (ui->WINDOWS_7_Title) ui->WINDOWS_7_Title->text = title;
    if (engine::Button* yes = ui->WINDOWS_7_Options1.get()) {
        yes->gameObject()->SetActive(true);
        if (ui->WINDOWS_7_Options1_Text) ui->WINDOWS_7_Options1_Text->text = "确认!";
        yes->onClick.AddListener(std::move(confirm));
    }
    if (engine::Button* no = ui->WINDOWS_7_Options2.get()) {
        no->gameObject()->SetActive(true);
        if (ui->WINDOWS_7_Options2_Text) ui->WINDOWS_7_Options2_Text->text = stay;
        no->onClick.AddListener([] { Ui_Manager::Instance()->Hide_WINDOWS_7(); });
    }
}

void W::OnMarry(const std::string& name) {
    const Character* c = Find(name);
    if (!c || c->male) return;
    const bool xiaohua = name == "小花";
    // Meeting the condition is enough to propose. The background story is checked only when
    // something is missing, to decide between a toast and a hint.
    if (xiaohua ? 小花结婚条件() : 艾薇结婚条件()) {
        engine::Ref<W> self(this);
        ConfirmLastStep(
            "结婚会立即<color=red>进入游戏结局</color>,是否现在求婚?\n<color=red>(结局后,下次游戏将从头开始)",
            "再筹划筹划", [self, c] {
                // The player may confirm much later, so the callback checks that this manager
                // still exists. The row pointer needs no such check, as the table is static.
                if (!self) return;
                Ui_Manager::Instance()->Hide_WINDOWS_7();
                // The final relation and favourability are written before the wedding tree starts,
                // so the tree already finds the finished state.
                self.get()->*c->relation = 2;
                self->Favour(*c) = 100;
                DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
                const bool x = std::string(c->name) == "小花";
                DialogueSystemManagerNew::StartTree(
                    x ? trees->小花对话Controller.get() : trees->艾薇对话Controller.get(),
                    x ? "小花结婚" : "艾薇结婚");
            });
        return;
    }
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // The hint about what is missing is given only once the family story has reached the value 2.
    if ((xiaohua ? story->Event_Xiaohua_7_Judger : story->Event_Aiwei_7_Judger) != 2) {
        Toast(xiaohua ? "你对小花家庭背景还不够了解(前置故事未触发)"
                      : "你对艾薇家庭背景还不够了解(前置故事未触发)");
        return;
    }
    // What is still missing for the condition that applies.
    const int condition = xiaohua ? 小花结婚条件序号 : 艾薇结婚条件序号;
    // The hint matches the condition number that was tested above. Any other number plays nothing.
    DialogManager* dm = DialogManager::Instance();
    if (condition == 2)
        dm->Play(xiaohua ? 4021001_row : 2024001_row);
    else if (condition == 1)
        dm->Play(xiaohua ? 4022001_row : 2023001_row);
}

void W::OnSwornFriendship(bool storyDone) {
    if (!storyDone) return Toast("你未了解何同学当前困境(前置故事未触发)");
    // Holding exactly the needed amount passes. The money is only compared here, not deducted.
    if (ValueManager::Instance()->currentA1Value < 何同学患难之交所需金钱)
        return Toast("他还缺<color=red>" + std::to_string(何同学患难之交所需金钱) +
                     "块钱</color>,你似乎帮不上忙");
    engine::Ref<W> self(this);
    ConfirmLastStep(
        "该操作会立即<color=red>进入游戏结局</color>,是否进行?\n<color=red>(结局后,下次游戏将从头开始)",
        "再等等", [self] {
            if (!self) return;
            Ui_Manager::Instance()->Hide_WINDOWS_7();
            // Written before the tree starts, as in OnMarry, so the ending's dialogue runs with
            // the relation already at 2.
            self->HetongxueRelation = 2;
            ValueManager::Instance()->HetongxueFavorability = 100;
            DialogueSystemManagerNew::StartTree(
                DialogueSystemManagerNew::Instance()->何同学对话Controller.get(), "何同学患难之交");
        });
}

// ---- Phone friendship ------------------------------------------------------------------------

namespace {

using Entry = engine::Ref<engine::GameObject> PhoneManager::*;

// A reply button of a first message: the player's line and, a second later, the friend's answer.
struct FirstReply {
    const char* button;
    const char* label;
    const char* reply;
    const char* followUp;  // null: none
};

// The phone side of one friend: the opening dialogue, list entry, message panel, plan option and
// first messages with their replies. Member pointers let AddChatFriend and UpdateChatRelation
// treat the three alike.
struct PhoneFriend {
    const char* name;
    bool A2_SceneObjectManager::*flag;
    const char* planOption;
    DialogRow chain;
    Entry entry, panel;
    std::string PhoneManager::*head;
    const char* dotTag;
    bool PhoneManager::*dailyButtons;
    const char* gender;
    int ValueManager::*favour;
    std::vector<const char*> firstMessages;
    std::vector<FirstReply> replies;
};

// These values index PhoneFriends(), so their order must match its rows. They are not the slots of
// Relation, where 艾薇 comes first.
enum { kXiaohua, kAiwei, kHetongxue };

const std::vector<PhoneFriend>& PhoneFriends() {
    static const std::vector<PhoneFriend> friends = {
        {"小花",
         &A2_SceneObjectManager::BoolChatFriend_xiaohua,
         "Plan2_1",
         4011001_row,
         &PhoneManager::ChatFriend_Xiaohua,
         &PhoneManager::ChatMessagePanel_Xiaohua,
         &PhoneManager::ChatFriendHeadImage_Xiaohua,
         "小花好友列表消息绿点",
         &PhoneManager::BoolChatXiaohuaDailyBtnShow,
         "女",
         &ValueManager::XiaohuaFavorability,
         {"有什么好事要想到我哦"},
         {{"Button1", "回复：  会的", "会的~", "这还差不多"},
          {"Button2", "回复：  倒霉事就先想到你", "有倒霉事第一时间想到你~",
           "好你个二狗!  这么多年真是一点没变"}}},
        {"艾薇",
         &A2_SceneObjectManager::BoolChatFriend_aiwei,
         "Plan2_2",
         2016001_row,
         &PhoneManager::ChatFriend_AiWei,
         &PhoneManager::ChatMessagePanel_AiWei,
         &PhoneManager::ChatFriendHeadImage_Aiwei,
         "艾薇好友列表消息绿点",
         &PhoneManager::BoolChatAiweiDailyBtnShow,
         "女",
         &ValueManager::AiweiFavorability,
         {"好了,添加成功了", "以后有什么事我就手机联系你咯?"},
         {{"Button1", "回复：  没事也可以多联系我", "嗯嗯,没事也可以多联系我的", "hhh~"}}},
        {"何同学",
         &A2_SceneObjectManager::BoolChatFriend_Hetongxue,
         "Plan2_4",
         5000001_row,
         &PhoneManager::ChatFriend_Hetongxue,
         &PhoneManager::ChatMessagePanel_Hetongxue,
         &PhoneManager::ChatFriendHeadImage_Hetongxue,
         "何同学好友列表消息绿点",
         &PhoneManager::BoolChatHetongxueDailyBtnShow,
         "男",
         &ValueManager::HetongxueFavorability,
         {"行了,加上了"},
         {{"Button1", "回复：  ok,回聊", "ok,回聊", nullptr}}},
    };
    return friends;
}

// Accepts a text on the object itself or on its first child, and gives null when neither has one.
engine::Text* TextOf(engine::GameObject* o) {
    if (!o) return nullptr;
    if (auto* t = o->GetComponent<engine::Text>()) return t;
    return o->transform().childCount() > 0
               ? o->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()
               : nullptr;
}

// Without a delay manager the step is dropped, not run at once.
void Later(float seconds, std::function<void()> step, const engine::Object* owner) {
    if (DelayedExecutionManager* d = DelayedExecutionManager::Instance())
        d->ExecuteWithDelay(seconds, std::move(step), owner);
}

}  // namespace

void W::AddChatFriend(int which) {
    const PhoneFriend& f = PhoneFriends()[static_cast<size_t>(which)];
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // Needs a favourability of at least 1 and runs once per friend, because the flag is set before
    // anything else happens. Repeated calls therefore add no second entry, task or dialogue.
    if (ValueManager::Instance()->*f.favour <= 0 || store->*f.flag) return;
    store->*f.flag = true;
    PhoneManager* phone = PhoneManager::Instance();
    if (engine::GameObject* option = PhoneManager::FindDeepChild(
            PlanWindowsManager::Instance()->PlanOptionsParent.get(), f.planOption))
        option->SetActive(true);
    else
        engine::Log::Warning(std::string("WIN6_And_Relation_Manager: 睡前计划里没有 ") + f.planOption);
    if (which == kXiaohua) TaskManager::Instance()->创建任务("42");
    DialogManager::Instance()->Play(f.chain);
    // The new entry is stored first because the messages below are created on it.
    phone->*f.entry = phone->AddNewFriend(f.name, f.dotTag, phone->*f.head, phone->*f.panel);
    // The name may already be in the phone's list, so it is added only if no row has it.
    bool listed = false;
    for (const auto& r : phone->好友名称DataListT) listed = listed || r.好友名称 == f.name;
    if (!listed) phone->Add好友名称Data(f.name);

    // Her first messages wait for an answer before the daily buttons come up.
    phone->*f.dailyButtons = false;
    for (const char* m : f.firstMessages)
        phone->CreateChatMessage((phone->*f.entry).get(), f.dotTag, phone->*f.head, (phone->*f.panel).get(),
                                 m);
    engine::GameObject* panel = (phone->*f.panel).get();
    for (const FirstReply& r : f.replies) {
        engine::GameObject* o = PhoneManager::FindDeepChild(panel, r.button);
        engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
        // A missing reply button is logged and skipped, so the remaining replies still work.
        if (!b) {
            engine::Log::Warning(std::string("WIN6_And_Relation_Manager: 聊天面板缺少按钮 ") + r.button);
            continue;
        }
        o->SetActive(true);
        if (o->transform().childCount() > 0)
            if (engine::Text* t = TextOf(o->transform().GetChild(0)->gameObject())) t->text = r.label;
        // Earlier listeners are removed so that one press sends only this reply.
        b->onClick.RemoveAllListeners();
        // The callback copies the reply and keeps the friend's index, looking the row and the
        // phone up again when pressed, so it does not depend on this method's locals.
        b->onClick.AddListener(this, [this, which, r] {
            const PhoneFriend& pf = PhoneFriends()[static_cast<size_t>(which)];
            PhoneManager* p = PhoneManager::Instance();
            PhoneManager::Instance()->HideChatPanelBtn((p->*pf.panel).get());
            p->CreateChatMessage_Reply((p->*pf.panel).get(), r.reply);
            // The first message is answered, so ChatShowNpcBtnVoid may offer the daily buttons
            // from now on.
            p->*pf.dailyButtons = true;
            // 何同学's reply has no follow-up, so the exchange ends here for him; the others answer
            // after one second.
            if (!r.followUp) return;
            const std::string text = r.followUp;
            Later(
                1,
                [which, text] {
                    const PhoneFriend& f2 = PhoneFriends()[static_cast<size_t>(which)];
                    PhoneManager* ph = PhoneManager::Instance();
                    ph->CreateChatMessage((ph->*f2.entry).get(), f2.dotTag, ph->*f2.head,
                                          (ph->*f2.panel).get(), text);
                },
                this);
        });
    }
}

void W::AddXiaohuaChatFriends() {
    AddChatFriend(kXiaohua);
}
void W::AddAiweiChatFriends() {
    AddChatFriend(kAiwei);
}
void W::AddHetongxueChatFriends() {
    AddChatFriend(kHetongxue);
}

std::string W::updateChatFriendsFavorability(const std::string& 性别, int _Favorability) {
    const bool male = 性别 == "男";
    if (!male && 性别 != "女") return "";
    const int F = _Favorability;
    // The band comes from favourability alone, not from the promoted stage, so the phone can be
    // ahead of the panel: 41 reads as band 3 even if the stage is still 2. Values below 0 or above
    // 100 keep -1, for which StageName gives null and the result is an empty text.
    int band = -1;
    if (F == 0)
        band = 0;
    else if (F >= 1 && F <= 15)
        band = 1;
    else if (F >= 16 && F <= 40)
        band = 2;
    else if (F >= 41 && F <= 70)
        band = 3;
    else if (F >= 71 && F <= 99)
        band = 4;
    else if (F == 100)
        band = 5;
    const char* name = StageName(male, band);
    return name ? name : "";
}

void W::UpdateChatRelation() {
    PhoneManager* phone = PhoneManager::Instance();
    for (int which : {kAiwei, kXiaohua, kHetongxue}) {
        const PhoneFriend& f = PhoneFriends()[static_cast<size_t>(which)];
        engine::GameObject* entry = (phone->*f.entry).get();
        // The relation text is the entry's second child. A friend who has not been added has no
        // entry and is skipped.
        if (!entry || entry->transform().childCount() < 2) continue;
        const int F = ValueManager::Instance()->*f.favour;
        if (engine::Text* t = TextOf(entry->transform().GetChild(1)->gameObject()))
            t->text =
                "好感度： " + std::to_string(F) + "\n关系： " + updateChatFriendsFavorability(f.gender, F);
    }
    if (engine::GameObject* aHua = phone->ChatFriend_aHua.get()) aHua->transform().SetSiblingIndex(9999);
}

void W::微信好友随机主动发微信消息给你() {
    engine::Ref<W> self(this);
    Later(
        3,
        [self] {
            // Favourability and places are read after the three seconds, not when the call was
            // made, so the choice follows the state at sending time.
            if (!self) return;
            ValueManager* v = ValueManager::Instance();
            A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
            // An object that is missing or inactive counts as the character not being at that
            // place.
            auto at = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
            DialogManager* dm = DialogManager::Instance();
            // Each draw picks a message; one whose place the character is not at this round sends nothing.
            if (v->XiaohuaFavorability >= 5) {
                // Cases 0 and 2 send wherever 小花 is, and the others need her at their place. With
                // her at none of the three, two draws out of five bring a message.
                switch (engine::Random::Range(0, 5)) {
                    case 0:
                        dm->StartParallelChat("小花", 1076001_row);
                        break;
                    case 1:
                        if (at(store->_NPC_Xiaohua_Hometown)) dm->StartParallelChat("小花", 1077001_row);
                        break;
                    case 2:
                        dm->StartParallelChat("小花", 1078001_row);
                        break;
                    case 3:
                        if (at(store->_NPC_Xiaohua_hospital)) dm->StartParallelChat("小花", 1079001_row);
                        break;
                    default:
                        if (at(store->_NPC_Xiaohua_market)) dm->StartParallelChat("小花", 1080001_row);
                        break;
                }
            }
            if (v->AiweiFavorability >= 5) {
                // Two of the draws need 艾薇 at the stadium and one at the government centre, while
                // the first and last always send. At the stadium four draws out of five bring a
                // message.
                switch (engine::Random::Range(0, 5)) {
                    case 0:
                        dm->StartParallelChat("艾薇", 1081001_row);
                        break;
                    case 1:
                        if (at(store->_NPC_aiwei_stadium)) dm->StartParallelChat("艾薇", 1082001_row);
                        break;
                    case 2:
                        if (at(store->_NPC_aiwei_stadium)) dm->StartParallelChat("艾薇", 1083001_row);
                        break;
                    case 3:
                        if (at(store->_NPC_aiwei_governmentCenter))
                            dm->StartParallelChat("艾薇", 1084001_row);
                        break;
                    default:
                        dm->StartParallelChat("艾薇", 1085001_row);
                        break;
                }
            }
            // 何同学 also stops writing these messages once his event 8 has left the value 0.
            if (v->HetongxueFavorability >= 5 &&
                EventAndStoryManager::Instance()->Event_Hetongxue_8_Judger == 0) {
                switch (engine::Random::Range(0, 5)) {
                    case 0:
                        if (at(store->_NPC_何同学_学校)) dm->StartParallelChat("何同学", 1086001_row);
                        break;
                    case 1:
                        if (at(store->_NPC_何同学_集市)) dm->StartParallelChat("何同学", 1087001_row);
                        break;
                    case 2:
                        if (at(store->_NPC_何同学_网咖)) dm->StartParallelChat("何同学", 1088001_row);
                        break;
                    case 3:
                        dm->StartParallelChat("何同学", 1089001_row);
                        break;
                    default:
                        dm->StartParallelChat("何同学", 1090001_row);
                        break;
                }
            }
        },
        this);
}
