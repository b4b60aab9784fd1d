#pragma once
// Expected files kept beside the tests: the text a test produces is compared with its file, or the
// file is written anew when the named environment variable is set (then read the git diff).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"

namespace golden {

inline bool Updating(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v && std::string(v) != "0";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two differ, to point review at it.
inline std::string FirstDifference(const std::string& want, const std::string& got) {
    const auto a = engine::utf8::Split(want, "\n"), b = engine::utf8::Split(got, "\n");
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "（没有这行）", y = i < b.size() ? b[i] : "（没有这行）";
        if (x != y) return "第" + std::to_string(i + 1) + "行\n  应为: " + x + "\n  实为: " + y;
    }
    return {};
}

// Compares `text` with `file` (`name` in the message), or writes the file while `variable` is set.
inline void Check(const std::filesystem::path& file, const std::string& text, const char* variable,
                  const std::string& name) {
    if (Updating(variable)) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " 不存在; 用 " << variable << "=1 生成后检查差异\n" << text;
    const std::string want = ReadFile(file);
    EXPECT_EQ(want, text) << name << " 与 " << file << " 不同, " << FirstDifference(want, text) << "\n(有意改变时用 "
                          << variable << "=1 重新生成, 再看 git diff)";
}

}  // namespace golden
