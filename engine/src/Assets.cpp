/*
 * Resolves relative asset paths against one root directory and reads text files whole. The root is
 * settled on first use, from the environment variable if it is set and not empty, otherwise from
 * the compiled-in directory, and SetRoot can replace it later. Exists and LoadText refuse a bad
 * path before they touch the disk.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {
std::string& root() {
    static std::string r = [] {
        if (const char* env = std::getenv("COUNTY_TOWN_ASSETS"); env && *env) return std::string(env);
        return std::string(COUNTY_TOWN_ASSETS_DIR);
    }();
    return r;
}
bool safeRelative(std::string_view path) {
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return false;
    // Compares whole path components, so "a/../b" is refused while "a..b/c" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

const std::string& Assets::Root() { return root(); }
void Assets::SetRoot(std::string r) { root() = std::move(r); }
std::string Assets::FullPath(std::string_view path) { return root() + "/" + std::string(path); }

bool Assets::Exists(std::string_view path) {
    return safeRelative(path) && std::filesystem::is_regular_file(FullPath(path));
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    if (!safeRelative(path)) {
        Log::Error("资源路径无效: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(FullPath(path), std::ios::binary);
    if (!in) {
        Log::Error("资源不存在: " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // BOM
    return text;
}

}  // namespace engine
