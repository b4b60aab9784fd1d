/*
 * Exercises small interface components, each in a scene built for it or in the game's own menu and
 * main scenes. A test adds the component with its settings inside LoadScene, then advances time
 * with Frames or Seconds and inspects the object the component acts on. Timed behaviour is
 * bracketed by one check shortly before the expected moment and one shortly after. Several
 * fixtures take their cases as parameters, so one test body covers a table of inputs.
 */
#include <cmath>

#include "GameFixture.h"
#include "ParamNames.h"
#include "game/core/ActiveManager.h"
#include "game/core/AutoFalseAnimationWindows.h"
#include "game/core/AutoFalseAnimationWindows_Menu.h"
#include "game/core/AutoRefreshLayout.h"
#include "game/core/AutoSetActiveFalse.h"
#include "game/core/CoreBuilder.h"
#include "game/core/Framelimit.h"
#include "game/core/MaskParticle.h"
#include "game/core/RectPositionAutoUpDown.h"
#include "game/core/Rotate.h"
#include "game/core/SetScrollValueToDown.h"
#include "game/core/SetScrollValueToTop.h"
#include "game/core/TextAuto.h"
#include "game/core/UiAutoScale.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"

namespace {

using engine::GameObject;

// --- UiAutoScale -----------------------------------------------------------------------------

struct ScreenCase {
    int width, height;
    // Expected factor on the panel's starting scale, not the final scale.
    float scale;
};

class UiAutoScaleTest : public GameFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UiAutoScaleTest, FollowsTheScreen) {
    const ScreenCase& c = GetParam();
    // The size is set before the first frame because the component adapts on that frame and does
    // not look again later.
    engine::Screen::SetSize(c.width, c.height);
    GameObject* panel = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        panel = GameObject::CreateUI("Panel", ctx.canvas, {0, 0}, {400, 200});
        // Starting at 2 instead of 1 shows that the factor multiplies the existing scale; z has to
        // stay 1.
        panel->transform().localScale = {2, 2, 1};
        panel->AddComponent<UiAutoScale>();
    });
    Frames(1);
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 2 * c.scale);
    EXPECT_FLOAT_EQ(panel->transform().localScale.y, 2 * c.scale);
    EXPECT_FLOAT_EQ(panel->transform().localScale.z, 1);
    Frames(5);  // first frame only
    // A factor applied on every frame would compound, which the rows with a scale below 1 would
    // reveal.
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 2 * c.scale);
}

// Each factor equals the smaller of width/1920 and height/1080. For 1440 by 1080 that is min(0.75,
// 1) = 0.75; for 2400 by 1080 it is min(1.25, 1) = 1, so a wider screen does not enlarge the
// panel.
INSTANTIATE_TEST_SUITE_P(Screens, UiAutoScaleTest,
                         ::testing::Values(ScreenCase{1920, 1080, 1}, ScreenCase{2400, 1080, 1},
                                           ScreenCase{1440, 1080, 0.75f}, ScreenCase{1280, 720, 2.0f / 3.0f}),
                         testnames::Indexed{});

// --- TextAuto --------------------------------------------------------------------------------

struct TextAutoCase {
    const char* name;
    // Width of the label before the first frame, to be compared with the maximum of 400.
    float width;
    const char* text;
    // A label below the maximum keeps its width here; one at or above it ends at exactly 400.
    float widthAfter;
    engine::ContentSizeFitter::FitMode fit;
};

class TextAutoTest : public GameFixture, public ::testing::WithParamInterface<TextAutoCase> {};

using Fit = engine::ContentSizeFitter::FitMode;

// Two limits decide the outcome. Below 400 wide the label gets PreferredSize, however long the
// text. From 400 on the width is set to 400, and the text length then picks the fit: ten or more
// characters give Unconstrained so that the line wraps, nine keep PreferredSize.
TEST_P(TextAutoTest, GrowsToTheMaximumThenWraps) {
    const TextAutoCase& c = GetParam();
    GameObject* label = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        GameObject* bubble = GameObject::CreateUI("Bubble", ctx.canvas, {0, 0}, {500, 100});
        label = GameObject::CreateUI("Text", bubble, {0, 0}, {c.width, 60});
        label->AddComponent<engine::Text>()->text = c.text;
        // MinSize is neither of the expected results, so the fit checked below must have been
        // written by the component.
        label->AddComponent<engine::ContentSizeFitter>()->horizontalFit = Fit::MinSize;
        auto* fit = bubble->AddComponent<TextAuto>();
        fit->Text = label;
        fit->SingleLineMaxTextWidth = 400;
        fit->SingleLineMaxTextNum = 10;
    });
    Frames(1);
    EXPECT_FLOAT_EQ(label->transform().sizeDelta.x, c.widthAfter);
    EXPECT_EQ(label->GetComponent<engine::ContentSizeFitter>()->horizontalFit, c.fit);
}

