/*
 * Gives the names the player reads for scene objects, from a table loaded out of the assets. Parse
 * turns the text into entries keyed by id, Game holds the parsed table for the whole program, and
 * NameOf looks an object up by its name, preferring a live label where the entry points to one.
 * The two tests at the end tell touchable objects and controls without a label.
 */
#include "app/DisplayNames.h"

#include "app/SceneNames.h"
#include "app/TerminalText.h"

namespace host {

DisplayNames DisplayNames::Parse(std::string_view text, std::vector<std::string>* faults) {
    DisplayNames out;
    auto fault = [&](size_t line, const std::string& why) {
        if (faults) faults->push_back(std::string(kTable) + " 第" + std::to_string(line) + "行: " + why);
    };
    const auto lines = engine::utf8::Split(text, "\n");
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (engine::utf8::Trim(line).empty() || line.front() == '#') continue;
        if (line.rfind("id,", 0) == 0) continue;  // the header
        const auto cells = engine::utf8::Split(line, ",");
        if (cells.size() < 2 || cells.size() > 3) {
            fault(i + 1, "应有2或3列 (id,名字[,文字来源])");
            continue;
        }
        const std::string id = engine::utf8::Trim(cells[0]);
        DisplayName entry{engine::utf8::Trim(cells[1]), cells.size() == 3 ? engine::utf8::Trim(cells[2]) : ""};
        if (id.empty() || entry.name.empty()) {
            fault(i + 1, "id 和名字都不能为空");
            continue;
        }
        // emplace leaves an existing id alone, so the first row of a repeated id counts and later
        // ones are only reported.
        if (!out.entries_.emplace(id, std::move(entry)).second) fault(i + 1, "id 重复: " + id);
    }
    return out;
}

const DisplayNames& DisplayNames::Game() {
    static std::string loadedFrom;
    static DisplayNames names;
    // Loads again when the asset root changes, which replaces the entries; a pointer from Find
    // must not be kept across that.
    if (loadedFrom != engine::Assets::Root()) {
        // Set before loading, so a missing table is logged once and not at each call.
        loadedFrom = engine::Assets::Root();
        std::vector<std::string> faults;
        const auto text = engine::Assets::LoadText(kTable);
        if (!text) engine::Log::Error("显示名称表缺失: " + std::string(kTable));
        names = Parse(text.value_or(""), &faults);
        for (const auto& f : faults) engine::Log::Warning(f);
    }
    return names;
}

const DisplayName* DisplayNames::Find(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string DisplayNames::NameOf(const engine::GameObject& object) const {
    const DisplayName* entry = Find(object.name);
    if (!entry) return {};
    // Falls through to the table's name when the child, its Text or a visible text is missing.
    if (!entry->textFrom.empty())
        if (engine::Transform* at = object.transform().Find(entry->textFrom))
            if (auto* label = at->gameObject()->GetComponent<engine::Text>()) {
                const std::string shown = engine::utf8::Trim(PlainText(label->text));
                if (!shown.empty()) return shown;
            }
    return entry->name;
}

// Does not ask whether the object is active or the collider enabled, unlike IsTouchable.
bool TouchableKind(const engine::GameObject& object) {
    return object.tag == names::kTouchableTag && object.name != names::kPlayer &&
           !object.GetComponents<engine::Collider2D>().empty();
}

bool UnlabelledControl(const engine::GameObject& object) {
    if (!object.GetComponent<engine::Button>() && !object.GetComponent<engine::Toggle>()) return false;
    // An inactive label counts too, so a control whose text is hidden for now is not reported.
    return object.GetComponentsInChildren<engine::Text>(/*includeInactive=*/true).empty();
}

}  // namespace host
