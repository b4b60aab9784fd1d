#include <cstdio>

#include "app/Version.h"

int main() {
    std::printf("county-town %s\n", host::Version());
    return 0;
}
