#pragma once
#include "engine/Engine.h"

// 小花 at her three places (home town, market, hospital): one component on each of her objects,
// told apart by the object's name.
class NPC_XiaoHua : public engine::Component {
public:
    float activationDistance = 4;

    static constexpr const char* kHometown = "NPC_XiaoHua_Hometown";
    static constexpr const char* kMarket = "NPC_XiaoHua_market";
    static constexpr const char* kHospital = "NPC_XiaoHua_hospital";

    void Update() override;
    void clickXiaohua_Hometown_Function();
    void clickXiaohua_Market_Function();
    void clickXiaohua_Hospital_Function();

private:
    // Row 2 of every place: the NPC event of her favour.
    static bool FavourEventDue();
    static void FavourEvent();
};
