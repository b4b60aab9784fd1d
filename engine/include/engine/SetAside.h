#pragma once
#include <string>
#include <vector>

namespace engine {

// Stored data that could not be read and was kept under another name (a save slot, a record, the
// preferences file): each notice says where the copy is now. The game tells the player once.
class SetAside {
public:
    static void Note(std::string where);
    // The notices not yet taken, oldest first; taking them clears them.
    static std::vector<std::string> Take();
    static bool Any();
    static void Clear();
};

}  // namespace engine
