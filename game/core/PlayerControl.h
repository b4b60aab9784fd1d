#pragma once
#include <array>
#include <utility>

#include "engine/Engine.h"

// Walks the player left and right to where the world was pressed, within the stop markers of
// the current place.
class PlayerControl : public engine::Component {
public:
    static inline engine::Ref<PlayerControl> _instance;
    static PlayerControl* Instance() { return engine::FindOrCreateInstance(_instance, "PlayerControl"); }

    using ObjRef = engine::Ref<engine::GameObject>;

    engine::Vector3 targetPosition;
    bool isMoving = false;
    float moveSpeed = 3;
    bool near_StopMove_l = false;
    bool near_StopMove_r = false;

    ObjRef Home_StopMove_l, Home_StopMove_r;
    ObjRef ADshop_StopMove_l, ADshop_StopMove_r;
    ObjRef GovernmentCenter_StopMove_l, GovernmentCenter_StopMove_r;
    ObjRef NetBar_StopMove_l, NetBar_StopMove_r;
    ObjRef PublicStore_StopMove_l, PublicStore_StopMove_r;
    ObjRef BuildingSite_StopMove_l, BuildingSite_StopMove_r;
    ObjRef Hometown_StopMove_l, Hometown_StopMove_r;
    ObjRef WetMarket_StopMove_l, WetMarket_StopMove_r;
    ObjRef UiWorkingRoom_StopMove_l, UiWorkingRoom_StopMove_r;
    ObjRef BigFarmland_StopMove_l, BigFarmland_StopMove_r;
    ObjRef HighSchool_StopMove_l, HighSchool_StopMove_r;
    ObjRef Stadium_StopMove_l, Stadium_StopMove_r;
    ObjRef Hospital_StopMove_l, Hospital_StopMove_r;

    // The stop-marker pairs in the order of the place list (Home first, Hospital last).
    using MarkerPair = std::pair<ObjRef PlayerControl::*, ObjRef PlayerControl::*>;
    static constexpr std::array<MarkerPair, 13> kStopMarkers{{
        {&PlayerControl::Home_StopMove_l, &PlayerControl::Home_StopMove_r},
        {&PlayerControl::ADshop_StopMove_l, &PlayerControl::ADshop_StopMove_r},
        {&PlayerControl::GovernmentCenter_StopMove_l, &PlayerControl::GovernmentCenter_StopMove_r},
        {&PlayerControl::NetBar_StopMove_l, &PlayerControl::NetBar_StopMove_r},
        {&PlayerControl::PublicStore_StopMove_l, &PlayerControl::PublicStore_StopMove_r},
        {&PlayerControl::BuildingSite_StopMove_l, &PlayerControl::BuildingSite_StopMove_r},
        {&PlayerControl::Hometown_StopMove_l, &PlayerControl::Hometown_StopMove_r},
        {&PlayerControl::WetMarket_StopMove_l, &PlayerControl::WetMarket_StopMove_r},
        {&PlayerControl::UiWorkingRoom_StopMove_l, &PlayerControl::UiWorkingRoom_StopMove_r},
        {&PlayerControl::BigFarmland_StopMove_l, &PlayerControl::BigFarmland_StopMove_r},
        {&PlayerControl::HighSchool_StopMove_l, &PlayerControl::HighSchool_StopMove_r},
        {&PlayerControl::Stadium_StopMove_l, &PlayerControl::Stadium_StopMove_r},
        {&PlayerControl::Hospital_StopMove_l, &PlayerControl::Hospital_StopMove_r},
    }};

    void Update() override;

    // True when a user-interface element on the layer "UI" lies under the pointer.
    bool IsPointerOverUI() const;
    // Sets the near flags from the player's distance to the two stop markers.
    void BoolActivePlayerMove(engine::GameObject* left, engine::GameObject* riget);
    // Starts a walk toward targetPosition when the near-marker rules allow it.
    void PlayerMoveScriptControl();

private:
    void HandlePress();
    void Walk();
};
