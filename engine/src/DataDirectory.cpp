/*
 * Chooses and creates the per-user data directory, and reads and writes whole files. The chosen
 * path lives in one static state: Get fills it in on first use, and Set replaces it. PathOf turns
 * a relative name into a path below that directory, and WriteFileAtomically takes any full path,
 * so the two can be chained.
 */
#include "engine/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
struct DirState {
    std::string path;
    bool chosen = false;
    bool created = false;
};
DirState& dirState() {
    static DirState s;
    return s;
}
bool writeAll(int fd, std::string_view data) {
    // write may accept only part of the data, so the loop drops what was taken and goes on; a call
    // interrupted by a signal is repeated.
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

std::string DataDirectory::Default() {
    // A relative XDG_DATA_HOME is passed over, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "county-town").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "county-town").string();
    return (fs::current_path() / "county-town-data").string();
}

const std::string& DataDirectory::Get() {
    auto& s = dirState();
    if (!s.chosen) {
        s.path = Default();
        s.chosen = true;
    }
    // A failed creation leaves created false, so the next call tries again; the path is returned
    // either way.
    if (!s.created) {
        std::error_code ec;
        fs::create_directories(s.path, ec);
        if (ec)
            Log::Error("无法创建数据目录: " + s.path + " (" + ec.message() + ")");
        else
            s.created = true;
    }
    return s.path;
}

void DataDirectory::Set(std::string path) {
    Preferences::Close();
    auto& s = dirState();
    s.path = std::move(path);
    s.chosen = true;
    // Makes the next Get create the new directory.
    s.created = false;
}

std::optional<std::string> DataDirectory::PathOf(std::string_view relative) {
    const fs::path p{std::string(relative)};
    bool ok = !relative.empty() && !p.is_absolute();
    for (const auto& part : p)
        if (part == "..") ok = false;
    if (!ok) {
        Log::Error("数据目录下的路径无效: " + std::string(relative));
        return std::nullopt;
    }
    return (fs::path(Get()) / p).string();
}

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    const fs::path target(path);
    std::error_code ec;
    // The error code is not looked at here, as a missing directory makes the open below fail.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside the target because rename cannot cross file systems, and the
    // process id keeps two processes from sharing it.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("文件写入失败: " + path + " (" + std::strerror(errno) + ")");
        return false;
    }
    // The data is synced before the rename, so that the target name does not come to point at
    // contents still waiting to be written.
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Saved now because close may change errno before the message is built.
    const int writeErrno = errno;
    ::close(fd);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("文件写入失败: " + path + " (" + std::strerror(written ? errno : writeErrno) + ")");
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    // A failure to open or sync the directory is not reported: the file is already in place.
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace engine
