#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace engine {

// The field visitor a saved component declares its saved fields to, once:
//   void DeclareSavedFields(SaveFields& f) override { f.Field("currentA1Value", currentA1Value); ... }
// Any type nlohmann can convert works: ints, floats, bools, strings, vectors, and records that
// declare their JSON form once (ENGINE_JSON_RECORD, or NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT).
class SaveFields {
public:
    enum class Mode { Write, Read, ListNames, Check };

    // Write: fills `out`. Read: restores the fields `in` holds, leaves the others untouched.
    static SaveFields Writer(nlohmann::ordered_json& out) { return SaveFields(Mode::Write, &out, nullptr); }
    static SaveFields Reader(const nlohmann::ordered_json& in, std::string owner) {
        SaveFields f(Mode::Read, nullptr, &in);
        f.owner_ = std::move(owner);
        return f;
    }
    // Check: tries every field `in` holds without touching the members; errors() and firstError()
    // tell whether a Read would succeed.
    static SaveFields Checker(const nlohmann::ordered_json& in, std::string owner) {
        SaveFields f(Mode::Check, nullptr, &in);
        f.owner_ = std::move(owner);
        return f;
    }
    static SaveFields NameLister(std::vector<std::string>& names) {
        SaveFields f(Mode::ListNames, nullptr, nullptr);
        f.names_ = &names;
        return f;
    }

    template <class T>
    void Field(std::string_view name, T& member) {
        const std::string key(name);
        switch (mode_) {
            case Mode::Write: (*out_)[key] = ToOrderedJson(member); break;
            case Mode::ListNames: names_->push_back(key); break;
            case Mode::Check: {
                auto it = in_->find(key);
                if (it == in_->end()) return;
                try {
                    (void)FromOrderedJson<T>(*it);
                } catch (const std::exception& e) {
                    if (errors_++ == 0) firstError_ = owner_ + "." + key + " (" + e.what() + ")";
                }
                break;
            }
            case Mode::Read: {
                auto it = in_->find(key);
                if (it == in_->end()) return;
                try {
                    T value = FromOrderedJson<T>(*it);
                    member = std::move(value);
                } catch (const std::exception& e) {
                    ++errors_;
                    Log::Error("存档字段类型错误: " + owner_ + "." + key + " (" + e.what() + ")");
                }
                break;
            }
        }
    }

    Mode mode() const { return mode_; }
    int errors() const { return errors_; }
    const std::string& firstError() const { return firstError_; }

private:
    SaveFields(Mode m, nlohmann::ordered_json* out, const nlohmann::ordered_json* in) : mode_(m), out_(out), in_(in) {}
    Mode mode_;
    nlohmann::ordered_json* out_;
    const nlohmann::ordered_json* in_;
    std::vector<std::string>* names_ = nullptr;
    std::string owner_;
    std::string firstError_;
    int errors_ = 0;
};

// Mixin for components whose fields go into the save slots. The type name is the key of the
// component's object in a slot (the class name as the game names it).
class SavedComponent {
public:
    virtual ~SavedComponent() = default;
    virtual std::string SaveTypeName() const = 0;
    virtual void DeclareSavedFields(SaveFields& fields) = 0;
};

}  // namespace engine
