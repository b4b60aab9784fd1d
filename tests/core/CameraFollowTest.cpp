/*
 * Drives the camera components of the loaded main scene frame by frame and checks where the camera
 * ends up, what a snap does to the follow speed, and what a save slot keeps. The fixture loads the
 * scene and picks up the player, the camera and its two components; the tests then write positions
 * and speeds straight into them, step frames and read the camera's x back. CameraFollow moves the
 * camera and the backdrop layers, while CameraFollowControl stops the following at a place's edge,
 * so some tests set the enabled flags themselves.
 */
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CameraFollow.h"
#include "game/core/CameraFollowControl.h"
#include "game/town/MapsSwitchManager.h"

namespace {

class CameraFollowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        player = A2_SceneObjectManager::Instance()->Player.get();
        camera = A2_SceneObjectManager::Instance()->mainCamera.get();
        // A failed ASSERT leaves SetUp at once, so the GetComponent calls below never run on a
        // null camera.
        ASSERT_NE(player, nullptr);
        ASSERT_NE(camera, nullptr);
        follow = camera->GetComponent<CameraFollow>();
        control = camera->GetComponent<CameraFollowControl>();
        ASSERT_NE(follow, nullptr);
        ASSERT_NE(control, nullptr);
    }
    static void SetX(engine::GameObject* o, float x) {
        // Changes x in a local copy and writes the whole vector back, so y and z keep their
        // values.
        engine::Vector3 p = o->transform().position();
        p.x = x;
        o->transform().setPosition(p);
    }
    float CamX() const { return camera->transform().position().x; }
    void ShowOnly(engine::GameObject* place) {
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        // Switching the places off first means that whatever the scene had open cannot stay active
        // beside the requested one.
        for (int i = 0; i < MapsSwitchManager::kPlaceCount; ++i) maps->PlaceAt(i)->SetActive(false);
        place->SetActive(true);
    }

    engine::GameObject* player = nullptr;
    engine::GameObject* camera = nullptr;
    CameraFollow* follow = nullptr;
    CameraFollowControl* control = nullptr;
};

TEST_F(CameraFollowTest, SmoothFollowMovesAFractionOfTheGap) {
    follow->smoothSpeed = 5;
    follow->setEnabled(true);
    SetX(camera, 0);
    SetX(player, 1);
    Frames(1);
    // The expected step is gap times speed times frame time: 1 * 5 / 60, about 0.083.
    EXPECT_FLOAT_EQ(CamX(), 1 * (5.0f / 60.0f));
    EXPECT_FALSE(follow->isClearingOffset);
}

