/*
 * Drives the player with injected screen presses in the loaded main scene and checks when a press
 * starts a walk, when it only turns the player and where the walk ends. Each test places the
 * player, presses at a world x and reads back position, scale and flags. A press becomes a screen
 * point through the camera and takes effect only when a frame runs, so the press frame is already
 * a walking frame.
 */
#include "GameFixture.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlayerControl.h"
#include "game/core/PlayerStopMove.h"
#include "game/scenes/Layout.h"
#include "game/town/MapsSwitchManager.h"

namespace {

// The real main scene, at home, with helpers to place the player and press the world.
class PlayerMovementTest : public GameFixture {
protected:
    // A fatal assertion here keeps the test body from running, so the tests use player and pc
    // without checking them again.
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        player = A2_SceneObjectManager::Instance()->Player.get();
        ASSERT_NE(player, nullptr);
        pc = player->GetComponent<PlayerControl>();
        ASSERT_NE(pc, nullptr);
        ASSERT_TRUE(pc->enabled());
        ASSERT_TRUE(MapsSwitchManager::Instance()->Home->activeSelf());
        // The furniture would take the presses meant for walking.
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("NPC")) o->SetActive(false);
    }

    float X() const { return player->transform().position().x; }
    // Also clears what an earlier case left behind: with the target on the player and the flag off
    // no old walk goes on, and a positive x scale makes the player face right.
    void Place(float x, float scaleX = 3) {
        engine::Vector3 p = player->transform().position();
        p.x = x;
        player->transform().setPosition(p);
        player->transform().localScale.x = scaleX;
        pc->targetPosition = p;
        pc->isMoving = false;
    }
    void SetMarkerX(engine::GameObject* marker, float x) {
        engine::Vector3 p = marker->transform().position();
        p.x = x;
        marker->transform().setPosition(p);
    }
    // Screen point of a world x at the player's height, as the camera stands now.
    engine::Vector2 ScreenOf(float worldX) const {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({worldX, player->transform().position().y, 0});
        return {s.x, s.y};
    }
    // A press at a world x, handled in the next frame.
    void PressAt(float worldX) {
        engine::Input::InjectPress(ScreenOf(worldX));
        Frames(1);
    }

    engine::GameObject* player = nullptr;
    PlayerControl* pc = nullptr;
};

struct PressCase {
    const char* name;
    float markerL, markerR;  // home stop markers
    float playerX;
    float pressX;
    bool walks;
    bool facesLeftAfter;  // the player faces right before the press
};

TEST_F(PlayerMovementTest, PressLimitsNearTheStopMarkers) {
    const PressCase cases[] = {
        {"0.4 away starts no walk but turns", -20, 20, 0, -0.4f, false, true},
        {"0.6 away walks", -20, 20, 0, 0.6f, true, false},
        {"1.8 from the left marker, pressing left is refused", 0, 20, 1.8f, -3, false, true},
        {"1.81 from the left marker, pressing left walks", 0, 20, 1.81f, -3, true, true},
        {"1.8 from the left marker, pressing right walks", 0, 20, 1.8f, 4, true, false},
        {"1.7 from the right marker, pressing right is refused", -20, 0, -1.7f, 3, false, false},
        {"1.71 from the right marker, pressing right walks", -20, 0, -1.71f, 3, true, false},
        {"1.7 from the right marker, pressing left walks", -20, 0, -1.7f, -4, true, true},
    };
    // A press turns the player even when it is refused: at 1.8 with the left marker at 0, pressing
    // -3 leaves isMoving false but flips the x scale from 3 to -3. The limit counts only towards
    // the marker, so pressing 4 from the same spot walks.
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetMarkerX(pc->Home_StopMove_l.get(), c.markerL);
        SetMarkerX(pc->Home_StopMove_r.get(), c.markerR);
        Place(c.playerX);
        PressAt(c.pressX);
        EXPECT_EQ(pc->isMoving, c.walks);
        EXPECT_EQ(player->transform().localScale.x < 0, c.facesLeftAfter);
        EXPECT_FLOAT_EQ(player->transform().localScale.x, c.facesLeftAfter ? -3.0f : 3.0f);
    }
}

