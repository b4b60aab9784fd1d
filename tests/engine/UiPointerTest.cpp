/*
 * Sends presses at screen points through a canvas and a camera and checks who receives them. An
 * injected press lives for one stepped frame and goes to the button that holds the topmost element
 * under it; the clicks list shows which button that was. When no control takes it, components may
 * act on it in their Update, through PressReachesWorld and PressHits. Several tests have handlers
 * close, move or destroy things during that very frame, because who gets the press must not depend
 * on what they change.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {

// A canvas at the screen centre and a camera at the world origin.
class UiPointerTest : public EngineTest {
protected:
    GameObject* canvas = nullptr;
    // Names of the clicked buttons in order. It grows over a whole test unless the test clears it
    // between taps.
    std::vector<std::string> clicks;

    void SetUp() override {
        EngineTest::SetUp();
        // Child positions count from the canvas centre, so a child at {250, 0} lies at screen
        // point (1210, 540).
        canvas = GameObject::CreateUI("Canvas", nullptr, {960, 540}, {1920, 1080});
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        // The screen centre (960, 540) thus shows the world point (0, 0), and one tap there can
        // test interface elements and colliders together.
        cam->transform().localPosition = {0, 0, -10};
        cam->AddComponent<Camera>();
    }
    // The Image gives the pointer something to hit. The listener copies the name, since the
    // reference it came by may be gone when the click runs.
    Button* button(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        auto* o = GameObject::CreateUI(name, parent, pos, size);
        o->layer = "UI";
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> hitNames(Vector2 p) {
        std::vector<std::string> out;
        for (const auto& h : EventSystem::RaycastAll(p)) out.push_back(h.gameObject->name);
        return out;
    }
    // An injected press takes effect in the next frame, so the step is part of the tap. On return
    // the clicks have been delivered and the press is over.
    void tap(Vector2 p) {
        Input::InjectPress(p);
        rt().Step(1.0f / 60);
    }
};

TEST_F(UiPointerTest, ClickListenersKeepTheirTiersAndRunAsSnapshot) {
    auto* b = button(canvas, "B", {}, {100, 100});
    std::vector<std::string> order;
    // Added after the fixture's run-time listener, yet it runs ahead of the run-time ones:
    // persistent listeners form the first tier.
    b->onClick.AddPersistentListener([&] { order.push_back("scene"); });
    b->onClick.AddListener([&] {
        order.push_back("runtime");
        // Clearing and adding while the click runs touches only later clicks.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([&] { order.push_back("added"); });
    });
    ASSERT_TRUE(b->Press());
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "runtime"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"})) << "the fixture's listener ran from the snapshot";
    order.clear();
    ASSERT_TRUE(b->Press());
    // RemoveAllListeners took away the run-time tier, the running listener and the fixture's
    // included, but left the persistent one.
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "added"}));
    EXPECT_EQ(b->onClick.PersistentListenerCount(), 1);
}

TEST_F(UiPointerTest, ClonedButtonKeepsOnlyTheListenersBoundInTheScene) {
    auto* b = button(canvas, "Entry", {0, 0}, {100, 100});  // the fixture's listener is a run-time one
    std::vector<std::string> order;
    b->onClick.AddPersistentListener([&] { order.push_back("scene"); });
    // With the template switched off, a tap on this spot can only reach the clone.
    b->gameObject()->SetActive(false);
    GameObject* clone = Instantiate(b->gameObject(), canvas);
    clone->SetActive(true);
    tap({960, 540});
    EXPECT_EQ(order, (std::vector<std::string>{"scene"}));
    EXPECT_TRUE(clicks.empty()) << "the template's run-time listener is not copied";
}

TEST_F(UiPointerTest, ProgrammaticPressObeysInteractableActiveAndGroups) {
    struct Case {
        const char* what;
        // A plain function pointer, so a setup cannot capture anything and gets the objects it
        // changes as arguments.
        void (*setup)(GameObject* group, Button* b);
        // Expected both as the result of Press and as a recorded click.
        bool clicks;
    };
    const Case cases[] = {
        {"plain", [](GameObject*, Button*) {}, true},
        {"not interactable", [](GameObject*, Button* b) { b->interactable = false; }, false},
        {"button disabled", [](GameObject*, Button* b) { b->setEnabled(false); }, false},
        {"parent inactive", [](GameObject* g, Button*) { g->SetActive(false); }, false},
        {"group not interactable",
         [](GameObject* g, Button*) { g->AddComponent<CanvasGroup>()->interactable = false; }, false},
        {"group transparent only", [](GameObject* g, Button*) { g->AddComponent<CanvasGroup>()->alpha = 0; },
         true},
    };
    for (const auto& c : cases) {
        auto* group = GameObject::CreateUI("Group", canvas, {}, {400, 400});
        auto* b = button(group, c.what, {}, {100, 100});
        c.setup(group, b);
        clicks.clear();
        EXPECT_EQ(b->Press(), c.clicks) << c.what;
        EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.what;
        // Groups share one place on the canvas, so each goes before the next case builds its own.
        Destroy(group);
    }
}

TEST_F(UiPointerTest, HitOrderIsUiTopmostFirstThenEnabledColliders) {
    // Drawing order: the panel, then its child, then a later sibling of the panel.
    auto* panel = GameObject::CreateUI("Panel", canvas, {0, 0}, {600, 600});
    panel->AddComponent<Image>();
    auto* child = GameObject::CreateUI("Child", panel, {0, 0}, {200, 200});
    child->AddComponent<Text>()->text = "x";
    // Spans x from -50 to 150 around the centre, so the tested point lies inside it. As a later
    // child of the canvas it is drawn over Panel and everything in Panel.
    auto* later = GameObject::CreateUI("Later", canvas, {50, 0}, {200, 200});
    later->AddComponent<Image>();
    auto* noTarget = GameObject::CreateUI("NoTarget", canvas, {0, 0}, {200, 200});
    // Last of the visible elements and so on top, but it lets the pointer through and must not
    // show up in the list.
    noTarget->AddComponent<Image>()->raycastTarget = false;
    auto* hidden = GameObject::CreateUI("Hidden", canvas, {0, 0}, {200, 200});
    hidden->AddComponent<Image>();
    hidden->SetActive(false);

    // World objects at the screen centre (the camera looks at the origin).
    auto* npc = GameObject::Create("Npc");
    npc->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* off = GameObject::Create("Switched");
    off->AddComponent<BoxCollider2D>()->setEnabled(false);
    auto* far = GameObject::Create("Far");
    // Six units to the side: a live collider that the point misses, unlike the disabled one, which
    // lies right under it.
    far->transform().localPosition = {6, 0, 0};
    far->AddComponent<BoxCollider2D>();

    EXPECT_EQ(hitNames({960, 540}), (std::vector<std::string>{"Later", "Child", "Panel", "Npc"}))
        << "the canvas root has no image: only raycast targets count";
    const auto hits = EventSystem::RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_TRUE(hits[0].isUI);
    EXPECT_FALSE(hits[3].isUI);
    // A world hit carries the collider that was struck as well as its object.
    EXPECT_EQ(hits[3].collider, npc->GetComponent<Collider2D>());
}

TEST_F(UiPointerTest, OnlyRaycastTargetsAndBlockingGroupsAreHit) {
    auto* panel = GameObject::CreateUI("Panel", canvas, {0, 0}, {600, 600});
    panel->AddComponent<Image>();
    auto* ghost = GameObject::CreateUI("Ghost", canvas, {0, 0}, {600, 600});
    // The group covers its children too: Inside has an Image of its own and lies over Panel, yet
    // is not hit.
    ghost->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* inside = GameObject::CreateUI("Inside", ghost, {0, 0}, {100, 100});
    inside->AddComponent<Image>();
    auto* scaled = GameObject::CreateUI("Scaled", canvas, {0, 0}, {100, 100});
    // The size of 100 becomes 400, which reaches 200 either side of the centre. So 190 to the
    // right still hits and 210 misses, while Panel reaches 300 and is hit at both.
    scaled->transform().localScale = {4, 4, 1};
    scaled->AddComponent<Image>();

    EXPECT_EQ(hitNames({960, 540}), (std::vector<std::string>{"Scaled", "Panel"}));
    EXPECT_EQ(hitNames({960 + 190, 540}), (std::vector<std::string>{"Scaled", "Panel"}))
        << "size x lossy scale";
    EXPECT_EQ(hitNames({960 + 210, 540}), (std::vector<std::string>{"Panel"}));
    // This point is 950 left of the centre and 530 below it, outside every element with an image.
    EXPECT_TRUE(hitNames({10, 10}).empty());
}

TEST_F(UiPointerTest, PointerPressClicksOnlyTheInnermostTopmostButton) {
    auto* outer = button(canvas, "Outer", {}, {600, 600});
    auto* inner = button(outer->gameObject(), "Inner", {}, {200, 200});
    auto* label = GameObject::CreateUI("Text", inner->gameObject(), {}, {150, 50});
    label->AddComponent<Text>()->text = "确定";
    // Spans x from 200 to 300, the right-hand strip of Outer. Inner ends at 100, so a tap at 150
    // meets Outer alone and a tap at 250 meets both Outer and Cover.
    button(canvas, "Cover", {250, 0}, {100, 100});

    tap({960, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inner"})) << "a label passes the press to its button";
    clicks.clear();
    tap({960 + 150, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Outer"}));
    clicks.clear();
    tap({960 + 250, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cover"})) << "the later sibling is drawn over Outer";
    clicks.clear();

    // An inert button on top still takes the press: nothing below is clicked.
    inner->interactable = false;
    // The press must not fall through to Outer, which lies under Inner and is still interactable.
    tap({960, 540});
    EXPECT_TRUE(clicks.empty());
    rt().Step(1.0f / 60);
    EXPECT_TRUE(clicks.empty()) << "a press is one frame only";
}

TEST_F(UiPointerTest, InjectedPressIsOneFrameAndPointerOverUiLayerIsTold) {
    // Its centre is at 960 - 800 = 160 and 540 + 400 = 940, the point pressed below. Deco mirrors
    // it at (1760, 940) on another layer.
    auto* hud = GameObject::CreateUI("Hud", canvas, {-800, 400}, {200, 100});
    hud->layer = "UI";
    hud->AddComponent<Image>();
    auto* deco = GameObject::CreateUI("Deco", canvas, {800, 400}, {200, 100});
    deco->layer = "Default";
    deco->AddComponent<Image>();

    bool seenDown = false, seenHeld = false;
    // The button state is gone once the step returns, so it has to be read during the frame. The
    // flags latch: once true, they stay true.
    struct Watch : Component {
        bool* down;
        bool* held;
        void Update() override {
            *down = *down || Input::GetMouseButtonDown(0);
            *held = *held || Input::GetMouseButton(0);
        }
    };
    auto* w = GameObject::Create("W")->AddComponent<Watch>();
    w->down = &seenDown;
    w->held = &seenHeld;

    Input::InjectPress({160, 940});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "injected for the next frame";
    rt().Step(1.0f / 60);
    EXPECT_TRUE(seenDown);
    EXPECT_TRUE(seenHeld);
    EXPECT_EQ(Input::mousePosition(), (Vector3{160, 940, 0}));
    EXPECT_TRUE(EventSystem::IsPointerOverUILayer());
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "cleared after the frame";
    rt().Step(1.0f / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // This moves the pointer without pressing, so the last check finds no button down.
    Input::InjectPointerPosition({1760, 940});
    rt().Step(1.0f / 60);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(EventSystem::IsPointerOverUILayer()) << "an element on another layer does not count";
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

// A world watcher that runs after the click, as the player controller and people do.
struct WorldWatch : Component {
    // Both count frames: those in which a press was free for the world, and press frames with the
    // pointer over the interface.
    int reached = 0, overUi = 0;
    void Update() override {
        if (EventSystem::PressReachesWorld()) ++reached;
        if (Input::GetMouseButtonDown(0) && EventSystem::IsPointerOverUILayer()) ++overUi;
    }
};

TEST_F(UiPointerTest, PressTakenByAClosingButtonNeverReachesTheWorld) {
    struct Case {
        const char* what;
        // Runs as a listener of the Close button, so the window vanishes or moves while its own
        // click is being handled.
        void (*close)(GameObject* window);
    } cases[] = {
        {"hides its window", [](GameObject* w) { w->SetActive(false); }},
        {"destroys its window", [](GameObject* w) { Destroy(w); }},
        {"moves its window away",
         [](GameObject* w) {
             w->transform().setAnchoredPosition({5000, 5000});
         }},
    };
    auto* watch = GameObject::Create("Watch")->AddComponent<WorldWatch>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = GameObject::CreateUI("Window", canvas, {}, {400, 400});
        // Lets the end of the loop tell whether the case has already destroyed the window; the
        // plain pointer could not.
        Ref<GameObject> windowRef = window;
        window->layer = "UI";
        window->AddComponent<Image>();
        auto* close = button(window, "Close", {}, {100, 100});
        // The function is copied into the listener, so it does not depend on the loop's case
        // object.
        close->onClick.AddListener([window, f = c.close] { f(window); });
        watch->reached = watch->overUi = 0;
        tap({960, 540});
        // Clicks are not cleared between cases, so only the latest one is checked.
        ASSERT_EQ(clicks.back(), "Close");
        // When the watcher updates, the window is already out of the way. A fresh hit query would
        // find nothing at this point, so the answer must come from when the press was routed.
        EXPECT_EQ(watch->reached, 0);
        EXPECT_EQ(watch->overUi, 1) << "the pointer still counts as over the interface in the press frame";
        EXPECT_FALSE(EventSystem::IsPointerOverUILayer()) << "after the frame only what is there counts";
        if (windowRef) Destroy(windowRef.get());
        rt().Step(1.0f / 60);
    }
    // With nothing drawn there the same press reaches the world.
    watch->reached = watch->overUi = 0;
    tap({960, 540});
    EXPECT_EQ(watch->reached, 1);
    EXPECT_EQ(watch->overUi, 0);
}

TEST_F(UiPointerTest, ControlAtNamesTheControlAPressGoesTo) {
    auto* outer = button(canvas, "Outer", {}, {600, 600});
    auto* label = GameObject::CreateUI("Label", outer->gameObject(), {}, {150, 50});
    label->AddComponent<Text>()->text = "关闭";
    // It overlaps the right edge of Outer, from 200 to 300, but is a child of the canvas. No
    // button stands above it in the tree to pass the press to.
    auto* cover = GameObject::CreateUI("Cover", canvas, {250, 0}, {100, 100});
    cover->AddComponent<Image>();
    EXPECT_EQ(EventSystem::ControlAt({960, 540}), outer->gameObject())
        << "a label's press goes to its button";
    EXPECT_EQ(EventSystem::ControlAt({960 + 250, 540}), nullptr) << "a plain image over the button takes it";
    EXPECT_EQ(EventSystem::ControlAt({10, 10}), nullptr);
    outer->interactable = false;
    EXPECT_EQ(EventSystem::ControlAt({960, 540}), outer->gameObject())
        << "an inert button still takes the press";
    // ControlAt and RoutePress answer different questions: the inert button still holds the press,
    // but nothing is clicked.
    EXPECT_FALSE(EventSystem::RoutePress({960, 540}));
}

TEST_F(UiPointerTest, DestroyingTheButtonsWindowDuringItsClickIsSafe) {
    auto* window = GameObject::CreateUI("Window", canvas, {}, {400, 400});
    auto* b = button(window, "Close", {}, {100, 100});
    // This destroys the button along with its window while the button's listeners are still
    // running, so the press must finish without relying on either object.
    b->onClick.AddListener([window] { Destroy(window); });
    tap({960, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
    EXPECT_TRUE(EventSystem::RaycastUI({960, 540}).empty());
}

// A touch test as people run it: each reads the press's hit list in its Update, and may change
// the world on the spot (its own handler).
class Toucher : public Component {
public:
    std::vector<std::vector<std::string>> seen;  // one list per press frame
    // Called after the list is stored, so a toucher's own entry shows the hits from before its
    // change.
    std::function<void()> onPress;
    void Update() override {
        // This keeps the log to presses no control took: a frame without a press, or with one on a
        // button, adds no entry.
        if (!EventSystem::PressReachesWorld()) return;
        std::vector<std::string> names;
        for (const auto& h : EventSystem::PressHits()) names.push_back(h.gameObject->name);
        seen.push_back(names);
        if (onPress) onPress();
    }
};

TEST_F(UiPointerTest, PressHitListIsThePressesOwnAndDropsWhatWentSinceItWasRouted) {
    // Two people over each other under a plain image (which takes no press), and one off to the side.
    auto* shade = GameObject::CreateUI("Shade", canvas, {}, {300, 300});
    shade->AddComponent<Image>();
    auto* front = GameObject::Create("Front");
    front->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* back = GameObject::Create("Back");
    // Spans x from -0.5 to 1.5, so it covers the centre as Front does, and lies one unit farther
    // from the camera.
    back->transform().localPosition = {0.5f, 0, 1};
    back->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* aside = GameObject::Create("Aside");
    aside->transform().localPosition = {6, 0, 0};
    aside->AddComponent<BoxCollider2D>();

    // The checks rely on First updating before Second, so that Second reads the list after First's
    // handler has changed the world.
    auto* first = GameObject::Create("First")->AddComponent<Toucher>();
    auto* second = GameObject::Create("Second")->AddComponent<Toucher>();
    const std::vector<std::string> all{"Shade", "Front", "Back"};

    EXPECT_TRUE(EventSystem::PressHits().empty()) << "no press, no list";
    tap({960, 540});
    ASSERT_EQ(first->seen.size(), 1u);
    EXPECT_EQ(first->seen[0], all) << "as the hit query lists it";
    EXPECT_EQ(second->seen[0], all);
    EXPECT_TRUE(EventSystem::PressHits().empty()) << "forgotten at the end of the frame";

    // The first touch's handler changes the world: the second reads what lay there at the press,
    // less what is gone since.
    struct Case {
        const char* what;
        // The change runs inside First's Update, in the press frame. The undo restores the scene,
        // since the cases share the same objects.
        std::function<void()> change, undo;
        // What Second must still read. Hits can only drop out: the person moved under the press is
        // not added, so that case expects the full list.
        std::vector<std::string> second;
    } cases[] = {
        {"a collider switched off", [&] { front->GetComponent<BoxCollider2D>()->setEnabled(false); },
         [&] { front->GetComponent<BoxCollider2D>()->setEnabled(true); }, {"Shade", "Back"}},
        {"an object deactivated", [&] { back->SetActive(false); }, [&] { back->SetActive(true); }, {"Shade", "Front"}},
        {"an image hidden", [&] { shade->SetActive(false); }, [&] { shade->SetActive(true); }, {"Front", "Back"}},
        {"a person moved under the press", [&] { aside->transform().localPosition = {0, 0, 0}; },
         [&] { aside->transform().localPosition = {6, 0, 0}; }, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first->seen.clear();
        second->seen.clear();
        first->onPress = c.change;
        tap({960, 540});
        // Cleared so that the handler's change belongs to this tap alone.
        first->onPress = nullptr;
        ASSERT_EQ(second->seen.size(), 1u);
        EXPECT_EQ(first->seen[0], all);
        EXPECT_EQ(second->seen[0], c.second);
        c.undo();
        // One frame without a press separates the cases, with the scene already restored.
        rt().Step(1.0f / 60);
    }

    // Destroyed during the frame: left out, and reading the list is safe.
    first->seen.clear();
    second->seen.clear();
    // This comes last because a destroyed object, unlike the cases above, cannot be restored by an
    // undo.
    first->onPress = [&] { Destroy(front); };
    tap({960, 540});
    EXPECT_EQ(second->seen.at(0), (std::vector<std::string>{"Shade", "Back"}));
}

TEST_F(UiPointerTest, PressOverAControlListsItButReachesNoTouch) {
    button(canvas, "Ok", {}, {200, 200});
    GameObject::Create("Person")->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* toucher = GameObject::Create("Toucher")->AddComponent<Toucher>();
    std::vector<std::string> listed;
    // Unlike Toucher, it reads the hit list without asking whether the press reaches the world,
    // which shows that the list is filled even when a control took the press.
    struct Peek : Component {
        std::vector<std::string>* out = nullptr;
        void Update() override {
            if (!Input::GetMouseButtonDown(0)) return;
            for (const auto& h : EventSystem::PressHits()) out->push_back(h.gameObject->name);
        }
    };
    GameObject::Create("Peek")->AddComponent<Peek>()->out = &listed;
    tap({960, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    EXPECT_TRUE(toucher->seen.empty()) << "a press a control took never reaches a touch";
    // The person under the button is listed behind it, so reading PressHits alone does not tell
    // whether a touch may act.
    EXPECT_EQ(listed, (std::vector<std::string>{"Ok", "Person"}));
}

}  // namespace
