/*
 * Keeps log lines in memory and copies them, when set up to, into a size-limited file and to
 * stderr. Info, Warning and Error go through Write, which captures the line before it tries the
 * file. One static state holds the lines, the open file and its byte count, and no lock guards it.
 * The counting methods look only at the captured lines.
 */
#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace engine {
namespace {
struct LogState {
    std::vector<LogLine> lines;
    std::ofstream file;
    std::string path;
    size_t limit = Log::kDefaultFileLimit;
    size_t size = 0;
    bool echo = false;
};
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}
constexpr size_t kCaptureLimit = 20000;

void capture(LogState& s, LogLevel level, std::string_view text) {
    // At 20000 lines the oldest 10000 go in one step, so the costly shift of the vector is rare.
    // Later counts no longer include the dropped lines.
    if (s.lines.size() >= kCaptureLimit) s.lines.erase(s.lines.begin(), s.lines.begin() + kCaptureLimit / 2);
    s.lines.push_back({level, std::string(text)});
}

// Moves the full file to path.1 and starts an empty one (when it cannot be moved, the full file
// is emptied: the log stays bounded either way).
bool rotate(LogState& s) {
    s.file.close();
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    s.file.open(s.path, std::ios::trunc);
    s.size = 0;
    return s.file.is_open();
}

void toFile(LogState& s, LogLevel level, std::string_view text) {
    if (!s.file.is_open()) return;
    std::string line;
    line.reserve(text.size() + 3);
    line.append(levelName(level)).append(1, ' ').append(text).append(1, '\n');
    // An empty file takes a line of any length, so an oversized line cannot cause endless
    // rotation. With a limit of 100 and a size of 90, a 10-byte line still fits, while an 11-byte
    // line rotates first.
    bool ok = s.size == 0 || s.size + line.size() <= s.limit || rotate(s);
    if (ok) {
        s.file << line;
        s.file.flush();
        ok = s.file.good();
    }
    if (ok) {
        s.size += line.size();
        return;
    }
    // Once the file is closed, later calls return at the is_open check, so the failure is noted
    // once. The note goes straight to capture, because Write would lead back into toFile.
    s.file.close();
    capture(s, LogLevel::Error, "日志文件写入失败: " + s.path + ", 之后的日志不再写入文件");
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = state();
    capture(s, level, text);
    toFile(s, level, text);
    if (s.echo) std::cerr << levelName(level) << ' ' << text << '\n';
}
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::Lines() { return state().lines; }
void Log::ClearCapture() { state().lines.clear(); }
bool Log::Contains(std::string_view fragment) { return CountContaining(fragment) > 0; }
int Log::CountContaining(std::string_view fragment) {
    int n = 0;
    for (const auto& l : state().lines) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}
int Log::ErrorCount() {
    int n = 0;
    for (const auto& l : state().lines) n += l.level == LogLevel::Error ? 1 : 0;
    return n;
}
bool Log::SetFile(const std::string& path, size_t maxBytes) {
    auto& s = state();
    if (s.file.is_open()) s.file.close();
    s.path = path;
    s.limit = maxBytes;
    s.size = 0;
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) return false;
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path, ec);
    // Bytes already in the file count towards the limit; if the size cannot be read, counting
    // starts at 0.
    s.size = ec ? 0 : static_cast<size_t>(existing);
    return true;
}
void Log::SetEcho(bool echo) { state().echo = echo; }

}  // namespace engine
