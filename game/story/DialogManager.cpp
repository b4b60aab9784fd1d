/*
 * Parses a comma-separated dialogue table into rows and walks chains of them through several
 * presenters: the talk window, the phone chats, the event card and the parallel chats. A caller
 * sets dialogIndex, directly or through a Play-style method, and each presenter shows a row, moves
 * its position on and waits for a click, a delay or an option press. The talk window works on
 * dialogIndex itself, while the others keep positions of their own. The talk window, phone chat
 * and card share one end event, so a follow-up subscribed for one chain runs at whichever of them
 * ends first. ReadText must have filled the rows before anything can play.
 */
#include "game/story/DialogManager.h"

#include <algorithm>
#include <array>

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {
constexpr const char* kEndTag = "R.END";
constexpr const char* kRowTag = "R";
// Anchored x of the name plate: the first for the player's own lines, the second for other
// speakers.
constexpr float kPlayerPlateX = 1200;
constexpr float kOtherPlateX = 205;
}  // namespace

// ---- end event ----

int DialogManager::DialogR_EndEventAction::Subscribe(std::function<void()> handler) {
    // The id stored with the handler is the one returned; the counter moves on afterwards, so ids
    // are not reused.
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

// Has no effect on a handler whose raise has already begun, since RaiseOnce has by then moved it
// out of the list.
void DialogManager::DialogR_EndEventAction::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void DialogManager::DialogR_EndEventAction::RaiseOnce() {
    // The handlers of this chain leave before they run, so whatever they subscribe stays for the next.
    auto running = std::move(handlers_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before handlers
    // may subscribe to it.
    handlers_.clear();
    for (auto& [id, fn] : running)
        if (fn) fn();
}

// ---- table ----

void DialogManager::Awake() {
    _instance = this;
    ReadText();
}

void DialogManager::Start() { ShowSpeedLabel(); }

// A kept row needs whole numbers in cells 3 and 4, its own id and the next id: "R,小花,你好,12,13"
// becomes id 12, next 13. Every row in rows_ therefore has at least five cells, while later cells
// may be absent and are read through Cell.
void DialogManager::ReadText() {
    dialogrows = engine::utf8::Split(dialogDataFile, "\n");
    rows_.clear();
    for (size_t i = 0; i < dialogrows.size(); ++i) {
        std::string& line = dialogrows[i];
        // A table saved with CRLF endings must not carry the CR into the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Row row;
        row.cells = engine::utf8::Split(line, ",");
        // Needs Split to give at least one cell, also for an empty line.
        const std::string& tag = row.cells[0];
        if (tag != kRowTag && tag != kEndTag) continue;  // header, notes, empty lines
        row.isEnd = tag == kEndTag;
        const auto id = row.cells.size() > 3 ? engine::ParseInt(row.cells[3]) : std::nullopt;
        const auto next = row.cells.size() > 4 ? engine::ParseInt(row.cells[4]) : std::nullopt;
        if (!id || !next) {
            engine::Log::Error("对话表第" + std::to_string(i + 1) + "行的行号或下一行号无效, 已跳过: " + line);
            continue;
        }
        row.id = *id;
        row.next = *next;
        rows_.push_back(std::move(row));
    }
}

// The pointer refers into rows_ and holds until ReadText fills the table again. With duplicate
// ids, the later rows cannot be reached this way.
const DialogManager::Row* DialogManager::FindRow(int id) const {
    for (const Row& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

// The table keeps one row per line, so a line break inside a text is written as a backslash and an
// n, and turned into a real one here.
std::string DialogManager::RewriteMarkup(const std::string& text) {
    std::string out = engine::utf8::ReplaceAll(text, "\\n", "\n");
    out = engine::utf8::ReplaceAll(std::move(out), "<red>", "<color=red>");
    return engine::utf8::ReplaceAll(std::move(out), "</red>", "</color>");
}

// ---- talk window ----

engine::GameObject* DialogManager::TalkWindow() const {
    // The scene object store has priority; Ui_Manager's reference serves when the store or its
    // window is missing.
    if (auto* store = A2_SceneObjectManager::Instance(); store && store->WINDOWS_1) return store->WINDOWS_1.get();
    if (auto* ui = Ui_Manager::Instance(); ui && ui->WINDOWS_1) return ui->WINDOWS_1.get();
    return nullptr;
}

// Found by position, not by name, so reordering the children of WINDOWS_1 or of its first child
// changes which object is taken for the badge.
engine::GameObject* DialogManager::ChanceMarker() const {
    engine::GameObject* window = TalkWindow();
    if (!window || window->children().empty()) return nullptr;
    const auto& frame = window->children()[0];
    return frame->children().size() > 4 ? frame->children()[4].get() : nullptr;
}

engine::TypingText* DialogManager::Typing() const {
    return WINDOWS1_DialogText ? WINDOWS1_DialogText->GetComponent<engine::TypingText>() : nullptr;
}

void DialogManager::Gate() { Ui_Manager::Instance()->BoolActiveNPCcollider(); }

// Disables the Next button for kNextLockSeconds, so that a quick second click cannot skip the line
// just shown. The callback holds a Ref and checks it, as the button may be gone when the delay
// ends.
void DialogManager::LockNext() {
    if (!Next) return;
    Next->interactable = false;
    engine::Ref<engine::Button> next = Next;
    auto unlock = [next] {
        if (next) next->interactable = true;
    };
    if (auto* delayed = DelayedExecutionManager::Instance())
        delayed->ExecuteWithDelay(kNextLockSeconds, unlock, this);
    else
        Invoke(unlock, kNextLockSeconds);
}

// Shows the row at dialogIndex and leaves dialogIndex on the following one, so calling it again
// advances the chain. The badge is set from the argument on each call, which is why OnClickNext
// has to pass its present state back in.
void DialogManager::Showdialogrow_R(const std::string& 是否概率事件) {
    engine::GameObject* window = TalkWindow();
    if (!window) {
        engine::Log::Error("DialogManager: 缺少对话窗口 WINDOWS_1");
        return;
    }
    if (engine::GameObject* marker = ChanceMarker()) marker->SetActive(是否概率事件 == kChanceMark);

    // Opening work is done just for the first row; further rows find the window already active and
    // leave the button usable.
    if (!window->activeSelf()) {
        window->SetActive(true);
        LockNext();
        Gate();
    }

    const Row* row = FindRow(dialogIndex);
    if (!row) {
        // Nothing to show: behave as a chain that is only its end, so the caller's follow-up runs
        // and the game is not left behind an open window, also mid-chain (a missing next row).
        engine::Log::Error("对话表中没有这一行: " + std::to_string(dialogIndex));
        window->SetActive(false);
        Gate();
        if (DialogR_EndEvent.HasHandlers()) DialogR_EndEvent.RaiseOnce();
        return;
    }

    if (!row->isEnd) {
        const std::string& speaker = row->cells[1];
        // The conditional yields a temporary string, which the const reference keeps alive to the
        // end of the block.
        const std::string& text = row->cells.size() > 2 ? row->cells[2] : std::string();
        UpdateText(speaker, text);
        HideNameText(speaker);
        dialogIndex = row->next;
        return;
    }

    // The position is moved and the window closed before the event is raised: a handler may play
    // another chain at once, and its dialogIndex and open window must not be overwritten
    // afterwards.
    dialogIndex = row->next;
    window->SetActive(false);
    Gate();
    if (!DialogR_EndEvent.HasHandlers()) {
        Gate();
        return;
    }
    DialogR_EndEvent.RaiseOnce();
}

// Subscribes before showing, because a chain whose first row is missing or is its end raises the
// event inside this very call.
void DialogManager::Play(DialogRow row, std::function<void()> then, const std::string& 是否概率事件) {
    if (then) DialogR_EndEvent.Subscribe(std::move(then));
    dialogIndex = row.id;
    Showdialogrow_R(是否概率事件);
}

// Prefers the typing animation and falls back to setting the whole line at once when the text
// object has none.
void DialogManager::UpdateText(const std::string& _name, const std::string& _text) {
    if (NameText) NameText->text = _name;
    const std::string line = RewriteMarkup(_text);
    if (engine::TypingText* typing = Typing())
        typing->StartTyping(line);
    else if (WINDOWS1_DialogText)
        WINDOWS1_DialogText->text = line;
    else
        engine::Log::Error("DialogManager: 缺少 WINDOWS1_DialogText");
}

// Speaker "不显示" hides the plate, "你" puts it at x 1200 and any other name at 205; y stays as it
// was.
void DialogManager::HideNameText(const std::string& _NameText) {
    if (!NameText || !NameText->gameObject()->parent()) {
        engine::Log::Error("DialogManager: 缺少名牌 NameText");
        return;
    }
    engine::GameObject* plate = NameText->gameObject()->parent();
    if (_NameText == "不显示") {
        plate->SetActive(false);
        return;
    }
    plate->SetActive(true);
    engine::Vector2 at = plate->transform().anchoredPosition();
    at.x = _NameText == "你" ? kPlayerPlateX : kOtherPlateX;
    plate->transform().setAnchoredPosition(at);
}

// A click during typing completes the current line and briefly locks the button; a click on a
// finished line goes on to the next row.
void DialogManager::OnClickNext() {
    engine::TypingText* typing = Typing();
    if (!typing || !typing->isTyping()) {
        engine::GameObject* marker = ChanceMarker();
        Showdialogrow_R(marker && marker->activeSelf() ? kChanceMark : "");
        Gate();
        return;
    }
    typing->ShowAll();
    LockNext();
}

void DialogManager::Update() {
    engine::TypingText* typing = Typing();
    engine::GameObject* window = TalkWindow();
    // A closed window types nothing, so its sound stays off too.
    const bool typingNow = typing && typing->isTyping() && window && window->activeInHierarchy();
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        // Compares with the sound's own state, so Play is not called each frame while it is
        // already running.
        if (typingNow && !sound->isPlaying()) sound->Play();
        if (!typingNow && sound->isPlaying()) sound->Stop();
    }
    if (TipsSkipDialog) TipsSkipDialog->SetActive(typingNow);
    if (TipsDialogContinue) TipsDialogContinue->SetActive(!typingNow);
}

// The same subscribe-first order as Play: the chat may end within this call.
void DialogManager::PlayChat(const std::string& NPCname, DialogRow row, std::function<void()> then) {
    if (then) DialogR_EndEvent.Subscribe(std::move(then));
    dialogIndex = row.id;
    Showdialogrow_Chat(NPCname);
}

// Moves just the play position. The fetch position stays, and ParallelChat collects the rows from
// here when they are not kept yet.
void DialogManager::ContinueParallelChat(const std::string& NPCname, DialogRow row) {
    if (NPCname == "小花") {
        dialogIndex读取类信息执行对话_小花 = row.id;
        并行微信对话_小花();
    } else if (NPCname == "艾薇") {
        dialogIndex读取类信息执行对话_艾薇 = row.id;
        并行微信对话_艾薇();
    } else if (NPCname == "何同学") {
        dialogIndex读取类信息执行对话_何同学 = row.id;
        并行微信对话_何同学();
    } else {
        engine::Log::Error("DialogManager.ContinueParallelChat: 没有这个并行对话对象: " + NPCname);
    }
}


// ---- phone-chat, event-card and parallel-chat presenters ----

namespace {

using engine::GameObject;
using Field = engine::Ref<GameObject> PhoneManager::*;

constexpr const char* kOptionMark = "你（生成按钮）";
// Slot marks in the table and button names for the phone, paired by index: "btn2" goes with
// "Button2".
const std::array<const char*, 4> kSlots = {"btn1", "btn2", "btn3", "btn4"};
const std::array<const char*, 4> kButtons = {"Button1", "Button2", "Button3", "Button4"};

// The three chat persons and their phone objects; the parallel chat's positions and end effect.
struct ChatPerson {
    // Must equal both the name callers pass and the speaker cell in the table, since
    // UpdateChatText compares them exactly.
    const char* name;
    Field entry;
    std::string PhoneManager::*head;
    Field panel;
    const char* tag;
    bool PhoneManager::*flag;
    // Where fetching rows from the table has got to; `play` below is the id of the row to show
    // next.
    int DialogManager::*fetch;
    int DialogManager::*play;
    const char* endEffect;
};
const std::array<ChatPerson, 3> kPersons = {{
    {"艾薇", &PhoneManager::ChatFriend_AiWei, &PhoneManager::ChatFriendHeadImage_Aiwei,
     &PhoneManager::ChatMessagePanel_AiWei, "艾薇好友列表消息绿点", &PhoneManager::BoolChatAiweiDailyBtnShow,
     &DialogManager::dialogIndex获取表内容_艾薇, &DialogManager::dialogIndex读取类信息执行对话_艾薇, "AiweiF:1;"},
    {"小花", &PhoneManager::ChatFriend_Xiaohua, &PhoneManager::ChatFriendHeadImage_Xiaohua,
     &PhoneManager::ChatMessagePanel_Xiaohua, "小花好友列表消息绿点", &PhoneManager::BoolChatXiaohuaDailyBtnShow,
     &DialogManager::dialogIndex获取表内容_小花, &DialogManager::dialogIndex读取类信息执行对话_小花, "XiaohuaF:1;"},
    {"何同学", &PhoneManager::ChatFriend_Hetongxue, &PhoneManager::ChatFriendHeadImage_Hetongxue,
     &PhoneManager::ChatMessagePanel_Hetongxue, "何同学好友列表消息绿点", &PhoneManager::BoolChatHetongxueDailyBtnShow,
     &DialogManager::dialogIndex获取表内容_何同学, &DialogManager::dialogIndex读取类信息执行对话_何同学, "HetongxueF:1;"},
}};

const ChatPerson* PersonNamed(const std::string& name) {
    for (const ChatPerson& p : kPersons)
        if (name == p.name) return &p;
    return nullptr;
}

// Gives a shared empty string for a missing cell, so callers can hold the reference without
// checking the row's length.
const std::string& Cell(const DialogManager::Row& r, size_t i) {
    static const std::string empty;
    return i < r.cells.size() ? r.cells[i] : empty;
}

// Option rows carry the option mark and a slot in one speaker cell, such as "你（生成按钮）btn2", so both
// are tested as substrings.
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Switches both back-button objects together; they are on while a chat runs and off once it ends.
void Blockers(bool on) {
    PhoneManager* phone = PhoneManager::Instance();
    SetShown(phone->Dialog_PhoneBackBtnInteraction.get(), on);
    SetShown(phone->Dialog_ChatBackBtnInteraction.get(), on);
}

void AllDailyFlags() {
    PhoneManager* phone = PhoneManager::Instance();
    phone->BoolChatAiweiDailyBtnShow = phone->BoolChatXiaohuaDailyBtnShow = phone->BoolChatHetongxueDailyBtnShow = true;
}

// Passes null through and turns a bad index into null, which lets ReplyContainer nest its calls
// without checks between them.
GameObject* ChildAt(GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform().childCount()) return nullptr;
    return o->transform().GetChild(i)->gameObject();
}

// The reply-button container of a chat panel: third child, its first child's first child, its second child.
GameObject* ReplyContainer(GameObject* panel) { return ChildAt(ChildAt(ChildAt(ChildAt(panel, 2), 0), 0), 1); }

void HideReplyButtons(GameObject* panel) {
    if (GameObject* box = ReplyContainer(panel))
        for (const auto& c : box->children())
            if (c->activeSelf()) c->SetActive(false);
}

// Cell 8 decides whether there is a result to apply; cell 7 is just passed along with it.
void ApplyNpcEventResult(const DialogManager::Row& row) {
    if (!Cell(row, 8).empty()) EventAndStoryManager::Instance()->NpcEventValueChange(Cell(row, 7), Cell(row, 8));
}

}  // namespace

// At speed 15 a 30-character line waits 2 seconds. A speed of zero or below counts as 15, which
// avoids dividing by zero.
float DialogManager::ReadingDelay(const std::string& text) const {
    const float speed = 微信读字等待速度 > 0 ? 微信读字等待速度 : 15.0f;
    return static_cast<float>(engine::utf8::Length(text)) / speed;
}

void DialogManager::After(float seconds, std::function<void()> step) {
    if (DelayedExecutionManager* d = DelayedExecutionManager::Instance())
        d->ExecuteWithDelay(seconds, std::move(step), this);
    else
        Invoke(std::move(step), seconds);
}

// ---- phone chat ----

void DialogManager::UpdateChatText(const std::string& NpcName, const std::string& NpcNameExcel,
                                   const std::string& _text) {
    const ChatPerson* p = PersonNamed(NpcName);
    if (!p) return;
    PhoneManager* phone = PhoneManager::Instance();
    std::string text = engine::utf8::ReplaceAll(_text, "<red>", "<color=red>");
    text = engine::utf8::ReplaceAll(std::move(text), "</red>", "</color>");
    text = engine::utf8::ReplaceAll(std::move(text), "\\n", "\n");
    // Exact comparison matters: an option speaker such as "你（生成按钮）btn1" matches neither branch, so
    // option rows add no message and become buttons in ChatStep.
    if (NpcNameExcel == p->name)
        phone->CreateChatMessage((phone->*p->entry).get(), p->tag, phone->*p->head, (phone->*p->panel).get(), text);
    else if (NpcNameExcel == "你")
        phone->CreateChatMessage_Reply((phone->*p->panel).get(), text);
}

// Copies the shared position into this friend's own, so later delayed steps are not disturbed when
// another caller changes dialogIndex.
void DialogManager::Showdialogrow_Chat(const std::string& NpcName) {
    chatIndex_[NpcName] = dialogIndex;
    ChatStep(NpcName, false);
}

void DialogManager::Showdialogrow_Chat日常随机对话(const std::string& NpcName) {
    if (!PersonNamed(NpcName)) {
        engine::Log::Error("DialogManager.Showdialogrow_Chat日常随机对话: 没有这个聊天对象: " + NpcName);
        return;
    }
    chatIndex_[NpcName] = dialogIndex;
    ChatStep(NpcName, true);
}

// A null row means the chain broke off: no result is applied, but the back buttons are freed and
// the follow-ups run. The result is applied before the event, so handlers see its effects.
void DialogManager::EndChat(const Row* row) {
    Blockers(false);
    if (row) {
        dialogIndex = row->next;
        ApplyNpcEventResult(*row);
    }
    AllDailyFlags();
    if (DialogR_EndEvent.HasHandlers()) DialogR_EndEvent.RaiseOnce();
}

void DialogManager::ChatStep(const std::string& NpcName, bool dailyStart) {
    // A reference into a std::map stays valid when other friends' entries are added, so it
    // survives the nested steps below.
    int& at = chatIndex_[NpcName];
    const Row* row = FindRow(at);
    if (!row) {
        // Ends like the talk window does, so the back buttons are free again and callers go on.
        engine::Log::Error("对话表中没有这一行(聊天): " + std::to_string(at));
        EndChat(nullptr);
        return;
    }
    if (row->isEnd) {
        EndChat(row);
        return;
    }
    const std::string& speaker = Cell(*row, 1);
    const std::string& text = Cell(*row, 2);
    // Just the first step of a daily chat clears the friend's flag and old reply buttons; EndChat
    // later sets the flags of all three friends again.
    if (dailyStart) {
        if (const ChatPerson* p = PersonNamed(NpcName)) {
            PhoneManager* phone = PhoneManager::Instance();
            phone->*p->flag = false;
            HideReplyButtons((phone->*p->panel).get());
        }
    }
    UpdateChatText(NpcName, speaker, text);
    // The position moves before a step is scheduled or a button made, so both continue after this
    // row.
    at = row->next;
    dialogIndex = at;
    // The first row of a daily chat leaves the back buttons free; its later steps come in with
    // dailyStart false and block them.
    if (!dailyStart) Blockers(true);
    if (!Has(speaker, kOptionMark)) {
        engine::Ref<DialogManager> self(this);
        After(ReadingDelay(text), [self, NpcName] {
            if (self) self->ChatStep(NpcName, false);
        });
        return;
    }
    PhoneManager* phone = PhoneManager::Instance();
    for (size_t i = 0; i < 3; ++i)
        if (Has(speaker, kSlots[i])) {
            // Hands the button this option's next row, then lets cell 5 lead to the following
            // option. With id 20, next 30 and cell 5 holding 21, the button gets 30 and the nested
            // step handles row 21. The group ends when cell 5 is no number, and the chat then
            // waits for a press.
            phone->ChatDialogReply(NpcName, text, at, kButtons[i]);
            if (auto more = engine::ParseInt(Cell(*row, 5))) {
                at = *more;
                dialogIndex = at;
                ChatStep(NpcName, false);
            }
            return;
        }
    // The fourth slot is the last one, so cell 5 is not followed here.
    if (Has(speaker, kSlots[3])) {
        phone->ChatDialogReply(NpcName, text, at, kButtons[3]);
        return;
    }
    // An option without a slot would leave the chat waiting with its back buttons blocked.
    engine::Log::Error("对话表选项行没有按钮位(btn1~btn4): " + std::to_string(row->id));
    EndChat(nullptr);
}

// ---- parallel chats ----

void DialogManager::并行微信对话_小花() { ParallelChat("小花"); }
void DialogManager::并行微信对话_艾薇() { ParallelChat("艾薇"); }
void DialogManager::并行微信对话_何同学() { ParallelChat("何同学"); }

// Plays one row from this friend's kept rows, then schedules the next step or fills an option
// group. It works on the friend's own fetch and play positions and leaves dialogIndex alone. When
// no kept row has the play id, nothing is shown.
void DialogManager::ParallelChat(const std::string& NpcName) {
    const ChatPerson* p = PersonNamed(NpcName);
    if (!p) return;
    int& fetch = this->*p->fetch;
    int& play = this->*p->play;
    std::vector<并行微信对话临时数据>& rows = parallelRows_[NpcName];
    const auto cached = [&rows](int id) {
        return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r.对话索引 == id; });
    };
    // One walk down the table from `from`, keeping what is not kept yet.
    const auto collect = [&](int& from) {
        // A single pass from top to bottom that follows `next` as it goes: rows 40, 41, 42 in
        // table order are all kept in one call. It does not stop at an end row, but a `next`
        // pointing further up the table ends the walk.
        for (const Row& r : rows_) {
            if (r.id != from) continue;
            if (!cached(r.id)) {
                // A jump of 0 stands for no further option.
                const auto jump = r.isEnd ? std::nullopt : engine::ParseInt(Cell(r, 5));
                rows.emplace_back(Cell(r, 0), Cell(r, 1), Cell(r, 2), r.id, jump.value_or(0));
            }
            from = r.next;
        }
    };
    collect(fetch);
    // After a continue the kept rows are gone while the fetch has already walked past them.
    if (!cached(play)) {
        int from = play;
        collect(from);
    }
    PhoneManager* phone = PhoneManager::Instance();
    GameObject* panel = (phone->*p->panel).get();
    for (const auto& rec : rows) {
        if (rec.对话索引 != play) continue;
        // Unlike EndChat, this sets just this person's flag, applies the person's end effect and
        // does not raise DialogR_EndEvent.
        if (rec.对话tag == "R.END") {
            Blockers(false);
            fetch += 1;
            ValueManager::Instance()->属性变更整合封装函数("WIN2", p->endEffect);
            phone->*p->flag = true;
            return;
        }
        phone->*p->flag = false;
        // The buttons go once per group of options: the later options of a group keep the earlier ones.
        const bool sameGroup = optionGroup_[NpcName];
        // Read and cleared at once, so the mark covers just the one nested call that set it.
        optionGroup_[NpcName] = false;
        if (!sameGroup) HideReplyButtons(panel);
        UpdateChatText(NpcName, rec.角色名, rec.说话内容);
        // Steps to the following id rather than to the row's next cell, so the lines of a parallel
        // chain need consecutive ids.
        play += 1;
        if (!Has(rec.角色名, kOptionMark)) {
            engine::Ref<DialogManager> self(this);
            After(ReadingDelay(rec.说话内容), [self, NpcName] {
                if (self) self->ParallelChat(NpcName);
            });
            return;
        }
        for (size_t i = 0; i < 3; ++i)
            if (Has(rec.角色名, kSlots[i])) {
                // With option id 50 and jump 60, the button gets 51 and the nested call shows
                // option 60. A jump of 0 ends the group as long as no row has id 0.
                phone->ChatDialogReply_读类(NpcName, rec.说话内容, play, kButtons[i]);
                play = rec.选项跳转索引;
                optionGroup_[NpcName] = true;
                // The nested call may add to `rows` and move its records, so `rec` must not be
                // read after it.
                ParallelChat(NpcName);
                // The nested call returns before clearing the mark when it finds no row or an end
                // row; left set, it would keep old buttons at the next step.
                optionGroup_[NpcName] = false;
                return;
            }
        if (Has(rec.角色名, kSlots[3])) phone->ChatDialogReply_读类(NpcName, rec.说话内容, play, kButtons[3]);
        return;
    }
}

