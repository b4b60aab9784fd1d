#include "game/town/TownStreetBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Cat.h"
#include "game/town/NPC_Customer2.h"
#include "game/town/NPC_FrequentVisitor.h"
#include "game/town/NPC_GameBoss.h"
#include "game/town/NPC_GetMedicinePeople.h"
#include "game/town/NPC_GoodStudent.h"
#include "game/town/NPC_GuanLiYuan.h"
#include "game/town/NPC_InternetAddictedGirl.h"
#include "game/town/NPC_LuRenJia.h"
#include "game/town/NPC_Pool.h"
#include "game/town/NPC_RestingFarmer.h"
#include "game/town/NPC_SketchingStudent.h"
#include "game/town/NPC_StallsAunt.h"
#include "game/town/NPC_Tramp.h"
#include "game/town/NPC_UncleLi.h"
#include "game/town/NPC_WangShen.h"
#include "game/town/NPC_Xiaohong.h"
#include "game/town/TownPeople.h"

namespace game::town {

namespace {

using engine::GameObject;

// A figure the round's placement shows, hides or moves; the touchable person stands inside it.
GameObject* Figure(GameObject* place, const std::string& name, float x) {
    GameObject* o = GameObject::Create(name, place);
    o->transform().localPosition = {x, 0, 0};
    return o;
}

}  // namespace

// Who stands where:
//   government centre: the four passers-by (their figures moved by the round's placement), the
//     administrator and a customer on business;
//   net bar: the gaming expert, the girl who lives there, a regular and the onlookers;
//   old home (Hometown): the pool, the resting farmer and the sketching student;
//   high school: the model student;
//   market: the stall aunt, 王婶, 李叔, the tramp and 小红;
//   hospital: the young man fetching medicine;
//   home: the cat.
void BuildStreetPeople(SceneContext&) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    struct PasserBy {
        engine::Ref<GameObject> A2_SceneObjectManager::*figure;
        engine::Ref<GameObject> A2_SceneObjectManager::*touchable;
        const char* figureName;
        const char* name;
    };
    const PasserBy passersBy[] = {
        {&A2_SceneObjectManager::政务中心路人甲1, &A2_SceneObjectManager::_NPC_政务中心路人甲1, "政务中心路人甲1", "NPC_路人甲1"},
        {&A2_SceneObjectManager::政务中心路人甲2, &A2_SceneObjectManager::_NPC_政务中心路人甲2, "政务中心路人甲2", "NPC_路人甲2"},
        {&A2_SceneObjectManager::政务中心路人甲3, &A2_SceneObjectManager::_NPC_政务中心路人甲3, "政务中心路人甲3", "NPC_路人甲3"},
        {&A2_SceneObjectManager::政务中心路人甲4, &A2_SceneObjectManager::_NPC_政务中心路人甲4, "政务中心路人甲4", "NPC_路人甲4"},
    };
    // Until the round's placement moves them, they stand apart. The placement may put two of them
    // on one spot, so each one's touchable part is a bubble over the head at a height of its own
    // (passer-by 1 lowest): two people on one spot are still two separate touches.
    const float standApart[] = {-1.7f, -0.6f, 0.6f, 1.7f};
    constexpr float kBubbleLow = 1.6f, kBubbleStep = 0.65f;  // above the person's middle
    const engine::Vector2 kBubbleSize{0.8f, 0.55f};
    if (GameObject* gov = maps->GovernmentCenter.get()) {
        for (size_t i = 0; i < std::size(passersBy); ++i) {
            const PasserBy& p = passersBy[i];
            GameObject* figure = Figure(gov, p.figureName, standApart[i]);
            store->*p.figure = figure;
            GameObject* person = npc::PlacePerson(figure, p.name, 0, 0.7f);
            store->*p.touchable = person;
            const float bubbleY = kBubbleLow + kBubbleStep * static_cast<float>(i);
            if (auto* area = person->GetComponent<engine::BoxCollider2D>()) {
                area->size = kBubbleSize;
                area->offset = {0, bubbleY};
            }
            if (GameObject* bubble = person->FindChild("TakingBubble"))
                bubble->transform().localPosition = {0, bubbleY, 0};
            person->AddComponent<NPC_LuRenJia>();
        }
    }
    npc::Place<NPC_Customer2>(maps->GovernmentCenter.get(), "NPC_Customer2", 6.4f, 1.0f);
    npc::Place<NPC_GuanLiYuan>(maps->GovernmentCenter.get(), "NPC_管理员", 8.0f, 1.2f);

    if (auto* boss = npc::Place<NPC_GameBoss>(maps->NetBar.get(), "NPC_GameBoss", 4.0f))
        store->_NPC_游戏大佬 = boss->gameObject();
    npc::Place<NPC_InternetAddictedGirl>(maps->NetBar.get(), "NPC_InternetAddictedGirl", -2.0f);
    npc::Place<NPC_FrequentVisitor>(maps->NetBar.get(), "NPC_FrequentVisitor", 5.8f, 1.2f);
    if (GameObject* netBar = maps->NetBar.get()) store->吃瓜群众3 = Figure(netBar, "吃瓜群众3", -0.5f);

    npc::Place<NPC_Pool>(maps->Hometown.get(), "NPC_Pool", 3.0f);
    if (auto* farmer = npc::Place<NPC_RestingFarmer>(maps->Hometown.get(), "NPC_RestingFarmer", -3.0f))
        store->_NPC_歇息的农民 = farmer->gameObject();
    if (auto* student = npc::Place<NPC_SketchingStudent>(maps->Hometown.get(), "NPC_写生的学生", -6.0f))
        store->_NPC_写生的学生 = student->gameObject();

    if (auto* good = npc::Place<NPC_GoodStudent>(maps->HighSchool.get(), "NPC_GoodStudent", 4.0f))
        store->_NPC_三好学生 = good->gameObject();

    npc::Place<NPC_StallsAunt>(maps->Market.get(), "NPC_地摊阿姨", 26.0f);
    npc::Place<NPC_WangShen>(maps->Market.get(), "NPC_王婶", 23.0f);
    npc::Place<NPC_UncleLi>(maps->Market.get(), "NPC_李叔", 20.0f);
    npc::Place<NPC_Tramp>(maps->Market.get(), "NPC_Tramp", 17.0f);
    npc::Place<NPC_Xiaohong>(maps->Market.get(), "NPC_Xiaohong", 14.0f);

    if (auto* young = npc::Place<NPC_GetMedicinePeople>(maps->Hospital.get(), "NPC_取药年轻人", 7.2f))
        store->_NPC_取药的年轻人 = young->gameObject();

    npc::Place<NPC_Cat>(maps->Home.get(), "NPC_Cat", -4.5f, 1.2f);
}

}  // namespace game::town
