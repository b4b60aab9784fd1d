// Presses on buttons that close their own window, made through the pointer as the player makes
// them: the press stays with the interface even though the window is gone by the time the player
// and the people run their frame.
#include "core/GameFixture.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/UI.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlayerControl.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

// Counts the touches a person standing under a button gets.
class Bystander : public engine::Component {
public:
    int touches = 0;
    void Update() override {
        NPC_Manager::Instance()->检测射线点击气泡(100, gameObject(), gameObject()->name,
                                                  [this] { ++touches; });
    }
};

class PressThroughWindowsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        store = A2_SceneObjectManager::Instance();
        maps = MapsSwitchManager::Instance();
        player = store->Player.get();
        ASSERT_NE(player, nullptr);
        pc = player->GetComponent<PlayerControl>();
        // Keep the furniture out of the way of the presses.
        for (GameObject* o : GameObject::FindGameObjectsWithTag("NPC")) o->SetActive(false);
        Frames(1);
    }
    static engine::Vector2 CentreOf(GameObject* o) {
        const engine::ScreenRect r = engine::GetScreenRect(o->transform());
        return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    }
    // A tap through the pointer on what is drawn at the button's centre.
    void Tap(GameObject* button) {
        const engine::Vector2 at = CentreOf(button);
        ASSERT_EQ(engine::EventSystem::ControlAt(at), button) << button->name << " is covered";
        engine::Input::InjectPress(at);
        Frames(1);
    }
    // A person standing in the world right under the button.
    Bystander* PersonUnder(GameObject* button) {
        const engine::Vector2 s = CentreOf(button);
        const engine::Vector3 w = engine::Camera::main()->ScreenToWorldPoint({s.x, s.y, 0});
        GameObject* o = GameObject::Create("Bystander", maps->Home.get());
        o->tag = "NPC";
        o->transform().setPosition({w.x, w.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        return o->AddComponent<Bystander>();
    }
    float X() const { return player->transform().position().x; }
    // The world point under the button lies far enough away to start a walk.
    void ExpectFarFromPlayer(GameObject* button) {
        const engine::Vector2 s = CentreOf(button);
        const float wx = engine::Camera::main()->ScreenToWorldPoint({s.x, s.y, 0}).x;
        ASSERT_GT(std::abs(wx - X()), 1.0f) << button->name;
    }

    A2_SceneObjectManager* store = nullptr;
    MapsSwitchManager* maps = nullptr;
    GameObject* player = nullptr;
    PlayerControl* pc = nullptr;
};

TEST_F(PressThroughWindowsTest, ClosingTheMapNeitherWalksNorTouches) {
    maps->OpenMaps();
    Frames(1);
    GameObject* close = maps->Maps->FindChild("地图按钮父级/Btn_CloseMap");
    ASSERT_NE(close, nullptr);
    ExpectFarFromPlayer(close);
    Bystander* person = PersonUnder(close);
    Frames(1);
    const float before = X();
    const float facing = player->transform().localScale.x;
    Tap(close);
    EXPECT_FALSE(maps->Maps->activeSelf());
    EXPECT_TRUE(pc->enabled()) << "walking is switched back on";
    EXPECT_FALSE(pc->isMoving);
    EXPECT_EQ(person->touches, 0);
    Seconds(1);
    EXPECT_EQ(X(), before);
    EXPECT_EQ(player->transform().localScale.x, facing) << "nor does the player turn";
    // The next press on that spot is the world's.
    engine::Input::InjectPress(CentreOf(close));
    Frames(1);
    EXPECT_EQ(person->touches, 1);
}

TEST_F(PressThroughWindowsTest, PressingAnOptionNeitherWalksNorTouches) {
    NPC_Manager* npc = NPC_Manager::Instance();
    int ran = 0;
    npc->通用NPC生成按钮函数("标题", "button1", "", "", "1;", {}, {[&ran] { ++ran; }});
    ASSERT_TRUE(store->WINDOWS_2->activeSelf());
    GameObject* option = npc->OptionButton(1);
    ExpectFarFromPlayer(option);
    Bystander* person = PersonUnder(option);
    Seconds(0.45);  // the option is inert at first
    const float before = X();
    Tap(option);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(store->WINDOWS_2->activeSelf());
    EXPECT_FALSE(pc->isMoving);
    EXPECT_EQ(person->touches, 0) << "the person under the option is not touched by the same press";
    Seconds(1);
    EXPECT_EQ(X(), before);
    EXPECT_FALSE(store->WINDOWS_2->activeSelf());
}

TEST_F(PressThroughWindowsTest, MapButtonArrivesWhereThePlacePutsThePlayer) {
    maps->OpenMaps();
    Frames(1);
    ValueManager::Instance()->currentA2Value = 100;
    GameObject* hospital = maps->Btn_Hospital.get();
    ExpectFarFromPlayer(hospital);
    Tap(hospital);
    EXPECT_FALSE(pc->isMoving);
    Seconds(2);
    ASSERT_TRUE(maps->Hospital->activeSelf());
    EXPECT_FLOAT_EQ(X(), -4.85f);
    EXPECT_FALSE(pc->isMoving);
}

}  // namespace
