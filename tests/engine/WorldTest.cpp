#include <cmath>
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {

class WorldTest : public EngineTest {};

TEST_F(WorldTest, CameraConversionsRoundTripAndPlaceTheScreenCentre) {
    auto* camObj = GameObject::Create("Cam");
    camObj->transform().localPosition = {3, -1, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    struct Case {
        int w, h;
        Vector3 world;
    };
    const Case cases[] = {{1920, 1080, {3, -1, 0}}, {1920, 1080, {-4.5f, 2.25f, 0}}, {2400, 1080, {10, -6, 0}},
                          {1440, 1080, {0.1f, 0.2f, 0}}};
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        const Vector3 back = cam->ScreenToWorldPoint({s.x, s.y, 0});
        EXPECT_NEAR(back.x, c.world.x, 1e-4) << c.w;
        EXPECT_NEAR(back.y, c.world.y, 1e-4) << c.w;
        const Vector3 v = cam->WorldToViewportPoint(c.world);
        const Vector3 vw = cam->ViewportToWorldPoint(v);
        EXPECT_NEAR(vw.x, c.world.x, 1e-4);
        const Vector3 vs = cam->ViewportToScreenPoint(v);
        EXPECT_NEAR(vs.x, s.x, 1e-3);
        const Vector3 sv = cam->ScreenToViewportPoint(s);
        EXPECT_NEAR(sv.y, v.y, 1e-6);
    }
    Screen::SetSize(1920, 1080);
    const Vector3 centre = cam->WorldToScreenPoint({3, -1, 0});
    EXPECT_NEAR(centre.x, 960, 1e-3);
    EXPECT_NEAR(centre.y, 540, 1e-3);
    // Half the height above the camera is the top edge; aspect widens the x range.
    const Vector3 topRight = cam->ViewportToWorldPoint({1, 1, 0});
    EXPECT_NEAR(topRight.y, 4, 1e-4);
    EXPECT_NEAR(topRight.x, 3 + 5 * 1920.0f / 1080.0f, 1e-4);
}

TEST_F(WorldTest, MainCameraPrefersTheTagThenTheFirstActive) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* a = GameObject::Create("A")->AddComponent<Camera>();
    auto* b = GameObject::Create("B")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), a);
    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
}

TEST_F(WorldTest, OverlapPointUsesPositionLossyScaleOffsetAndLiveness) {
    auto* parent = GameObject::Create("P");
    parent->transform().localScale = {2, 1, 1};
    auto* o = GameObject::Create("Box", parent);
    o->transform().localPosition = {1, 0, 0};  // world x 2
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    box->offset = {0.5f, 0};  // world centre x 3, half width 1
    struct Case {
        Vector2 p;
        bool hit;
    };
    const Case cases[] = {{{3, 0}, true}, {{2.01f, 0.4f}, true}, {{4.0f, 0.5f}, true},
                          {{1.9f, 0}, false}, {{3, 0.6f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Physics2D::OverlapPoint(c.p) == box, c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(Physics2D::OverlapPointAll(c.p).size(), c.hit ? 1u : 0u);
    }
    box->setEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    box->setEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

class Marker : public Component, public TriggerReceiver {
public:
    std::vector<std::string> log;
    void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter " + other.gameObject()->name); }
    void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.gameObject()->name); }
};

class Walker : public Component {
public:
    float speed = 0;
    void Update() override { transform().localPosition.x += speed * Time::deltaTime(); }
};

TEST_F(WorldTest, TriggerAreasReportEnterOnceAndExitByName) {
    auto* stop = GameObject::Create("StopMove_r");
    stop->transform().localPosition = {5, 0, 0};
    auto* area = stop->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    auto* marker = stop->AddComponent<Marker>();

    auto* player = GameObject::Create("Player");
    player->AddComponent<BoxCollider2D>()->size = {1, 2};
    auto* walker = player->AddComponent<Walker>();
    auto* playerSide = player->AddComponent<Marker>();
    walker->speed = 3;

    // Touching begins once the boxes overlap: player x > 4.
    rt().RunFor(1.0, 0.1f);  // x = 3
    EXPECT_TRUE(marker->log.empty());
    rt().RunFor(0.5, 0.1f);  // x = 4.5
    EXPECT_EQ(marker->log, (std::vector<std::string>{"enter Player"}));
    EXPECT_EQ(playerSide->log, (std::vector<std::string>{"enter StopMove_r"}));
    rt().RunFor(0.3, 0.1f);  // x = 5.4: still inside, no second enter
    EXPECT_EQ(marker->log.size(), 1u);
    rt().RunFor(1.2, 0.1f);  // x = 9: left the area
    EXPECT_EQ(marker->log, (std::vector<std::string>{"enter Player", "exit Player"}));

    // Two solid colliders never report; a disabled trigger neither.
    area->isTrigger = false;
    walker->speed = -3;
    rt().RunFor(2.0, 0.1f);  // back through the area to x = 3
    EXPECT_EQ(marker->log.size(), 2u);
    area->isTrigger = true;
    area->setEnabled(false);
    walker->speed = 3;
    rt().RunFor(1.0, 0.1f);  // through it again to x = 6
    EXPECT_EQ(marker->log.size(), 2u);
}

TEST_F(WorldTest, ReceiverMayDestroyTheOtherObjectOnEnter) {
    class Eater : public Component, public TriggerReceiver {
    public:
        void OnTriggerEnter2D(Collider2D& other) override { Destroy(other.gameObject()); }
    };
    auto* area = GameObject::Create("Area");
    area->AddComponent<BoxCollider2D>()->isTrigger = true;
    area->AddComponent<Eater>();
    auto* food = GameObject::Create("Food");
    food->AddComponent<BoxCollider2D>();
    food->AddComponent<Marker>();
    rt().StepFrames(3, 0.1f);
    EXPECT_EQ(GameObject::Find("Food"), nullptr);
}

}  // namespace
