#pragma once
#include <array>
#include <utility>

#include "engine/Engine.h"

// Keeps the camera inside the current place's camera markers: following stops when a marker
// comes on screen and the camera creeps back until the marker sits at the screen edge.
class CameraFollowControl : public engine::Component {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    ObjRef mainCamera;
    ObjRef CameraStopFollow_Home_l, CameraStopFollow_Home_r;  // unused: home's markers sit under its house
    ObjRef CameraStopFollow_ADshop_l, CameraStopFollow_ADshop_r;
    ObjRef CameraStopFollow_GovernmentCenter_l, CameraStopFollow_GovernmentCenter_r;
    ObjRef CameraStopFollow_NetBar_l, CameraStopFollow_NetBar_r;
    ObjRef CameraStopFollow_PublicStore_l, CameraStopFollow_PublicStore_r;
    ObjRef CameraStopFollow_BuildingSite_l, CameraStopFollow_BuildingSite_r;
    ObjRef CameraStopFollow_Hometown_l, CameraStopFollow_Hometown_r;
    ObjRef CameraStopFollow_WetMarket_l, CameraStopFollow_WetMarket_r;
    ObjRef CameraStopFollow_UiWorkingRoom_l, CameraStopFollow_UiWorkingRoom_r;
    ObjRef CameraStopFollow_BigFarmland_l, CameraStopFollow_BigFarmland_r;
    ObjRef CameraStopFollow_HighSchool_l, CameraStopFollow_HighSchool_r;
    ObjRef CameraStopFollow_Stadium_l, CameraStopFollow_Stadium_r;
    ObjRef CameraStopFollow_Hospital_l, CameraStopFollow_Hospital_r;
    ObjRef CameraStopFollow_l, CameraStopFollow_r;  // the markers of the current place
    bool l_inScreen = false;
    bool r_inScreen = false;

    // Marker pairs of the places after Home, in the order of the place list (ADshop first).
    using MarkerPair = std::pair<ObjRef CameraFollowControl::*, ObjRef CameraFollowControl::*>;
    static constexpr std::array<MarkerPair, 12> kCameraMarkers{{
        {&CameraFollowControl::CameraStopFollow_ADshop_l, &CameraFollowControl::CameraStopFollow_ADshop_r},
        {&CameraFollowControl::CameraStopFollow_GovernmentCenter_l,
         &CameraFollowControl::CameraStopFollow_GovernmentCenter_r},
        {&CameraFollowControl::CameraStopFollow_NetBar_l, &CameraFollowControl::CameraStopFollow_NetBar_r},
        {&CameraFollowControl::CameraStopFollow_PublicStore_l, &CameraFollowControl::CameraStopFollow_PublicStore_r},
        {&CameraFollowControl::CameraStopFollow_BuildingSite_l,
         &CameraFollowControl::CameraStopFollow_BuildingSite_r},
        {&CameraFollowControl::CameraStopFollow_Hometown_l, &CameraFollowControl::CameraStopFollow_Hometown_r},
        {&CameraFollowControl::CameraStopFollow_WetMarket_l, &CameraFollowControl::CameraStopFollow_WetMarket_r},
        {&CameraFollowControl::CameraStopFollow_UiWorkingRoom_l,
         &CameraFollowControl::CameraStopFollow_UiWorkingRoom_r},
        {&CameraFollowControl::CameraStopFollow_BigFarmland_l, &CameraFollowControl::CameraStopFollow_BigFarmland_r},
        {&CameraFollowControl::CameraStopFollow_HighSchool_l, &CameraFollowControl::CameraStopFollow_HighSchool_r},
        {&CameraFollowControl::CameraStopFollow_Stadium_l, &CameraFollowControl::CameraStopFollow_Stadium_r},
        {&CameraFollowControl::CameraStopFollow_Hospital_l, &CameraFollowControl::CameraStopFollow_Hospital_r},
    }};

    void Update() override;
    // Switches following on or off from the markers on screen, then creeps toward the edge.
    void PositionBool();
};
