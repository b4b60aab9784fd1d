/*
 * Forwards each call to SetActive on the object owning the component.
 */
#include "game/core/ActiveManager.h"

void ActiveManager::SetActiveTrue() {
    gameObject()->SetActive(true);
}
void ActiveManager::SetActiveFalse() {
    gameObject()->SetActive(false);
}
