/*
 * Gives farm-site code shared access to prompts, cash and stamina, plus one lease check on plot 4.
 */
#include "game/farm_trade/FarmSite.h"

#include "engine/Engine.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/PlantingManager.h"

namespace farm_site {

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }
int Cash() { return ValueManager::Instance()->currentA1Value; }
int Stamina() { return ValueManager::Instance()->currentA2Value; }

bool RequireLease() {
    // Any value but 1 counts as not leased. The prompt appears even when no PlayerStopMove is
    // found.
    if (PlantingManager::Instance()->土地4是否已租用 == 1) return true;
    if (auto* stop = engine::FindObjectOfType<PlayerStopMove>()) stop->_PlayerStopMove();
    Toast("你没有使用权,可以去\"告示板\"看看");
    return false;
}

}  // namespace farm_site
