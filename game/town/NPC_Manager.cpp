#include "game/town/NPC_Manager.h"

#include "engine/Physics2D.h"
#include "game/core/PlayerControl.h"

namespace {

void SetNpcColliders(bool on) {
    for (engine::GameObject* npc : engine::GameObject::FindGameObjectsWithTag("NPC"))
        for (auto* collider : npc->GetComponents<engine::Collider2D>()) collider->setEnabled(on);
}

}  // namespace

void NPC_Manager::NPC_Collider2D_SetTrue_New() {
    PlayerControl::Instance()->setEnabled(true);
    SetNpcColliders(true);
}

void NPC_Manager::NPC_Collider2D_SetFalse_New() {
    PlayerControl* player = PlayerControl::Instance();
    player->isMoving = false;
    player->setEnabled(false);
    SetNpcColliders(false);
}