// The last row holds five emoji outside the basic plane. Each takes two UTF-16 units, so they
// count as ten and reach the wrapping limit, where counting code points would give five.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextAutoTest,
    ::testing::Values(
        TextAutoCase{"narrow_grows", 300, "今天去集市买点菜再回家做饭", 300, Fit::PreferredSize},
        TextAutoCase{"wide_keeps_maximum_and_wraps", 520, "今天去集市买点菜再回家做饭", 400,
                     Fit::Unconstrained},
        TextAutoCase{"at_maximum", 400, "今天去集市买点菜再回家做饭", 400, Fit::Unconstrained},
        TextAutoCase{"short_text_keeps_preferred", 520, "九个字的一句话啊啊", 400, Fit::PreferredSize},
        TextAutoCase{"ten_characters_wrap", 520, "十个字的一句话啊啊啊", 400, Fit::Unconstrained},
        TextAutoCase{"surrogate_pairs_count_twice", 520,
                     "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                     "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                     "\xF0\x9F\x98\x80",
                     400, Fit::Unconstrained}),
    [](const auto& info) { return std::string(info.param.name); });

// Three frames must leave a single log line: a missing label is reported once and not on every
// frame.
TEST_F(GameFixture, TextAutoWithoutItsLabelIsLoggedOnce) {
    LoadScene([](game::SceneContext& ctx) {
        GameObject::CreateUI("Bubble", ctx.canvas)->AddComponent<TextAuto>();
    });
    Frames(3);
    EXPECT_EQ(engine::Log::CountContaining("TextAuto"), 1);
}

// --- AutoSetActiveFalse ----------------------------------------------------------------------

TEST_F(GameFixture, AutoSetActiveFalseFadesOnceAndNeverResets) {
    // With SetFalseTime at 1 the hint stays opaque for one second and then fades over the next
    // two: alpha is still 1 at 0.9 s, about 0.5 at 2.0 s, and the object is inactive by 3.1 s.
    GameObject* hint = nullptr;
    AutoSetActiveFalse* fade = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        hint = GameObject::CreateUI("提示", ctx.canvas);
        hint->AddComponent<engine::CanvasGroup>();
        fade = hint->AddComponent<AutoSetActiveFalse>();
        fade->SetFalseTime = 1;
    });
    Seconds(0.9, 0.01f);
    EXPECT_FLOAT_EQ(hint->GetComponent<engine::CanvasGroup>()->alpha, 1);
    Seconds(1.1, 0.01f);  // 2 s: half faded
    EXPECT_NEAR(hint->GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 0.02f);
    EXPECT_TRUE(hint->activeSelf());
    Seconds(1.1, 0.01f);
    EXPECT_FALSE(hint->activeSelf());
    // Showing the hint again does not restart the countdown. ActionTime is already past 3, so a
    // single frame hides it once more.
    hint->SetActive(true);
    Frames(1, 0.01f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_GT(fade->ActionTime, 3);
}

// --- Framelimit ------------------------------------------------------------------------------

TEST_F(GameFixture, SecondFramelimitRemovesItselfYetSetsTheRate) {
    // The menu scene creates the first instance, which outlives the scene change. The one in
    // MainScene finds it, sets the frame rate and removes itself, so Instance must still be the
    // first object and the only one left.
    LoadMenuScene();
    Frames(1);
    Framelimit* first = Framelimit::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    // Moving the rate away from 120 makes the second component's write visible; otherwise the
    // final 120 could be left over from the first.
    engine::Application::setTargetFrameRate(30);
    ASSERT_TRUE(rt().LoadSceneNow("MainScene"));
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Framelimit>().size(), 1u);
    EXPECT_EQ(Framelimit::Instance.get(), first);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    EXPECT_EQ(engine::Time::targetFrameRate(), 120);
}