TEST_F(CameraFollowTest, ZeroSpeedSnapsOnceThenHoldsUntilTheSpeedReturns) {
    SetX(camera, 0);
    SetX(player, 1);
    follow->smoothSpeed = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(CamX(), 1);
    EXPECT_TRUE(follow->isClearingOffset);
    // With the flag already up, five more frames at speed 0 leave the camera at 1 although the
    // player stands at 1.5. A nonzero speed lowers the flag and movement resumes.
    SetX(player, 1.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(CamX(), 1);
    follow->smoothSpeed = 5;
    Frames(1);
    EXPECT_GT(CamX(), 1);
    EXPECT_FALSE(follow->isClearingOffset);
}

TEST_F(CameraFollowTest, OverlappingSnapsRestoreTheFirstSavedSpeed) {
    follow->smoothSpeed = 4;
    follow->BeginSnap();
    // The second call comes when the speed is already 0. If it saved that 0 over the 4, EndSnap
    // would bring back a camera that no longer follows.
    follow->BeginSnap();
    EXPECT_EQ(follow->smoothSpeed, 0);
    follow->EndSnap();
    EXPECT_EQ(follow->smoothSpeed, 4);
    follow->EndSnap();
    EXPECT_EQ(follow->smoothSpeed, 4);
}

TEST_F(CameraFollowTest, SaveDuringASnapKeepsTheSpeedToRestore) {
    follow->smoothSpeed = 4;
    follow->BeginSnap();
    nlohmann::ordered_json slot;
    auto writer = engine::SaveFields::Writer(slot);
    follow->DeclareSavedFields(writer);
    // The live speed is 0 at this moment, so the slot has to take the speed put aside by
    // BeginSnap; a stored 0 would load as a camera that snaps once and then holds.
    EXPECT_EQ(slot["smoothSpeed"].get<float>(), 4);

    // Reading a slot while a snap is under way leaves the snap alone and restores the speed after it.
    slot["smoothSpeed"] = 7;
    auto reader = engine::SaveFields::Reader(slot, "CameraFollow");
    follow->DeclareSavedFields(reader);
    EXPECT_EQ(follow->smoothSpeed, 0);
    follow->EndSnap();
    EXPECT_EQ(follow->smoothSpeed, 7);
}

// The backdrop layers go into the slot with their offsets and come back as the same scene objects.
TEST_F(CameraFollowTest, SlotKeepsTheBackdropLayersAndTheirOffsets) {
    engine::GameObject* city = follow->UiWorkingRoomCity.get();
    engine::GameObject* glass = follow->UiWorkingRoomGlassHighlight.get();
    engine::GameObject* halo1 = follow->光晕1.get();
    engine::GameObject* halo2 = follow->光晕2.get();
    ASSERT_TRUE(city && glass && halo1 && halo2);
    follow->UiWorkingRoomCityOffset = 8.25f;
    follow->UiWorkingRoomGlassHighlightOffset = 14.5f;
    follow->光晕1偏移量 = 0.5f;
    follow->光晕2偏移量 = 9;
    nlohmann::ordered_json slot;
    auto writer = engine::SaveFields::Writer(slot);
    follow->DeclareSavedFields(writer);
    // The exact count makes the test fail when a saved field is added or dropped, and the dump
    // then shows the keys.
    EXPECT_EQ(slot.size(), 9u) << slot.dump();

    // References are nulled or swapped and offsets zeroed, so that the checks below pass only if
    // the read puts the originals back.
    follow->UiWorkingRoomCity = nullptr;
    follow->UiWorkingRoomGlassHighlight = halo1;
    follow->光晕1 = nullptr;
    follow->光晕2 = city;
    follow->UiWorkingRoomCityOffset = follow->UiWorkingRoomGlassHighlightOffset = 0;
    follow->光晕1偏移量 = follow->光晕2偏移量 = 0;
    auto reader = engine::SaveFields::Reader(slot, "CameraFollow");
    follow->DeclareSavedFields(reader);
    EXPECT_EQ(reader.errors(), 0);
    EXPECT_EQ(follow->UiWorkingRoomCity.get(), city);
    EXPECT_EQ(follow->UiWorkingRoomGlassHighlight.get(), glass);
    EXPECT_EQ(follow->光晕1.get(), halo1);
    EXPECT_EQ(follow->光晕2.get(), halo2);
    EXPECT_FLOAT_EQ(follow->UiWorkingRoomCityOffset, 8.25f);
    EXPECT_FLOAT_EQ(follow->UiWorkingRoomGlassHighlightOffset, 14.5f);
    EXPECT_FLOAT_EQ(follow->光晕1偏移量, 0.5f);
    EXPECT_FLOAT_EQ(follow->光晕2偏移量, 9);

    // A layer the scene no longer has is logged and the scene's own stays; none saved means none.
    slot["光晕1"] = "World/没有这个/光晕1";
    slot["光晕2"] = "";
    engine::Log::ClearCapture();
    auto again = engine::SaveFields::Reader(slot, "CameraFollow");
    follow->DeclareSavedFields(again);
    EXPECT_TRUE(engine::Log::Contains("World/没有这个/光晕1"));
    EXPECT_EQ(follow->光晕1.get(), halo1);
    EXPECT_EQ(follow->光晕2.get(), nullptr);
}

TEST_F(CameraFollowTest, MissingPlayerIsLoggedAndTheCameraStays) {
    A2_SceneObjectManager::Instance()->Player = nullptr;
    follow->setEnabled(true);
    SetX(camera, 0.5f);
    engine::Log::ClearCapture();
    Frames(1);
    EXPECT_TRUE(engine::Log::Contains("Player object is missing!"));
    EXPECT_FLOAT_EQ(CamX(), 0.5f);
}

TEST_F(CameraFollowTest, BackdropLayersFollowTheCameraInTheirPlace) {
    control->setEnabled(false);  // no creeping at the edges for this one
    follow->setEnabled(true);
    follow->smoothSpeed = 0;
    // At speed 0 with the flag down the next frame would snap the camera to the player. Raising
    // the flag beforehand skips that, so the layers are measured against a camera at 10.
    follow->isClearingOffset = true;  // the camera holds still
    SetX(camera, 10);
    MapsSwitchManager* maps = MapsSwitchManager::Instance();

    ShowOnly(maps->UiWorkingRoom.get());
    Frames(1);
    EXPECT_FLOAT_EQ(follow->UiWorkingRoomCity->transform().position().x, 8.5f);
    EXPECT_FLOAT_EQ(follow->UiWorkingRoomGlassHighlight->transform().position().x, 15);

    ShowOnly(maps->Stadium.get());
    Frames(1);
    EXPECT_FLOAT_EQ(follow->光晕1->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(follow->光晕2->transform().position().x, 9);
    EXPECT_FLOAT_EQ(follow->UiWorkingRoomCityOffset, 8.5f);  // the studio's layers are left as they were
}

TEST_F(CameraFollowTest, CameraStopsAtThePlaceEdgeAndCreepsBack) {
    // At home the camera may range over about [-3.3, 2.1]; start it past the left end.
    follow->smoothSpeed = 5;
    SetX(camera, -3.5f);
    SetX(player, -7.33f);
    Frames(1);
    EXPECT_TRUE(control->l_inScreen);
    EXPECT_FALSE(control->r_inScreen);
    EXPECT_FALSE(follow->enabled());
    // The player at -7.33 would pull the camera further left, but following is off and the control
    // moves it 0.01 inward, from -3.5 to -3.49.
    EXPECT_FLOAT_EQ(CamX(), -3.49f);
    Frames(60);
    // It creeps until the marker sits at most 5 pixels inside the edge, and holds there.
    const float settled = CamX();
    // Creeping 0.01 in each of the 61 frames would reach -2.89. Landing between -3.36 and -3.32
    // shows that it stopped after roughly 14 to 18 steps.
    EXPECT_GT(settled, -3.36f);
    EXPECT_LT(settled, -3.32f);
    Frames(10);
    EXPECT_FLOAT_EQ(CamX(), settled);
    // Once the player has passed the camera toward the inside, following comes back.
    SetX(player, settled + 1);
    Frames(1);
    EXPECT_TRUE(follow->enabled());
}

}  // namespace
