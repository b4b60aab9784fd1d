/*
 * Turns the program's arguments into options and runs one session with them. RunMain parses first,
 * then answers --help, reads the script file and settles the width, and only then builds and
 * starts the Session, so a bad argument or a script that cannot be opened ends the run before a
 * session exists. Failure messages go to err, the help to out. Status 1 means the start failed;
 * after that the status comes from the session.
 */
#include "app/Cli.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Version.h"
#include "engine/Numerics.h"

namespace host {
namespace {
// RenderScreen widens narrower screens to a minimum of its own, also 40, so change the two
// together.
constexpr int kMinColumns = 40, kMaxColumns = 400, kDefaultColumns = 80;
}  // namespace

const char* UsageText() {
    return "用法：county-town [选项]\n"
           "  --data-dir DIR   存档和日志放在 DIR（默认在 XDG 数据目录下的 county-town）\n"
           "  --seed N         固定随机数种子 N\n"
           "  --script FILE    从 FILE 读命令，并显示每一屏\n"
           "  --strict         命令有误时结束运行（退出码 2）\n"
           "  --columns N      画面宽 N 列（默认为终端宽度，否则 80）\n"
           "  --show-log       每屏下面显示这条命令期间新写的日志（开发用）\n"
           "  --help           显示本说明\n";
}

std::optional<CliOptions> ParseArguments(int argc, const char* const* argv, std::string& error) {
    CliOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like, so "--seed --strict" reads "--strict" as
        // the seed and is refused. Advancing i keeps the loop from reading the value as an option;
        // on nullopt, error is already set.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = "选项 " + arg + " 后面缺少参数";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help is still an error.
            o.help = true;
        } else if (arg == "--strict") {
            o.session.strict = true;
        } else if (arg == "--show-log") {
            o.session.showLog = true;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "数据目录不能为空";
                return std::nullopt;
            }
            o.session.dataDir = *v;
        } else if (arg == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            o.scriptFile = *v;
        } else if (arg == "--columns") {
            auto v = value();
            if (!v) return std::nullopt;
            const auto n = engine::ParseInt(*v);
            if (!n || *n < kMinColumns || *n > kMaxColumns) {
                error = "列数要在 " + std::to_string(kMinColumns) + " 到 " + std::to_string(kMaxColumns) + " 之间：" + *v;
                return std::nullopt;
            }
            o.columns = *n;
        } else if (arg == "--seed") {
            auto v = value();
            if (!v) return std::nullopt;
            // The whole unsigned 64-bit range, up to 18446744073709551615.
            uint64_t seed = 0;
            bool ok = !v->empty();
            for (char c : *v) {
                ok = ok && c >= '0' && c <= '9';
                if (!ok) break;
                const auto digit = static_cast<uint64_t>(c - '0');
                // Tested before multiplying, since unsigned arithmetic wraps silently. With
                // 1844674407370955161 read so far, a last digit 5 gives the limit
                // 1844674407370955161 and passes; a 6 gives 1844674407370955160 and is refused.
                ok = seed <= (UINT64_MAX - digit) / 10;
                seed = seed * 10 + digit;
            }
            if (!ok) {
                error = "种子必须是非负整数：" + *v;
                return std::nullopt;
            }
            o.session.seed = seed;
        } else {
            error = "不认识的选项：" + arg;
            return std::nullopt;
        }
    }
    return o;
}

int RunMain(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
            bool colourOut, bool keyboardIn, int terminalColumns) {
    std::string error;
    auto parsed = ParseArguments(argc, argv, error);
    if (!parsed) {
        err << error << "（--help 查看用法）\n";
        return 1;
    }
    if (parsed->help) {
        out << "county-town " << Version() << "\n" << UsageText();
        return 0;
    }
    std::string script;
    if (parsed->scriptFile) {
        std::error_code ec;
        // On Linux a directory can be opened as an input stream and fails only when read, so it is
        // caught here. With ec a file system error does not throw; a missing path is refused at
        // the open below.
        if (std::filesystem::is_directory(*parsed->scriptFile, ec)) {
            err << "脚本要是一个文件，这是目录：" << *parsed->scriptFile << "\n";
            return 1;
        }
        std::ifstream file(*parsed->scriptFile, std::ios::binary);
        if (!file) {
            err << "找不到脚本文件：" << *parsed->scriptFile << "\n";
            return 1;
        }
        std::ostringstream text;
        text << file.rdbuf();
        script = text.str();
    }
    parsed->session.colour = colourOut;
    // --columns wins and was range-checked already. A terminal of 500 columns is held to 400,
    // while one of 30, or an unknown width of 0, gets 80 rather than 40.
    if (parsed->columns) parsed->session.columns = *parsed->columns;
    else if (terminalColumns >= kMinColumns) parsed->session.columns = std::min(terminalColumns, kMaxColumns);
    else parsed->session.columns = kDefaultColumns;
    Session session(parsed->session);
    if (!session.Start(&error)) {
        err << error << "\n";
        return 1;
    }
    if (parsed->scriptFile) return session.RunScript(script, &out).exitStatus;
    return session.RunInteractive(in, out, /*echo=*/!keyboardIn, /*prompt=*/keyboardIn);
}

}  // namespace host
