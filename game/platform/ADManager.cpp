/*
 * Runs the game's rewarded video, banner and interstitial ads on the engine's ad SDK. Nothing
 * starts until the privacy terms are accepted and the needed settings exist: Awake tries once, and
 * Update tries again when acceptance comes later. A video request stores its callback, the reward
 * handler marks success, and the close handler passes the result to the callback. Until the SDK
 * has started, the load, show and hide methods do nothing, and a video request ends in a notice to
 * the player.
 */
#include "game/platform/ADManager.h"

#include "game/core/DataManager.h"
#include "game/core/GlobalPromptManagger.h"

namespace {
constexpr const char* kPermissions[] = {
    "android.permission.READ_EXTERNAL_STORAGE",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.ACCESS_COARSE_LOCATION",
    "android.permission.READ_PHONE_STATE",
};
}  // namespace

// The dialog appears only for a player in the EU whose consent is still unset, so one who has
// answered is not asked again.
void GetLocationListener::didGetUserLocation(int location) {
    engine::Log::Info("广告服务: 用户所在地区 " + std::to_string(location));
    auto& sdk = engine::ads::Sdk();
    if (location == static_cast<int>(engine::ads::UserLocation::InEu) &&
        sdk.consentLevel() == engine::ads::ConsentLevel::Unset)
        sdk.ShowConsentDialog();
}

// Settings are read once, here. A missing ID becomes an empty string, which SettingsComplete then
// reports as missing.
ADManager::ADManager()
    : appId(engine::Settings::GetString(kAppIdKey).value_or("")),
      appKey(engine::Settings::GetSecret(kAppKeyKey)),
      videoId(engine::Settings::GetString(kVideoIdKey).value_or("")),
      bannerId(engine::Settings::GetString(kBannerIdKey).value_or("")),
      showImangeId(engine::Settings::GetString(kInterstitialIdKey).value_or("")) {}

bool ADManager::PrivacyAccepted() {
    DataManager* data = DataManager::Instance();
    // True in this field counts as accepted. Without a DataManager the answer is no, so the
    // service waits for the saved data.
    return data && data->gameData.是否显示信息保护协议窗口;
}

// Banner and interstitial IDs are not required; the service starts without them. All missing names
// are gathered first, so one log line shows them together.
bool ADManager::SettingsComplete() const {
    std::string missing;
    if (appId.empty()) missing += std::string(" ") + kAppIdKey;
    if (appKey.empty()) missing += std::string(" ") + kAppKeyKey;
    if (videoId.empty()) missing += std::string(" ") + kVideoIdKey;
    if (missing.empty()) return true;
    // A build without the service is a valid build: a log line, no notice.
    engine::Log::Info("广告服务未配置, 缺少设置:" + missing);  // names only, never values
    return false;
}

void ADManager::Awake() {
    // The first manager to awake stays the instance; a later one does not replace it.
    if (!instance) instance = this;
    Init();
}

void ADManager::Update() {
    // The service may start only once the privacy terms are accepted.
    if (waitingForConsent_ && PrivacyAccepted()) Init();
}

void ADManager::Init() {
    if (!PrivacyAccepted()) {
        if (!waitingForConsent_) engine::Log::Info("广告服务: 等待用户同意隐私协议后再启动");
        waitingForConsent_ = true;
        return;
    }
    // Cleared before the settings check, so a build without settings does not run Init and log
    // again on every frame.
    waitingForConsent_ = false;
    if (!SettingsComplete()) return;
    auto& sdk = engine::ads::Sdk();
    // Kept in a member because the SDK gets a reference to it and may answer after Init has
    // returned.
    locationListener_ = std::make_unique<GetLocationListener>();
    sdk.RequestUserLocation(*locationListener_);
    sdk.SetDebugLogging(false);
    sdk.Initialise(appId, appKey);
    // Must be set before LoadVideoAD, which returns at once without it.
    sdkStarted_ = true;
    LoadVideoAD();
}

void ADManager::LoadVideoAD() {
    if (!sdkStarted_) return;
    // Handlers can fire long after this call, so those that touch the manager test this reference
    // first.
    engine::Ref<ADManager> self(this);
    engine::ads::RewardedHandlers h;
    h.onLoaded = [](const std::string& p) { engine::Log::Info("激励视频加载完成: " + p); };
    h.onLoadFailed = [](const std::string& p, const std::string& e) {
        engine::Log::Warning("激励视频加载失败: " + p + " " + e);
    };
    h.onVideoStart = [](const std::string& p) { engine::Log::Info("激励视频开始播放: " + p); };
    h.onVideoEnd = [](const std::string& p) { engine::Log::Info("激励视频播放完毕: " + p); };
    h.onClicked = [](const std::string& p) { engine::Log::Info("激励视频被点击: " + p); };
    // Only notes the reward. The callback waits for onClosed, so a video closed without a reward
    // reports false.
    h.onReward = [self](const std::string&) {
        if (self) self->VideoSuccess = true;
    };
    h.onVideoFailed = [self](const std::string& p, const std::string& e) {
        engine::Log::Warning("激励视频播放失败: " + p + " " + e);
        if (self) self->VideoSuccess = false;
    };
    h.onClosed = [self](const std::string&) {
        if (self) self->OnVideoPlayFinish(self->VideoSuccess);
    };
    auto& sdk = engine::ads::Sdk();
    sdk.AddRewardedHandlers(std::move(h));
    sdk.LoadRewarded(videoId, {});
    sdk.AddAutoLoadRewarded(videoId);
}

