#include "engine/Log.h"

#include <fstream>
#include <iostream>
#include <set>

namespace engine {
namespace {
struct LogState {
    std::vector<LogLine> lines;
    std::ofstream file;
    bool echo = false;
    std::set<std::string, std::less<>> notBuilt;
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
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (s.lines.size() >= kCaptureLimit) s.lines.erase(s.lines.begin(), s.lines.begin() + kCaptureLimit / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.file.is_open()) {
        s.file << levelName(level) << ' ' << text << '\n';
        s.file.flush();
    }
    if (s.echo) std::cerr << levelName(level) << ' ' << text << '\n';
}
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::Lines() { return state().lines; }
void Log::ClearCapture() {
    state().lines.clear();
    state().notBuilt.clear();
}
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
bool Log::SetFile(const std::string& path) {
    auto& s = state();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}
void Log::SetEcho(bool echo) { state().echo = echo; }

void NotBuiltYet(std::string_view ownerAndOperation) {
    auto& s = state();
    if (s.notBuilt.find(ownerAndOperation) != s.notBuilt.end()) return;
    s.notBuilt.emplace(ownerAndOperation);
    Log::Info(std::string("尚未实现: ") + std::string(ownerAndOperation));
}

}  // namespace engine
