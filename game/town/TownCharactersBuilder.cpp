#include "game/town/TownCharactersBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Aiwei.h"
#include "game/town/NPC_Hetongxue.h"
#include "game/town/NPC_XiaoHua.h"
#include "game/town/TownPeople.h"

namespace game::town {

namespace {

using ObjRef = A2_SceneObjectManager::ObjRef;
using NameRef = engine::Ref<engine::Text>;
using Maps = MapsSwitchManager;
using Store = A2_SceneObjectManager;

// One place of one character: where the object stands, the store's reference the round's
// placement shows and hides, and the name plate the first meeting fills in.
struct Spot {
    ObjRef Maps::*place;
    const char* name;
    float x;
    ObjRef Store::*presence;
    NameRef Store::*namePlate;
    float y = -1.5f;
};

// Scene values chosen here: each stands clear of the door and of the people already there. At
// home town the placement moves 小花 to -5 or 1.6, over the plots' edges: she stands on the path
// behind them, so a touch at her middle is hers alone.
constexpr Spot kXiaohua[] = {
    {&Maps::Hometown, NPC_XiaoHua::kHometown, -5.0f, &Store::_NPC_Xiaohua_Hometown, &Store::小花_老家_名字文本,
     -0.3f},
    {&Maps::Market, NPC_XiaoHua::kMarket, 8.0f, &Store::_NPC_Xiaohua_market, &Store::小花_集市_名字文本},
    {&Maps::Hospital, NPC_XiaoHua::kHospital, -2.4f, &Store::_NPC_Xiaohua_hospital, &Store::小花_医院_名字文本},
};
constexpr Spot kAiwei[] = {
    {&Maps::ADshop, NPC_Aiwei::kAdShop, 1.2f, &Store::_NPC_aiwei_Adshop, &Store::艾薇_广告店_名字文本},
    {&Maps::Stadium, NPC_Aiwei::kStadium, 1.5f, &Store::_NPC_aiwei_stadium, &Store::艾薇_体育场_名字文本},
    {&Maps::GovernmentCenter, NPC_Aiwei::kGovernmentCenter, -2.6f, &Store::_NPC_aiwei_governmentCenter,
     &Store::艾薇_政务中心_名字文本},
};
constexpr Spot kHetongxue[] = {
    {&Maps::HighSchool, NPC_Hetongxue::kSchool, -7.2f, &Store::_NPC_何同学_学校, &Store::何同学_学校_名字文本},
    {&Maps::NetBar, NPC_Hetongxue::kNetBar, -0.3f, &Store::_NPC_何同学_网咖, &Store::何同学_网咖_名字文本},
    {&Maps::Market, NPC_Hetongxue::kMarket, 2.5f, &Store::_NPC_何同学_集市, &Store::何同学_集市_名字文本},
};
constexpr float kWidth = 1.0f;  // narrow: they stand among other people
// A little in front of the player, who walks up to them: a touch at them is theirs, not the
// player's (何同学 takes only first hits, 小花 only what the point test finds first).
constexpr float kFrontZ = -0.5f;

engine::Text* Label(engine::GameObject* parent, const char* name, float y, const char* text) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->transform().localPosition = {0, y, 0};
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    return t;
}

template <class T, size_t N>
void Build(const Spot (&spots)[N]) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    Store* store = Store::Instance();
    for (const Spot& s : spots) {
        T* c = npc::Place<T>((maps->*s.place).get(), s.name, s.x, kWidth);
        if (!c) continue;
        engine::GameObject* o = c->gameObject();
        o->transform().localPosition.y = s.y;
        o->transform().localPosition.z = kFrontZ;
        // Until the first meeting the plate shows no name.
        store->*s.namePlate = Label(o, "名字", 1.9f, "");
        Label(o, "好感度文本", 2.2f, "0");
        store->*s.presence = o;
    }
}

}  // namespace

void BuildCloseCharacters(SceneContext&) {
    Build<NPC_XiaoHua>(kXiaohua);
    Build<NPC_Aiwei>(kAiwei);
    Build<NPC_Hetongxue>(kHetongxue);
}

}  // namespace game::town
