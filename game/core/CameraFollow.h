#pragma once
#include "engine/Engine.h"

// Follows the player's x after each frame, smoothly or (smoothSpeed 0) in one jump, and moves the
// backdrop layers of the studio and the stadium at fractions of the camera's movement.
class CameraFollow : public engine::Component, public engine::SavedComponent {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    float smoothSpeed = 5;  // follow rate per second; 0 snaps
    bool isClearingOffset = false;
    ObjRef UiWorkingRoomCity;
    float UiWorkingRoomCityOffset = 0;
    ObjRef UiWorkingRoomGlassHighlight;
    float UiWorkingRoomGlassHighlightOffset = 0;
    ObjRef 光晕1;
    float 光晕1偏移量 = 0;
    ObjRef 光晕2;
    float 光晕2偏移量 = 0;

    // A snap after a trip: smoothSpeed goes to 0 and the speed to come back to is kept aside.
    // An overlapping snap keeps the speed saved by the first one.
    bool isSnapping = false;
    float snapRestoreSpeed = 0;
    void BeginSnap();
    void EndSnap();

    void LateUpdate() override;
    void CameraFollowVoid();

    std::string SaveTypeName() const override { return "CameraFollow"; }
    // The zero speed of a snap in progress is never written: the speed it returns to is. The snap
    // flag isClearingOffset is a frame's state and is not saved.
    void DeclareSavedFields(engine::SaveFields& f) override;
};
