/*
 * Collects the places where unreadable data was put aside, in a process-wide list that Take hands
 * over and empties, so a notice is delivered once.
 */
#include "engine/SetAside.h"

namespace engine {
namespace {
std::vector<std::string>& pending() {
    static std::vector<std::string> notices;
    return notices;
}
}  // namespace

void SetAside::Note(std::string where) { pending().push_back(std::move(where)); }

std::vector<std::string> SetAside::Take() {
    std::vector<std::string> out = std::move(pending());
    pending().clear();
    return out;
}

bool SetAside::Any() { return !pending().empty(); }

void SetAside::Clear() { pending().clear(); }

}  // namespace engine
