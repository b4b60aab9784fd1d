#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace engine {

// Text of any JSON value; invalid UTF-8 in strings is replaced rather than thrown.
std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1);
// Parses text; on failure logs "<what>: JSON解析失败 ..." with the byte position and returns false.
bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string_view what);
// Parses without throwing: a discarded value on any error. (nlohmann's own no-exception mode still
// throws on a number too large for a double.)
nlohmann::json ParseJsonOrDiscarded(std::string_view text);

// Records declare their JSON form once (ENGINE_JSON_RECORD keeps the declaration order of keys).
template <class T>
std::string RecordToJson(const T& record, int indent = -1) {
    return DumpJson(ToOrderedJson(record), indent);
}

// Replaces `out` with the record parsed from `text`; on any failure logs one line naming `what`
// and leaves `out` unchanged.
template <class T>
bool RecordFromJson(std::string_view text, T& out, std::string_view what) {
    nlohmann::ordered_json parsed;
    if (!ParseJson(text, parsed, what)) return false;
    try {
        T value = FromOrderedJson<T>(parsed);
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": JSON内容不符 (" + e.what() + ")");
        return false;
    }
}

}  // namespace engine
