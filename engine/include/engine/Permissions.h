#pragma once
#include <string>
#include <vector>

namespace engine {

// Runtime permissions of the phone's system. Here nothing is granted by itself; requests are recorded
// for the host, which may grant them.
class Permissions {
public:
    static bool IsGranted(const std::string& permission);
    static void Request(const std::string& permission);
    static void Grant(const std::string& permission);
    static const std::vector<std::string>& Requested();
    static void Reset();
};

}  // namespace engine
