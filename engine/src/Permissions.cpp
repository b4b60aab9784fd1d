/*
 * Keeps granted and requested permission names in memory. Request only records the name; it takes
 * a call to Grant for IsGranted to return true.
 */
#include "engine/Permissions.h"

#include <algorithm>

namespace engine {
namespace {
struct PermissionState {
    std::vector<std::string> granted, requested;
};
PermissionState& ps() {
    static PermissionState s;
    return s;
}
}  // namespace

bool Permissions::IsGranted(const std::string& p) {
    return std::find(ps().granted.begin(), ps().granted.end(), p) != ps().granted.end();
}
// Repeated requests are kept in call order, whereas Grant stores a name once.
void Permissions::Request(const std::string& p) { ps().requested.push_back(p); }
void Permissions::Grant(const std::string& p) {
    if (!IsGranted(p)) ps().granted.push_back(p);
}
const std::vector<std::string>& Permissions::Requested() { return ps().requested; }
void Permissions::Reset() { ps() = PermissionState{}; }

}  // namespace engine