// ---- event card ----

void DialogManager::PlayCard(DialogRow row, std::function<void()> then) {
    if (then) DialogR_EndEvent.Subscribe(std::move(then));
    dialogIndex = row.id;
    Showdialogrow_win14();
}

// Takes over dialogIndex into the card's own position, which the continue button then steps from.
void DialogManager::Showdialogrow_win14() {
    cardIndex_ = dialogIndex;
    CardStep();
}

void DialogManager::OnClickNext_win14() { CardStep(); }

// Hides the card before raising the event, so a handler that opens the next card does not have it
// closed again.
void DialogManager::EndCard(const Row* row) {
    if (row) dialogIndex = row->next;
    Ui_Manager::Instance()->Hide_WINDOWS_14();
    if (row) ApplyNpcEventResult(*row);
    if (DialogR_EndEvent.HasHandlers()) DialogR_EndEvent.RaiseOnce();
}

void DialogManager::CardStep() {
    Ui_Manager* ui = Ui_Manager::Instance();
    const Row* row = FindRow(cardIndex_);
    if (!row) {
        engine::Log::Error("对话表中没有这一行(事件卡): " + std::to_string(cardIndex_));
        EndCard(nullptr);
        return;
    }
    if (row->isEnd) {
        EndCard(row);
        return;
    }
    cardIndex_ = row->next;
    dialogIndex = cardIndex_;
    // An empty or unknown picture name in cell 6 leaves the previous picture in place.
    const auto picture = ui->win14事件图片字典.find(Cell(*row, 6));
    if (picture != ui->win14事件图片字典.end() && ui->WIN14_Image) ui->WIN14_Image->sprite = picture->second;
    const std::string& speaker = Cell(*row, 1);
    const std::string& text = Cell(*row, 2);
    if (!Has(speaker, kOptionMark)) {
        if (ui->WIN14_Text) ui->WIN14_Text->text = speaker == "不显示" ? text : "【 " + speaker + " 】:\n" + text;
        SetShown(ui->提示_点击任意继续.get(), true);
        if (ui->WIN14_ContinueBtn) ui->WIN14_ContinueBtn->gameObject()->SetActive(true);
        return;
    }
    // With the continue button hidden, the card moves on through its options alone.
    SetShown(ui->提示_点击任意继续.get(), false);
    if (ui->WIN14_ContinueBtn) ui->WIN14_ContinueBtn->gameObject()->SetActive(false);
    engine::Ref<engine::Button>* slots[] = {&ui->WIN14_Options1, &ui->WIN14_Options2, &ui->WIN14_Options3,
                                            &ui->WIN14_Options4};
    for (size_t i = 0; i < 4; ++i)
        if (Has(speaker, kSlots[i])) {
            ShowWin14WeNeedOption(slots[i]->get(), text, Cell(*row, 4), Cell(*row, 5));
            return;
        }
    // An option without a slot would leave the card with nothing to press.
    engine::Log::Error("对话表选项行没有按钮位(btn1~btn4): " + std::to_string(row->id));
    EndCard(nullptr);
}

