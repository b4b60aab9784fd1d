#include "game/town/TownHospitalBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Doctor1.h"
#include "game/town/NPC_Doctor2.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Scene values chosen here: the doctor stands mid-hall, the pharmacy doctor to the right of him,
// both clear of the door (-4.85) and the young man fetching medicine (7.2). The four passers-by
// in the hall are figures only (nothing to touch, so they never cover the doctors); they start at
// their first spot and the round's placement shows, hides and moves them.
void BuildHospital(SceneContext&) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    engine::GameObject* hospital = maps->Hospital.get();
    npc::Place<NPC_Doctor1>(hospital, "NPC_Doctor1", 0.0f);
    npc::Place<NPC_Doctor2>(hospital, "NPC_Doctor2", 3.6f);
    if (!hospital) return;
    const std::pair<engine::Ref<engine::GameObject> A2_SceneObjectManager::*, float> passersBy[] = {
        {&A2_SceneObjectManager::_NPC_医院路人甲1, 1.54f},
        {&A2_SceneObjectManager::_NPC_医院路人甲2, 2.55f},
        {&A2_SceneObjectManager::_NPC_医院路人甲3, 4.66f},
        {&A2_SceneObjectManager::_NPC_医院路人甲4, 2.77f},
    };
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* figure =
            engine::GameObject::Create("_NPC_医院路人甲" + std::to_string(i + 1), hospital);
        figure->transform().localPosition = {passersBy[i].second, 0, 0};
        store->*passersBy[i].first = figure;
    }
}

}  // namespace game::town
