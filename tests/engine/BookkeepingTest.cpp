// The runtime's kept lists (components by type, the frame list, active-in-hierarchy) must give
// the same answers and the same call order as a walk over everything would, whatever a callback
// changes in the middle of a frame.
#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/UI.h"

using namespace engine;

namespace {
std::vector<std::string>* gLog = nullptr;
std::string gNextId;  // so the creation calls made inside AddComponent carry the id

// Records its calls and runs an action from one of them.
class Rec : public Cloneable<Rec> {
public:
    Rec() : id(gNextId) {}
    std::string id;
    std::function<void()> onUpdate;
    std::function<void()> onStart;
    void rec(const char* what) {
        if (gLog) gLog->push_back(id + "." + what);
    }
    void Awake() override { rec("Awake"); }
    void OnEnable() override { rec("OnEnable"); }
    void Start() override {
        rec("Start");
        if (onStart) onStart();
    }
    void Update() override {
        rec("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { rec("LateUpdate"); }
    void OnDisable() override { rec("OnDisable"); }
};

// Only a frame call of one kind, or none.
class OnlyLate : public Component {
public:
    int late = 0;
    void LateUpdate() override { ++late; }
};
class NoFrameCall : public Component {};
class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};

class BookkeepingTest : public EngineTest {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        EngineTest::TearDown();
        gLog = nullptr;
    }
    Rec* rec(GameObject* o, std::string id) {
        gNextId = std::move(id);
        return o->AddComponent<Rec>();
    }
    // The calls of one frame, starting from an empty log.
    std::vector<std::string> frame() {
        log.clear();
        rt().Step(0.1f);
        return log;
    }
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(BookkeepingTest, ChangesDuringAnUpdateAreSeenWhenTheTurnComes) {
    auto* a = rec(GameObject::Create("A"), "a");
    auto* b = rec(GameObject::Create("B"), "b");
    auto* c = rec(GameObject::Create("C"), "c");
    auto* d = rec(GameObject::Create("D"), "d");
    rt().Step(0.1f);
    // Disabled or deactivated by an earlier component: no calls later in the frame.
    a->onUpdate = [&] { c->setEnabled(false); };
    b->onUpdate = [&] { d->gameObject()->SetActive(false); };
    EXPECT_EQ(frame(), (Calls{"a.Update", "c.OnDisable", "b.Update", "d.OnDisable", "a.LateUpdate", "b.LateUpdate"}));
    // Enabled again by a later component: an earlier one waits for the next frame, a later one
    // updates in this frame.
    a->onUpdate = nullptr;
    b->onUpdate = [&] {
        c->setEnabled(true);
        d->gameObject()->SetActive(true);
        a->setEnabled(false);
    };
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update", "c.OnEnable", "d.OnEnable", "a.OnDisable", "c.Update", "d.Update",
                              "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
    b->onUpdate = [&] { a->setEnabled(true); };
    EXPECT_EQ(frame(), (Calls{"b.Update", "a.OnEnable", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                              "c.LateUpdate", "d.LateUpdate"}));
}

TEST_F(BookkeepingTest, DestroyAndCreationDuringAFrame) {
    auto* a = rec(GameObject::Create("A"), "a");
    auto* b = rec(GameObject::Create("B"), "b");
    auto* c = rec(GameObject::Create("C"), "c");
    rt().Step(0.1f);
    a->onUpdate = [&] {
        Destroy(b);
        rec(GameObject::Create("New"), "n");  // waits for the next frame
        a->onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.OnDisable", "n.Awake", "n.OnEnable", "c.Update", "a.LateUpdate",
                              "c.LateUpdate"}));
    EXPECT_EQ(frame(), (Calls{"n.Start", "a.Update", "c.Update", "n.Update", "a.LateUpdate", "c.LateUpdate",
                              "n.LateUpdate"}));
    // A component destroyed from its own Update, and one destroying an object further on.
    c->onUpdate = [&] { Destroy(c->gameObject()); };
    EXPECT_EQ(frame(), (Calls{"a.Update", "c.Update", "c.OnDisable", "n.Update", "a.LateUpdate", "n.LateUpdate"}));
    EXPECT_EQ(FindObjectsOfType<Rec>().size(), 2u);
}

