#pragma once
// What the host asks of the town's touch tests: whether a touch on an object would run anything.
#include "engine/Engine.h"

// True when the touch tests of the last frame looked at the object and none had a handler for a
// touch on it (a person whose touch only pops the bubble). False for an object no test looked at.
bool TouchTestedWithoutHandler(const engine::GameObject& obj);
