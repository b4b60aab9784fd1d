#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AdService.h"
#include "core/GameFixture.h"
#include "game/core/DataManager.h"
#include "game/platform/ADManager.h"

using engine::ads::StandInAdSdk;
using Course = StandInAdSdk::Course;

namespace {

// The same value UseAdService puts into the settings, so the searches below look for the key
// really in use.
constexpr const char* kKey = kAdAppKey;

class ADManagerTest : public GameFixture {
protected:
    std::string dataDir;
    std::vector<bool> answers;

    void SetUp() override {
        GameFixture::SetUp();
        // One directory per test, emptied first, so neither settings.json nor saves from an
        // earlier run can affect the result.
        dataDir = std::string(COUNTY_TOWN_BINARY_DIR) + "/test-data/ads-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dataDir);
        engine::DataDirectory::Set(dataDir);
        UseAdService();
    }
    // Looked up on every call, not stored, because some tests reset the runtime halfway through.
    StandInAdSdk& sdk() { return *engine::ads::StandIn(); }
    void Accept(bool accepted = true) { DataManager::Instance()->gameData.是否显示信息保护协议窗口 = accepted; }
    // Tests read Instance and sdkStarted straight after this returns, so the wrapper has to set
    // itself up during AddComponent.
    ADManager* Wrapper(const std::string& name = "ADManager") {
        return engine::GameObject::Create(name)->AddComponent<ADManager>();
    }
    VideoAdCallBack Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
    // Either a log line or a text object counts, as most tests here load no scene.
    bool ToastShown() {
        if (engine::Log::Contains(ADManager::kNoVideoToast)) return true;
        for (auto* t : engine::FindObjectsOfType<engine::Text>())
            if (t->text == ADManager::kNoVideoToast) return true;
        return false;
    }
};

TEST_F(ADManagerTest, EachCourseOfAVideoAnswersTheCallerAtMostOnce) {
    enum class Player { Watches, ClosesEarly };
    struct Case {
        const char* what;
        Course course;
        Player player;
        // Empty means the callback never ran, which differs from an answer of false.
        std::vector<bool> answers;
        bool toast;
    };
    // The answer is settled at the first close: a reward arriving after it leaves the answer
    // false, and a second close adds no second answer.
    const Case cases[] = {
        {"watched to the end", Course::Normal, Player::Watches, {true}, false},
        {"closed early", Course::Normal, Player::ClosesEarly, {false}, false},
        {"no video ready", Course::NoVideo, Player::Watches, {}, true},
        {"failed then closed", Course::FailThenClose, Player::Watches, {false}, false},
        {"closed before the reward", Course::CloseBeforeReward, Player::Watches, {false}, false},
        {"reward after the close", Course::RewardAfterClose, Player::Watches, {false}, false},
        {"closed twice", Course::DoubleClose, Player::Watches, {true}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh runtime; the toast logged by the no-video case would
        // otherwise make the following cases fail.
        engine::Runtime::Reset();
        SetUp();
        Accept();
        sdk().Script(c.course);
        ADManager* ads = Wrapper();
        ASSERT_EQ(ADManager::Instance(), ads);
        ADManager::RequestVideoAd("回体力广告", Record());
        if (c.player == Player::Watches)
            sdk().WatchToEnd();
        else
            sdk().CloseVideo();
        sdk().CloseVideo();  // a stray close after the end reaches nobody
        EXPECT_EQ(answers, c.answers) << c.what;
        EXPECT_EQ(ToastShown(), c.toast) << c.what;
        // An answered request is forgotten; an unanswered one waits for a close that may never come.
        EXPECT_EQ(static_cast<bool>(ads->videoAdCallBack), c.answers.empty()) << c.what;
        // The vector belongs to the fixture, not the engine, so the runtime reset does not empty
        // it.
        answers.clear();
    }
}

TEST_F(ADManagerTest, ANewerRequestReplacesTheOlderCallback) {
    Accept();
    Wrapper();
    std::vector<std::string> who;
    ADManager::RequestVideoAd("拼多多看广告", [&](bool ok) { who.push_back(std::string("first ") + (ok ? "1" : "0")); });
    ASSERT_TRUE(sdk().videoShowing());
    // Asked while the first video is still showing. The first caller gets no answer at all, not
    // even false.
    ADManager::RequestVideoAd("双倍提现广告", [&](bool ok) { who.push_back(std::string("second ") + (ok ? "1" : "0")); });
    sdk().WatchToEnd();
    EXPECT_EQ(who, (std::vector<std::string>{"second 1"}));
}

TEST_F(ADManagerTest, ALateRewardNeverCountsForTheNextVideo) {
    Accept();
    Wrapper();
    sdk().Script(Course::RewardAfterClose);
    ADManager::RequestVideoAd("回体力广告", Record());
    sdk().WatchToEnd();
    // The first video's reward came after its close. Were it remembered, closing this second video
    // early would answer true instead of false.
    sdk().Script(Course::Normal);
    ADManager::RequestVideoAd("回体力广告", Record());
    sdk().CloseVideo();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The placement loads again after each video.
    ADManager::RequestVideoAd("回体力广告", Record());
    sdk().WatchToEnd();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(sdk().showCount(), 3);
}

TEST_F(ADManagerTest, WithoutAWrapperARequestAnswersAsNoVideoReady) {
    Accept();
    ASSERT_EQ(ADManager::Instance(), nullptr);
    ADManager::RequestVideoAd("回体力广告", Record());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(ToastShown());
}

TEST_F(ADManagerTest, NoServiceStartsBeforeThePrivacyTermsAreAccepted) {
    Accept(false);
    ADManager* ads = Wrapper();
    EXPECT_EQ(sdk().initialiseCount(), 0);
    EXPECT_FALSE(ads->sdkStarted());
    ADManager::RequestVideoAd("回体力广告", Record());
    EXPECT_FALSE(sdk().videoShowing());
    EXPECT_TRUE(ToastShown());
    Frames(3);
    EXPECT_EQ(sdk().initialiseCount(), 0);

    // No new wrapper is needed: the existing one notices the acceptance within a frame and starts
    // the SDK.
    Accept();
    Frames(1);
    EXPECT_EQ(sdk().initialiseCount(), 1);
    EXPECT_FALSE(sdk().debugLogging());
    EXPECT_EQ(sdk().appId(), "app-1");
    EXPECT_TRUE(sdk().keyGiven());
    ADManager::RequestVideoAd("回体力广告", Record());
    sdk().WatchToEnd();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    Frames(3);
    EXPECT_EQ(sdk().initialiseCount(), 1) << "started once";
}

TEST_F(ADManagerTest, ConsentGivenJustBeforeARequestStartsTheServiceForIt) {
    Accept(false);
    Wrapper();
    Accept();
    // No frame passes between acceptance and request, so the request itself has to start the
    // service.
    ADManager::RequestVideoAd("回体力广告", Record());
    EXPECT_TRUE(sdk().videoShowing());
}

TEST_F(ADManagerTest, ASecondWrapperInitialisesButIsNotRegistered) {
    Accept();
    ADManager* first = Wrapper();
    ADManager* second = Wrapper("ADManager2");
    EXPECT_EQ(sdk().initialiseCount(), 2);
    EXPECT_TRUE(second->sdkStarted());
    EXPECT_EQ(ADManager::Instance(), first);
    ADManager::RequestVideoAd("回体力广告", Record());
    sdk().WatchToEnd();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // Both wrappers log the close, yet the caller is answered once, as `answers` above holds a
    // single entry.
    EXPECT_EQ(engine::Log::CountContaining("播放结束回调"), 2) << "both wrappers hear the close";
}

TEST_F(ADManagerTest, UsersInTheEuAreAskedForConsentOnce) {
    struct Case {
        engine::ads::UserLocation where;
        int dialogs;
    };
    const Case cases[] = {{engine::ads::UserLocation::InEu, 1},
                          {engine::ads::UserLocation::OutsideEu, 0},
                          {engine::ads::UserLocation::Unknown, 0}};
    for (const auto& c : cases) {
        engine::Runtime::Reset();
        SetUp();
        Accept();
        // Must be set before the wrapper exists, because the dialogs are counted right after its
        // creation. An unknown location is treated like one outside the EU and gets no dialog.
        sdk().scriptedLocation = c.where;
        Wrapper();
        EXPECT_EQ(sdk().consentDialogs(), c.dialogs) << static_cast<int>(c.where);
    }
}

TEST_F(ADManagerTest, MissingSettingsAreNamedAndRequestsFindNoVideo) {
    // Removes the values SetUp put in, so that the log has to name the missing keys.
    engine::Settings::Reset();
    Accept();
    ADManager* ads = Wrapper();
    EXPECT_FALSE(ads->sdkStarted());
    EXPECT_TRUE(engine::Log::Contains(ADManager::kAppKeyKey));
    EXPECT_TRUE(engine::Log::Contains(ADManager::kVideoIdKey));
    ADManager::RequestVideoAd("回体力广告", Record());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(ToastShown());
}

TEST_F(ADManagerTest, SettingsComeFromTheDataDirectoryFile) {
    engine::Settings::Reset();
    {
        // The inner scope closes the stream, so the file is fully written before the wrapper reads
        // it.
        std::ofstream out(*engine::DataDirectory::PathOf("settings.json"));
        out << R"({"ads.appId": "file-app", "ads.appKey": ")" << kKey << R"(", "ads.videoId": "file-video"})";
    }
    Accept();
    ADManager* ads = Wrapper();
    EXPECT_EQ(ads->appId, "file-app");
    EXPECT_EQ(ads->videoId, "file-video");
    EXPECT_EQ(ads->appKey.Reveal(), kKey);
    EXPECT_TRUE(ads->sdkStarted());
}

TEST_F(ADManagerTest, TheKeyLeavesNoTraceInLogsPrintsOrSaves) {
    Accept();
    ADManager* ads = Wrapper();
    // Goes through the banner, interstitial and three video courses first, to give every one of
    // these paths the chance to log the key.
    ads->loadBannerAd();
    ads->ShowBanner();
    ads->ShowBanner();
    ads->HideBanner();
    ads->LoadInterstitialAd();
    ads->ShowInterstitialAd();
    for (Course c : {Course::Normal, Course::FailThenClose, Course::NoVideo}) {
        sdk().Script(c);
        ADManager::RequestVideoAd("回体力广告", Record());
        sdk().WatchToEnd();
    }
    std::ostringstream printed;
    printed << ads->appKey;
    EXPECT_EQ(printed.str().find(kKey), std::string::npos);
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    DataManager::Instance()->自写存档("0");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        // settings.json is the one file where the key may stand, so it is left out of the search.
        if (!entry.is_regular_file() || entry.path().filename() == "settings.json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_EQ(ss.str().find(kKey), std::string::npos) << entry.path();
    }
}

TEST_F(ADManagerTest, UncalledFormatsUseTheirPlacementsAndPermissionsAreAskedInOrder) {
    engine::Settings::SetOverride(ADManager::kBannerIdKey, "banner-1");
    engine::Settings::SetOverride(ADManager::kInterstitialIdKey, "inter-1");
    Accept();
    ADManager* ads = Wrapper();
    ads->loadBannerAd();
    ads->ShowBanner();
    EXPECT_TRUE(ads->isShowBanner);
    EXPECT_TRUE(sdk().bannerVisible("banner-1"));
    ads->HideBanner();
    EXPECT_FALSE(sdk().bannerVisible("banner-1"));
    ads->ShowBanner();
    EXPECT_TRUE(sdk().bannerVisible("banner-1"));
    ads->LoadInterstitialAd();
    // Loaded once but shown twice: the second show works only if the first one loaded a
    // replacement.
    ads->ShowInterstitialAd();
    ads->ShowInterstitialAd();
    EXPECT_EQ(sdk().interstitialShows(), 2) << "each show loads the next one";

    // A permission already granted must be missing from the requests, while the other three keep
    // their exact order.
    engine::Permissions::Grant("android.permission.WRITE_EXTERNAL_STORAGE");
    ads->GetPremission();
    EXPECT_EQ(engine::Permissions::Requested(),
              (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                        "android.permission.ACCESS_COARSE_LOCATION",
                                        "android.permission.READ_PHONE_STATE"}));
}

TEST_F(ADManagerTest, InTheMainSceneAVideoIsAWindowToWatchOrClose) {
    LoadMainScene();
    Accept();
    // The scene brings its own ADManager, so no Wrapper call is made; this frame lets it see the
    // acceptance.
    Frames(1);
    ASSERT_NE(ADManager::Instance(), nullptr);
    ADManager::RequestVideoAd("回体力广告", Record());
    Frames(1);
    engine::GameObject* shown = engine::GameObject::Find("RewardedVideoWindow");
    ASSERT_NE(shown, nullptr);
    // Just past the video's length with nothing pressed, which counts as watching to the end.
    Seconds(sdk().videoSeconds + 0.1);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(engine::GameObject::Find("RewardedVideoWindow"), nullptr) << "hidden after the video";

    ADManager::RequestVideoAd("回体力广告", Record());
    Frames(2);
    ASSERT_NE(engine::GameObject::Find("RewardedVideoWindow"), nullptr);
    auto* close = engine::GameObject::Find("RewardedVideoWindow")->FindChild("Btn_Close");
    ASSERT_NE(close, nullptr);
    // Pressed two frames in, well before the video's end, so the second answer is false.
    ASSERT_TRUE(close->GetComponent<engine::Button>()->Press());
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