TEST_F(BookkeepingTest, StartRunsInTheFrameAComponentFirstCountsAndOnlyOnce) {
    auto* a = rec(GameObject::Create("A"), "a");
    auto* early = GameObject::Create("E");
    early->SetActive(false);
    rec(early, "e");
    auto* late = GameObject::Create("L");
    late->SetActive(false);
    auto* l = rec(late, "l");
    // Activated from an earlier component's Start: started in the same pass, updated this frame.
    a->onStart = [&] { early->SetActive(true); };
    EXPECT_EQ(frame(), (Calls{"a.Start", "e.Awake", "e.OnEnable", "e.Start", "a.Update", "e.Update", "a.LateUpdate",
                              "e.LateUpdate"}));
    EXPECT_FALSE(l->startCalled());
    // Activated from an Update: not started, so no Update or LateUpdate in the frame it woke.
    a->onUpdate = [&] { late->SetActive(true); };
    EXPECT_EQ(frame(), (Calls{"a.Update", "l.Awake", "l.OnEnable", "e.Update", "a.LateUpdate", "e.LateUpdate"}));
    a->onUpdate = nullptr;
    EXPECT_EQ(frame(), (Calls{"l.Start", "a.Update", "e.Update", "l.Update", "a.LateUpdate", "e.LateUpdate",
                              "l.LateUpdate"}));
    late->SetActive(false);
    late->SetActive(true);
    EXPECT_EQ(frame(), (Calls{"a.Update", "e.Update", "l.Update", "a.LateUpdate", "e.LateUpdate", "l.LateUpdate"}));
}

TEST_F(BookkeepingTest, FrameListHoldsOnlyComponentsWithAFrameCallStillToMake) {
    auto* o = GameObject::Create("O");
    for (int i = 0; i < 5; ++i) o->AddComponent<NoFrameCall>();
    auto* late = o->AddComponent<OnlyLate>();
    auto* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    hidden->AddComponent<OnlyLate>();
    EXPECT_EQ(rt().FrameListSize(), 6u) << "not started yet; the inactive one is not listed";
    rt().Step(0.1f);
    EXPECT_EQ(rt().FrameListSize(), 1u);
    EXPECT_EQ(late->late, 1);
    for (auto* c : o->GetComponents<NoFrameCall>()) EXPECT_TRUE(c->startCalled());
    late->setEnabled(false);
    EXPECT_EQ(rt().FrameListSize(), 0u);
    hidden->SetActive(true);
    late->setEnabled(true);
    EXPECT_EQ(rt().FrameListSize(), 2u);
    rt().Step(0.1f);
    EXPECT_EQ(late->late, 2);
}

TEST_F(BookkeepingTest, ReparentingFollowsTheNewParentsState) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* on = GameObject::Create("On");
    auto* mover = GameObject::Create("Mover", on);
    auto* kid = GameObject::Create("Kid", mover);
    auto* k = rec(kid, "k");
    rt().Step(0.1f);
    log.clear();
    log.clear();
    mover->transform().SetParent(&off->transform());
    EXPECT_FALSE(kid->activeInHierarchy());
    EXPECT_TRUE(kid->activeSelf());
    EXPECT_EQ(log, (Calls{"k.OnDisable"}));
    EXPECT_EQ(FindObjectOfType<Rec>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Rec>(true), k);
    EXPECT_EQ(frame(), Calls{});
    // Activating the new parent brings the moved subtree back; its own inactive child stays out.
    auto* sleeper = GameObject::Create("Sleeper", kid);
    sleeper->SetActive(false);
    rec(sleeper, "s");
    log.clear();
    off->SetActive(true);
    EXPECT_EQ(log, Calls{"k.OnEnable"});
    EXPECT_TRUE(kid->activeInHierarchy());
    EXPECT_FALSE(sleeper->activeInHierarchy());
    EXPECT_EQ(frame(), (Calls{"k.Update", "k.LateUpdate"}));
    // Back to the scene root: active again at once.
    off->SetActive(false);
    mover->transform().SetParent(nullptr);
    EXPECT_TRUE(kid->activeInHierarchy());
    sleeper->transform().SetParent(&on->transform());
    EXPECT_FALSE(sleeper->activeInHierarchy()) << "its own flag still holds it";
    sleeper->SetActive(true);
    EXPECT_TRUE(sleeper->activeInHierarchy());
}

TEST_F(BookkeepingTest, CloneOfAnInactiveTemplate) {
    auto* holder = GameObject::Create("Holder");
    auto* tpl = GameObject::Create("Row", holder);
    rec(tpl, "t");
    rec(GameObject::Create("Label", tpl), "l");
    tpl->SetActive(false);
    rt().Step(0.1f);
    log.clear();
    GameObject* clone = Instantiate(tpl, holder);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->activeInHierarchy());
    EXPECT_FALSE(clone->FindChild("Label")->activeInHierarchy());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(FindObjectsOfType<Rec>().empty());
    EXPECT_EQ(FindObjectsOfType<Rec>(true).size(), 4u);
    EXPECT_EQ(frame(), Calls{});
    clone->SetActive(true);
    EXPECT_EQ(log, (Calls{"t.Awake", "t.OnEnable", "l.Awake", "l.OnEnable"}));
    EXPECT_EQ(frame(), (Calls{"t.Start", "l.Start", "t.Update", "l.Update", "t.LateUpdate", "l.LateUpdate"}));
    // A clone of an active template under an inactive parent is inactive too.
    tpl->SetActive(true);
    holder->SetActive(false);
    GameObject* second = Instantiate(tpl, holder);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(second->activeInHierarchy());
}

