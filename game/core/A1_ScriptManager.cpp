/*
 * Picks one integer at random from a semicolon-separated list, where repeating a number raises its
 * chance.
 */
#include "game/core/A1_ScriptManager.h"

#include <vector>

int A1_ScriptManager::在传入的参数中随机一个(const std::string& 参数) {
    std::vector<int> tickets;
    for (const std::string& entry : engine::utf8::SplitNonEmpty(参数, ";")) {
        if (engine::utf8::Trim(entry).empty()) continue;
        const auto value = engine::ParseInt(entry);
        if (!value) {
            engine::Log::Error("权重字符串格式错误: \"" + 参数 + "\" (\"" + entry + "\" 不是整数)");
            // One bad entry rejects the whole string, even if others are valid.
            return 0;
        }
        tickets.push_back(*value);
    }
    if (tickets.empty()) {
        engine::Log::Error("权重字符串为空: \"" + 参数 + "\"");
        return 0;
    }
    return tickets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tickets.size())))];
}
