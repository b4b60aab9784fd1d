/*
 * Checks the world side of the engine: camera conversions and the choice of the main camera, point
 * queries against box colliders, and the enter and exit reports of trigger areas. The trigger
 * tests move or change colliders, step a frame and compare what the receivers logged. Overlap is
 * strict for trigger pairs, so boxes that merely share an edge do not touch, whereas a point on
 * the edge of a box is a hit. Reports follow the creation order of the colliders, which the larger
 * tests compare word for word.
 */
#include <cmath>
#include <cstdint>
#include <functional>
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
    // Half the visible height in world units: 10 units fill 1080 pixels, so one unit is 108
    // pixels.
    cam->orthographicSize = 5;
    struct Case {
        int w, h;
        Vector3 world;
    };
    // The points lie off the centre, and the sizes cover a wide and a narrow aspect. In the third
    // case y = -6 is exactly the bottom edge, -1 - 5.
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
    // The loop ends at width 1440, and the numbers below need the full size again.
    Screen::SetSize(1920, 1080);
    const Vector3 centre = cam->WorldToScreenPoint({3, -1, 0});
    EXPECT_NEAR(centre.x, 960, 1e-3);
    EXPECT_NEAR(centre.y, 540, 1e-3);
    // Half the height above the camera is the top edge; aspect widens the x range.
    const Vector3 topRight = cam->ViewportToWorldPoint({1, 1, 0});
    // The camera stands at y = -1, so the top edge is -1 + 5 = 4. The right edge is 3 + 5 x 1.778,
    // about 11.89.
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
    // The tag does not help an inactive camera, so the choice falls back to A.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
}

TEST_F(WorldTest, OverlapPointUsesPositionLossyScaleOffsetAndLiveness) {
    auto* parent = GameObject::Create("P");
    // The scale doubles everything along x below it: position 1 becomes 2, offset 0.5 becomes 1
    // and width 1 becomes 2. The box thus spans x from 2 to 4 and y from -0.5 to 0.5.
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
    // The third point is the top right corner itself and counts as inside; the last two miss by
    // 0.1, one on each axis.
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

// Keeps one log per object, so a test can see that both sides of a pair are told.
class Marker : public Component, public TriggerReceiver {
public:
    std::vector<std::string> log;
    void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter " + other.gameObject()->name); }
    void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.gameObject()->name); }
};

class Walker : public Component {
public:
    float speed = 0;
    // Moves by plain assignment, so trigger reports have to come from comparing positions frame by
    // frame.
    void Update() override { transform().localPosition.x += speed * Time::deltaTime(); }
};

TEST_F(WorldTest, TriggerAreasReportEnterOnceAndExitByName) {
    auto* stop = GameObject::Create("StopMove_r");
    stop->transform().localPosition = {5, 0, 0};
    auto* area = stop->AddComponent<BoxCollider2D>();
    // One trigger in the pair is enough: the player's box stays solid and both sides still get
    // reports.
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
    // The boxes part at x = 5 + 0.5 + 0.5 = 6.
    rt().RunFor(1.2, 0.1f);  // x = 9: left the area
    EXPECT_EQ(marker->log, (std::vector<std::string>{"enter Player", "exit Player"}));

    // Two solid colliders never report; a disabled trigger neither.
    area->isTrigger = false;
    // The walker starts back from x = 9, so it crosses the whole area while both boxes are solid.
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
        // The other object is gone before its own side of the pair has been told.
        void OnTriggerEnter2D(Collider2D& other) override { Destroy(other.gameObject()); }
    };
    auto* area = GameObject::Create("Area");
    area->AddComponent<BoxCollider2D>()->isTrigger = true;
    area->AddComponent<Eater>();
    auto* food = GameObject::Create("Food");
    food->AddComponent<BoxCollider2D>();
    // This gives Food a receiver too, so a report would be due to an object that has just been
    // destroyed.
    food->AddComponent<Marker>();
    rt().StepFrames(3, 0.1f);
    EXPECT_EQ(GameObject::Find("Food"), nullptr);
}

// Every receiver writes into one log, so the order of reports across objects shows.
class SharedLog : public Component, public TriggerReceiver {
public:
    // Borrowed from the test and used without a null check, so it must be set before the first
    // report.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        log->push_back(gameObject()->name + " enter " + other.gameObject()->name);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        log->push_back(gameObject()->name + " exit " + other.gameObject()->name);
    }
};

