/*
 * Checks clips, sprites, sounds, materials and application requests through the state they record,
 * with no real playback. SetUp merges small manifests that give each clip or sound a length in
 * seconds, and the tests then advance the runtime in 0.1 second steps to see when playback ends.
 * Loaded resources, audio history and the log are reached through static calls, so results depend
 * on what the same test did earlier.
 */
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {

// Test resources live here, not in the game's assets.
constexpr const char* kClips = R"({"entries": {"Pop": 0.5, "Fade": 1.0}})";
constexpr const char* kSounds = R"({"entries": {"Sfx/click": 0.2, "Sfx/long": 2.0}})";
constexpr const char* kSprites = R"({"entries": ["Icons/apple", "Icons/pear"]})";

class MediaTest : public EngineTest {
protected:
    // The manifests are merged after the base reset, so that it cannot clear them.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(AnimationClips::MergeManifest(kClips, "test clips"));
        ASSERT_TRUE(Resources::MergeSoundManifest(kSounds, "test sounds"));
        ASSERT_TRUE(Resources::MergeSpriteManifest(kSprites, "test sprites"));
    }
};

TEST_F(MediaTest, AnimationPlaysItsDefaultClipForItsLengthInGameTime) {
    auto* bubble = GameObject::Create("TakingBubble");
    auto* anim = bubble->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->clip = "Pop";
    int finished = 0;
    anim->onFinished.AddListener([&] { ++finished; });
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("Pop"));
    // Pop lasts 0.5 seconds, so it is still playing after 0.4. The second spent at time scale 0
    // adds nothing, and the last 0.2 brings the total to 0.6 and ends it.
    rt().RunFor(0.4, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    Time::setTimeScale(0);
    rt().RunFor(1.0, 0.1f);
    EXPECT_TRUE(anim->isPlaying()) << "game time stands still";
    Time::setTimeScale(1);
    rt().RunFor(0.2, 0.1f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(finished, 1);
    // Replaying restarts it.
    anim->Play();
    anim->Play();
    // The count covers the first Play as well as the two restarts, including the one made while
    // the clip was already playing.
    EXPECT_EQ(anim->playCount(), 3);
}

TEST_F(MediaTest, AnimationPlaysAutomaticallyWhenShownAndUnknownClipsAreLogged) {
    auto* overlay = GameObject::Create("Overlay");
    // The object is hidden before the component is added, so that the clip can be set before
    // automatic play starts on activation.
    overlay->SetActive(false);
    auto* anim = overlay->AddComponent<Animation>();
    anim->clip = "Fade";
    EXPECT_FALSE(anim->isPlaying());
    overlay->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());

    // A failed Play also ends the clip that was running: Fade was playing just before this call.
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(Log::Contains("Nope"));
    EXPECT_EQ(AnimationClips::Length("Nope"), 0);
}

TEST_F(MediaTest, AnimatorFlagsAndNamedClips) {
    auto* a = GameObject::Create("Player")->AddComponent<Animator>();
    EXPECT_FALSE(a->GetBool("move"));
    a->SetBool("move", true);
    EXPECT_TRUE(a->GetBool("move"));
    a->Play("Pop");
    EXPECT_TRUE(a->IsPlaying("Pop"));
    EXPECT_FALSE(a->IsPlaying("Fade"));
    rt().RunFor(0.6, 0.1f);
    EXPECT_FALSE(a->IsPlaying("Pop"));
}

