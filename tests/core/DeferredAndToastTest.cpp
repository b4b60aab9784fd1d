/*
 * Checks work that runs later, the toasts that depend on it, and a weighted random pick.
 * ExecuteWithDelay timers run side by side on scaled game time, while AddTaskToQueue jobs wait one
 * after another on wall-clock time. The tests mark what ran by name, advance time in small steps
 * and compare names and order. Toasts need both the deferred manager and a container in the scene;
 * they appear shortly after the call, fade and remove themselves. The pick is tested with scripted
 * draws, with a seeded run and with malformed input.
 */
#include <stdexcept>

#include "GameFixture.h"
#include "ParamNames.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptAutoDestroy.h"
#include "game/core/GlobalPromptManagger.h"

namespace {

class Deferred : public GameFixture {
protected:
    DelayedExecutionManager* dem = nullptr;
    // Names in the order their actions ran, so one comparison covers both order and count.
    std::vector<std::string> ran;

    void SetUp() override {
        GameFixture::SetUp();
        LoadScene([](game::SceneContext&) { game::core::BuildDelayedExecution(); });
        dem = DelayedExecutionManager::Instance();
        ASSERT_NE(dem, nullptr);
    }
    DelayedExecutionManager::Action Mark(std::string name) {
        // The name is captured by value because the action runs after Mark has returned.
        return [this, name] { ran.push_back(name); };
    }
};

TEST_F(Deferred, ZeroDelayRunsAtALaterFrameNeverInsideTheCall) {
    dem->ExecuteWithDelay(0, Mark("a"));
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(Deferred, EqualDelaysRunInCallOrderAndShorterDelaysFirst) {
    dem->ExecuteWithDelay(0.5f, Mark("late"));
    dem->ExecuteWithDelay(0.2f, Mark("first"));
    dem->ExecuteWithDelay(0.2f, Mark("second"));
    dem->ExecuteWithDelay(0.2f, Mark("third"));
    // 0.3 s passes the three 0.2 s timers but not the 0.5 s one, which is due in the next 0.3 s.
    Seconds(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    Seconds(0.3);
    EXPECT_EQ(ran.back(), "late");
}

TEST_F(Deferred, TimersCountScaledGameTime) {
    engine::Time::setTimeScale(0.5f);
    dem->ExecuteWithDelay(1, Mark("a"));
    // At half speed 1.5 s is 0.75 s of game time, short of 1. The further 0.6 s brings it to 1.05.
    Seconds(1.5);
    EXPECT_TRUE(ran.empty());
    Seconds(0.6);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(Deferred, ActionOfADestroyedOwnerIsSkippedAndLogged) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    dem->ExecuteWithDelay(0.1f, Mark("owned"), owner);
    // Has the same delay but no owner, so it shows that skipping the owned action does not disturb
    // its neighbour.
    dem->ExecuteWithDelay(0.1f, Mark("free"));
    engine::Destroy(owner);
    Seconds(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"free"});
    EXPECT_TRUE(engine::Log::Contains("延迟执行: 目标已销毁"));
}

TEST_F(Deferred, FailingTimerIsLoggedAndOthersGoOn) {
    dem->ExecuteWithDelay(0.1f, [] { throw std::runtime_error("坏了"); });
    dem->ExecuteWithDelay(0.1f, Mark("after"));
    Seconds(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    EXPECT_TRUE(engine::Log::Contains("坏了"));
}

TEST_F(Deferred, PendingTimerSurvivesASceneChange) {
    // The new scene builds a manager as well, yet the old one must stay the instance, since it
    // holds the pending timer.
    rt().RegisterScene("Other", [](engine::Scene&) { game::core::BuildDelayedExecution(); });
    dem->ExecuteWithDelay(0.5f, Mark("a"));
    ASSERT_TRUE(rt().LoadSceneNow("Other"));
    EXPECT_EQ(DelayedExecutionManager::Instance(), dem);
    EXPECT_EQ(engine::FindObjectsOfType<DelayedExecutionManager>().size(), 1u);
    Seconds(0.6);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(Deferred, ActionOfAnObjectOfAnUnloadedSceneIsSkipped) {
    rt().RegisterScene("Other", [](engine::Scene&) {});
    engine::GameObject* local = engine::GameObject::Create("SceneObject");
    dem->ExecuteWithDelay(0.5f, Mark("a"), local);
    dem->AddTaskToQueue(0.5f, Mark("b"), local);
    ASSERT_TRUE(rt().LoadSceneNow("Other"));
    Seconds(0.6);
    EXPECT_TRUE(ran.empty());
    // Skipping a job whose object is gone must still end the queue's run, or later jobs would wait
    // behind it.
    EXPECT_FALSE(dem->isExecuting);
}

// --- Queue -----------------------------------------------------------------------------------

TEST_F(Deferred, QueueWithoutWaitRunsInsideTheCall) {
    // With the default wait at 0 as well, there is nothing to wait for and the job runs before
    // AddTaskToQueue returns, unlike ExecuteWithDelay(0), which leaves it to a later frame.
    dem->延迟时间 = 0;
    dem->AddTaskToQueue(0, Mark("a"));
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_FALSE(dem->isExecuting);
}

TEST_F(Deferred, ZeroDelayUsesTheDefaultReadWhenTheJobStarts) {
    dem->延迟时间 = 0.5f;
    // A delay of 0 stands for the default, here 0.5 s: the job has not run at 0.45 s and has run
    // at 0.55 s.
    dem->AddTaskToQueue(0, Mark("a"));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(dem->isExecuting);
    Seconds(0.45);
    EXPECT_TRUE(ran.empty());
    Seconds(0.1);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_FALSE(dem->isExecuting);
}

struct WaitCase {
    float delay;
    float notYet;  // wall-clock seconds at which it has not run
    float done;    // ... and at which it has
};

class QueueWaits : public Deferred, public ::testing::WithParamInterface<WaitCase> {};

// A delay is cut down to whole milliseconds: 0.0019 s waits 1 ms, so the job is still absent at
// 0.9 ms and has run at 1.2 ms.
TEST_P(QueueWaits, CountWholeMillisecondsOfWallClockTime) {
    const WaitCase& c = GetParam();
    engine::Time::setTimeScale(0);  // game time stands still; the queue does not care
    dem->AddTaskToQueue(c.delay, Mark("a"));
    rt().Step(c.notYet);
    EXPECT_TRUE(ran.empty());
    // Steps just the remainder, so that the total since the call is c.done.
    rt().Step(c.done - c.notYet);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

INSTANTIATE_TEST_SUITE_P(Table, QueueWaits,
                         ::testing::Values(WaitCase{0.25f, 0.249f, 0.2501f},
                                           WaitCase{0.0019f, 0.0009f, 0.0012f}, WaitCase{1, 0.99f, 1.001f},
                                           // 0.7f is 700 ms in single precision (699 in double)
                                           WaitCase{0.7f, 0.6995f, 0.7002f}),
                         testnames::Indexed{});

TEST_F(Deferred, QueuedJobsWaitOneAfterAnother) {
    // Each wait starts when the job before it has run, so the three are due at 1, 2 and 3 s and
    // not together.
    for (const char* name : {"1", "2", "3"}) dem->AddTaskToQueue(1, Mark(name));
    Seconds(1.05, 0.01f);
    EXPECT_EQ(ran, std::vector<std::string>{"1"});
    Seconds(1.0, 0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2"}));
    Seconds(1.0, 0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(dem->isExecuting);
}

TEST_F(Deferred, JobQueuedDuringAWaitRunsAfterItPlusItsOwnDelay) {
    dem->AddTaskToQueue(1, Mark("first"));
    Seconds(0.5, 0.01f);
    // Queued at 0.5 s, it waits for the first job at 1.0 s and then its own 0.3 s, so it is due at
    // 1.3 s: absent at 1.25, present at 1.4.
    dem->AddTaskToQueue(0.3f, Mark("second"));
    Seconds(0.55, 0.01f);  // 1.05 s: first ran, second waits from there
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    Seconds(0.2, 0.01f);
    EXPECT_EQ(ran.size(), 1u);
    Seconds(0.15, 0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Deferred, FailingJobDoesNotLeaveTheQueueStuck) {
    dem->AddTaskToQueue(0.1f, [] { throw std::runtime_error("队列任务失败"); });
    dem->AddTaskToQueue(0.1f, Mark("next"));
    Seconds(0.3, 0.01f);
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
    EXPECT_TRUE(engine::Log::Contains("队列任务失败"));
    EXPECT_FALSE(dem->isExecuting);
    // A job without a wait runs inside the call when the queue is idle, which shows that the
    // failure left it ready for new work.
    dem->AddTaskToQueue(0, Mark("later"));
    EXPECT_EQ(ran.back(), "later");
}

TEST_F(Deferred, EmptyActionOnlyWaits) {
    // The empty job still takes up its 0.2 s, so the next one is due at 0.4 s and not at 0.2.
    dem->AddTaskToQueue(0.2f, nullptr);
    dem->AddTaskToQueue(0.2f, Mark("a"));
    Seconds(0.3, 0.01f);
    EXPECT_TRUE(ran.empty());
    Seconds(0.15, 0.01f);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(GameFixture, SecondManagerRemovesItselfAndKeepsTheFirstOnesWork) {
    LoadScene([](game::SceneContext&) {
        game::core::BuildDelayedExecution();
        game::core::BuildDelayedExecution();
    });
    // The extra manager is counted out after a frame has passed, not straight after the build.
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<DelayedExecutionManager>().size(), 1u);
    EXPECT_NE(DelayedExecutionManager::Instance(), nullptr);
}

// --- Toast -----------------------------------------------------------------------------------

class Toast : public GameFixture {
protected:
    engine::GameObject* container = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene([](game::SceneContext& ctx) {
            game::core::BuildDelayedExecution();
            game::core::BuildGlobalPrompt(ctx);
        });
        container = engine::GameObject::Find("GlobalPrompt");
        ASSERT_NE(container, nullptr);
    }
    // The live toasts (the template is the first child).
    std::vector<engine::GameObject*> Live() const {
        std::vector<engine::GameObject*> out;
        for (const auto& c : container->children())
            if (c->name != GlobalPromptManagger::kTemplateName) out.push_back(c.get());
        return out;
    }
    static std::string TextOf(engine::GameObject* toast) {
        auto* t = toast->GetComponentInChildren<engine::Text>(true);
        // The marker keeps a toast without a text component apart from one whose message is empty,
        // which is a valid toast.
        return t ? t->text : "<none>";
    }
    static float AlphaOf(engine::GameObject* toast) {
        return toast->GetComponent<engine::CanvasGroup>()->alpha;
    }
};

constexpr float kStep = 0.01f;

TEST_F(Toast, ShowsAfterAHundredthFadesFromFiveAndGoesAtFivePointNine) {
    GlobalPromptManagger::Instance()->CreateGlobalPrompt("好像差点钱");
    ASSERT_EQ(Live().size(), 1u);
    engine::GameObject* toast = Live()[0];
    EXPECT_FALSE(toast->activeSelf());
    // Two half steps bracket the delay: still hidden at 0.005 s, shown at 0.01 s.
    rt().Step(0.005f);
    EXPECT_FALSE(toast->activeSelf());
    rt().Step(0.005f);  // 0.01 s after the call
    ASSERT_TRUE(toast->activeSelf());
    EXPECT_EQ(TextOf(toast), "好像差点钱");
    auto* life = toast->GetComponent<GlobalPromptAutoDestroy>();
    rt().StepFrames(499, kStep);  // first frame plus 4.98 s
    EXPECT_FLOAT_EQ(AlphaOf(toast), 1);
    rt().StepFrames(5, kStep);  // past 5.01 s
    EXPECT_LT(AlphaOf(toast), 1);
    EXPECT_GT(AlphaOf(toast), 0.9f);
    rt().StepFrames(80, kStep);  // 5.84 s
    ASSERT_EQ(Live().size(), 1u);
    // Alpha falls by 1 per second once 5.01 s have passed: at 5.84 s that is 1 - 0.83 - 0.01,
    // about 0.16.
    EXPECT_NEAR(life->CanvasGroupAlpha, 1 - (life->ActionTime - 5.01f) - kStep, 0.02f);
    rt().StepFrames(4, kStep);  // 5.88 s
    ASSERT_EQ(Live().size(), 1u);
    // Has to be read before the next steps, because they destroy the toast and the pointer cannot
    // be used after that.
    const float lastAlpha = AlphaOf(toast);
    rt().StepFrames(4, kStep);  // past 5.9 s
    EXPECT_TRUE(Live().empty());
    EXPECT_NEAR(lastAlpha, 0.11f, 0.03f);  // removed before it ever reached 0
}

TEST_F(Toast, SeveralShowAtOnceNewestLast) {
    auto* prompts = GlobalPromptManagger::Instance();
    prompts->CreateGlobalPrompt("第一条");
    prompts->CreateGlobalPrompt("");
    prompts->CreateGlobalPrompt("<color=red>无法加载广告！</color>");
    rt().Step(kStep);
    const auto live = Live();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(TextOf(live[0]), "第一条");
    EXPECT_EQ(TextOf(live[1]), "");
    EXPECT_EQ(TextOf(live[2]), "<color=red>无法加载广告！</color>");
    for (auto* t : live) EXPECT_TRUE(t->activeSelf());
    // 600 steps of 0.01 s make 6 s, which is past the 5.9 s at which a toast goes.
    rt().StepFrames(600, kStep);
    EXPECT_TRUE(Live().empty());
}

TEST_F(Toast, ToastOfAnUnloadedSceneNeverShows) {
    rt().RegisterScene("Other", [](engine::Scene&) {});
    GlobalPromptManagger::Instance()->CreateGlobalPrompt("来不及");
    // The scene goes before the hundredth of a second is over, so the pending show finds its toast
    // destroyed and must pass over it without logging an error.
    ASSERT_TRUE(rt().LoadSceneNow("Other"));
    rt().StepFrames(3, kStep);
    EXPECT_EQ(engine::GameObject::Find("GlobalPrompt"), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(GameFixture, ToastWithoutItsContainerIsLoggedOnly) {
    LoadScene([](game::SceneContext&) { game::core::BuildDelayedExecution(); });
    GlobalPromptManagger::Instance()->CreateGlobalPrompt("看不见");
    Frames(2);
    EXPECT_TRUE(engine::Log::Contains("GlobalPrompt"));
}

// --- Weighted pick ---------------------------------------------------------------------------

struct PickCase {
    const char* text;
    std::vector<double> script;  // scripted draws of the index
    std::vector<int> results;
};

class WeightedPick : public GameFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(WeightedPick, DrawsOneTicket) {
    const PickCase& c = GetParam();
    // The draws are queued beforehand and used up in order, one for each pick: for "1;1;2;" the
    // indexes 0, 1 and 2 give 1, 1 and 2.
    for (double v : c.script) engine::Random::PushScripted(v);
    auto* script = A1_ScriptManager::Instance();
    for (int expected : c.results) EXPECT_EQ(script->在传入的参数中随机一个(c.text), expected) << c.text;
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Empty parts hold no ticket, so ";;3;;4;" has two and index 1 gives 4. Spaces around a number are
// ignored and the last semicolon may be missing.
INSTANTIATE_TEST_SUITE_P(Table, WeightedPick,
                         ::testing::Values(PickCase{"1;", {0}, {1}}, PickCase{"1;2;", {0, 1}, {1, 2}},
                                           PickCase{"1;2", {1}, {2}},
                                           PickCase{"1;1;2;", {0, 1, 2}, {1, 1, 2}},
                                           PickCase{";;3;;4;", {1}, {4}}, PickCase{" 5 ;6;", {0}, {5}}),
                         testnames::Indexed{});

TEST_F(GameFixture, WeightedPickFollowsTheTicketOdds) {
    engine::Random::Seed(7);
    auto* script = A1_ScriptManager::Instance();
    int ones = 0;
    for (int i = 0; i < 3000; ++i) ones += script->在传入的参数中随机一个("1;1;2;") == 1 ? 1 : 0;
    // Two of the three tickets are 1, so about 2000 of 3000 picks are expected. The tolerance of
    // 0.04 allows 120 picks either way, and the fixed seed keeps the result repeatable.
    EXPECT_NEAR(ones / 3000.0, 2.0 / 3.0, 0.04);
}

TEST_F(GameFixture, EmptyOrMalformedWeightStringGivesNoOutcome) {
    auto* script = A1_ScriptManager::Instance();
    // One bad part spoils the whole string: "1;x;" gives 0 and not the valid 1. Callers can
    // therefore take 0 as no outcome as long as no ticket is itself 0.
    for (const char* text : {"", ";;", " ; ", "1;x;", "1.5;", "a"}) {
        // Cleared for each string, so that an error logged for an earlier one cannot satisfy the
        // check.
        engine::Log::ClearCapture();
        EXPECT_EQ(script->在传入的参数中随机一个(text), 0) << text;
        EXPECT_GT(engine::Log::ErrorCount(), 0) << text;
    }
}

}  // namespace
