#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

class TimersTest : public EngineTest {};

TEST_F(TimersTest, EqualDelaysRunInStartOrderAndZeroWaitsAFrame) {
    auto* owner = GameObject::Create("O")->AddComponent<Component>();
    std::vector<int> order;
    owner->Invoke([&] { order.push_back(1); }, 0.5);
    owner->Invoke([&] { order.push_back(2); }, 0.5);
    owner->Invoke([&] { order.push_back(0); }, 0.0);
    EXPECT_TRUE(order.empty());
    rt().Step(0.1f);
    EXPECT_EQ(order, std::vector<int>{0});
    rt().RunFor(0.5, 0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(TimersTest, OwnerBoundTimerNeverRunsAfterOwnerDestroyed) {
    auto* go = GameObject::Create("O");
    auto* owner = go->AddComponent<Component>();
    bool ran = false;
    owner->Invoke([&] { ran = true; }, 1.0);
    Destroy(go);
    rt().RunFor(2.0, 0.1f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(rt().PendingTimerCount(), 0u);
}

TEST_F(TimersTest, ScaledAndUnscaledClocks) {
    Time::setTimeScale(0.5f);
    bool game = false, wall = false;
    rt().StartTimer(nullptr, 1.0, [&] { game = true; });
    rt().StartTimer(nullptr, 1.0, [&] { wall = true; }, true);
    rt().RunFor(1.05, 0.05f);
    EXPECT_TRUE(wall);
    EXPECT_FALSE(game);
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
    Random::Script({2, 0.25});
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    Random::Seed(42);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 100));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) b.push_back(Random::Range(0, 100));
    EXPECT_EQ(a, b);
    EXPECT_EQ(Random::Range(5, 5), 5);
}
