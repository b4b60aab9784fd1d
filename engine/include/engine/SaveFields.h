#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace engine {

// The field visitor a saved component declares its saved fields to, once:
//   void DeclareSavedFields(SaveFields& f) override { f.Field("currentA1Value", currentA1Value); ... }
// Any type nlohmann can convert works: ints, floats, bools, strings, vectors, and records that
// declare their JSON form once (ENGINE_JSON_RECORD, or NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT).
// A declaration names the same fields in the same order every time it runs.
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

    // The save serialiser's own passes (a declaration sees them as Write, Check and Read):
    // TextWriter appends the fields as the members of one JSON object to `text` (without braces),
    // straight from the members; Stager decodes every field `in` holds into a value kept aside
    // (members untouched, errors counted); Committer(stager) then moves the staged values into the
    // members, so a slot is decoded once and still restores nothing when any field is bad.
    static SaveFields TextWriter(std::string& text) {
        SaveFields f(Mode::Write, nullptr, nullptr);
        f.text_ = &text;
        return f;
    }
    static SaveFields Stager(const nlohmann::json& in, std::string owner) {
        SaveFields f(Mode::Check, nullptr, nullptr);
        f.plainIn_ = &in;
        f.owner_ = std::move(owner);
        return f;
    }
    static SaveFields Committer(SaveFields& stager) {
        SaveFields f(Mode::Read, nullptr, nullptr);
        f.plainIn_ = stager.plainIn_;
        f.owner_ = std::move(stager.owner_);
        f.staged_ = std::move(stager.staged_);
        f.committing_ = true;
        return f;
    }

    template <class T>
    void Field(std::string_view name, T& member) {
        if (text_) return writeText(name, member);
        if (plainIn_) return committing_ ? commit(name, member) : stage(name, member);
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
    // One decoded field waiting for the commit; null value when the slot does not hold the field.
    struct StagedBase {
        std::string name;
        virtual ~StagedBase() = default;
    };
    template <class T>
    struct Staged : StagedBase {
        T value;
        explicit Staged(T v) : value(std::move(v)) {}
    };

    SaveFields(Mode m, nlohmann::ordered_json* out, const nlohmann::ordered_json* in) : mode_(m), out_(out), in_(in) {}

    // The same text DumpJson writes for the value (records declared for nlohmann::json only come
    // out with their keys sorted, as they always have).
    template <class T>
    void writeText(std::string_view name, const T& member) {
        if (!text_->empty()) text_->push_back(',');
        appendDump(nlohmann::ordered_json(std::string(name)));
        text_->push_back(':');
        if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>)
            appendDump(nlohmann::ordered_json(member));
        else
            appendDump(nlohmann::json(member));
    }
    template <class J>
    void appendDump(const J& value) {
        nlohmann::detail::serializer<J> s(nlohmann::detail::output_adapter<char>(*text_), ' ',
                                          nlohmann::detail::error_handler_t::replace);
        s.dump(value, false, false, 0);
    }

    template <class T>
    void stage(std::string_view name, T&) {
        auto it = plainIn_->find(name);
        if (it == plainIn_->end()) {
            staged_.emplace_back();
            return;
        }
        try {
            auto entry = std::make_unique<Staged<T>>(it->template get<T>());
            entry->name = name;
            staged_.push_back(std::move(entry));
        } catch (const std::exception& e) {
            staged_.emplace_back();
            if (errors_++ == 0) firstError_ = owner_ + "." + std::string(name) + " (" + e.what() + ")";
        }
    }
    template <class T>
    void commit(std::string_view name, T& member) {
        const size_t index = next_++;
        if (index < staged_.size() && staged_[index] && staged_[index]->name == name) {
            if (auto* entry = dynamic_cast<Staged<T>*>(staged_[index].get())) {
                member = std::move(entry->value);
                return;
            }
        }
        // The declaration named its fields differently this time: read this one from the slot.
        auto it = plainIn_->find(name);
        if (it == plainIn_->end()) return;
        try {
            T value = it->template get<T>();
            member = std::move(value);
        } catch (const std::exception& e) {
            ++errors_;
            Log::Error("存档字段类型错误: " + owner_ + "." + std::string(name) + " (" + e.what() + ")");
        }
    }

    Mode mode_;
    nlohmann::ordered_json* out_;
    const nlohmann::ordered_json* in_;
    std::vector<std::string>* names_ = nullptr;
    std::string* text_ = nullptr;
    const nlohmann::json* plainIn_ = nullptr;
    std::vector<std::unique_ptr<StagedBase>> staged_;
    size_t next_ = 0;
    bool committing_ = false;
    std::string owner_;
    std::string firstError_;
    int errors_ = 0;
};

// Mixin for components whose fields go into the save slots. The type name is the key of the
// component's object in a slot (the class name as the game names it).
// Every one alive is listed, so the serialiser finds the few saved components without scanning
// the scene's thousands of others.
class SavedComponent {
public:
    SavedComponent() { Instances().push_back(this); }
    SavedComponent(const SavedComponent&) { Instances().push_back(this); }
    SavedComponent& operator=(const SavedComponent&) = default;
    virtual ~SavedComponent() { std::erase(Instances(), this); }
    virtual std::string SaveTypeName() const = 0;
    virtual void DeclareSavedFields(SaveFields& fields) = 0;

    // Every SavedComponent constructed and not yet deleted, destroyed or not; never freed, as
    // components may outlive other statics at exit.
    static std::vector<SavedComponent*>& Instances() {
        static auto* all = new std::vector<SavedComponent*>();
        return *all;
    }
};

}  // namespace engine
