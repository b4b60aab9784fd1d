/*
 * Wraps nlohmann::json so that malformed text gives a discarded value or a logged false, not an
 * exception.
 */
#include "engine/Json.h"

namespace engine {

std::string DumpJson(const nlohmann::ordered_json& value, int indent) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::json ParseJsonOrDiscarded(std::string_view text) {
    try {
        // The last argument turns parse exceptions off, so bad text comes back as a discarded
        // value that callers must test for.
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    } catch (const std::exception&) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string_view what) {
    try {
        out = nlohmann::ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::ordered_json::parse_error& e) {
        Log::Error(std::string(what) + ": JSON解析失败, 第" + std::to_string(e.byte) + "字节 (" + e.what() + ")");
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": JSON解析失败 (" + e.what() + ")");
    }
    return false;
}

}  // namespace engine
