#pragma once
#include <nlohmann/json.hpp>
#include <type_traits>

// Declares a record's JSON form for every JSON flavour, keys in declaration order when written to
// an ordered object; missing keys keep the record's defaults on reading:
//   struct 记录 { std::string 名字; int 数量 = 0; };
//   ENGINE_JSON_RECORD(记录, 名字, 数量)
// Records declared with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT convert as well (through
// nlohmann::json, so their keys come out sorted); a record nested in an ENGINE_JSON_RECORD one
// must use ENGINE_JSON_RECORD too.
#define ENGINE_JSON_RECORD(Type, ...)                                                                        \
    template <class BasicJsonType,                                                                           \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    template <class BasicJsonType,                                                                           \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                            \
        const Type nlohmann_json_default_obj{};                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))              \
    }

namespace engine {

// Any convertible value as an ordered object, directly when its conversions allow it.
template <class T>
nlohmann::ordered_json ToOrderedJson(const T& value) {
    if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>)
        return nlohmann::ordered_json(value);
    else
        return nlohmann::ordered_json(nlohmann::json(value));
}

// The reverse; throws nlohmann's exceptions on a type mismatch.
template <class T>
T FromOrderedJson(const nlohmann::ordered_json& j) {
    if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>)
        return j.template get<T>();
    else
        return nlohmann::json(j).template get<T>();
}

}  // namespace engine
