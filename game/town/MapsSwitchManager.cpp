#include "game/town/MapsSwitchManager.h"