// --- Scroll to the bottom / top --------------------------------------------------------------

struct ScrollCase {
    bool toBottom;
    // Expected end position for both the scrollbar and the scroll rect: 0 is the bottom, 1 the
    // top.
    float value;
};

class ScrollAfterOpening : public GameFixture, public ::testing::WithParamInterface<ScrollCase> {
protected:
    GameObject* list = nullptr;
    engine::Scrollbar* bar = nullptr;
    // Builds a list with its scrollbar nested under a frame, gives it one of the two scroll
    // components and leaves it hidden. Activating the list is then the opening that starts the
    // delay, so each test decides when time begins to count.
    void Build(bool toBottom) {
        LoadScene([&, toBottom](game::SceneContext& ctx) {
            game::core::BuildDelayedExecution();
            list = GameObject::CreateUI("聊天列表", ctx.canvas, {0, 0}, {600, 800});
            list->AddComponent<engine::ScrollRect>()->verticalNormalizedPosition = 0.5f;
            GameObject* frame = GameObject::CreateUI("Frame", list);
            bar = GameObject::CreateUI("Scrollbar Vertical", frame)->AddComponent<engine::Scrollbar>();
            // The middle position differs from both targets, so a move in either direction shows.
            bar->value = 0.5f;
            if (toBottom)
                list->AddComponent<SetScrollValueToDown>();
            else
                list->AddComponent<SetScrollValueToTop>();
            list->SetActive(false);
        });
    }
};

// The checks at 0.15 s and 0.25 s enclose the 0.2 s delay: nothing may move before it, and both
// the bar and the rect must have moved after it.
TEST_P(ScrollAfterOpening, MovesTwoTenthsOfASecondAfterOpening) {
    const ScrollCase& c = GetParam();
    Build(c.toBottom);
    list->SetActive(true);
    Seconds(0.15, 0.01f);
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    Seconds(0.1, 0.01f);
    EXPECT_FLOAT_EQ(bar->value, c.value);
    EXPECT_FLOAT_EQ(list->GetComponent<engine::ScrollRect>()->verticalNormalizedPosition, c.value);
}

