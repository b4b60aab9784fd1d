#include "game/platform/AD_Manager.h"