// Fills one option button and then, if cells5 holds a number, the rest of the group through
// CardStep. With cells4 80 and cells5 71, pressing this button plays row 80, while row 71 supplies
// the next option now.
void DialogManager::ShowWin14WeNeedOption(engine::Button* Btn, const std::string& cells2, const std::string& cells4,
                                          const std::string& cells5) {
    if (!Btn) {
        engine::Log::Error("DialogManager.ShowWin14WeNeedOption: 缺少选项按钮");
        return;
    }
    Btn->gameObject()->SetActive(true);
    if (GameObject* label = ChildAt(Btn->gameObject(), 0))
        if (auto* t = label->GetComponent<engine::Text>()) t->text = cells2;
    // The four buttons are reused for each group, so the listener of an earlier option has to go
    // first.
    Btn->onClick.RemoveAllListeners();
    const int answer = engine::ParseInt(cells4).value_or(0);
    // Captures just the row number and looks up both managers on the press. The options are reset
    // before the answer row is shown, as that row may fill them again.
    Btn->onClick.AddListener([answer] {
        Ui_Manager::Instance()->ResetAllwin14Option();
        DialogManager* dm = DialogManager::Instance();
        dm->dialogIndex = answer;
        dm->Showdialogrow_win14();
    });
    if (auto more = engine::ParseInt(cells5)) {
        cardIndex_ = *more;
        dialogIndex = cardIndex_;
        CardStep();
    }
}