// The list goes away while the delayed move is still pending. When its time comes it must notice
// this, log a message and leave the error count at 0.
TEST_P(ScrollAfterOpening, ToleratesTheListDestroyedMeanwhile) {
    Build(GetParam().toBottom);
    list->SetActive(true);
    Frames(2, 0.01f);
    engine::Destroy(list);
    Seconds(0.3, 0.01f);
    EXPECT_TRUE(engine::Log::Contains("目标已销毁"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, ScrollAfterOpening,
                         ::testing::Values(ScrollCase{true, 0}, ScrollCase{false, 1}), testnames::Indexed{});

// The deep Target sits under the first child, so a plain depth first walk would return it. The
// search has to try the direct children of the root before descending. A missing name and a null
// root both give null.
TEST_F(GameFixture, FindDeepChildPrefersADirectChild) {
    LoadScene([](game::SceneContext&) {});
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* deep = GameObject::Create("Target", GameObject::Create("B", a));
    GameObject* direct = GameObject::Create("Target", root);
    EXPECT_EQ(PhoneManager::FindDeepChild(root, "Target"), direct);
    EXPECT_EQ(PhoneManager::FindDeepChild(a, "Target"), deep);
    EXPECT_EQ(PhoneManager::FindDeepChild(root, "None"), nullptr);
    EXPECT_EQ(PhoneManager::FindDeepChild(nullptr, "Target"), nullptr);
}

// --- MaskParticle ----------------------------------------------------------------------------

class MaskParticleTest : public GameFixture {
protected:
    GameObject* effects = nullptr;
    GameObject* mask = nullptr;
    MaskParticle* masking = nullptr;
    // Filled in the order A, A1, B, which is the order the component must use for its own
    // materials list, as the first test compares them index by index.
    std::vector<engine::Renderer*> renderers;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Shader::Register(MaskParticle::kShaderName);
        LoadScene([&](game::SceneContext& ctx) {
            mask = GameObject::CreateUI("Viewport", ctx.canvas, {0, 0}, {400, 300});
            effects = GameObject::Create("Effects", ctx.world);
            auto addRenderer = [&](GameObject* o) {
                auto* r = o->AddComponent<engine::Renderer>();
                // Each renderer gets its own material object, so replacing one cannot be mistaken
                // for replacing another.
                r->sharedMaterial =
                    std::make_shared<engine::Material>(engine::Shader::Register("Sprites/Default"));
                renderers.push_back(r);
            };
            GameObject* a = GameObject::Create("A", effects);
            addRenderer(a);
            addRenderer(GameObject::Create("A1", a));
            addRenderer(GameObject::Create("B", effects));
            masking = effects->AddComponent<MaskParticle>();
            masking->maskRectTr = mask;
            // Activation is what triggers a pass. Starting hidden lets a test change the mask or
            // note the original material before the first one.
            effects->SetActive(false);
        });
    }
};

TEST_F(MaskParticleTest, ActivationGivesEveryRendererAClippedCopy) {
    const auto original = renderers[0]->sharedMaterial;
    effects->SetActive(true);
    // Corner 0 holds the smallest x and y and corner 2 the largest, so these two opposite corners
    // describe the whole clipping rectangle.
    const auto corners = engine::GetWorldCorners(mask->transform());
    ASSERT_EQ(masking->materials.size(), renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const auto& m = renderers[i]->sharedMaterial;
        EXPECT_EQ(masking->materials[i], m);  // depth first, an object before its children
        ASSERT_NE(m->shader, nullptr);
        EXPECT_EQ(m->shader->name(), MaskParticle::kShaderName);
        EXPECT_FLOAT_EQ(m->GetFloat("_MinX"), corners[0].x);
        EXPECT_FLOAT_EQ(m->GetFloat("_MinY"), corners[0].y);
        EXPECT_FLOAT_EQ(m->GetFloat("_MaxX"), corners[2].x);
        EXPECT_FLOAT_EQ(m->GetFloat("_MaxY"), corners[2].y);
    }
    EXPECT_NE(renderers[0]->sharedMaterial, original);
    EXPECT_EQ(original->shader->name(), "Sprites/Default");  // the shared original is untouched
}

TEST_F(MaskParticleTest, LaterPassesReleaseTheOldCopies) {
    effects->SetActive(true);
    // Weak pointers watch the first copies without keeping them alive. They expire only when both
    // the renderers and the materials list have let go of them.
    std::vector<std::weak_ptr<engine::Material>> first(masking->materials.begin(), masking->materials.end());
    for (int i = 0; i < 3; ++i) {
        effects->SetActive(false);
        effects->SetActive(true);
    }
    masking->SetMaskRectTr(mask);
    // After four activations and one SetMaskRectTr call there are still three entries, so a pass
    // replaces the list and does not append to it.
    EXPECT_EQ(masking->materials.size(), renderers.size());
    for (const auto& old : first) EXPECT_TRUE(old.expired());
}

// The clipping bounds are a snapshot taken during a pass. Moving the mask by 50 leaves them stale
// until SetMaskUpdate(true) makes the following frames refresh them.
TEST_F(MaskParticleTest, UpdateFollowsAMovingMaskOnlyWhenAsked) {
    effects->SetActive(true);
    const float minX = renderers[1]->sharedMaterial->GetFloat("_MinX");
    mask->transform().localPosition.x += 50;
    Frames(1);
    EXPECT_FLOAT_EQ(renderers[1]->sharedMaterial->GetFloat("_MinX"), minX);
    masking->SetMaskUpdate(true);
    Frames(1);
    EXPECT_FLOAT_EQ(renderers[1]->sharedMaterial->GetFloat("_MinX"), minX + 50);
}

// A null mask makes activation do nothing: no copies are listed and the renderers keep their own
// materials.
TEST_F(MaskParticleTest, WithoutAMaskNothingIsCopied) {
    masking->maskRectTr = nullptr;
    const auto original = renderers[0]->sharedMaterial;
    effects->SetActive(true);
    EXPECT_TRUE(masking->materials.empty());
    EXPECT_EQ(renderers[0]->sharedMaterial, original);
}

// --- Animation overlays ----------------------------------------------------------------------

TEST_F(GameFixture, TimePassingOverlayHidesWhenItsClipEnds) {
    LoadMainScene();
    Frames(1);
    ValueManager* vm = ValueManager::Instance();
    ASSERT_TRUE(vm->时间过度动画);
    // Spending 15 stamina is what brings up the overlay. It is still visible after 0.8 s and gone
    // after 1.2 s, so its clip ends in between.
    vm->ChangeValue("WIN2", "A2", -15);
    EXPECT_TRUE(vm->时间过度动画->activeSelf());
    Seconds(0.8);
    EXPECT_TRUE(vm->时间过度动画->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(vm->时间过度动画->activeSelf());
}

TEST_F(GameFixture, MenuOverlayHidesWhenItsClipEnds) {
    GameObject* overlay = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        overlay = GameObject::CreateUI("PassAnimation", ctx.canvas);
        overlay->AddComponent<engine::Animation>()->clip = "NextRoundAnimation";
        overlay->AddComponent<AutoFalseAnimationWindows_Menu>();
    });
    // This overlay hides between 1.9 s and 2.1 s, while the same component takes 0.4 s to 0.6 s in
    // the menu test at the end, so the wait is not one fixed time.
    Seconds(1.9);
    EXPECT_TRUE(overlay->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(overlay->activeSelf());
}

// --- Small ones ------------------------------------------------------------------------------

TEST_F(GameFixture, AutoRefreshLayoutRebuildsAboutTenTimesASecond) {
    GameObject* list = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        list = GameObject::CreateUI("List", ctx.canvas);
        list->AddComponent<AutoRefreshLayout>();
    });
    Seconds(1.0);
    // The lower bound leaves room for whole frames. At 60 frames a second a tenth is 6 frames,
    // giving 10 rebuilds; if rounding stretches it to 7 frames, only 8 fit.
    EXPECT_GE(engine::LayoutRebuilder::RebuildCount(list), 8);
    EXPECT_LE(engine::LayoutRebuilder::RebuildCount(list), 10);
}