TEST_F(MediaTest, ResourcesLoadKnownPathsAndLogMissingOnes) {
    auto clip = Resources::LoadClip("Sfx/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Sfx/click");
    EXPECT_FLOAT_EQ(clip->length, 0.2f);
    // Both calls must give the same pointer, not merely an equal clip.
    EXPECT_EQ(Resources::LoadClip("Sfx/click"), clip) << "loaded once";
    ASSERT_NE(Resources::LoadSprite("Icons/pear"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Icons/plum"), nullptr);
    EXPECT_TRUE(Log::Contains("Icons/plum"));
    EXPECT_EQ(Resources::LoadClip("Sfx/none"), nullptr);
    EXPECT_TRUE(Log::Contains("Sfx/none"));
}

TEST_F(MediaTest, MalformedManifestIsRefusedWithALogLine) {
    // In turn: text that is not JSON, a document without entries, a length that is not a number,
    // and entries that is not an object.
    const char* bad[] = {"not json", R"({"other": {}})", R"({"entries": {"x": "long"}})", R"({"entries": 3})"};
    for (const char* text : bad) {
        Log::ClearCapture();
        EXPECT_FALSE(Resources::MergeSoundManifest(text, "broken.json")) << text;
        EXPECT_TRUE(Log::Contains("broken.json")) << text;
    }
    EXPECT_NE(Resources::LoadClip("Sfx/click"), nullptr) << "good entries survive a bad merge";
}

TEST_F(MediaTest, AssetManifestsParse) {
    // The resets drop the manifests merged in SetUp. The three lookups after them are made for
    // their side effects: their results are ignored and only the error count matters.
    Resources::Reset();
    AnimationClips::Reset();
    Log::ClearCapture();
    Resources::HasClip("x");
    Resources::HasSprite("x");
    AnimationClips::Has("x");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(MediaTest, AudioSourcePlaysForTheClipLengthOverPitch) {
    auto* src = GameObject::Create("Sound")->AddComponent<AudioSource>();
    src->clip = Resources::LoadClip("Sfx/long");
    // Pitch divides the playing time, so the 2.0 second clip ends after 1.0 second: still on at
    // 0.9, over at 1.1.
    src->pitch = 2;
    src->volume = 0.5f;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    rt().RunFor(0.9, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    rt().RunFor(0.2, 0.1f);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    // Five seconds is several passes of the clip, yet the history gains just one entry for this
    // Play, as the count of three below shows.
    rt().RunFor(5, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    src->PlayOneShot(Resources::LoadClip("Sfx/click"), 0.5f);
    EXPECT_FALSE(src->isPlaying()) << "a one-shot is not the source's own play";
    ASSERT_EQ(AudioSource::History().size(), 3u);
    EXPECT_EQ(AudioSource::History()[2].clip, "Sfx/click");
    // The volume recorded for a one-shot is the source's volume times the argument: 0.5 * 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(AudioSource::History()[2].volume, 0.25f);
    EXPECT_TRUE(AudioSource::History()[2].oneShot);

    src->setEnabled(false);
    // A disabled source ignores Play, so neither its state nor the history changes.
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSource::History().size(), 3u);
}

TEST_F(MediaTest, MaterialCopiesAreIndependentAndShadersAreRegisteredByName) {
    EXPECT_EQ(Shader::Find("Test/Unregistered"), nullptr);
    const Shader* s = Shader::Register("Test/Mask");
    EXPECT_EQ(Shader::Find("Test/Mask"), s);
    // Registering a name again returns the existing shader, so pointers obtained earlier can still
    // be compared.
    EXPECT_EQ(Shader::Register("Test/Mask"), s);
    auto* r = GameObject::Create("Fx")->AddComponent<Renderer>();
    r->sharedMaterial = std::make_shared<Material>(Shader::Register("Test/Plain"));
    r->sharedMaterial->SetFloat("_MinX", 1);
    // Copying the material copies its property values, so setting 7 on the copy leaves the 1 in
    // the shared one.
    auto copy = std::make_shared<Material>(*r->sharedMaterial);
    copy->shader = s;
    copy->SetFloat("_MinX", 7);
    EXPECT_EQ(r->sharedMaterial->GetFloat("_MinX"), 1);
    EXPECT_EQ(copy->GetFloat("_MinX"), 7);
    // An unset property reads as 0, so only HasProperty can tell it from one that was set to 0.
    EXPECT_EQ(copy->GetFloat("_MaxX"), 0);
    EXPECT_FALSE(copy->HasProperty("_MaxX"));
    EXPECT_EQ(r->sharedMaterial->shader->name(), "Test/Plain");
}

TEST_F(MediaTest, ApplicationRecordsQuitAndLinksForTheHost) {
    EXPECT_FALSE(Application::quitRequested());
    Application::OpenURL("https://example.invalid/group");
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://example.invalid/group"}));
    Application::setTargetFrameRate(120);
    EXPECT_EQ(Time::targetFrameRate(), 120);
    // The quit flag and the opened links are static, so they last until the runtime is reset.
    Runtime::Reset();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedURLs().empty());
}

}  // namespace
