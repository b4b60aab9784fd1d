#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text assets under the assets folder (default: the source tree's assets/, or $COUNTY_TOWN_ASSETS).
class Assets {
public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    // Reads assets/<path>; a missing file is logged and yields nullopt.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    static std::string FullPath(std::string_view path);
};

}  // namespace engine