TEST_F(GameFixture, BobbingAndSpinning) {
    GameObject* bubble = nullptr;
    Rotate* spin = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        bubble = GameObject::CreateUI("Bubble", ctx.canvas, {10, 20}, {50, 50});
        auto* bob = bubble->AddComponent<RectPositionAutoUpDown>();
        bob->floatHeight = 5;
        bob->floatSpeed = 2;
        GameObject* wheel = GameObject::Create("Wheel", ctx.world);
        wheel->transform().localRotationZ = 30;
        spin = wheel->AddComponent<Rotate>();
    });
    Frames(30);  // 0.5 s
    // The phase is taken from the engine's clock, not from the frames run here. At t = 0.5 the
    // bubble would stand at 20 + 5 * sin(1), about 24.2.
    const float t = static_cast<float>(engine::Time::time());
    EXPECT_NEAR(bubble->transform().localPosition.y, 20 + 5 * std::sin(t * 2), 1e-4);
    EXPECT_FLOAT_EQ(bubble->transform().localPosition.x, 10);
    // 50 degrees in half a second means 100 a second around y, while z keeps the 30 the wheel
    // started with.
    EXPECT_NEAR(spin->angle.y, 50, 0.01);
    EXPECT_FLOAT_EQ(spin->angle.z, 30);
}

// The component sits on the very object it hides, so SetActiveTrue has to work while that object
// is inactive.
TEST_F(GameFixture, ActiveManagerShowsAndHidesItsObject) {
    GameObject* panel = nullptr;
    LoadScene([&](game::SceneContext& ctx) { panel = GameObject::CreateUI("Panel", ctx.canvas); });
    auto* toggle = panel->AddComponent<ActiveManager>();
    toggle->SetActiveFalse();
    EXPECT_FALSE(panel->activeSelf());
    toggle->SetActiveTrue();
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace

namespace {

TEST_F(GameFixture, MenuTransitionHidesItselfAfterItsClip) {
    LoadMenuScene();
    Frames(1);
    engine::GameObject* pass = nullptr;
    // The argument true includes inactive objects, which is needed because the overlay stays
    // hidden until a transition starts.
    for (auto* o : engine::FindObjectsOfType<AutoFalseAnimationWindows_Menu>(true))
        if (o->gameObject()->name == "PassAnimation_Out_Menu") pass = o->gameObject();
    ASSERT_NE(pass, nullptr);
    pass->SetActive(true);
    Seconds(0.4);
    EXPECT_TRUE(pass->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(pass->activeSelf());
}

}  // namespace
