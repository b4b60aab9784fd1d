#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "app/Cli.h"

namespace {

// The terminal's width: asked of the terminal, else $COLUMNS, else unknown (0).
int terminalColumns() {
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    if (const char* env = std::getenv("COLUMNS")) return std::atoi(env);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return host::RunMain(argc, argv, std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0,
                         isatty(STDIN_FILENO) != 0, terminalColumns());
}
