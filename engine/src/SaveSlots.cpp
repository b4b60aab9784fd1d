#include "engine/SaveSlots.h"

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

// Live saved components, first of each type name only (a slot has one object per type).
std::vector<SavedComponent*> savedComponents() {
    std::vector<SavedComponent*> out;
    std::set<std::string> seen;
    for (SavedComponent* c : Runtime::Get().ComponentsOfType<SavedComponent>(true)) {
        const std::string name = c->SaveTypeName();
        if (!seen.insert(name).second) {
            Log::Warning("存档组件重复, 只保存第一个: " + name);
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::optional<std::string> readSlot(const SaveSlot& slot) {
    if (slot.store == SaveSlot::Store::Preferences) {
        if (!Preferences::HasKey(slot.name)) return std::nullopt;
        return Preferences::GetString(slot.name);
    }
    const auto path = DataDirectory::PathOf(slot.name);
    if (!path || !std::filesystem::exists(*path)) return std::nullopt;
    auto text = ReadWholeFile(*path);
    return text ? text : std::optional<std::string>(std::string());
}

}  // namespace

SaveSlot SaveSlot::CorruptCopy() const {
    SaveSlot aside{store, name + ".corrupt"};
    for (int n = 2; SaveSerializer::Exists(aside); ++n) aside.name = name + ".corrupt" + std::to_string(n);
    return aside;
}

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
    if (ec || !from || !to) return std::string("(未能另存: ") + (ec ? ec.message() : "没有数据目录") + ")";
    SetAside::Note(*to);
    return aside.Describe();
}

std::string SaveSlot::Describe() const {
    return store == Store::Preferences ? name : "文件 " + name;
}

nlohmann::ordered_json SaveSerializer::Capture() {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (SavedComponent* c : savedComponents()) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        SaveFields writer = SaveFields::Writer(fields);
        c->DeclareSavedFields(writer);
        data[c->SaveTypeName()] = std::move(fields);
    }
    return data;
}

bool SaveSerializer::Apply(const nlohmann::ordered_json& data, std::string& error) {
    if (!data.is_object()) {
        error = "顶层不是对象";
        return false;
    }
    const auto components = savedComponents();
    // Check everything first so that a bad slot restores nothing.
    for (SavedComponent* c : components) {
        const std::string name = c->SaveTypeName();
        auto it = data.find(name);
        if (it == data.end()) continue;
        if (!it->is_object()) {
            error = name + " 不是对象";
            return false;
        }
        SaveFields checker = SaveFields::Checker(*it, name);
        c->DeclareSavedFields(checker);
        if (checker.errors() > 0) {
            error = "字段类型错误: " + checker.firstError();
            return false;
        }
    }
    for (SavedComponent* c : components) {
        const std::string name = c->SaveTypeName();
        auto it = data.find(name);
        if (it == data.end()) continue;
        SaveFields reader = SaveFields::Reader(*it, name);
        c->DeclareSavedFields(reader);
    }
    return true;
}

bool SaveSerializer::Save(const SaveSlot& slot) {
    const std::string text = DumpJson(Capture());
    if (slot.store == SaveSlot::Store::Preferences) {
        Preferences::SetString(slot.name, text);
        if (!Preferences::Flush()) {
            Log::Error("存档写入失败: " + slot.Describe());
            return false;
        }
        return true;
    }
    const auto path = DataDirectory::PathOf(slot.name);
    if (!path || !WriteFileAtomically(*path, text)) {
        Log::Error("存档写入失败: " + slot.Describe());
        return false;
    }
    return true;
}

SaveSerializer::LoadResult SaveSerializer::Load(const SaveSlot& slot) {
    const auto text = readSlot(slot);
    if (!text) return LoadResult::Missing;
    std::string error;
    nlohmann::ordered_json data;
    try {
        data = nlohmann::ordered_json::parse(*text);
    } catch (const std::exception& e) {
        error = std::string("JSON解析失败: ") + e.what();
    }
    if (error.empty() && Apply(data, error)) return LoadResult::Loaded;
    const std::string aside = KeepAside(slot, *text);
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
    return path && std::filesystem::remove(*path, ec);
}

}  // namespace engine
