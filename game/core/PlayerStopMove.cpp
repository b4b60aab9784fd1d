#include "game/core/PlayerStopMove.h"

void PlayerStopMove::_PlayerStopMove() { engine::NotBuiltYet("PlayerStopMove._PlayerStopMove"); }
