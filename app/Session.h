#pragma once
// A game session as the host runs it: a fresh world, a data directory, commands in, screens out.
// The terminal program and the scenario tests both drive the game through it.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Command.h"
#include "app/Screen.h"

namespace host {

struct SessionOptions {
    std::string dataDir;  // saves and the log; created when missing
    std::optional<uint64_t> seed;
    bool strict = false;  // a bad command ends a script with exit status 2
    bool colour = false;  // colour markup becomes terminal colour
    int columns = 0;      // width of the terminal; 0 cuts no line (the program passes 80 or the terminal's)
    bool showLog = false;  // developers: the log lines of each command go under its screen
    float frameSeconds = 1.0f / 60.0f;
    double settleCapSeconds = 30;          // most game time one command may run on by itself
    std::function<void()> registerScenes;  // default: the game's scenes
    std::string startScene;                // default: "Menu", else the first registered
};

struct CommandOutcome {
    std::string message;  // a line for the player (a refusal, help, log lines); may be empty
    std::vector<std::string> log;  // what the log took meanwhile, as `log` shows it; printed only with showLog
    // Screens the player saw while the command ran on by itself (a toast that came, a countdown),
    // before the one it ends on.
    std::vector<std::string> meanwhile;
    bool bad = false;
    bool quit = false;
};

struct ScriptRun {
    // Kept only when the run is not streamed: a long script's output would otherwise pile up.
    std::vector<std::string> screens;  // the first screen, then what each command printed
    std::string transcript;            // all of it as printed
    int exitStatus = 0;
};

class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Empties the world, opens the data directory and the log, seeds the randomness, registers
    // the scenes and loads the first one. False (with a reason) when it cannot start.
    bool Start(std::string* error = nullptr);

    ScreenModel Capture() const;
    std::string Screen() const;
    // Runs one command line and lets the game settle.
    CommandOutcome Execute(std::string_view line);
    // Runs a command script (one command a line; blank lines and lines starting with '#' are
    // passed over) and prints "> command" before the screen each command leads to. Ends at
    // "quit", at the end of the text, when the game quits, or, when strict, at a bad command.
    // With `live`, each screen goes there as it is printed and nothing is kept.
    ScriptRun RunScript(std::string_view text, std::ostream* live = nullptr);
    // Reads commands from `in` until "quit" or the end of input; `echo` repeats each command
    // (for input that is not a keyboard), `prompt` asks for the next one.
    int RunInteractive(std::istream& in, std::ostream& out, bool echo, bool prompt);

    // Runs frames until nothing is pending any more (or the cap is reached).
    void Settle();
    const std::string& dataDir() const { return options_.dataDir; }
    bool finished() const { return finished_; }
    const SessionOptions& options() const { return options_; }

private:
    void Frame(float seconds = 0);
    void Wait(double seconds);
    bool Still() const;
    void Tap(engine::Vector2 screen);
    bool Quiet() const;
    std::string WalkTo(float x);
    std::string WalkSteps(float x);
    CommandOutcome Run(std::string_view line);
    std::string FirstScreen() const;  // the screen after the start, with what the start logged
    CommandOutcome Press(const ShownButton& button);
    CommandOutcome Touch(const ShownThing& thing);
    std::string Printed(std::string_view line, const CommandOutcome& outcome) const;

    // Toasts on the phone's screen during the current command: the ones left from before, and
    // the ones that came meanwhile (new), even when already gone again.
    struct SeenToast {
        engine::Ref<engine::GameObject> object;
        std::string text;
        bool fresh = false;
    };
    void NoteToasts();
    void BeginCommand();
    std::vector<std::string> ToastLines() const;

    SessionOptions options_;
    std::vector<SeenToast> toasts_;
    bool toastCame_ = false;  // a new toast showed since the last look
    std::vector<std::string> meanwhile_;
    bool started_ = false;
    bool finished_ = false;
    std::vector<std::string> startLog_;
    std::string startMessage_;  // what the host itself has to say at the start
    mutable ControlNumbers numbers_;  // reading the screen keeps the numbers the player saw
};

// The lines the log took from line `logLine` of its capture on, as `log` shows them.
std::vector<std::string> LogSince(size_t logLine);

// Object names compare without regard to letter case (scripts type "btn_next" as well).
bool SameId(std::string_view a, std::string_view b);
// Default data directory: $XDG_DATA_HOME/county-town, else ~/.local/share/county-town.
std::string DefaultDataDir();
// A new, empty directory under the system's temporary directory (scenario tests start from one).
std::string MakeFreshDataDir(std::string_view prefix = "county-town");

}  // namespace host
