#include "engine/Fixture.h"

using namespace engine;

class PendingTimerTest : public EngineTest {};

// A frame runner waits for timers that still matter: a destroyed owner's timer never runs, and a
// caller may pass over timers by their owner.
TEST_F(PendingTimerTest, SkipsDeadOwnersAndOwnersTheCallerPassesOver) {
    auto* keep = GameObject::Create("Keep")->AddComponent<Component>();
    auto* gone = GameObject::Create("Gone");
    auto* goneOwner = gone->AddComponent<Component>();
    EXPECT_FALSE(rt().HasPendingTimer());

    goneOwner->Invoke([] {}, 1.0);
    EXPECT_TRUE(rt().HasPendingTimer());
    Destroy(gone);
    EXPECT_FALSE(rt().HasPendingTimer());

    keep->Invoke([] {}, 1.0);
    EXPECT_TRUE(rt().HasPendingTimer());
    EXPECT_FALSE(rt().HasPendingTimer([&](const Object* owner) { return owner == keep; }));

    rt().StartTimer(nullptr, 1.0, [] {});
    EXPECT_TRUE(rt().HasPendingTimer([&](const Object* owner) { return owner == keep; }));
    EXPECT_FALSE(rt().HasPendingTimer([&](const Object* owner) { return owner == keep || owner == nullptr; }));

    rt().RunFor(1.5, 0.1f);
    EXPECT_FALSE(rt().HasPendingTimer());
}
