/*
 * Checks the helpers of game/SceneHelpers.h against missing objects and a missing service. The
 * first test passes live, destroyed, null and out-of-range references and counts the log lines
 * they leave; the second runs deferred steps once with the shared delay object in the scene and
 * once without it. Both clear the log capture after their set-up, so that only lines from the
 * calls under test count.
 */
#include "GameFixture.h"
#include "game/SceneHelpers.h"
#include "game/core/CoreBuilder.h"

namespace {

using engine::GameObject;

class SceneHelpersTest : public GameFixture {};

TEST_F(SceneHelpersTest, MissingReferencesAreLoggedWithThePlaceAndSkipped) {
    LoadScene(nullptr);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    // The Ref outlives the object, so a reference to something already destroyed can be passed in
    // below.
    engine::Ref<GameObject> gone = GameObject::Create("Gone");
    engine::Destroy(gone.get());
    engine::Log::ClearCapture();

    game::SetShown(child, false);
    EXPECT_FALSE(child->activeSelf());
    game::SetShown(engine::Ref<GameObject>(child), true);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(engine::Log::Lines().empty());

    game::SetShown(gone, true);
    EXPECT_TRUE(engine::Log::Contains("SceneHelpersTest.cpp:")) << "the log says where";
    EXPECT_EQ(game::ChildAt(parent, 0), child);
    EXPECT_EQ(game::ChildAt(parent, 1), nullptr);
    EXPECT_EQ(game::ChildAt(parent, -1), nullptr);
    EXPECT_EQ(game::ChildAt(nullptr, 0), nullptr);
    // One line each for the destroyed reference, index 1, index -1 and the null parent; the valid
    // calls add none.
    EXPECT_EQ(engine::Log::CountContaining("SceneHelpersTest.cpp:"), 4);
}

// With or without the shared manager a deferred step keeps its timing and never outlives its owner.
TEST_F(SceneHelpersTest, LaterIsOwnerBoundWithOrWithoutTheManager) {
    for (bool withManager : {true, false}) {
        SCOPED_TRACE(withManager);
        LoadScene([withManager](game::SceneContext&) {
            if (withManager) game::core::BuildDelayedExecution();
        });
        Frames(1);
        auto* owner = GameObject::Create("Owner")->AddComponent<engine::Component>();
        auto* doomed = GameObject::Create("Doomed")->AddComponent<engine::Component>();
        int ran = 0, ranDoomed = 0;
        engine::Log::ClearCapture();
        game::Later(owner, 0, [&] { ++ran; });
        // Adds 10 instead of 1, so the total tells which steps ran: 1 after the first frame, 11
        // after both.
        game::Later(owner, 0.5f, [&] { ran += 10; });
        game::Later(doomed, 0.1f, [&] { ++ranDoomed; });
        EXPECT_EQ(ran, 0) << "never inside the call";
        EXPECT_EQ(engine::Log::ErrorCount() > 0, !withManager) << "a missing manager is logged";
        engine::Destroy(doomed->gameObject());
        Frames(1);
        EXPECT_EQ(ran, 1);
        // Passes the 0.1 s of the doomed step too, so its count stays 0 because the owner is gone,
        // not because time was short.
        Seconds(0.6);
        EXPECT_EQ(ran, 11);
        EXPECT_EQ(ranDoomed, 0);
        // The second pass must not find the manager built in the first. The data directory is then
        // set again for the next LoadScene.
        engine::Runtime::Reset();
        engine::DataDirectory::Set(dataDir);
    }
}

}  // namespace
