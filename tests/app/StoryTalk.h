#pragma once
// The round's story talk that comes up in the talk window (round 1's right after a new game):
// a player reads it through before doing anything else.
#include "app/Screen.h"
#include "app/Session.h"

namespace story_talk {

// Taps through the talk window while it is open; returns how many taps it took.
inline int ReadThrough(host::Session& session, int maxTaps = 40) {
    int taps = 0;
    while (taps < maxTaps && host::HasWindow(session.Capture(), "WINDOWS_1")) {
        session.Execute("p Btn_Next");
        ++taps;
    }
    return taps;
}

}  // namespace story_talk