TEST_F(WorldTest, TriggerReportsMatchEveryPairTestedInCreationOrder) {
    // A crowded strip on a grid, so that boxes share edges and left sides; some objects carry two
    // colliders, some boxes are not numbers. What reports must say is worked out here pair by pair.
    std::vector<std::string> log;
    struct Placed {
        Collider2D* collider;
        std::string name;
    };
    std::vector<Placed> placed;
    // A fixed start value gives the same layout on every run. Adding, removing or moving a call to
    // next shifts all later draws and so changes the layout.
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so the upper half is used.
        // The result runs from 0 to n - 1.
        return (seed >> 16) % n;
    };
    GameObject* previous = nullptr;
    for (int i = 0; i < 60; ++i) {
        // About one box in six joins the previous object. The first one has no previous object and
        // skips the draw.
        const bool sameObject = previous && next(6) == 0;
        GameObject* o = sameObject ? previous : GameObject::Create("O" + std::to_string(i));
        if (!sameObject) {
            o->transform().localPosition = {static_cast<float>(next(30)), static_cast<float>(next(3)), 0};
            o->AddComponent<SharedLog>()->log = &log;
        }
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {static_cast<float>(1 + next(4)), static_cast<float>(1 + next(2))};
        box->isTrigger = next(3) == 0;
        // Comparisons with NaN are false, so such a box has no place in an order by left sides.
        if (next(20) == 0) box->offset = {std::nanf(""), 0};
        if (next(10) == 0) box->setEnabled(false);
        placed.push_back({box, o->name});
        previous = o;
    }
    std::vector<std::string> expected;
    // Each pair is visited once, the earlier collider first, which fixes the expected order of the
    // reports.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            Collider2D* a = placed[i].collider;
            Collider2D* b = placed[j].collider;
            if (!a->isLive() || !b->isLive() || (!a->isTrigger && !b->isTrigger)) continue;
            // Two colliders of one object never report each other.
            if (a->gameObject() == b->gameObject() || !a->bounds().Overlaps(b->bounds())) continue;
            // Reports are per pair of colliders, so an object with two boxes can be named twice
            // for the same neighbour.
            expected.push_back(placed[i].name + " enter " + placed[j].name);
            expected.push_back(placed[j].name + " enter " + placed[i].name);
        }
    // With few or no overlaps, the comparison below would prove little.
    ASSERT_GT(expected.size(), 20u) << "the layout should crowd the strip";
    rt().Step(0.1f);
    EXPECT_EQ(log, expected);
    log.clear();
    rt().Step(0.1f);
    EXPECT_TRUE(log.empty()) << "nothing moved, nothing new";
}

TEST_F(WorldTest, TriggerPairsFollowCollidersChangedBetweenFrames) {
    std::vector<std::string> log;
    auto make = [&](const char* name, float x, bool trigger) {
        auto* o = GameObject::Create(name);
        o->transform().localPosition = {x, 0, 0};
        auto* box = o->AddComponent<BoxCollider2D>();
        box->isTrigger = trigger;
        o->AddComponent<SharedLog>()->log = &log;
        return box;
    };
    // The boxes are one unit wide: Area spans -0.5 to 0.5 and Other 0 to 1, so they overlap from
    // the start, while Walker stands well away.
    auto* area = make("Area", 0, true);
    auto* walker = make("Walker", 5, false);
    auto* other = make("Other", 0.5f, false);
    rt().Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"Area enter Other", "Other enter Area"}));

    // The cases run in order on the same three objects, and each starts from what the one before
    // left behind. When Other becomes the trigger, Walker spans -1 to 0 and Other 0 to 1: they
    // share an edge only, so just Area and Other report.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> reports;
    } cases[] = {
        {"moved in", [&] { walker->transform().localPosition.x = -0.5f; },
         {"Area enter Walker", "Walker enter Area"}},
        {"switched off", [&] { other->setEnabled(false); }, {"Area exit Other", "Other exit Area"}},
        {"switched on", [&] { other->setEnabled(true); }, {"Area enter Other", "Other enter Area"}},
        // An inactive object's own receivers hear nothing.
        {"deactivated", [&] { walker->gameObject()->SetActive(false); }, {"Area exit Walker"}},
        {"activated", [&] { walker->gameObject()->SetActive(true); }, {"Area enter Walker", "Walker enter Area"}},
        {"area no longer a trigger", [&] { area->isTrigger = false; },
         {"Area exit Walker", "Walker exit Area", "Area exit Other", "Other exit Area"}},
        {"the other one is", [&] { other->isTrigger = true; }, {"Area enter Other", "Other enter Area"}},
        {"moved out", [&] { other->transform().localPosition.x = 1.0f; }, {"Area exit Other", "Other exit Area"}},
        {"touching edges only", [&] { area->isTrigger = true; walker->transform().localPosition.x = -1.0f; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the change, so the log holds the reports of this one step.
        log.clear();
        c.change();
        rt().Step(0.1f);
        EXPECT_EQ(log, c.reports);
    }
}

}  // namespace
