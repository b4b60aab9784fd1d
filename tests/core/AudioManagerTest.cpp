/*
 * Drives the audio manager in the real main scene, and once in the menu, and reads the effect from
 * the live audio sources: mute flags, clip, pitch and volume. SetUp loads a new scene for each
 * main-scene test and runs no frame, so a test can still set saved states or playlist positions
 * before the first one. The playlist is stepped by hand through NextTrack, not by waiting for a
 * track to end. The play history is shared by all sources, so tests that count or inspect it clear
 * it first.
 */
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/Audio.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

class AudioManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Reload();
    }
    // Reset drops the old scene, so am and music must be fetched again here; pointers kept from
    // before would refer to objects that are gone.
    void Reload() {
        engine::Runtime::Reset();
        LoadMainScene();
        am = AudioManager::Instance();
        ASSERT_NE(am, nullptr);
        ASSERT_TRUE(am->全局背景音播放器);
        music = am->全局背景音播放器.get();
    }
    engine::AudioSource* Own() const { return am->GetComponent<engine::AudioSource>(); }
    // This and PlayerSecondChild find their source by child position, so they depend on the order
    // of the children in the scene.
    engine::AudioSource* FirstChild() const {
        return am->transform().GetChild(0)->gameObject()->GetComponent<engine::AudioSource>();
    }
    engine::AudioSource* PlayerSecondChild() const {
        engine::GameObject* player = A2_SceneObjectManager::Instance()->Player.get();
        return player->transform().GetChild(1)->gameObject()->GetComponent<engine::AudioSource>();
    }
    // One playlist step after the current track has finished.
    void NextTrack() {
        // The step does nothing while a track is still playing, so the player is stopped first.
        music->Stop();
        am->全局背景音轮流播放();
    }
    // Tells which clip is set, even when the player is stopped. It gives -1 for a clip outside the
    // list, and the first index if a clip is listed twice.
    int PlayingIndex() const {
        for (size_t i = 0; i < am->全局背景音列表.size(); ++i)
            if (am->全局背景音列表[i] == music->clip) return static_cast<int>(i);
        return -1;
    }

    AudioManager* am = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(AudioManagerTest, TogglesMuteExactlyTheirSources) {
    Frames(1);
    struct Case {
        bool musicOn, effectsOn;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    // All four combinations run in one scene, so each case starts from the state the last one
    // left. From the second to the third case both toggles flip, which shows that neither holds
    // the other back.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicOn << " effects " << c.effectsOn);
        am->背景音乐开关->setIsOn(c.musicOn);
        am->音效开关->setIsOn(c.effectsOn);  // each change applies both toggles
        EXPECT_EQ(am->背景音乐开关状态, c.musicOn);
        EXPECT_EQ(am->音效开关状态, c.effectsOn);
        EXPECT_EQ(music->mute, !c.musicOn);
        for (auto* ambience : {am->集市背景音.get(), am->一级房子家背景音.get(), am->旧宅背景音.get(), am->学校背景音.get()}) {
            ASSERT_NE(ambience, nullptr);
            // Ambience is silenced by switching its object off, never by its mute flag; the
            // playlist player is muted instead and stays active.
            EXPECT_EQ(ambience->gameObject()->activeSelf(), c.musicOn);
            EXPECT_FALSE(ambience->mute);
        }
        EXPECT_EQ(Own()->mute, !c.effectsOn);
        EXPECT_EQ(FirstChild()->mute, !c.effectsOn);
        EXPECT_EQ(am->播放器2.get(), FirstChild());
        EXPECT_EQ(PlayerSecondChild()->mute, !c.effectsOn);
        // The second music player follows neither toggle: it stays unmuted even with music and
        // effects both off.
        EXPECT_FALSE(am->全局背景音播放器2->mute);
    }
}

