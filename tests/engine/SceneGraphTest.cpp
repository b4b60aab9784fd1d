/*
 * Builds small object trees and checks which lifecycle calls run, in what order, and what stays
 * reachable afterwards. A probe component appends its id and the name of each call to a list owned
 * by the fixture, and the tests compare that list with the expected sequence after a build, an
 * activation, a frame step or a destruction. Further tests cover lookup, sibling order, positions,
 * scene changes, cloning and destruction requested from inside a callback. Raw pointers to
 * destroyed objects are read only before the next frame step, as their memory lasts until the end
 * of the frame.
 */
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {
// Points to the running test's list. Probes reach it through this global because they have no link
// to the fixture; while it is null they record nothing.
std::vector<std::string>* gCalls = nullptr;

class Probe : public Cloneable<Probe> {
public:
    std::string id;
    Ref<GameObject> sibling;
    void rec(const char* what) {
        if (gCalls) gCalls->push_back(id + "." + what);
    }
    void Awake() override { rec("Awake"); }
    void OnEnable() override { rec("OnEnable"); }
    void Start() override { rec("Start"); }
    void Update() override { rec("Update"); }
    void LateUpdate() override { rec("LateUpdate"); }
    void OnDisable() override { rec("OnDisable"); }
    void OnDestroy() override { rec("OnDestroy"); }
    // Remap points the copied reference at the matching object inside the clone; without it the
    // clone would still refer to the template's label.
    void OnCloned(const CloneMap& map) override { map.Remap(sibling); }
};

class SceneGraphTest : public EngineTest {
protected:
    std::vector<std::string> calls;
    void SetUp() override {
        EngineTest::SetUp();
        gCalls = &calls;
    }
    void TearDown() override {
        // The base tears down first while the list is still attached, so calls made by dying
        // probes have somewhere to go. The pointer is cleared before the list itself dies with the
        // fixture.
        EngineTest::TearDown();
        gCalls = nullptr;
    }
    // The id is set only after AddComponent returns, so a creation call made inside it is recorded
    // without an id. Tests that add probes outside a build clear the list before they compare.
    Probe* probe(GameObject* o, std::string id) {
        auto* p = o->AddComponent<Probe>();
        p->id = std::move(id);
        return p;
    }
};
}  // namespace

TEST_F(SceneGraphTest, BuildRunsCreationCallsAfterWholeSceneInCreationOrder) {
    rt().RegisterScene("S", [&](Scene&) {
        auto* a = GameObject::Create("A");
        probe(a, "a");
        auto* b = GameObject::Create("B", a);
        probe(b, "b");
        auto* hidden = GameObject::Create("H");
        hidden->SetActive(false);
        probe(hidden, "h");
        EXPECT_TRUE(calls.empty()) << "no creation call while the scene is being built";
    });
    ASSERT_TRUE(rt().LoadSceneNow("S"));
    // Awake and OnEnable run as a pair for each component, not all Awakes first. The inactive "h"
    // gets neither.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();
    rt().Step(0.1f);
    // Here the order is by phase: every Start, then every Update, then every LateUpdate, each in
    // creation order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
    calls.clear();
    GameObject::FindGameObjectsWithTag("Untagged", true);
    // B is a child of A, so the roots are A and H, and index 1 is the hidden object.
    auto* h = rt().activeScene()->roots()[1].get();
    h->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST_F(SceneGraphTest, ActivationFollowsHierarchy) {
    rt().BeginBuild();
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    probe(child, "c");
    // Done before the build ends, so "c" has not woken yet and its first Awake comes when the
    // parent is activated.
    parent->SetActive(false);
    rt().EndBuild();
    EXPECT_TRUE(calls.empty());
    // The child's own flag stays true; only the combined state follows the parent. That is how it
    // comes back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    calls.clear();
    rt().Step(0.1f);
    EXPECT_TRUE(calls.empty()) << "inactive objects get no per-frame calls";
}

TEST_F(SceneGraphTest, DestroyDetachesAtOnceAndRefsReadNull) {
    auto* a = GameObject::Create("A");
    auto* child = GameObject::Create("Kid", a);
    auto* p = probe(child, "k");
    Ref<Probe> ref(p);
    Ref<GameObject> refObj(child);
    calls.clear();
    Destroy(child);
    // Both references read null right after Destroy, without waiting for the end of the frame.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(refObj);
    EXPECT_EQ(a->transform().childCount(), 0);
    EXPECT_EQ(GameObject::Find("Kid"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"k.OnDisable", "k.OnDestroy"}));
    EXPECT_EQ(child->name, "Kid") << "memory stays valid until the end of the frame";
    // Ends the frame, after which `child` and `p` must no longer be used.
    rt().Step(0.1f);
    Destroy(static_cast<GameObject*>(nullptr));  // logged, no crash
    EXPECT_TRUE(Log::Contains("不存在"));
}

