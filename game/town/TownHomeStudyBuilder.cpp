#include "game/town/TownHomeStudyBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Bathroom.h"
#include "game/town/NPC_Book.h"
#include "game/town/NPC_Exercise.h"
#include "game/town/NPC_Kitchen.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Scene values chosen here: the shelf and the bike stand between the cat (-4.5) and the computer
// (0), the stove between the computer and the drawer (2.2), the bathroom past the bed (4.5); the
// narrow colliders keep each clear of its neighbours.
void BuildHomeStudy(SceneContext&) {
    engine::GameObject* home = MapsSwitchManager::Instance()->Home.get();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    npc::Place<NPC_Book>(home, "NPC_Book", -3.2f, 1.2f);
    if (auto* bike = npc::Place<NPC_Exercise>(home, "NPC_Exercise", -1.7f, 1.2f)) {
        store->_NPC_Exercise = bike->gameObject();
        bike->gameObject()->SetActive(store->是否显示动感单车 == 1);
    }
    if (auto* stove = npc::Place<NPC_Kitchen>(home, "NPC_Kitchen", 1.1f, 0.6f)) {
        store->_NPC_Kitchen = stove->gameObject();
        stove->gameObject()->SetActive(store->是否显示煤气灶 == 1);
    }
    if (auto* bathroom = npc::Place<NPC_Bathroom>(home, "NPC_Bathroom", 6.1f)) {
        NPC_Bathroom::_instance = bathroom;
        // The booster shower head hangs in the bathroom once it is delivered.
        engine::GameObject* shower = engine::GameObject::Create("增压花洒", bathroom->gameObject());
        shower->transform().localPosition = {0, 0.9f, 0};
        store->增压花洒 = shower;
        shower->SetActive(store->是否显示增压花洒 == 1);
    }
}

}  // namespace game::town
