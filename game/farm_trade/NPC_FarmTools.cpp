/*
 * Registers a touch check every frame and answers a touch with a toast naming the current tools.
 */
#include "game/farm_trade/NPC_FarmTools.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/farm_trade/FarmSite.h"
#include "game/town/NPC_Manager.h"

void NPC_FarmTools::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_FarmTools", [this] { OnTouch(); });
}

void NPC_FarmTools::OnTouch() {
    static const char* const kTools[] = {"没有农具", "简陋生锈的农具", "泛用铁制农具", "高级定制农具"};
    const int level = A2_SceneObjectManager::Instance()->农具级别;
    // The level is the index into kTools, so one outside 0 to 3 shows nothing.
    if (level < 0 || level > 3) return;
    farm_site::Toast(std::string("当前农具为:<color=red> ") + kTools[level] + " </color>");
}
