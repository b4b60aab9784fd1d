#pragma once
#include <string>

#include "engine/Engine.h"

// 艾薇 at the ad shop, the stadium and the government centre: one component on each of her
// objects, told apart by the object's name. At the ad shop she also offers the designer job.
class NPC_Aiwei : public engine::Component {
public:
    float activationDistance = 4;

    static constexpr const char* kAdShop = "NPC_Aiwei_adShop";
    static constexpr const char* kStadium = "NPC_Aiwei_Stadium";
    static constexpr const char* kGovernmentCenter = "NPC_Aiwei_governmentCenter";

    void Update() override;
    void clickAiwie_ADshop_Function();
    void clickAiwie_Stadium_Function();
    void clickAiwie_GovernmentCenter_Function();
    // The designer job's two options ("普通", or "高新" while the shop is hiring urgently) in the
    // options window the caller opened empty; any other text adds none.
    void PartTimeVoid(const std::string& 是否高新);
    // The difficult client of an ordinary fixed-wage shift: an event card with two answers.
    void PartTimeRandomEvent();

private:
    void JobAndPanel();
};
