#include "game/town/TownShopsBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_4sShop.h"
#include "game/town/NPC_BoutiqueOwner.h"
#include "game/town/NPC_BuySnacks.h"
#include "game/town/NPC_CaiShiChang.h"
#include "game/town/NPC_FoodCollector.h"
#include "game/town/NPC_FuDaoBan.h"
#include "game/town/NPC_GarbageCollection.h"
#include "game/town/NPC_JiaJuShangCheng.h"
#include "game/town/NPC_Run.h"
#include "game/town/NPC_SalesCenter.h"
#include "game/town/NPC_TemporaryVendors.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Who stands where: the snack counter in the convenience store, the running track at the
// stadium; the six shop doors and the tutoring school along the market street.
void BuildShopPeople(SceneContext&) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    // The counter takes only first hits, so it stands in front of the player, as the doors do.
    if (auto* counter = npc::Place<NPC_BuySnacks>(maps->PublicStore.get(), "NPC_BuySnacks", -3.0f))
        counter->transform().localPosition.z = -0.5f;
    npc::Place<NPC_Run>(maps->Stadium.get(), "NPC_Run", 0.0f);

    engine::GameObject* market = maps->Market.get();
    npc::Place<NPC_FuDaoBan>(market, "NPC_辅导班", -25.0f);
    npc::Place<NPC_BoutiqueOwner>(market, "NPC_BoutiqueOwner", -20.0f);
    npc::Place<NPC_CaiShiChang>(market, "NPC_菜市", -15.0f);
    npc::Place<NPC_JiaJuShangCheng>(market, "NPC_家居商城", -10.0f);
    npc::Place<NPC_TemporaryVendors>(market, "NPC_TemporaryVendors", -5.0f);
    npc::Place<NPC_GarbageCollection>(market, "NPC_废品回收", 0.0f);
    npc::Place<NPC_FoodCollector>(market, "NPC_FoodCollector", 5.0f);
    // The car dealer at the far end of the street; the housing sales office by the building site,
    // between the foreman and the brick worker. The office takes only first hits, so it stands in
    // front of the player.
    npc::Place<NPC_4sShop>(market, "NPC_4s店", -30.0f, 2.0f);
    if (auto* office = npc::Place<NPC_SalesCenter>(maps->BuildingSite.get(), "NPC_售楼部", -1.8f))
        office->transform().localPosition.z = -0.5f;

    // The tutoring classes' starting prices (a saved game brings its own).
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    store->美术课价格 = 300;
    store->考公辅导班价格 = 300;
    store->种植辅导班价格 = 100;
}

}  // namespace game::town
