#include "game/town/TownSportsBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_GovernmentLady.h"
#include "game/town/NPC_ImportantCustomers.h"
#include "game/town/NPC_Lanqiu.h"
#include "game/town/NPC_LittleBoy.h"
#include "game/town/NPC_Linwanjing.h"
#include "game/town/NPC_MovingBricksWorker.h"
#include "game/town/NPC_Pingpangqiu.h"
#include "game/town/NPC_QiantaiWorker.h"
#include "game/town/NPC_Shuanggang.h"
#include "game/town/NPC_TeachingOffice.h"
#include "game/town/NPC_TemperamentUncle.h"
#include "game/town/NPC_Xiaomaibu.h"
#include "game/town/NPC_Xiuxianyi.h"
#include "game/town/NPC_Yumaoqiu.h"
#include "game/town/TownPeople.h"

namespace game::town {

// Who stands where:
//   stadium: the basketball and badminton courts, the football uncle (`_NPC_气质大叔`) and three
//     runners in the distance;
//   high school: the teaching office, the table-tennis game (its own object; the store's
//     `乒乓球台` is a figure beside it that the placement hides while 何同学 is there), the parallel bars, the
//     snack shop and a lounge chair; 何同学's spot at school `_NPC_何同学_学校` (a figure the
//     round's placement shows while he is there, so the table-tennis game with him can always go
//     well) when the story has not put him there yet;
//   ad shop: the big client (`_NPC_大客户`); market: the neighbour's child (`_NPC_隔壁小孩`);
//   building site: the brick worker (`_NPC_搬砖工人`);
//   government centre: 林婉静, the front desk and the old lady (`_NPC_老奶奶`).
void BuildSportsAndErrandPeople(SceneContext&) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    auto keep = [](engine::Ref<engine::GameObject>& field, engine::Component* c) {
        if (c) field = c->gameObject();
    };

    engine::GameObject* stadium = maps->Stadium.get();
    npc::Place<NPC_Lanqiu>(stadium, "NPC_篮球", -6.0f);
    npc::Place<NPC_Yumaoqiu>(stadium, "NPC_羽毛球", -3.0f);
    keep(store->_NPC_气质大叔, npc::Place<NPC_TemperamentUncle>(stadium, "NPC_气质大叔", 3.0f));
    // Three runners far back on the track, figures only: spread out at first, each arrival at the
    // stadium moves them.
    if (stadium) {
        engine::Ref<engine::GameObject> A2_SceneObjectManager::*const runners[] = {
            &A2_SceneObjectManager::体育场跑步远景人1, &A2_SceneObjectManager::体育场跑步远景人2,
            &A2_SceneObjectManager::体育场跑步远景人3};
        const float startX[] = {-5.0f, 0.0f, 5.0f};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* runner =
                engine::GameObject::Create("体育场跑步远景人" + std::to_string(i + 1), stadium);
            runner->transform().localPosition = {startX[i], 1.0f, 5.0f};
            store->*runners[i] = runner;
        }
    }

    engine::GameObject* school = maps->HighSchool.get();
    npc::Place<NPC_TeachingOffice>(school, "NPC_教务处", -9.0f);
    npc::Place<NPC_Pingpangqiu>(school, "NPC_乒乓球", -5.5f);
    // The placement hides the store's table while 何同学 is at school; the touchable table stays,
    // so his always-won game there can be played. The store's table is the one strangers use.
    if (school && !store->乒乓球台) {
        engine::GameObject* table = engine::GameObject::Create("乒乓球台", school);
        table->transform().localPosition = {-4.5f, 0, 0};
        store->乒乓球台 = table;
    }
    npc::Place<NPC_Shuanggang>(school, "NPC_双杠", -2.5f);
    npc::Place<NPC_Xiaomaibu>(school, "NPC_小卖部", 8.0f);
    npc::Place<NPC_Xiuxianyi>(school, "NPC_休闲椅", 10.5f);
    if (school && !store->_NPC_何同学_学校) {
        engine::GameObject* spot = engine::GameObject::Create("_NPC_何同学_学校", school);
        spot->transform().localPosition = {-6.5f, 0, 0};
        spot->SetActive(false);
        store->_NPC_何同学_学校 = spot;
    }

    keep(store->_NPC_大客户, npc::Place<NPC_ImportantCustomers>(maps->ADshop.get(), "NPC_大客户", -2.0f));
    keep(store->_NPC_隔壁小孩, npc::Place<NPC_LittleBoy>(maps->Market.get(), "NPC_隔壁小孩", 11.0f));
    keep(store->_NPC_搬砖工人, npc::Place<NPC_MovingBricksWorker>(maps->BuildingSite.get(), "NPC_搬砖的工人", -4.0f));

    engine::GameObject* gov = maps->GovernmentCenter.get();
    npc::Place<NPC_Linwanjing>(gov, "NPC_Linwanjing", 2.8f, 0.8f);
    npc::Place<NPC_QiantaiWorker>(gov, "NPC_前台员工", 5.2f, 0.8f);
    keep(store->_NPC_老奶奶, npc::Place<NPC_GovernmentLady>(gov, "NPC_老奶奶", 9.2f, 0.6f));
}

}  // namespace game::town
