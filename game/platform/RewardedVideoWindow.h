#pragma once
#include "engine/Engine.h"

// The host's stand-in for a full-screen rewarded video: shows while the advertising stand-in plays a
// video; the player watches it to the end (a few seconds of wall time) or closes it early.
class RewardedVideoWindow : public engine::Component {
public:
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Text> countdown;
    float watched = 0;

    void Update() override;
    // The window's close button.
    void CloseEarly();
};
