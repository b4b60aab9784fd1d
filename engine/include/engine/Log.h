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
    static constexpr size_t kDefaultFileLimit = 256 * 1024;
    // Opens (appends) a log file; empty path closes it. A file about to grow past `maxBytes` is
    // renamed to path + ".1" (replacing the older one) and a fresh one begun, so the log never
    // takes more than about twice the limit. False when the file cannot be opened. A file that
    // stops taking lines is closed and that is logged once; later lines stay in the capture.
    static bool SetFile(const std::string& path, size_t maxBytes = kDefaultFileLimit);
    // Echo every line to stderr as well (off by default).
    static void SetEcho(bool echo);
};

}  // namespace engine
