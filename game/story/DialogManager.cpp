#include "game/story/DialogManager.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/Ui_Manager.h"

namespace {
constexpr const char* kEndTag = "R.END";
constexpr const char* kRowTag = "R";
constexpr float kPlayerPlateX = 1200;
constexpr float kOtherPlateX = 205;
}  // namespace

// ---- end event ----

int DialogManager::DialogR_EndEventAction::Subscribe(std::function<void()> handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void DialogManager::DialogR_EndEventAction::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void DialogManager::DialogR_EndEventAction::RaiseOnce() {
    // The handlers of this chain leave before they run, so whatever they subscribe stays for the next.
    auto running = std::move(handlers_);
    handlers_.clear();
    for (auto& [id, fn] : running)
        if (fn) fn();
}

// ---- table ----

void DialogManager::Awake() {
    _instance = this;
    ReadText();
}

void DialogManager::ReadText() {
    dialogrows = engine::utf8::Split(dialogDataFile, "\n");
    rows_.clear();
    for (size_t i = 0; i < dialogrows.size(); ++i) {
        std::string& line = dialogrows[i];
        // A table saved with CRLF endings must not carry the CR into the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Row row;
        row.cells = engine::utf8::Split(line, ",");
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

const DialogManager::Row* DialogManager::FindRow(int id) const {
    for (const Row& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

std::string DialogManager::RewriteMarkup(const std::string& text) {
    std::string out = engine::utf8::ReplaceAll(text, "\\n", "\n");
    out = engine::utf8::ReplaceAll(std::move(out), "<red>", "<color=red>");
    return engine::utf8::ReplaceAll(std::move(out), "</red>", "</color>");
}

// ---- talk window ----

engine::GameObject* DialogManager::TalkWindow() const {
    if (auto* store = A2_SceneObjectManager::Instance(); store && store->WINDOWS_1) return store->WINDOWS_1.get();
    if (auto* ui = Ui_Manager::Instance(); ui && ui->WINDOWS_1) return ui->WINDOWS_1.get();
    return nullptr;
}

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

void DialogManager::Showdialogrow_R(const std::string& 是否概率事件) {
    engine::GameObject* window = TalkWindow();
    if (!window) {
        engine::Log::Error("DialogManager: 缺少对话窗口 WINDOWS_1");
        return;
    }
    if (engine::GameObject* marker = ChanceMarker()) marker->SetActive(是否概率事件 == kChanceMark);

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
        const std::string& text = row->cells.size() > 2 ? row->cells[2] : std::string();
        UpdateText(speaker, text);
        HideNameText(speaker);
        dialogIndex = row->next;
        return;
    }

    dialogIndex = row->next;
    window->SetActive(false);
    Gate();
    if (!DialogR_EndEvent.HasHandlers()) {
        Gate();
        return;
    }
    DialogR_EndEvent.RaiseOnce();
}

void DialogManager::Play(DialogRow row, std::function<void()> then, const std::string& 是否概率事件) {
    if (then) DialogR_EndEvent.Subscribe(std::move(then));
    dialogIndex = row.id;
    Showdialogrow_R(是否概率事件);
}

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
        if (typingNow && !sound->isPlaying()) sound->Play();
        if (!typingNow && sound->isPlaying()) sound->Stop();
    }
    if (TipsSkipDialog) TipsSkipDialog->SetActive(typingNow);
    if (TipsDialogContinue) TipsDialogContinue->SetActive(!typingNow);
}