void ADManager::ShowNoVideoToast() {
    if (GlobalPromptManagger* prompts = GlobalPromptManagger::Instance())
        prompts->CreateGlobalPrompt(kNoVideoToast);
}

// Entry point for callers that hold no manager. Without an instance the player gets the notice and
// the callback is dropped without being called.
void ADManager::RequestVideoAd(const std::string& VideoAdScean, VideoAdCallBack callBack) {
    if (ADManager* ads = Instance()) {
        ads->PlayVideoAd(VideoAdScean, std::move(callBack));
        return;
    }
    engine::Log::Warning("没有已注册的 ADManager, 广告请求未播放: " + VideoAdScean);
    ShowNoVideoToast();
}

void ADManager::PlayVideoAd(const std::string& VideoAdScean, VideoAdCallBack callBack) {
    // Replaces a callback still waiting from an earlier request. If no video can play, it stays
    // stored and is not called.
    videoAdCallBack = std::move(callBack);
    // Reset so that the reward of an earlier video does not count for this one.
    VideoSuccess = false;
    // Covers terms accepted since the last Update, so the request need not wait a frame for the
    // service to start.
    if (waitingForConsent_ && PrivacyAccepted()) Init();
    if (CanPlayVideo()) {
        engine::Log::Info("播放激励视频: " + VideoAdScean);
        engine::ads::Sdk().ShowRewarded(videoId);
    } else {
        ShowNoVideoToast();
    }
}

void ADManager::OnVideoPlayFinish(bool success) {
    engine::Log::Info("播放结束回调");
    // Cleared before the call, so a callback that asks for the next video keeps its own request.
    VideoAdCallBack callBack = std::move(videoAdCallBack);
    // A moved-from callback may still hold its target, so it is emptied explicitly; a second close
    // event then finds nothing to call.
    videoAdCallBack = nullptr;
    if (callBack) callBack(success);
}

bool ADManager::CanPlayVideo() {
    // The started flag comes first, so the SDK is not asked about a video before it is
    // initialised.
    return sdkStarted_ && PrivacyAccepted() && engine::ads::Sdk().IsRewardedReady(videoId);
}

void ADManager::loadBannerAd() {
    if (!sdkStarted_) return;
    engine::ads::BannerHandlers h;
    h.onImpression = [](const std::string& p) { engine::Log::Info("横幅广告展示: " + p); };
    h.onLoadFailed = [](const std::string& p, const std::string& code, const std::string& message) {
        engine::Log::Warning("横幅广告加载失败: " + p + " 错误码 " + code + " " + message);
    };
    auto& sdk = engine::ads::Sdk();
    sdk.AddBannerHandlers(std::move(h));
    engine::ads::BannerRequest request;
    request.width = 400;
    request.height = 90;
    request.inlineAdaptiveWidth = 400;
    // Read at load time; a square screen counts as landscape.
    request.orientation = engine::Screen::width() >= engine::Screen::height() ? engine::ads::Orientation::Landscape
                                                                                : engine::ads::Orientation::Portrait;
    sdk.LoadBanner(bannerId, request);
}

void ADManager::ShowBanner() {
    if (!sdkStarted_) return;
    // The first call places the banner and later ones bring it back. HideBanner leaves the flag
    // set, so showing after hiding takes the reshow path.
    if (!isShowBanner) {
        engine::ads::Sdk().ShowBanner(bannerId, engine::ads::BannerPosition::Bottom);
        isShowBanner = true;
    } else {
        ReshowBanner();
    }
}

void ADManager::HideBanner() {
    if (sdkStarted_) engine::ads::Sdk().HideBanner(bannerId);
}

void ADManager::ReshowBanner() {
    if (sdkStarted_) engine::ads::Sdk().ReshowBanner(bannerId);
}

void ADManager::LoadInterstitialAd() {
    if (sdkStarted_) engine::ads::Sdk().LoadInterstitial(showImangeId, {{"UseRewardedVideoAsInterstitial", "0"}});
}

void ADManager::ShowInterstitialAd() {
    if (!sdkStarted_) return;
    auto& sdk = engine::ads::Sdk();
    if (sdk.IsInterstitialReady(showImangeId)) sdk.ShowInterstitial(showImangeId);
    // Requested whether or not an ad was shown, so that one can be ready for the next call.
    LoadInterstitialAd();
}

void ADManager::GetPremission() {
    // Asks only for permissions not yet granted; the answers are not looked at here.
    for (const char* p : kPermissions)
        if (!engine::Permissions::IsGranted(p)) engine::Permissions::Request(p);
}
