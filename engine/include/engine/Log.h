#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Log lines go to an optional file (the host's log) and to an in-memory capture tests read.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static void ClearCapture();
    static bool Contains(std::string_view fragment);
    static int CountContaining(std::string_view fragment);
    static int ErrorCount();
    // Opens (appends) a log file; empty path closes it.
    static bool SetFile(const std::string& path);
    // Echo every line to stderr as well (off by default).
    static void SetEcho(bool echo);
};

// Marks an operation whose owner is not built yet; logs once per name.
void NotBuiltYet(std::string_view ownerAndOperation);

}  // namespace engine
