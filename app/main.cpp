#include <unistd.h>

#include <iostream>

#include "app/Cli.h"

int main(int argc, char** argv) {
    return host::RunMain(argc, argv, std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0,
                         isatty(STDIN_FILENO) != 0);
}
