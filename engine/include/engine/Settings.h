#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Secret.h"

namespace engine {

// Values of a build that are not code (service ids, keys). Each key, e.g. "ads.appId", is read from
// the environment variable COUNTY_TOWN_ADS_APPID (the key upper-cased, '.' as '_') or else from
// settings.json in the data directory (a flat JSON object of key -> string). Missing: nullopt.
class Settings {
public:
    static std::optional<std::string> GetString(std::string_view key);
    // The same sources; the value never appears in any log line.
    static Secret GetSecret(std::string_view key);
    static std::string EnvironmentName(std::string_view key);
    // Tests: values that take precedence over both sources; cleared by Reset.
    static void SetOverride(std::string_view key, std::string value);
    static void Reset();
};

}  // namespace engine
