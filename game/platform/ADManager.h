#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

// Answer to a rewarded-video request: true only when the reward event fired before the video closed.
using VideoAdCallBack = std::function<void(bool success)>;

// Hears where the user is; users who must consent to data use get the service's consent dialog.
class GetLocationListener : public engine::ads::UserLocationListener {
public:
    void didGetUserLocation(int location) override;
};

// The game's only gateway to the advertising service: starts it, keeps the rewarded placement
// loading, plays rewarded videos and answers each request once.
class ADManager : public engine::Component {
public:
    static inline engine::Ref<ADManager> instance;
    static ADManager* Instance() { return engine::RegisteredInstance(instance); }

    // The one entry callers use: with no registered wrapper the request answers as "no video ready".
    static void RequestVideoAd(const std::string& VideoAdScean, VideoAdCallBack callBack);

    // Settings keys of the build's values.
    static constexpr const char* kAppIdKey = "ads.appId";
    static constexpr const char* kAppKeyKey = "ads.appKey";
    static constexpr const char* kVideoIdKey = "ads.videoId";
    static constexpr const char* kBannerIdKey = "ads.bannerId";
    static constexpr const char* kInterstitialIdKey = "ads.interstitialId";
    static constexpr const char* kNoVideoToast = "无法加载广告！";

    std::string appId;
    engine::Secret appKey;
    std::string videoId;
    std::string bannerId;
    std::string showImangeId;
    VideoAdCallBack videoAdCallBack;
    bool VideoSuccess = false;
    bool isShowBanner = false;

    ADManager();  // reads the ids and the key from the settings
    void Awake() override;
    void Update() override;

    virtual void Init();
    virtual void LoadVideoAD();
    virtual void PlayVideoAd(const std::string& VideoAdScean, VideoAdCallBack callBack);
    virtual void OnVideoPlayFinish(bool success);
    virtual bool CanPlayVideo();
    virtual void loadBannerAd();
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void ReshowBanner();
    virtual void LoadInterstitialAd();
    virtual void ShowInterstitialAd();
    virtual void GetPremission();

    // The service was started by this wrapper.
    bool sdkStarted() const { return sdkStarted_; }
    // The player has accepted the privacy terms.
    static bool PrivacyAccepted();

private:
    static void ShowNoVideoToast();
    bool SettingsComplete() const;
    std::unique_ptr<GetLocationListener> locationListener_;
    bool sdkStarted_ = false;
    bool waitingForConsent_ = false;
};
