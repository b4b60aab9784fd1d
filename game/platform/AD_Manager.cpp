#include "game/platform/AD_Manager.h"

#include "game/core/save_manager.h"
#include "game/town/NPC_Doctor1.h"

void AD_Manager::Update() {
    if (!是否获得免费治疗奖励) return;
    是否获得免费治疗奖励 = false;
    // Saved on both sides, so a reward once watched is never lost nor given twice.
    save_manager* saves = save_manager::Instance();
    if (saves) saves->es3存档("data1");
    NPC_Doctor1::Instance()->SeeDoctor免费();
    if (saves) saves->es3存档("data1");
}
