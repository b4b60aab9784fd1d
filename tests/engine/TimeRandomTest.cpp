/*
 * Checks timers, the two clocks and the random source. Frames are stepped by hand, so due times
 * can be worked out exactly. A timer started with a zero delay waits for a later frame, even when
 * another timer starts it, and a timer bound to an owner goes with that owner. The random source
 * is tested from a seed, which repeats its results, and from a script, which dictates them.
 */
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

class TimersTest : public EngineTest {};

TEST_F(TimersTest, EqualDelaysRunInStartOrderAndZeroWaitsAFrame) {
    auto* owner = GameObject::Create("O")->AddComponent<Component>();
    std::vector<int> order;
    owner->Invoke([&] { order.push_back(1); }, 0.5);
    // Both fall due in the same step, so only their start order can decide which runs first.
    owner->Invoke([&] { order.push_back(2); }, 0.5);
    owner->Invoke([&] { order.push_back(0); }, 0.0);
    EXPECT_TRUE(order.empty());
    rt().Step(0.1f);
    EXPECT_EQ(order, std::vector<int>{0});
    rt().RunFor(0.5, 0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// Starts a timer from inside the frame: in its update, or from a timer that runs.
class Starter : public Component {
public:
    // Borrowed from the test, which must set it before a timer records.
    std::vector<int64_t>* ranAt = nullptr;
    bool fromUpdate = true;
    bool started = false;
    void Record() { ranAt->push_back(Time::frameCount()); }
    void Update() override {
        if (started) return;
        // Without the flag each frame would start another timer, and the test expects a single
        // record.
        started = true;
        if (fromUpdate) {
            Invoke([this] { Record(); }, 0);
        } else {
            Invoke([this] { Invoke([this] { Record(); }, 0); }, 0);
        }
    }
};

TEST_F(TimersTest, ZeroDelayStartedDuringAFrameRunsInALaterFrame) {
    for (bool fromUpdate : {true, false}) {
        SCOPED_TRACE(fromUpdate ? "from an update" : "from a timer");
        std::vector<int64_t> ranAt;
        auto* s = GameObject::Create("S")->AddComponent<Starter>();
        s->ranAt = &ranAt;
        s->fromUpdate = fromUpdate;
        rt().Step(0.1f);
        // If the step was frame N, the update starts its timer in N and it runs in N + 1. In the
        // other case the outer timer runs in N + 1 and starts the inner one there, which runs in N
        // + 2.
        const int64_t started = fromUpdate ? Time::frameCount() : Time::frameCount() + 1;
        EXPECT_TRUE(ranAt.empty());
        rt().StepFrames(3, 0.1f);
        ASSERT_EQ(ranAt.size(), 1u);
        EXPECT_EQ(ranAt[0], started + 1);
        Destroy(s->gameObject());
    }
}

TEST_F(TimersTest, OwnerBoundTimerNeverRunsAfterOwnerDestroyed) {
    auto* go = GameObject::Create("O");
    auto* owner = go->AddComponent<Component>();
    bool ran = false;
    owner->Invoke([&] { ran = true; }, 1.0);
    Destroy(go);
    rt().RunFor(2.0, 0.1f);
    EXPECT_FALSE(ran);
    // The timer is dropped, not merely kept from running.
    EXPECT_EQ(rt().PendingTimerCount(), 0u);
}

TEST_F(TimersTest, ScaledAndUnscaledClocks) {
    Time::setTimeScale(0.5f);
    bool game = false, wall = false;
    rt().StartTimer(nullptr, 1.0, [&] { game = true; });
    rt().StartTimer(nullptr, 1.0, [&] { wall = true; }, true);
    // At scale 0.5 this is 1.05 s on the wall clock but 0.525 s of game time.
    rt().RunFor(1.05, 0.05f);
    EXPECT_TRUE(wall);
    EXPECT_FALSE(game);
    // Game time reaches 2.05 x 0.5 = 1.025 s, past the delay of 1.
    rt().RunFor(1.0, 0.05f);
    EXPECT_TRUE(game);
    EXPECT_GT(Time::frameCount(), 0);
}

TEST(RandomTest, RangesAndScript) {
    Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        const float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // Scripted values are the results themselves, not fractions of the range.
    Random::Script({2, 0.25});
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    // Scripted values outside the range are clamped into it and logged, for ints and floats alike.
    Log::ClearCapture();
    // An int range leaves out its upper end, so 12 becomes 9 and -3 becomes 0; the floats become 1
    // and 0. The last 1.0 is in range and adds no log line.
    Random::Script({12, -3, 1.5, -0.5, 1.0});
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Log::CountContaining("随机脚本值超出范围"), 4);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 1.0f) << "both ends belong to a float range";
    EXPECT_EQ(Log::CountContaining("随机脚本值超出范围"), 4);
    Random::Seed(42);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 100));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) b.push_back(Random::Range(0, 100));
    EXPECT_EQ(a, b);
    // An empty int range yields its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