// Turning effects off mutes the sources but does not skip the call: both clips still start and
// enter the history, marked as muted.
TEST_F(AudioManagerTest, EffectsOffPlaysSilently) {
    Frames(1);
    am->音效开关->setIsOn(false);
    engine::AudioSource::ClearHistory();
    am->播放按钮音效("获得奖励");
    am->播放按钮音效2("获得金币");
    const auto& history = engine::AudioSource::History();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "---- Audio/获得奖励");
    EXPECT_TRUE(history[0].muted);
    EXPECT_EQ(history[1].clip, "---- Audio/获得金币");
    EXPECT_TRUE(history[1].muted);
}

TEST_F(AudioManagerTest, SavedStatesComeBackOnBothToggles) {
    // The slot is read before the first frame; the scene's toggles start on.
    nlohmann::ordered_json slot = {{"背景音乐开关状态", false}, {"音效开关状态", false}};
    auto reader = engine::SaveFields::Reader(slot, "AudioManager");
    am->DeclareSavedFields(reader);
    // The first frame carries the loaded states over to the toggles. If the toggles' own start
    // value won, all of these flags would come back as on.
    Frames(1);
    EXPECT_FALSE(am->背景音乐开关->isOn());
    EXPECT_FALSE(am->音效开关->isOn());
    EXPECT_FALSE(am->背景音乐开关状态);
    EXPECT_FALSE(am->音效开关状态);
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(Own()->mute);
}

// The index goes up by one and wraps after the last of 3 tracks: from -1 it runs 0, 1, 2, 0, 1,
// and from 0 it goes on with 1. Track 0 plays at pitch 0.55, the other two at 0.65.
TEST_F(AudioManagerTest, PlaylistOrderAndPitchFromEitherStart) {
    struct Step {
        int index;
        float pitch;
    };
    struct Case {
        int current, previous;
        std::vector<Step> steps;
    } cases[] = {
        {-1, -1, {{0, 0.55f}, {1, 0.65f}, {2, 0.65f}, {0, 0.55f}, {1, 0.65f}}},
        {0, 0, {{1, 0.65f}, {2, 0.65f}, {0, 0.55f}}},
    };
    ASSERT_EQ(am->全局背景音列表.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.current << "/" << c.previous);
        am->当前播放第几首 = c.current;
        am->之前播放第几首 = c.previous;
        // A pitch that no step expects, so the first check passes only if the step sets it.
        music->pitch = 1;
        for (const Step& s : c.steps) {
            NextTrack();
            EXPECT_TRUE(music->isPlaying());
            EXPECT_EQ(PlayingIndex(), s.index);
            EXPECT_FLOAT_EQ(music->pitch, s.pitch);
            EXPECT_FLOAT_EQ(music->volume, 0.8f);
            EXPECT_EQ(am->之前播放第几首, s.index);
        }
    }
}

