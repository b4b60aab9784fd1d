/*
 * Copies PlayerControl's isMoving into the animator's "move" parameter on every update, skipping
 * it without an animator.
 */
#include "game/core/PlayerAnimationControl.h"

#include "game/core/PlayerControl.h"

void PlayerAnimationControl::Awake() { animator = GetComponent<engine::Animator>(); }

void PlayerAnimationControl::Update() {
    if (engine::Animator* a = animator.get()) a->SetBool("move", PlayerControl::Instance()->isMoving);
}