// ---- reading speed ----

void DialogManager::ShowSpeedLabel() {
    // A speed other than 15, 30 or 45 leaves the label's text unchanged.
    if (!条件微信读字速度的按钮) return;
    GameObject* label = ChildAt(条件微信读字速度的按钮->gameObject(), 0);
    auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!t) return;
    if (微信读字等待速度 == 15) t->text = "1倍速";
    else if (微信读字等待速度 == 30) t->text = "2倍速";
    else if (微信读字等待速度 == 45) t->text = "3倍速";
}

// Exact float comparison works because the steps are whole numbers; a speed outside the three
// steps is left as it is.
void DialogManager::调节微信对话速度() {
    if (微信读字等待速度 == 15) 微信读字等待速度 = 30;
    else if (微信读字等待速度 == 30) 微信读字等待速度 = 45;
    else if (微信读字等待速度 == 45) 微信读字等待速度 = 15;
    else return;
    ShowSpeedLabel();
}

void DialogManager::StartParallelChat(const std::string& NPCname, DialogRow first) {
    const ChatPerson* p = PersonNamed(NPCname);
    if (!p) {
        engine::Log::Error("DialogManager.StartParallelChat: 没有这个并行对话对象: " + NPCname);
        return;
    }
    // Both positions restart together and the kept rows are dropped, so the chain is fetched
    // afresh from its first row even if it was played before.
    this->*p->fetch = first.id;
    this->*p->play = first.id;
    parallelRows_[NPCname].clear();
    ParallelChat(NPCname);
}
