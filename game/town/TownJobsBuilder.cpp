#include "game/town/TownJobsBuilder.h"

#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_GovernmentPartTime.h"
#include "game/town/NPC_InternetCafeManager.h"
#include "game/town/NPC_MovingBricks.h"
#include "game/town/NPC_StorePartTime.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Each stands a few steps from the place's door; the scene keeps the default touch distances.
void BuildJobPeople(SceneContext&) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    npc::Place<NPC_InternetCafeManager>(maps->NetBar.get(), "NPC_InternetCafeManager", 1.5f);
    npc::Place<NPC_StorePartTime>(maps->PublicStore.get(), "NPC_StorePartTime", 1.0f);
    npc::Place<NPC_MovingBricks>(maps->BuildingSite.get(), "NPC_MovingBricks", 0.5f);
    npc::Place<NPC_GovernmentPartTime>(maps->GovernmentCenter.get(), "NPC_GovernmentPartTime", 4.0f, 1.2f);
}

}  // namespace game::town
