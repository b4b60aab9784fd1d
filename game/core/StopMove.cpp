/*
 * Clears the player's walking flag on entry; objects not named Player pass without effect.
 */
#include "game/core/StopMove.h"

#include "game/core/PlayerControl.h"

void StopMove::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* entrant = other.gameObject();
    if (!entrant || entrant->name != "Player") return;
    if (auto* pc = entrant->GetComponent<PlayerControl>()) pc->isMoving = false;
}