TEST_F(AudioManagerTest, PlaylistWaitsWhilePlayingOrDisabledAndOneTrackIsNotRepeated) {
    am->当前播放第几首 = -1;
    NextTrack();
    ASSERT_EQ(PlayingIndex(), 0);
    am->全局背景音轮流播放();  // still playing: no change
    EXPECT_EQ(am->当前播放第几首, 0);

    // Stopped first, so that being disabled is the only reason left for the playlist to wait.
    music->Stop();
    music->setEnabled(false);
    am->全局背景音轮流播放();
    EXPECT_EQ(am->当前播放第几首, 0);
    music->setEnabled(true);

    // With one track the step from 0 wraps back to 0, the track played before, so the player stays
    // stopped.
    am->全局背景音列表.resize(1);
    am->当前播放第几首 = 0;
    am->之前播放第几首 = 0;
    NextTrack();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioManagerTest, EmptyPlaylistOrBadStartIndexIsLoggedAndSilent) {
    struct Case {
        const char* name;
        size_t tracks;
        int current;
    } cases[] = {{"empty list", 0, -1}, {"index below -1", 3, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene brings back the three tracks that the first case removed. A start of -1 is
        // valid because the step leads to 0, while -4 leads to -3, outside the list.
        Reload();
        am->全局背景音列表.resize(c.tracks);
        am->当前播放第几首 = c.current;
        NextTrack();
        EXPECT_FALSE(music->isPlaying());
        EXPECT_TRUE(engine::Log::Contains("背景音乐列表为空或起始序号无效"));
    }
}

TEST_F(AudioManagerTest, FadeRunsFromStartToEnd) {
    Frames(1);
    am->FadeVolume(1, 0, 2);
    // The start volume applies at once, before any frame has run.
    EXPECT_FLOAT_EQ(music->volume, 1);
    Seconds(1);
    // Halfway through the 2 seconds the volume is halfway from 1 to 0; the tolerance covers the
    // length of a frame.
    EXPECT_NEAR(music->volume, 0.5f, 0.02f);
    EXPECT_GT(music->volume, 0);
    Seconds(1.1);
    EXPECT_EQ(music->volume, 0);
    // The finished fade must leave the volume at its end value and not run on below 0.
    Frames(5);
    EXPECT_EQ(music->volume, 0);

    am->FadeVolume(0.2f, 0.9f, 0.5f);
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(music->volume, 0.9f);
}

TEST_F(AudioManagerTest, WeddingMusicTakesOverAfterTheFadeAndAPause) {
    Frames(1);
    engine::AudioSource* wedding = am->全局背景音播放器2.get();
    ASSERT_FALSE(wedding->enabled());
    am->开始婚礼音乐切换协程();
    // By now the fade is over and the playlist player is off, but the wedding player still waits.
    // The pause between them ends within the next second.
    Seconds(2.1);
    EXPECT_FALSE(music->enabled());
    EXPECT_EQ(music->volume, 0);
    EXPECT_FALSE(wedding->enabled());
    Seconds(1);
    EXPECT_TRUE(wedding->enabled());
    EXPECT_TRUE(wedding->isPlaying());
    // The playlist stays off with its player.
    const int current = am->当前播放第几首;
    Seconds(1);
    EXPECT_EQ(am->当前播放第几首, current);
}

TEST_F(AudioManagerTest, AmbienceLoudnessFollowsThePlayersDistance) {
    Frames(1);
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->Home->SetActive(false);
    maps->Market->SetActive(true);
    engine::GameObject* player = A2_SceneObjectManager::Instance()->Player.get();
    const engine::Vector3 source = am->集市背景音->transform().position();
    struct Case {
        float dx;
        float volume;
    } cases[] = {{0, 0.8f}, {20, 0.4f}, {40, 0}, {60, 0}};
    // Loudness falls in a straight line from 0.8 at the source to 0 at distance 40: at 20 it is
    // 0.8 * (1 - 20/40) = 0.4. Beyond 40 it stays at 0 and does not turn negative. It is worked
    // out during a frame, hence one frame after each move.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        player->transform().setPosition(source + engine::Vector3{c.dx, 0, 0});
        Frames(1);
        EXPECT_NEAR(am->集市背景音->volume, c.volume, 1e-6f);
    }
}

}  // namespace

namespace {

using MenuAudioTest = GameFixture;

// Uses the plain fixture, because SetUp of AudioManagerTest would load the main scene and with it
// a player.
TEST_F(MenuAudioTest, MenuPlaysWithoutAPlayer) {
    LoadMenuScene();
    engine::AudioSource::ClearHistory();
    Frames(2);
    AudioManager* am = AudioManager::Instance();
    ASSERT_NE(am->全局背景音播放器.get(), nullptr);
    EXPECT_TRUE(am->全局背景音播放器->isPlaying());
    EXPECT_FALSE(engine::Log::Contains("没有玩家"));  // the menu has none, and that is no fault
    am->播放按钮音效("获得奖励");
    // Calling back() on an empty history is undefined, so the test must stop here if nothing was
    // played.
    ASSERT_FALSE(engine::AudioSource::History().empty());
    EXPECT_EQ(engine::AudioSource::History().back().clip, "---- Audio/获得奖励");
    EXPECT_FALSE(engine::AudioSource::History().back().muted);
    // Looking for the player made no world-state store in the menu.
    EXPECT_EQ(engine::FindObjectOfType<A2_SceneObjectManager>(true), nullptr);
}

}  // namespace
