#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

// The five dialogue-tree controllers and the three windows the trees speak in. A caller writes
// the tree variable "对话key" on a controller and starts it; lines and choices show in the window
// the tree names ("win1", "win14", "win16"), and when a tree ends its windows close.
class DialogueSystemManagerNew : public engine::Component, public engine::TreePresenter {
public:
    static inline engine::Ref<DialogueSystemManagerNew> _instance;
    static DialogueSystemManagerNew* Instance() {
        return engine::FindOrCreateInstance(_instance, "DialogueSystemManagerNew");
    }

    using Controller = engine::Ref<engine::DialogueTreeController>;

    engine::Ref<engine::GameObject> dialogueUGUI;  // the trees' talk window; the rules do not use it
    Controller 全局对话Controller;
    Controller 小花对话Controller;
    Controller 艾薇对话Controller;
    Controller 政务中心工作对话树Controller;
    Controller 何同学对话Controller;

    static constexpr const char* kKeyVariable = "对话key";
    static constexpr int kMaxOptions = 5;

    // The talk parts each tree window carries (built by the story builder): a name plate with its
    // label, the typing line, a Next button and up to five option buttons.
    struct TreeWindowParts {
        engine::Ref<engine::GameObject> window;
        engine::Ref<engine::GameObject> namePlate;
        engine::Ref<engine::Text> nameText;
        engine::Ref<engine::Text> line;  // carries the typing animation
        engine::Ref<engine::Button> next;
        std::vector<engine::Ref<engine::Button>> options;
    };
    TreeWindowParts win1Parts, win14Parts, win16Parts;

    // Each controller, the name of its scene object and its tree file under assets/.
    struct TreeFile {
        Controller DialogueSystemManagerNew::*controller;
        const char* name;
        const char* path;
    };
    static const std::vector<TreeFile>& TreeFiles();

    void Awake() override;
    void Start() override;

    // The window switch the trees call by name.
    void 切换对话窗(const std::string& 对话窗);

    // Names the story subsystem offers to the trees (the window switch and the chain player).
    static void RegisterTreeBindings(engine::TreeBindings& bindings);
    // Loads every controller's tree; the bindings must be registered by then (done at the first frame).
    void LoadTrees();
    // Sets "对话key" and starts the controller. `onNextChainEnd` (a purchase's charge, say) is
    // subscribed to the end of the next dialogue-table chain only when the tree really starts, so
    // a tree that cannot start never leaves it behind for an unrelated chain: pass it here rather
    // than subscribing it yourself. False when the tree could not start (logged).
    static bool StartTree(engine::DialogueTreeController* controller, const std::string& key,
                          std::function<void()> onNextChainEnd = nullptr);

    void ShowLine(engine::DialogueTreeController& controller, const Line& line) override;
    void ShowChoices(engine::DialogueTreeController& controller, const Line& prompt,
                     const std::vector<std::string>& options) override;

    // The Next button of a tree window.
    void OnTreeNext(TreeWindowParts& parts);
    TreeWindowParts* PartsFor(const std::string& window);

private:
    engine::Ref<engine::DialogueTreeController> speaking_;  // the controller whose line is shown
    bool treesLoaded_ = false;
    void Present(TreeWindowParts& parts, const Line& line);
    void OnTreeEnded();
};