TEST_F(BookkeepingTest, ComponentsOfATypeInCreationOrderThroughEveryChange) {
    // One query type is asked before anything exists, the other only after.
    EXPECT_TRUE(FindObjectsOfType<Shape>(true).empty());
    auto* o = GameObject::Create("O");
    auto* r1 = o->AddComponent<Round>();
    auto* s1 = o->AddComponent<Square>();
    auto* hiddenObj = GameObject::Create("H");
    auto* r2 = hiddenObj->AddComponent<Round>();
    hiddenObj->SetActive(false);
    auto* s2 = o->AddComponent<Square>();
    EXPECT_EQ(FindObjectsOfType<Shape>(true), (std::vector<Shape*>{r1, s1, r2, s2}));
    EXPECT_EQ(FindObjectsOfType<Shape>(), (std::vector<Shape*>{r1, s1, s2}));
    EXPECT_EQ(FindObjectsOfType<Round>(true), (std::vector<Round*>{r1, r2}));
    EXPECT_EQ(FindObjectsOfType<Square>(), (std::vector<Square*>{s1, s2}));
    s1->setEnabled(false);
    EXPECT_EQ(FindObjectsOfType<Square>(), (std::vector<Square*>{s1, s2})) << "a disabled one is still found";
    Destroy(s1);
    EXPECT_EQ(FindObjectsOfType<Shape>(true), (std::vector<Shape*>{r1, r2, s2})) << "gone at once";
    hiddenObj->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Round>(), r1);
    Destroy(o);
    EXPECT_EQ(FindObjectOfType<Round>(), r2);
    EXPECT_EQ(FindObjectsOfType<Square>(true).size(), 0u);
    rt().Step(0.1f);  // the dead are freed
    auto* s3 = hiddenObj->AddComponent<Square>();
    GameObject* copy = Instantiate(hiddenObj);
    EXPECT_EQ(FindObjectsOfType<Shape>().size(), 4u);
    EXPECT_EQ(FindObjectsOfType<Shape>()[1], s3);
    EXPECT_EQ(FindObjectsOfType<Shape>()[2]->gameObject(), copy);
    Runtime::Reset();
    EXPECT_TRUE(FindObjectsOfType<Shape>(true).empty());
    auto* after = GameObject::Create("After")->AddComponent<Round>();
    EXPECT_EQ(FindObjectsOfType<Shape>(), (std::vector<Shape*>{after}));
}

TEST_F(BookkeepingTest, ListenerTiedToItsOwnerIsDroppedWhenTheOwnerGoes) {
    Event<> clicked;
    auto* owner = GameObject::Create("Owner");
    auto* first = owner->AddComponent<NoFrameCall>();
    Ref<NoFrameCall> second = GameObject::Create("Other")->AddComponent<NoFrameCall>();
    std::vector<std::string> ran;
    clicked.AddListener(first, [&] {
        ran.push_back("first");
        if (second) Destroy(second.get());  // the later listener of this very click must not run
    });
    clicked.AddListener(second.get(), [&] { ran.push_back("second"); });
    clicked.AddListener([&] { ran.push_back("free"); });
    clicked.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "free"}));
    EXPECT_EQ(clicked.RuntimeListenerCount(), 2);
    owner->SetActive(false);
    ran.clear();
    clicked.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "free"})) << "an inactive owner still listens";
    Destroy(owner);
    ran.clear();
    clicked.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"free"}));
    EXPECT_EQ(clicked.RuntimeListenerCount(), 1);
}

TEST_F(BookkeepingTest, LayoutGroupLaysOutAgainOnlyWhenSomethingChanged) {
    auto* list = GameObject::CreateUI("List", nullptr, {}, {200, 400});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    auto* a = GameObject::CreateUI("A", list, {}, {200, 50});
    auto* b = GameObject::CreateUI("B", list, {}, {200, 50});
    rt().Step(0.1f);
    const float bY = b->transform().localPosition.y;
    EXPECT_FLOAT_EQ(a->transform().localPosition.y - bY, 60);
    // A size changed by hand: the next frame stacks the rows again.
    a->transform().sizeDelta.y = 80;
    rt().Step(0.1f);
    EXPECT_FLOAT_EQ(a->transform().localPosition.y - b->transform().localPosition.y, 75);
    // A row moved by hand goes back, a row added or hidden restacks, the spacing too.
    b->transform().localPosition.y = 999;
    rt().Step(0.1f);
    EXPECT_FLOAT_EQ(a->transform().localPosition.y - b->transform().localPosition.y, 75);
    auto* c = Instantiate(b, list);
    rt().Step(0.1f);
    EXPECT_FLOAT_EQ(b->transform().localPosition.y - c->transform().localPosition.y, 60);
    b->SetActive(false);
    group->spacing = 0;
    rt().Step(0.1f);
    EXPECT_FLOAT_EQ(a->transform().localPosition.y - c->transform().localPosition.y, 65);
}
