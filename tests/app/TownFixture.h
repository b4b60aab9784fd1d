#pragma once
// A small scene in the shape the host expects of the game: a canvas with a head-up bar, a window
// that opens when a person is touched, toasts; a world with a place, a walking player, a camera
// that follows, people with colliders. Its behaviours are the test's own, written the way the
// game's are: they read the pointer, not the host.
#include <string>

#include "engine/Engine.h"

namespace fixture {

struct Counters {
    int catTouches = 0;
    int auntTouches = 0;
    int noticeOpened = 0;
};
Counters& counters();

// Registers the scene "Town" (and an empty "Menu" when `withMenu`).
void RegisterTown(bool withMenu = false);

}  // namespace fixture
