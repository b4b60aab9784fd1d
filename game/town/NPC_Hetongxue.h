#pragma once
#include "engine/Engine.h"

#include <span>

class EventAndStoryManager;

// 何同学 at school, at the internet café and at the market: one component on each of his
// objects, told apart by the object's name. Only the pointer's first hit counts, so a window over
// him keeps the touch.
class NPC_Hetongxue : public engine::Component {
public:
    float activationDistance = 3.5f;

    static constexpr const char* kSchool = "NPC_何同学";
    static constexpr const char* kNetBar = "NPC_何同学_网吧";
    static constexpr const char* kMarket = "NPC_何同学_集市";

    void Update() override;
    void OnSchoolTouch();
    void OnNetBarTouch();
    void OnMarketTouch();

    void 首次点击何同学_学校();
    void 首次点击何同学_网吧();
    void 首次点击何同学_集市();
    void 何同学正常交互();

private:
    struct StoryStep {
        int minFavourability;
        int EventAndStoryManager::*judger;
        const char* task;
        const char* tree;
    };
    void OnPlaceTouch(bool& greeted, void (NPC_Hetongxue::*firstTouch)(), std::span<const StoryStep> steps);
};
