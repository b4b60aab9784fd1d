#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// One fetched row of a parallel chat.
struct 并行微信对话临时数据 {
    std::string 对话tag;
    std::string 角色名;
    std::string 说话内容;
    int 对话索引 = 0;
    int 选项跳转索引 = 0;
    并行微信对话临时数据() = default;
    并行微信对话临时数据(std::string tag, std::string 名, std::string 内容, int 索引, int 跳转)
        : 对话tag(std::move(tag)), 角色名(std::move(名)), 说话内容(std::move(内容)), 对话索引(索引), 选项跳转索引(跳转) {}
};

// The dialogue-table runner: holds the table and plays its chains in the talk window WINDOWS_1.
// Callers play a chain with Play (a `_row` literal, see DialogRow.h); `then`, when given, runs at
// the chain's end.
class DialogManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<DialogManager> _instance;
    static DialogManager* Instance() { return engine::FindOrCreateInstance(_instance, "DialogManager"); }

    // The end-of-chain event. A raise runs the handlers held when it begins, in subscription order,
    // and removes exactly those; handlers subscribed while it runs wait for the next chain's end.
    class DialogR_EndEventAction {
    public:
        int Subscribe(std::function<void()> handler);
        void Unsubscribe(int id);
        // The same under the engine event's names.
        int AddListener(std::function<void()> handler) { return Subscribe(std::move(handler)); }
        void RemoveListener(int id) { Unsubscribe(id); }
        void UnsubscribeAll() { handlers_.clear(); }
        bool HasHandlers() const { return !handlers_.empty(); }
        int HandlerCount() const { return static_cast<int>(handlers_.size()); }
        void RaiseOnce();

    private:
        std::vector<std::pair<int, std::function<void()>>> handlers_;
        int nextId_ = 1;
    };

    // One row of the table, split into its cells.
    struct Row {
        std::vector<std::string> cells;
        bool isEnd = false;
        int id = 0;
        int next = 0;
    };

    std::string dialogDataFile;  // the dialogue table's text, set in the scene
    int dialogIndex = 0;         // the row the next play call shows
    std::vector<std::string> dialogrows;
    engine::Ref<engine::Button> Next;
    engine::Ref<engine::Text> NameText;            // its parent is the name plate
    engine::Ref<engine::Text> WINDOWS1_DialogText;  // carries the typing animation
    DialogR_EndEventAction DialogR_EndEvent;
    engine::Ref<engine::GameObject> TipsSkipDialog;
    engine::Ref<engine::GameObject> TipsDialogContinue;
    float 微信读字等待速度 = 15;  // phone-chat reading speed, characters per second
    engine::Ref<engine::Button> 条件微信读字速度的按钮;
    int dialogIndex获取表内容_小花 = 0, dialogIndex读取类信息执行对话_小花 = 0;
    int dialogIndex获取表内容_艾薇 = 0, dialogIndex读取类信息执行对话_艾薇 = 0;
    int dialogIndex获取表内容_何同学 = 0, dialogIndex读取类信息执行对话_何同学 = 0;

    static constexpr const char* kChanceMark = "概率事件";
    static constexpr float kNextLockSeconds = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Splits dialogDataFile into dialogrows; once, when the scene creates the component.
    void ReadText();
    void Showdialogrow_R(const std::string& 是否概率事件 = "");
    // Subscribes `then` (optional) to the chain's end, sets dialogIndex and shows the first row.
    void Play(DialogRow row, std::function<void()> then = nullptr, const std::string& 是否概率事件 = "");
    void OnClickNext();
    // Plays the chain at dialogIndex in that friend's phone chat.
    void Showdialogrow_Chat(const std::string& NPCname);
    // Subscribes `then` (optional), sets dialogIndex and plays the chain in that friend's phone chat.
    void PlayChat(const std::string& NPCname, DialogRow row, std::function<void()> then = nullptr);
    // Starts that friend's parallel chat at the first row of its chain (both positions).
    void StartParallelChat(const std::string& NPCname, DialogRow first);
    // Goes on with that friend's parallel chat from `row`.
    void ContinueParallelChat(const std::string& NPCname, DialogRow row);
    // Moves dialogIndex to `row` without playing anything.
    void SetNextRow(DialogRow row) { dialogIndex = row.id; }
    void UpdateChatText(const std::string& NpcName, const std::string& NpcNameExcel, const std::string& _text);
    void Showdialogrow_Chat日常随机对话(const std::string& NpcName);
    // The event card WINDOWS_14: plays the chain at dialogIndex; the caller opened the card.
    void Showdialogrow_win14();
    // Subscribes `then` (optional), sets dialogIndex and plays the chain in the open event card.
    void PlayCard(DialogRow row, std::function<void()> then = nullptr);
    void ShowWin14WeNeedOption(engine::Button* Btn, const std::string& cells2, const std::string& cells4,
                               const std::string& cells5);
    void OnClickNext_win14();
    // The chat reading-speed button: 15 -> 30 -> 45 -> 15 characters per second.
    void 调节微信对话速度();
    // Seconds a chat line stays before the next: its characters, markup included, over the speed.
    float ReadingDelay(const std::string& text) const;
    void 并行微信对话_小花();
    void 并行微信对话_艾薇();
    void 并行微信对话_何同学();
    void UpdateText(const std::string& _name, const std::string& _text);
    void HideNameText(const std::string& _NameText);
    void UnsubscribeAll() { DialogR_EndEvent.UnsubscribeAll(); }

    // The first "R" or "R.END" row carrying the id, in table order; null when none does.
    const Row* FindRow(int id) const;
    // The talk window's line as shown: backslash-n to line breaks, red markup to colour markup.
    static std::string RewriteMarkup(const std::string& text);
    // The typing animation of the line, or null.
    engine::TypingText* Typing() const;
    // The chance-event badge: WINDOWS_1's first child's fifth child.
    engine::GameObject* ChanceMarker() const;
    engine::GameObject* TalkWindow() const;

    std::string SaveTypeName() const override { return "DialogManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override { f.Field("微信读字等待速度", 微信读字等待速度); }

private:
    std::vector<Row> rows_;
    // Each presenter keeps its own position: a delayed step never reads another caller's dialogIndex.
    std::map<std::string, int> chatIndex_;
    std::map<std::string, bool> optionGroup_;  // a parallel chat is filling one group of options
    // The rows a parallel chat has fetched: its fetch walks on past them, and the later steps play from here.
    std::map<std::string, std::vector<并行微信对话临时数据>> parallelRows_;
    int cardIndex_ = 0;
    void ChatStep(const std::string& NpcName, bool dailyStart);
    void EndChat(const Row* row);
    void ParallelChat(const std::string& NpcName);
    void CardStep();
    void EndCard(const Row* row);
    void ShowSpeedLabel();
    void After(float seconds, std::function<void()> step);
    void LockNext();
    void Gate();
};
