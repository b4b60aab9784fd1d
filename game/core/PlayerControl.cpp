#include "game/core/PlayerControl.h"

void PlayerControl::Update() {}
bool PlayerControl::IsPointerOverUI() const { return false; }
void PlayerControl::BoolActivePlayerMove(engine::GameObject*, engine::GameObject*) {
    engine::NotBuiltYet("PlayerControl.BoolActivePlayerMove");
}
void PlayerControl::PlayerMoveScriptControl() { engine::NotBuiltYet("PlayerControl.PlayerMoveScriptControl"); }
