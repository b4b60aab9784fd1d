#pragma once
#include "engine/Engine.h"

// Walks the player left and right to where the world was pressed, within the stop markers of
// the current place.
class PlayerControl : public engine::Component {
public:
    static inline engine::Ref<PlayerControl> _instance;
    static PlayerControl* Instance() { return engine::FindOrCreateInstance(_instance, "PlayerControl"); }

    engine::Vector3 targetPosition;
    bool isMoving = false;
    float moveSpeed = 3;
    bool near_StopMove_l = false;
    bool near_StopMove_r = false;

    engine::Ref<engine::GameObject> Home_StopMove_l, Home_StopMove_r;
    engine::Ref<engine::GameObject> ADshop_StopMove_l, ADshop_StopMove_r;
    engine::Ref<engine::GameObject> GovernmentCenter_StopMove_l, GovernmentCenter_StopMove_r;
    engine::Ref<engine::GameObject> NetBar_StopMove_l, NetBar_StopMove_r;
    engine::Ref<engine::GameObject> PublicStore_StopMove_l, PublicStore_StopMove_r;
    engine::Ref<engine::GameObject> BuildingSite_StopMove_l, BuildingSite_StopMove_r;
    engine::Ref<engine::GameObject> Hometown_StopMove_l, Hometown_StopMove_r;
    engine::Ref<engine::GameObject> WetMarket_StopMove_l, WetMarket_StopMove_r;
    engine::Ref<engine::GameObject> UiWorkingRoom_StopMove_l, UiWorkingRoom_StopMove_r;
    engine::Ref<engine::GameObject> BigFarmland_StopMove_l, BigFarmland_StopMove_r;
    engine::Ref<engine::GameObject> HighSchool_StopMove_l, HighSchool_StopMove_r;
    engine::Ref<engine::GameObject> Stadium_StopMove_l, Stadium_StopMove_r;
    engine::Ref<engine::GameObject> Hospital_StopMove_l, Hospital_StopMove_r;

    void Update() override;

    // True when a user-interface element on the layer "UI" lies under the pointer.
    bool IsPointerOverUI() const;
    // Sets the near flags from the player's distance to the two stop markers.
    void BoolActivePlayerMove(engine::GameObject* left, engine::GameObject* riget);
    // Starts a walk toward targetPosition when the near-marker rules allow it.
    void PlayerMoveScriptControl();
};
