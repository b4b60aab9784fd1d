#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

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
    void Update() override;

    // Splits dialogDataFile into dialogrows; once, when the scene creates the component.
    void ReadText();
    void Showdialogrow_R(const std::string& 是否概率事件 = "");
    // Subscribes `then` (optional) to the chain's end, sets dialogIndex and shows the first row.
    void Play(DialogRow row, std::function<void()> then = nullptr, const std::string& 是否概率事件 = "");
    void OnClickNext();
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
    void LockNext();
    void Gate();
};
