/*
 * Saves the live saved components as one JSON object, keyed by type name, and restores them from
 * it, either in a preferences key or in a file of its own. Saving, staging and committing all go
 * through the same DeclareSavedFields call, with a different SaveFields mode each time. Load
 * decodes the whole slot before changing any component, and a slot it can't read is moved to a
 * ".corrupt" name and reported as Corrupt, so a later save doesn't overwrite the original text.
 */
#include "engine/SaveSlots.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/DataDirectory.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SetAside.h"

namespace engine {
namespace {

// Live saved components of the runtime, in creation order, first of each type name only (a slot
// has one object per type).
std::vector<SavedComponent*> savedComponents() {
    std::vector<std::pair<uint64_t, SavedComponent*>> live;
    for (SavedComponent* saved : SavedComponent::Instances()) {
        const auto* c = dynamic_cast<const Component*>(saved);
        if (c && c->IsAlive() && c->gameObject() && c->creationSerial() != 0)
            live.emplace_back(c->creationSerial(), saved);
    }
    // Serials are unique, so creation order alone decides and the pointers in the pairs don't
    // matter.
    std::sort(live.begin(), live.end());
    std::vector<SavedComponent*> out;
    std::set<std::string> seen;
    for (const auto& entry : live) {
        SavedComponent* c = entry.second;
        const std::string name = c->SaveTypeName();
        // Two objects under one key would collide in the slot, so a second component of the same
        // type name is neither saved nor restored.
        if (!seen.insert(name).second) {
            Log::Warning("存档组件重复, 只保存第一个: " + name);
            continue;
        }
        out.push_back(c);
    }
    return out;
}

// The text of a slot kept as a file; empty when it cannot be read.
std::optional<std::string> readFile(const SaveSlot& slot) {
    const auto path = DataDirectory::PathOf(slot.name);
    if (!path || !std::filesystem::exists(*path)) return std::nullopt;
    auto text = ReadWholeFile(*path);
    // The empty text then fails to parse in Load, so a file that exists but can't be read ends as
    // Corrupt and doesn't pass for Missing.
    return text ? text : std::optional<std::string>(std::string());
}

}  // namespace

// Picks the first free name, so earlier copies survive: for slot "a" it tries a.corrupt, then
// a.corrupt2, then a.corrupt3.
SaveSlot SaveSlot::CorruptCopy() const {
    SaveSlot aside{store, name + ".corrupt"};
    for (int n = 2; SaveSerializer::Exists(aside); ++n) aside.name = name + ".corrupt" + std::to_string(n);
    return aside;
}

// Moves an unreadable slot out of the way and returns a description for the log. text is used only
// for the preferences store; a file is renamed, which keeps its bytes as they are.
std::string SaveSerializer::KeepAside(const SaveSlot& slot, const std::string& text) {
    const SaveSlot aside = slot.CorruptCopy();
    if (slot.store == SaveSlot::Store::Preferences) {
        Preferences::SetString(aside.name, text);
        Preferences::DeleteKey(slot.name);
        Preferences::Flush();
        const auto db = DataDirectory::PathOf(Preferences::kFileName);
        SetAside::Note((db ? *db + " 中的 " : std::string()) + aside.name);
        return aside.Describe();
    }
    const auto from = DataDirectory::PathOf(slot.name);
    const auto to = DataDirectory::PathOf(aside.name);
    std::error_code ec;
    if (from && to) std::filesystem::rename(*from, *to, ec);
    // On failure the file stays under its old name, no notice is recorded, and the reason takes
    // the place of the new name in the log message.
    if (ec || !from || !to) return std::string("(未能另存: ") + (ec ? ec.message() : "没有数据目录") + ")";
    SetAside::Note(*to);
    return aside.Describe();
}

std::string SaveSlot::Describe() const {
    return store == Store::Preferences ? name : "文件 " + name;
}

// The slot's text straight from the members: no document is built on the way.
std::string SaveSerializer::CaptureText() {
    std::string text;
    text.reserve(64 * 1024);
    text.push_back('{');
    bool first = true;
    for (SavedComponent* c : savedComponents()) {
        if (!first) text.push_back(',');
        first = false;
        // Dumped as a JSON string so that quotes and other special characters in the name are
        // escaped.
        text += DumpJson(nlohmann::ordered_json(c->SaveTypeName()));
        text += ":{";
        std::string fields;
        // The writer appends to fields as the component declares them, and the braces around them
        // are added here. A component with no fields gives an empty object.
        SaveFields writer = SaveFields::TextWriter(fields);
        c->DeclareSavedFields(writer);
        text += fields;
        text.push_back('}');
    }
    text.push_back('}');
    return text;
}

nlohmann::ordered_json SaveSerializer::Capture() { return nlohmann::ordered_json::parse(CaptureText()); }

// Converting to the unordered type loses only the key order, which doesn't matter because
// components are looked up by name.
bool SaveSerializer::Apply(const nlohmann::ordered_json& data, std::string& error) {
    return Apply(nlohmann::json(data), error);
}

// Restores in two passes: every component's fields are decoded into a stager, and only when all of
// them succeed are they committed. On failure error says why.
bool SaveSerializer::Apply(const nlohmann::json& data, std::string& error) {
    if (!data.is_object()) {
        error = "顶层不是对象";
        return false;
    }
    struct Pending {
        SavedComponent* component;
        SaveFields stager;
    };
    std::vector<Pending> pending;
    // Decode everything first so that a bad slot restores nothing.
    for (SavedComponent* c : savedComponents()) {
        std::string name = c->SaveTypeName();
        auto it = data.find(name);
        // A component the slot doesn't mention keeps its current values, and entries with no
        // matching component are ignored.
        if (it == data.end()) continue;
        if (!it->is_object()) {
            error = name + " 不是对象";
            return false;
        }
        SaveFields stager = SaveFields::Stager(*it, std::move(name));
        c->DeclareSavedFields(stager);
        if (stager.errors() > 0) {
            error = "字段类型错误: " + stager.firstError();
            return false;
        }
        pending.push_back({c, std::move(stager)});
    }
    for (Pending& p : pending) {
        // The component declares its fields a second time, now receiving the values its stager
        // decoded.
        SaveFields committer = SaveFields::Committer(p.stager);
        p.component->DeclareSavedFields(committer);
    }
    return true;
}

bool SaveSerializer::Save(const SaveSlot& slot) {
    const std::string text = CaptureText();
    if (slot.store == SaveSlot::Store::Preferences) {
        Preferences::SetString(slot.name, text);
        if (!Preferences::Flush()) {
            Log::Error("存档写入失败: " + slot.Describe());
            return false;
        }
        return true;
    }
    const auto path = DataDirectory::PathOf(slot.name);
    // Having no data directory is handled like a failed write: it is logged and reported as false.
    if (!path || !WriteFileAtomically(*path, text)) {
        Log::Error("存档写入失败: " + slot.Describe());
        return false;
    }
    return true;
}

SaveSerializer::LoadResult SaveSerializer::Load(const SaveSlot& slot) {
    // Owns the file's text for the whole function, because text is only a view into it or into the
    // preferences.
    std::optional<std::string> fileText;
    std::string_view text;
    if (slot.store == SaveSlot::Store::Preferences) {
        // Read in place: the stored text is parsed without a copy.
        const std::string* stored = Preferences::FindString(slot.name);
        if (!stored) {
            // A key that exists without a readable string leaves text empty, which fails to parse
            // and is handled as Corrupt.
            if (!Preferences::HasKey(slot.name)) return LoadResult::Missing;
        } else {
            text = *stored;
        }
    } else {
        fileText = readFile(slot);
        if (!fileText) return LoadResult::Missing;
        text = *fileText;
    }
    std::string error;
    {
        nlohmann::json data;
        try {
            data = nlohmann::json::parse(text.begin(), text.end());
        } catch (const std::exception& e) {
            // A non-empty error also stops Apply below from running on a document that never
            // parsed.
            error = std::string("JSON解析失败: ") + e.what();
        }
        // The components are told their fields from the document, which is dropped before the
        // first frame.
        if (error.empty() && Apply(data, error)) return LoadResult::Loaded;
    }
    const std::string kept(text);  // the store changes below
    // If the move succeeds the slot no longer exists, so the next Load returns Missing and the
    // game can start afresh.
    const std::string aside = KeepAside(slot, kept);
    Log::Error("存档无法读取, 按不存在处理: " + slot.Describe() + " (" + error + "), 原文另存为 " + aside);
    return LoadResult::Corrupt;
}

bool SaveSerializer::Exists(const SaveSlot& slot) {
    if (slot.store == SaveSlot::Store::Preferences) return Preferences::HasKey(slot.name);
    const auto path = DataDirectory::PathOf(slot.name);
    return path && std::filesystem::exists(*path);
}

bool SaveSerializer::Delete(const SaveSlot& slot) {
    if (slot.store == SaveSlot::Store::Preferences) {
        if (!Preferences::HasKey(slot.name)) return false;
        Preferences::DeleteKey(slot.name);
        Preferences::Flush();
        return true;
    }
    const auto path = DataDirectory::PathOf(slot.name);
    std::error_code ec;
    // The error_code overload doesn't throw; a file that isn't there and one that can't be removed
    // both give false.
    return path && std::filesystem::remove(*path, ec);
}

}  // namespace engine
