#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps its preferences and save files. The host chooses it; by default it is
// $XDG_DATA_HOME/county-town, or ~/.local/share/county-town without XDG_DATA_HOME.
class DataDirectory {
public:
    // The directory in use, created on first use.
    static const std::string& Get();
    // Switches directories; open preferences are flushed and closed first.
    static void Set(std::string path);
    static std::string Default();
    // <data directory>/<relative>; nullopt (logged) for absolute paths or paths leaving the directory.
    static std::optional<std::string> PathOf(std::string_view relative);
};

// Writes through a temporary file beside `path`, fsyncs it and renames it into place, so readers
// see the old contents or the new ones, never half a file. Failures are logged.
bool WriteFileAtomically(const std::string& path, std::string_view contents);
// The whole file, or nullopt when it cannot be read (not logged: a missing file is often normal).
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
