#include "game/town/TownHomeStudyBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Book.h"
#include "game/town/NPC_Exercise.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Scene values chosen here: both stand between the cat (-4.5) and the computer (0), with narrow
// colliders so neither covers the other.
void BuildHomeStudy(SceneContext&) {
    engine::GameObject* home = MapsSwitchManager::Instance()->Home.get();
    npc::Place<NPC_Book>(home, "NPC_Book", -3.2f, 1.2f);
    if (auto* bike = npc::Place<NPC_Exercise>(home, "NPC_Exercise", -1.7f, 1.2f)) {
        A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
        store->_NPC_Exercise = bike->gameObject();
        bike->gameObject()->SetActive(store->是否显示动感单车 == 1);
    }
}

}  // namespace game::town