TEST_F(SceneGraphTest, InstantiateDeepCopiesAndRemapsInternalRefs) {
    auto* holder = GameObject::Create("Holder");
    auto* tmpl = GameObject::Create("Toast", holder);
    auto* label = GameObject::Create("Label", tmpl);
    auto* p = probe(tmpl, "t");
    // Refers to an object inside the template's own tree, which is the case that cloning has to
    // remap.
    p->sibling = label;
    tmpl->SetActive(false);
    calls.clear();
    GameObject* clone = Instantiate(tmpl, holder);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Toast(Clone)");
    // The template is child 0 of the holder, so the clone is appended after it as child 1.
    EXPECT_EQ(clone->transform().GetSiblingIndex(), 1);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(calls.empty()) << "a clone of an inactive template is not awoken";
    auto* cp = clone->GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->sibling.get(), clone->FindChild("Label"));
    EXPECT_NE(cp->sibling.get(), label);
    clone->SetActive(true);
    // The clone records under "t" because its id was copied, and it wakes only now, on its first
    // activation.
    EXPECT_EQ(calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(SceneGraphTest, FindByNameTagAndType) {
    auto* a = GameObject::Create("A");
    a->tag = "NPC";
    auto* b = GameObject::Create("B");
    b->tag = "NPC";
    b->SetActive(false);
    // The inner call runs first, so this makes the chain A, mid, deep that the path lookup below
    // walks.
    GameObject::Create("deep", GameObject::Create("mid", a));
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("NPC").size(), 1u);
    // Inactive objects are found only when the second argument asks for them; the same holds for
    // the lookup by type below.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("NPC", true).size(), 2u);
    EXPECT_NE(a->FindChild("mid/deep"), nullptr);
    EXPECT_EQ(a->FindChild("mid/none"), nullptr);
    probe(b, "b");
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
    // An index past the last child gives null.
    EXPECT_EQ(a->transform().GetChild(5), nullptr);
}

TEST_F(SceneGraphTest, SiblingOrderAndWorldPositions) {
    auto* p = GameObject::Create("P");
    p->transform().localPosition = {10, 0, 0};
    p->transform().localScale = {2, 2, 1};
    auto* c1 = GameObject::Create("c1", p);
    auto* c2 = GameObject::Create("c2", p);
    c1->transform().localPosition = {1, 1, 0};
    // The parent scales first and then shifts: 10 + 2 * 1 = 12 for x and 0 + 2 * 1 = 2 for y.
    EXPECT_EQ(c1->transform().position(), Vector3(12, 2, 0));
    c2->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0)->gameObject(), c2);
    c1->transform().setPosition({0, 0, 0});
    // The inverse of the sum above: (0 - 10) / 2 = -5 for x, while y is 0 / 2 = 0.
    EXPECT_EQ(c1->transform().localPosition, Vector3(-5, 0, 0));
}

TEST_F(SceneGraphTest, DontDestroyOnLoadSurvivesSceneChange) {
    rt().RegisterScene("One", [](Scene&) {
        DontDestroyOnLoad(GameObject::Create("Keeper"));
        GameObject::Create("Local");
    });
    rt().RegisterScene("Two", [](Scene&) { GameObject::Create("Other"); });
    // Loads at once, unlike LoadScene in the next line, which only asks for a change that the next
    // Step carries out.
    rt().LoadSceneNow("One");
    rt().LoadScene("Two");
    EXPECT_NE(GameObject::Find("Local"), nullptr) << "load happens at the end of the frame";
    rt().Step(0.01f);
    EXPECT_EQ(rt().activeSceneName(), "Two");
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
}

namespace {
class Lonely : public Component {
public:
    // Static, so it outlives a single test; the test resets it first to start without an instance.
    static inline Ref<Lonely> _instance;
    static Lonely* Instance() { return FindOrCreateInstance(_instance, "Lonely"); }
};
}  // namespace

TEST_F(SceneGraphTest, FindOrCreateSingleton) {
    Lonely::_instance.reset();
    Lonely* first = Lonely::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Lonely");
    EXPECT_EQ(Lonely::Instance(), first);
    Destroy(first->gameObject());
    // Destroying the object made the stored reference read null, so this call finds no instance
    // and creates another.
    Lonely* second = Lonely::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}

namespace {
// Calls Destroy again from inside the callbacks Destroy runs.
class SelfDestroyer : public Component {
public:
    enum class From { OnDisable, OnDestroy } from = From::OnDestroy;
    bool componentToo = false;
    bool parentToo = false;
    int disables = 0, destroys = 0;
    // Repeats the destruction from inside a callback: the object, if asked the component itself,
    // and if asked the parent. The null check covers an object without a parent.
    void again() {
        Destroy(gameObject());
        if (componentToo) Destroy(this);
        if (GameObject* up = gameObject()->parent(); up && parentToo) Destroy(up);
    }
    void OnDisable() override {
        ++disables;
        if (from == From::OnDisable) again();
    }
    void OnDestroy() override {
        ++destroys;
        if (from == From::OnDestroy) again();
    }
};
}  // namespace