TEST_F(PlayerMovementTest, RefusedPressKeepsAWalkGoingAndStillTurns) {
    SetMarkerX(pc->Home_StopMove_l.get(), -20);
    SetMarkerX(pc->Home_StopMove_r.get(), 20);
    Place(0);
    PressAt(3);
    ASSERT_TRUE(pc->isMoving);
    const float x = X();
    PressAt(x - 0.3f);  // too close to start a walk, behind the player
    EXPECT_TRUE(pc->isMoving);
    EXPECT_LT(player->transform().localScale.x, 0);
    // The walk in progress takes the new target although this press could not have started one.
    // The tolerance allows for rounding on the way from world to screen and back.
    EXPECT_NEAR(pc->targetPosition.x, x - 0.3f, 1e-3f);
}

TEST_F(PlayerMovementTest, WalkCoversSpeedTimesFrameAndLandsOnTheTarget) {
    Place(0);
    PressAt(1);
    ASSERT_TRUE(pc->isMoving);
    // The press frame already walked one step.
    EXPECT_NEAR(X(), 0.05f, 1e-5f);
    // At 0.05 a frame the distance of 1 takes 20 frames, so 30 more are enough. The exact
    // comparison below needs the last step to land on the target itself, not just near it.
    Frames(30);
    EXPECT_FALSE(pc->isMoving);
    EXPECT_EQ(X(), pc->targetPosition.x);
    EXPECT_FLOAT_EQ(player->transform().position().y, -1.83f);
}

TEST_F(PlayerMovementTest, PressOverTheUserInterfaceStartsNoWalk) {
    struct Case {
        const char* layer;
        bool walks;
    } cases[] = {{"UI", false}, {"Default", true}};
    // Both rows put the same panel under the press, so only its layer can decide: UI blocks the
    // walk, Default lets it through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        Place(0);
        const engine::Vector2 screen = ScreenOf(2);
        engine::GameObject* panel = game::layout::Panel(engine::GameObject::Find("Canvas"), "TestPanel",
                                                        {screen.x - 960, screen.y - 540}, {200, 200});
        panel->layer = c.layer;
        engine::Input::InjectPress(screen);
        Frames(1);
        EXPECT_EQ(pc->isMoving, c.walks);
        // A press on the interface does not turn the player either.
        EXPECT_GT(player->transform().localScale.x, 0);
        engine::Destroy(panel);
        Frames(1);
    }
}

TEST_F(PlayerMovementTest, StopMarkerEndsAWalkAndOnlyTheWayBackIsOpen) {
    const float markerX = pc->Home_StopMove_l->transform().position().x;
    Place(markerX + 4);
    PressAt(markerX - 2);
    ASSERT_TRUE(pc->isMoving);
    // The press lies 6 units away and 121 frames at 0.05 cover 6.05, so without the marker the
    // player would get there.
    Frames(120);
    EXPECT_FALSE(pc->isMoving);
    EXPECT_GT(X(), markerX);           // stopped at the marker, not at the press
    EXPECT_LT(X(), markerX + 1.7f);    // close enough for the near rule
    PressAt(markerX - 2);
    EXPECT_FALSE(pc->isMoving);
    PressAt(X() + 2);
    EXPECT_TRUE(pc->isMoving);
}

TEST_F(PlayerMovementTest, StopSwitchesWalkingOffForATenthOfASecond) {
    Place(0);
    PressAt(3);
    ASSERT_TRUE(pc->isMoving);
    PlayerStopMove::Instance()->_PlayerStopMove();
    EXPECT_FALSE(pc->isMoving);
    EXPECT_FALSE(pc->enabled());
    EXPECT_EQ(pc->targetPosition, player->transform().position());
    const float stoppedAt = X();

    PressAt(-3);  // ignored while switched off
    EXPECT_FALSE(pc->isMoving);
    EXPECT_EQ(X(), stoppedAt);
    // The ignored press used one frame, so this check falls at about 0.067 s and the next at about
    // 0.117 s, on either side of the 0.1 s pause.
    Frames(3);  // 4/60 s after the stop
    EXPECT_FALSE(pc->enabled());
    Frames(3);  // 7/60 s
    EXPECT_TRUE(pc->enabled());
    PressAt(-3);
    EXPECT_TRUE(pc->isMoving);
}

TEST_F(PlayerMovementTest, WalkAnimationFollowsTheWalk) {
    auto* animator = player->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Place(0);
    PressAt(2);
    Frames(1);
    EXPECT_TRUE(animator->GetBool("move"));
    // The 2 units take 40 frames at 0.05 and 62 have run by the check, so the walk is over.
    Frames(60);
    EXPECT_FALSE(animator->GetBool("move"));
}

}  // namespace
