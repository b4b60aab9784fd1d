/*
 * Wraps the game's managers in short calls and finds and edits labels and buttons by name for the
 * studio's components. The lookups build on Find, and a missing object gives null, an empty string
 * or 0 instead of a crash. Callers can therefore chain them without checks, but must test the
 * result where absence matters.
 */
#include "game/careers/StudioSteps.h"

#include "game/core/GlobalPromptManagger.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/story/DialogManager.h"

namespace studio {

using engine::GameObject;

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }

void PlayRow(DialogRow row, std::function<void()> then, const std::string& mark) {
    DialogManager::Instance()->Play(row, std::move(then), mark);
}

void Stamina(int delta) { ValueManager::Instance()->ChangeValue("WIN2", "A2", delta); }
void ValueRow(const std::string& key, int value) { ValueManager::Instance()->WIN2_ValueShow(key, value); }
void ShowValueWindow() { Ui_Manager::Instance()->Show_WINDOWS_2_Return(); }

void SaveData1() {
    // Saving is optional here: without a save_manager the step is skipped with a warning and play
    // goes on.
    if (save_manager* s = save_manager::Instance()) s->es3存档("data1");
    else engine::Log::Warning("UiWorkingRoomManager: 没有 save_manager, 跳过存档");
}

GameObject* Find(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    GameObject* found = nullptr;
    // Returning false ends the walk at the first match, so of several objects with one name the
    // first visited wins. The root itself never matches.
    root->VisitTree(true, [&](const GameObject& o) {
        if (&o != root && o.name == name) found = const_cast<GameObject*>(&o);
        return found == nullptr;
    });
    return found;
}

engine::Text* TextOf(GameObject* root, const std::string& name) {
    GameObject* o = Find(root, name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

void SetText(GameObject* root, const std::string& name, const std::string& text) {
    // A null root is ignored silently, while an existing root without that label is logged, since
    // that points to a wrong name.
    if (engine::Text* t = TextOf(root, name)) t->text = text;
    else if (root) engine::Log::Warning("UiWorkingRoomManager: " + root->name + " 缺少文本 " + name);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string ReadText(GameObject* root, const std::string& name) {
    engine::Text* t = TextOf(root, name);
    return t ? t->text : std::string();
}

// A missing label, unreadable text and a real zero all give 0, so the caller cannot tell them
// apart.
int ReadInt(GameObject* root, const std::string& name) { return engine::ParseInt(ReadText(root, name)).value_or(0); }

engine::Text* TextAt(GameObject* root, int index) {
    if (!root || index < 0 || root->transform().childCount() <= index) return nullptr;
    return root->transform().GetChild(index)->gameObject()->GetComponent<engine::Text>();
}

engine::Button* ButtonOf(GameObject* root, const std::string& name) {
    GameObject* o = Find(root, name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// Panels are bound again each time they open. Clearing first keeps one click from running the
// handlers of earlier openings as well.
void Rebind(engine::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

int DaysShare(int days, int salary) {
    // The division must be in floating point: 10 / 30 in integers would be 0. For 10 days at 3500
    // the share is 1166.67, which is cut to 1166.
    const float share = static_cast<float>(days) / 30.0f * static_cast<float>(salary);
    return engine::TruncToInt(share);
}

}  // namespace studio
