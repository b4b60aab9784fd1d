#include "game/town/TownHospitalBuilder.h"

#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Doctor1.h"
#include "game/town/NPC_Doctor2.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Scene values chosen here: the doctor stands mid-hall, the pharmacy doctor to the right of him,
// both clear of the door (-4.85) and the young man fetching medicine (7.2).
void BuildHospital(SceneContext&) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    npc::Place<NPC_Doctor1>(maps->Hospital.get(), "NPC_Doctor1", 0.0f);
    npc::Place<NPC_Doctor2>(maps->Hospital.get(), "NPC_Doctor2", 3.6f);
}

}  // namespace game::town
