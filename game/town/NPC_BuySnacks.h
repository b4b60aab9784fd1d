#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The snack counter: one snack a round; a cheaper new snack while random event 5 is on. An
// ordinary snack can be a winning bag or an expired one, told on the event card.
class NPC_BuySnacks : public engine::Component {
public:
    static inline engine::Ref<NPC_BuySnacks> _instance;
    static NPC_BuySnacks* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_BuySnacks"); }

    static constexpr const char* kWinText =
        "你吃完零食后,发现袋子里有一张卡片,仔细一看上面写着:开袋中奖，免费再来一份！\n<color=red>(体力回复更多了,心情也好了,不过一次吃太多,对健康也有影响)";
    static constexpr const char* kExpiredText = "你不经意看了一眼零食的保质期，居然... \n过！ 期！ 了！";

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void normalBuySnacksFunction();
    void newSnacksBuy_Function();

    // The ordinary snack's outcome after the purchase has counted; shared with the school's shop.
    static void SnackLuck();
    static void WinningBag();
    static void ExpiredSnack();
};
