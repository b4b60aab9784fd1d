#pragma once
// The host's short commands, as a player types them.
#include <string>
#include <string_view>

namespace host {

enum class CommandKind {
    None,         // blank line
    Press,        // "N" or "p N"
    PressText,    // "p TEXT"
    Touch,        // "t N"
    TouchName,    // "t NAME"
    Wait,         // "w S"
    Move,         // "m X"
    Type,         // "i TEXT": types into the input field on screen
    Look,         // "look"
    Ids,          // "ids": the object names behind the screen
    ShowLog,      // "log [N]"
    Help,         // "help"
    Quit,         // "quit"
    Bad,          // anything else; `error` says why
};

struct Command {
    CommandKind kind = CommandKind::None;
    int number = 0;      // button or person number, log line count
    double value = 0;    // seconds to wait, world x to walk to
    std::string text;    // label or name fragment
    std::string error;   // player-facing reason for Bad
};

Command ParseCommand(std::string_view line);
// Text the player typed, as a refusal repeats it: cut to a short length ("…" marks the cut).
std::string Shortened(std::string_view text);
// The command list as `help` prints it.
const char* HelpText();

}  // namespace host