TEST_F(SceneGraphTest, DestroyCalledAgainFromItsOwnCallbacksIsIgnored) {
    struct Case {
        const char* what;
        SelfDestroyer::From from;
        bool componentToo;
        bool destroyParent;  // destroy the parent, the component sits on its child
    } cases[] = {
        {"object from OnDestroy", SelfDestroyer::From::OnDestroy, false, false},
        {"object and component from OnDestroy", SelfDestroyer::From::OnDestroy, true, false},
        {"object from OnDisable", SelfDestroyer::From::OnDisable, false, false},
        {"component from OnDisable", SelfDestroyer::From::OnDisable, true, false},
        {"the parent being destroyed, from a child", SelfDestroyer::From::OnDestroy, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = GameObject::Create("Parent");
        auto* child = GameObject::Create("Child", parent);
        auto* s = child->AddComponent<SelfDestroyer>();
        // With two components on the child, one of them still has its callbacks ahead when the
        // first asks for destruction again. A nested call that started over would run callbacks
        // twice.
        auto* later = child->AddComponent<SelfDestroyer>();  // still to run when the first calls again
        s->from = later->from = c.from;
        s->componentToo = later->componentToo = c.componentToo;
        s->parentToo = true;  // the parent's destruction is no longer under way when `later` runs
        Log::ClearCapture();
        if (c.destroyParent)
            Destroy(parent);
        else
            Destroy(child);
        // Each callback must run exactly once in all five cases. Reading the counters is allowed
        // because the frame has not ended yet.
        EXPECT_EQ(s->disables, 1);
        EXPECT_EQ(s->destroys, 1);
        EXPECT_EQ(later->disables, 1);
        EXPECT_EQ(later->destroys, 1);
        EXPECT_FALSE(Log::Contains("不存在")) << "a second call while the first runs is no fault";
        EXPECT_FALSE(parent->IsAlive()) << "destroying the parent from the child's callback went through";
        // The parent was the scene's one root, so nothing may be left, even when the test
        // destroyed only the child.
        EXPECT_TRUE(rt().activeScene()->roots().empty());
        // Finishes the frame so that the next case starts with the destroyed objects gone.
        rt().Step(0.1f);
    }
}

TEST_F(SceneGraphTest, ComponentThatNeverWokeGetsNoDestroyCall) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    probe(hidden, "h");
    auto* shown = GameObject::Create("Shown");
    probe(shown, "s");
    auto* off = probe(shown, "off");
    off->setEnabled(false);
    calls.clear();
    Destroy(hidden);
    Destroy(shown);
    // "off" has no OnDisable here because it was already disabled before the list was cleared.
    EXPECT_EQ(calls, (std::vector<std::string>{"s.OnDisable", "s.OnDestroy", "off.OnDestroy"}))
        << "a disabled but awoken component still tidies up; the hidden one never woke";
}

namespace {
// A component with no clone of its own: copied field by field.
class Plain : public Component {
public:
    int count = 0;
    std::string label;
    Event<> changed;
};
// One that cannot be copied.
class Unique : public Component {
public:
    // A unique_ptr member removes the copy constructor, so this component cannot be copied field
    // by field.
    std::unique_ptr<int> value = std::make_unique<int>(1);
};
}  // namespace

TEST_F(SceneGraphTest, InstantiateCopiesEveryComponentAndOnlySceneListeners) {
    auto* tmpl = GameObject::Create("Row");
    auto* plain = tmpl->AddComponent<Plain>();
    plain->count = 3;
    plain->label = "行";
    int scene = 0, runtime = 0;
    // Both listeners count through references to the test's locals, so a call made through the
    // clone's event shows up in the same counters.
    plain->changed.AddPersistentListener([&] { ++scene; });
    plain->changed.AddListener([&] { ++runtime; });
    tmpl->AddComponent<Unique>();
    // Cleared so that the later search for "Unique" sees only what cloning logs.
    Log::ClearCapture();

    GameObject* clone = Instantiate(tmpl);
    auto* copied = clone->GetComponent<Plain>();
    ASSERT_NE(copied, nullptr) << "a component without a clone of its own is copied all the same";
    EXPECT_EQ(copied->count, 3);
    EXPECT_EQ(copied->label, "行");
    EXPECT_EQ(copied->gameObject(), clone);
    copied->changed.Invoke();
    // Only the clone's event was invoked, so the 1 shows that the persistent listener was copied
    // along with it.
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(runtime, 0) << "listeners added at run time stay with the template";
    EXPECT_EQ(copied->changed.RuntimeListenerCount(), 0);
    EXPECT_EQ(clone->GetComponent<Unique>(), nullptr);
    EXPECT_TRUE(Log::Contains("Unique")) << "the component left out is logged by name";

    // A clone of a clone still copies.
    GameObject* again = Instantiate(clone);
    ASSERT_NE(again->GetComponent<Plain>(), nullptr);
    // The first clone has to be a full template itself: its count of 3 passes on to the second.
    EXPECT_EQ(again->GetComponent<Plain>()->count, 3);
}
