#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The tutoring school's door: art, civil-service and farming classes; every class makes the next
// one of its kind dearer, up to 8000.
class NPC_FuDaoBan : public engine::Component {
public:
    static constexpr int kPriceCeiling = 8000;
    static constexpr int kMaxClasses = 35;

    float activationDistance = 5;
    float 辅导班价格影响系数 = 1.1f;

    void Start() override;
    void Update() override;
    void OnTouch();
    void 美术辅导班();
    void 考公辅导班();
    void 种植辅导班();

    // The price after a class paid at `price`, with `taken` classes of its kind now behind.
    static int NextPrice(float factor, int price, int taken);
};
