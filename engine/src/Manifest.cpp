/*
 * Fills a table of names and float values from JSON text. Find and Merge both load the file at
 * path_ first, so merged entries replace loaded ones of the same name. Invalid entries are skipped
 * and logged, while the valid ones beside them are kept.
 */
#include "Manifest.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine::detail {

void Manifest::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading because Merge calls EnsureLoaded again and would otherwise recurse
    // without end. A failed load is therefore not retried until Reset.
    loaded_ = true;
    if (auto text = Assets::LoadText(path_)) Merge(*text, path_);
}

const float* Manifest::Find(std::string_view name) {
    EnsureLoaded();
    auto it = entries_.find(name);
    // The pointer leads into the map, so Reset invalidates it.
    return it == entries_.end() ? nullptr : &it->second;
}

bool Manifest::Merge(std::string_view json, std::string_view source) {
    EnsureLoaded();
    const auto doc = ParseJsonOrDiscarded(json);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries")) {
        Log::Error("资源清单格式错误: " + std::string(source));
        return false;
    }
    const auto& entries = doc["entries"];
    bool ok = true;
    if (entries.is_array()) {
        for (const auto& e : entries) {
            if (e.is_string())
                entries_[e.get<std::string>()] = 0;
            else
                ok = false;
        }
    } else if (entries.is_object()) {
        for (const auto& [name, value] : entries.items()) {
            if (value.is_number() && value.get<double>() >= 0)
                entries_[name] = value.get<float>();
            else
                ok = false;
        }
    } else {
        ok = false;
    }
    if (!ok) Log::Error("资源清单含无效条目: " + std::string(source));
    return ok;
}

}  // namespace engine::detail
