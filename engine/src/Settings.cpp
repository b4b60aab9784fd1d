/*
 * Looks up text settings by key, first in the in-memory overrides, then in an environment
 * variable, then in settings.json, and returns the first value found. The file is read and parsed
 * again on each lookup that gets that far. A missing file, malformed document or non-string value
 * yields no value; the last two are also logged.
 */
#include "engine/Json.h"
#include "engine/Settings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/DataDirectory.h"
#include "engine/Log.h"

namespace engine {
namespace {
// The std::less<> comparator lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& overrides() {
    static std::map<std::string, std::string, std::less<>> m;
    return m;
}

std::optional<std::string> FromFile(std::string_view key) {
    const auto path = DataDirectory::PathOf("settings.json");
    if (!path) return std::nullopt;
    const auto text = ReadWholeFile(*path);
    if (!text) return std::nullopt;
    const auto doc = ParseJsonOrDiscarded(*text);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("设置文件格式错误: " + *path);
        return std::nullopt;
    }
    const auto it = doc.find(std::string(key));
    if (it == doc.end()) return std::nullopt;
    if (!it->is_string()) {
        Log::Error("设置项不是文本: " + std::string(key));  // the key's name only, never its value
        return std::nullopt;
    }
    return it->get<std::string>();
}
}  // namespace

Secret::~Secret() = default;

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "COUNTY_TOWN_";
    // The key "ui.scale" gives COUNTY_TOWN_UI_SCALE. The unsigned char cast is needed because
    // toupper is undefined for negative values.
    for (char c : key) name += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::optional<std::string> Settings::GetString(std::string_view key) {
    if (auto it = overrides().find(key); it != overrides().end()) return it->second;
    // An empty variable counts as unset and falls through to the file, whereas an empty override
    // is returned as it is.
    if (const char* env = std::getenv(EnvironmentName(key).c_str()); env && *env) return std::string(env);
    return FromFile(key);
}

Secret Settings::GetSecret(std::string_view key) {
    auto value = GetString(key);
    return value ? Secret(std::move(*value)) : Secret();
}

void Settings::SetOverride(std::string_view key, std::string value) { overrides()[std::string(key)] = std::move(value); }
void Settings::Reset() { overrides().clear(); }

}  // namespace engine
