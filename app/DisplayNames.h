#pragma once
// Short Chinese names the player reads for what the screen shows by object: touchable people and
// objects, and buttons that carry no label of their own. They live in one table in assets/.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace host {

struct DisplayName {
    std::string name;
    // A child path ("a/b") whose label the game keeps up to date (the computer's model); when it
    // shows a text, that text is the name.
    std::string textFrom;
};

class DisplayNames {
public:
    static constexpr std::string_view kTable = "tables/display_names.csv";

    // Reads the table's text; malformed rows are skipped and described in `faults`.
    static DisplayNames Parse(std::string_view text, std::vector<std::string>* faults = nullptr);
    // The game's table, read once from the assets (a missing or damaged table is logged).
    static const DisplayNames& Game();

    const DisplayName* Find(std::string_view id) const;
    // What the player reads for the object; empty when the table does not know it.
    std::string NameOf(const engine::GameObject& object) const;
    const std::map<std::string, DisplayName, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, DisplayName, std::less<>> entries_;
};

// Objects the player can touch: tagged for touching and holding a 2-D collider (live or not).
bool TouchableKind(const engine::GameObject& object);
// A button or toggle with no label anywhere below it: its name must come from the table.
bool UnlabelledControl(const engine::GameObject& object);

}  // namespace host
