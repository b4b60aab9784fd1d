#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/SaveFields.h"

namespace engine {

// A named save slot: a key of the preferences, or a file under the data directory.
struct SaveSlot {
    enum class Store { Preferences, File };
    Store store = Store::Preferences;
    std::string name;  // preference key ("data1.es3") or file path relative to the data directory

    static SaveSlot InPreferences(std::string key) { return {Store::Preferences, std::move(key)}; }
    static SaveSlot InFile(std::string relativePath) { return {Store::File, std::move(relativePath)}; }
    // Where an unreadable slot's text is kept: the key or file name followed by ".corrupt", then
    // ".corrupt2", ".corrupt3", ... so a later damaged copy never replaces an earlier one.
    SaveSlot CorruptCopy() const;
    std::string Describe() const;
};

// Writes and reads every live SavedComponent of the loaded scenes (inactive objects included)
// as one JSON object: { SaveTypeName: { field name: value, ... }, ... }.
class SaveSerializer {
public:
    enum class LoadResult { Loaded, Missing, Corrupt };

    // Writes the slot (preferences are flushed). False, logged, when it could not be written.
    static bool Save(const SaveSlot& slot);
    // Restores the fields the slot holds and leaves the others untouched. An unreadable slot
    // (bad JSON, a field of the wrong type) restores nothing: it is logged, its text moved to
    // slot.CorruptCopy(), and the result is Corrupt.
    static LoadResult Load(const SaveSlot& slot);
    static bool Exists(const SaveSlot& slot);
    // Removes the slot (preferences are flushed); true when it existed.
    static bool Delete(const SaveSlot& slot);
    // Moves the unreadable `text` out of the slot's place into slot.CorruptCopy(), notes it for
    // the player (SetAside) and returns where it went.
    static std::string KeepAside(const SaveSlot& slot, const std::string& text);

    // The text Save writes, from the live components, and the same as an object.
    static std::string CaptureText();
    static nlohmann::ordered_json Capture();
    // Checks `data` against the live components; on success restores it and returns true,
    // otherwise restores nothing and puts the first problem into `error`. Every field is decoded
    // once.
    static bool Apply(const nlohmann::json& data, std::string& error);
    static bool Apply(const nlohmann::ordered_json& data, std::string& error);
};

}  // namespace engine
