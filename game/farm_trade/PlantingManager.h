#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

// One plot and its crop.
struct 土地和作物信息数据类 {
    std::string 土地游戏物体名称;  // "NPC_Planting4" is the rented big farmland
    int 种植进度 = 0;              // 0..100
    int 作物自成长索引 = 999;      // 1 grows by itself, 999 no crop
};

// The four farm plots, their crops and leases.
class PlantingManager : public engine::Component {
public:
    static inline engine::Ref<PlantingManager> _instance;
    static PlantingManager* Instance() { return engine::FindOrCreateInstance(_instance, "PlantingManager"); }

    int 土地4租期回合数 = 0;  // rounds left of the big-farmland lease
    int 土地4是否已租用 = 0;  // 1 while the big farmland is leased
    int P2_FarmlandRentMoney = 0;
    int P3_FarmlandRentMoney = 0;
    int P4_FarmlandRentMoney = 0;
    std::vector<土地和作物信息数据类> 土地和作物信息数据类ListT;

    void CropSelfGrowth();
    void 土地4月租到期自动退租();
};
