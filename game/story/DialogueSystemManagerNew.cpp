/*
 * Connects the dialogue trees to the talk windows. Awake registers the names a tree may call and
 * makes this component the presenter of the controllers, Start loads the tree files, and StartTree
 * writes the key and starts one. A running tree calls ShowLine or ShowChoices, which pick a window
 * and fill it through Present; the Next button answers through OnTreeNext, an option button
 * through Choose. speaking_ ties these together: it holds the controller whose line waits for Next
 * and is empty while choices are up. Bindings and presenters must be set before a tree starts.
 */
#include "game/story/DialogueSystemManagerNew.h"

#include "game/SceneHelpers.h"
#include "game/core/Ui_Manager.h"
#include "game/story/DialogManager.h"

namespace {
using engine::GameObject;

}  // namespace

// The controller is stored as a pointer to member, so one static table can be applied to the
// instance with `this->*`; a new tree needs its field in the class and a row here.
const std::vector<DialogueSystemManagerNew::TreeFile>& DialogueSystemManagerNew::TreeFiles() {
    static const std::vector<TreeFile> files = {
        {&DialogueSystemManagerNew::全局对话Controller, "全局对话Controller", "trees/global.json"},
        {&DialogueSystemManagerNew::小花对话Controller, "小花对话Controller", "trees/xiaohua.json"},
        {&DialogueSystemManagerNew::艾薇对话Controller, "艾薇对话Controller", "trees/aiwei.json"},
        {&DialogueSystemManagerNew::政务中心工作对话树Controller, "政务中心工作对话树Controller", "trees/government_work.json"},
        {&DialogueSystemManagerNew::何同学对话Controller, "何同学对话Controller", "trees/hetongxue.json"},
    };
    return files;
}

void DialogueSystemManagerNew::RegisterTreeBindings(engine::TreeBindings& bindings) {
    bindings.AddMethodString("切换对话窗",
                             [](const std::string& w) { DialogueSystemManagerNew::Instance()->切换对话窗(w); });
    // A chain inside a tree: the tree goes on when the chain's end row is reached.
    bindings.SetChainPlayer([](int row, std::function<void()> done) {
        DialogManager::Instance()->Play(DialogRow::FromData(row), std::move(done));
    });
}

void DialogueSystemManagerNew::Awake() {
    _instance = this;
    RegisterTreeBindings(engine::TreeBindings::Shared());
    for (const auto& f : TreeFiles()) {
        engine::DialogueTreeController* c = (this->*f.controller).get();
        // A missing controller is passed over quietly here, because LoadTrees logs it by its file
        // path.
        if (!c) continue;
        c->SetPresenter(this, this);
        c->onTreeEnd.AddListener(this, [this](const std::string&, bool) { OnTreeEnded(); });
    }
}

// Every component has registered its tree names in its creation call by now.
void DialogueSystemManagerNew::Start() {
    if (!treesLoaded_) LoadTrees();
}

void DialogueSystemManagerNew::LoadTrees() {
    treesLoaded_ = true;
    for (const auto& f : TreeFiles()) {
        engine::DialogueTreeController* c = (this->*f.controller).get();
        if (!c) {
            engine::Log::Error(std::string("DialogueSystemManagerNew: 缺少对话树控制器, 未加载 ") + f.path);
            continue;
        }
        c->LoadTree(f.path);
    }
}

bool DialogueSystemManagerNew::StartTree(engine::DialogueTreeController* controller, const std::string& key,
                                         std::function<void()> onNextChainEnd) {
    if (!controller) {
        engine::Log::Error("对话树控制器不存在, 无法开始: " + key);
        return false;
    }
    DialogueSystemManagerNew* self = Instance();
    // A caller may start a tree before Start has run. The trees are loaded now, and treesLoaded_
    // keeps Start from loading them again.
    if (!self->treesLoaded_) self->LoadTrees();
    controller->SetVariable(kKeyVariable, key);
    const bool starts = controller->HasEntry(key);
    // Subscribed before StartDialogue, since the tree may play its chain during that call and an
    // end handler added later could miss it.
    if (starts && onNextChainEnd) DialogManager::Instance()->DialogR_EndEvent.Subscribe(std::move(onNextChainEnd));
    controller->StartDialogue();  // a tree that cannot start logs why and closes its windows
    return starts;
}

