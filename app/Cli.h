#pragma once
// The command line of `county-town`.
#include <iosfwd>
#include <optional>
#include <string>

#include "app/Session.h"

namespace host {

struct CliOptions {
    SessionOptions session;
    std::optional<std::string> scriptFile;
    std::optional<int> columns;
    bool help = false;
};

// Parses the arguments; nullopt with `error` set on a bad one.
std::optional<CliOptions> ParseArguments(int argc, const char* const* argv, std::string& error);
const char* UsageText();
// The whole program: returns the exit status (0 done, 1 cannot start, 2 bad command when strict).
// `colourOut`: the output is a terminal; `keyboardIn`: the input is one (prompt, no echo);
// `terminalColumns`: the terminal's width when known (0 otherwise; --columns overrides it).
int RunMain(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
            bool colourOut, bool keyboardIn, int terminalColumns = 0);

}  // namespace host