void DialogueSystemManagerNew::切换对话窗(const std::string& 对话窗) {
    Ui_Manager* ui = Ui_Manager::Instance();
    // An unknown window name changes nothing; otherwise exactly one of the three ends up shown.
    if (对话窗 != "win1" && 对话窗 != "win14" && 对话窗 != "win16") return;
    game::SetShown(ui->WINDOWS_1_new, 对话窗 == "win1");
    game::SetShown(ui->WINDOWS_14_new, 对话窗 == "win14");
    game::SetShown(ui->WINDOWS_16, 对话窗 == "win16");
    ui->BoolActiveNPCcollider();
}

DialogueSystemManagerNew::TreeWindowParts* DialogueSystemManagerNew::PartsFor(const std::string& window) {
    if (window == "win14") return &win14Parts;
    if (window == "win16") return &win16Parts;
    return &win1Parts;  // a line that names no window speaks in the talk window
}

void DialogueSystemManagerNew::Present(TreeWindowParts& parts, const Line& line) {
    // The window is found by comparing addresses, so `parts` must be one of this object's own
    // members; a copy would be taken for win1.
    切换对话窗(&parts == &win14Parts ? "win14" : &parts == &win16Parts ? "win16" : "win1");
    if (parts.namePlate) parts.namePlate->SetActive(!line.speaker.empty());
    if (parts.nameText) parts.nameText->text = line.speaker;
    const std::string text = DialogManager::RewriteMarkup(line.text);
    if (parts.line) {
        if (auto* typing = parts.line->GetComponent<engine::TypingText>())
            typing->StartTyping(text);
        else
            parts.line->text = text;
    }
    for (auto& o : parts.options)
        if (o) o->gameObject()->SetActive(false);
}

void DialogueSystemManagerNew::ShowLine(engine::DialogueTreeController& controller, const Line& line) {
    TreeWindowParts* parts = PartsFor(line.window);
    speaking_ = &controller;
    Present(*parts, line);
    if (parts->next) parts->next->gameObject()->SetActive(true);
    if (!parts->window) {
        // No window to read it in: the tree must not wait for a press that cannot come.
        engine::Log::Error("对话树窗口缺失, 跳过台词: " + line.window);
        controller.Continue();
    }
}

void DialogueSystemManagerNew::ShowChoices(engine::DialogueTreeController& controller, const Line& prompt,
                                           const std::vector<std::string>& options) {
    TreeWindowParts* parts = PartsFor(prompt.window);
    speaking_ = nullptr;
    Present(*parts, prompt);
    if (parts->next) parts->next->gameObject()->SetActive(false);
    if (static_cast<int>(parts->options.size()) < static_cast<int>(options.size())) {
        engine::Log::Error("对话树窗口的选项按钮不够, 选第一个: " + prompt.window);
        controller.Choose(0);
        return;
    }
    // The click comes later, when the controller may be gone, so the handler keeps a Ref and tests
    // it.
    engine::Ref<engine::DialogueTreeController> ref(&controller);
    for (size_t i = 0; i < options.size(); ++i) {
        engine::Button* b = parts->options[i].get();
        if (!b) continue;
        b->gameObject()->SetActive(true);
        if (engine::Text* label = b->gameObject()->GetComponentInChildren<engine::Text>(true)) label->text = options[i];
        // The buttons are reused by each choice; without this an old handler would answer for an
        // earlier tree.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this, parts, ref, i] {
            // The options are hidden before Choose, because Choose may bring up the next choice at
            // once and its buttons must stay visible.
            for (auto& o : parts->options)
                if (o) o->gameObject()->SetActive(false);
            if (ref) ref->Choose(static_cast<int>(i));
        });
    }
}

void DialogueSystemManagerNew::OnTreeNext(TreeWindowParts& parts) {
    if (parts.line) {
        // The first press while text is still being typed only completes the line; the next press
        // moves the tree on.
        if (auto* typing = parts.line->GetComponent<engine::TypingText>(); typing && typing->isTyping()) {
            typing->ShowAll();
            return;
        }
    }
    engine::DialogueTreeController* c = speaking_.get();
    // Cleared before Continue, which may show the next line at once and set speaking_ again;
    // clearing afterwards would lose that and leave Next dead.
    speaking_ = nullptr;
    if (c && c->waitingForLine()) c->Continue();
}

void DialogueSystemManagerNew::OnTreeEnded() {
    Ui_Manager* ui = Ui_Manager::Instance();
    game::SetShown(ui->WINDOWS_1_new, false);
    game::SetShown(ui->WINDOWS_14_new, false);
    game::SetShown(ui->WINDOWS_16, false);
    ui->BoolActiveNPCcollider();
}
