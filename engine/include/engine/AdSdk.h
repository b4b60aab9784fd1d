#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Secret.h"

namespace engine::ads {

// Where the user is, as far as data-use consent goes.
enum class UserLocation { Unknown = 0, InEu = 1, OutsideEu = 2 };
// The user's data-use consent as the SDK keeps it.
enum class ConsentLevel { Unset, Personalized, NonPersonalized };

class UserLocationListener {
public:
    virtual ~UserLocationListener() = default;
    virtual void didGetUserLocation(int location) = 0;
};

// Handlers of a rewarded placement's events; each gets the placement id.
struct RewardedHandlers {
    std::function<void(const std::string&)> onLoaded;
    std::function<void(const std::string&, const std::string& error)> onLoadFailed;
    std::function<void(const std::string&)> onVideoStart;
    std::function<void(const std::string&)> onVideoEnd;
    std::function<void(const std::string&, const std::string& error)> onVideoFailed;
    std::function<void(const std::string&)> onClicked;
    std::function<void(const std::string&)> onReward;
    std::function<void(const std::string&)> onClosed;
};

struct BannerHandlers {
    std::function<void(const std::string&)> onImpression;
    std::function<void(const std::string&, const std::string& code, const std::string& message)> onLoadFailed;
};

enum class Orientation { Landscape, Portrait };
enum class BannerPosition { Top, Bottom };

struct BannerRequest {
    int width = 0, height = 0;
    int inlineAdaptiveWidth = 0;
    Orientation orientation = Orientation::Landscape;
};

using Extras = std::map<std::string, std::string>;

// An advertising service: initialisation, consent, rewarded videos, banners and interstitials.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void RequestUserLocation(UserLocationListener& listener) = 0;
    virtual ConsentLevel consentLevel() const = 0;
    virtual void ShowConsentDialog() = 0;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void Initialise(const std::string& appId, const Secret& appKey) = 0;

    // Handlers add up: every set added hears every event.
    virtual void AddRewardedHandlers(RewardedHandlers handlers) = 0;
    virtual void LoadRewarded(const std::string& placement, const Extras& extras) = 0;
    virtual void AddAutoLoadRewarded(const std::string& placement) = 0;
    virtual bool IsRewardedReady(const std::string& placement) const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    virtual void AddBannerHandlers(BannerHandlers handlers) = 0;
    virtual void LoadBanner(const std::string& placement, const BannerRequest& request) = 0;
    virtual void ShowBanner(const std::string& placement, BannerPosition position) = 0;
    virtual void ReshowBanner(const std::string& placement) = 0;
    virtual void HideBanner(const std::string& placement) = 0;

    virtual void LoadInterstitial(const std::string& placement, const Extras& extras) = 0;
    virtual bool IsInterstitialReady(const std::string& placement) const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

// Our own stand-in: every placement loads at once, a shown video plays until the host watches it to
// the end (start, end, reward, close) or closes it early (close only). Tests script other courses.
class StandInAdSdk : public AdSdk {
public:
    // How the next shown videos go.
    enum class Course {
        Normal,             // watch: end, reward, close; close early: close
        NoVideo,            // loads fail, nothing is ever ready
        FailThenClose,      // at show: failure, then close
        CloseBeforeReward,  // watch: end, close, nothing more
        RewardAfterClose,   // watch: end, close, then reward
        DoubleClose,        // watch: end, reward, close, close
    };
    void Script(Course course) { course_ = course; }
    UserLocation scriptedLocation = UserLocation::OutsideEu;
    float videoSeconds = 5;  // how long the host lets a video play

    // AdSdk.
    void RequestUserLocation(UserLocationListener& listener) override;
    ConsentLevel consentLevel() const override { return consent_; }
    void ShowConsentDialog() override { ++consentDialogs_; }
    void SetDebugLogging(bool on) override { debugLogging_ = on; }
    void Initialise(const std::string& appId, const Secret& appKey) override;
    void AddRewardedHandlers(RewardedHandlers handlers) override { rewarded_.push_back(std::move(handlers)); }
    void LoadRewarded(const std::string& placement, const Extras& extras) override;
    void AddAutoLoadRewarded(const std::string& placement) override;
    bool IsRewardedReady(const std::string& placement) const override;
    void ShowRewarded(const std::string& placement) override;
    void AddBannerHandlers(BannerHandlers handlers) override { banner_.push_back(std::move(handlers)); }
    void LoadBanner(const std::string& placement, const BannerRequest& request) override;
    void ShowBanner(const std::string& placement, BannerPosition position) override;
    void ReshowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;
    void LoadInterstitial(const std::string& placement, const Extras& extras) override;
    bool IsInterstitialReady(const std::string& placement) const override;
    void ShowInterstitial(const std::string& placement) override;

    // For the host's video window.
    bool videoShowing() const { return !showing_.empty(); }
    const std::string& showingPlacement() const { return showing_; }
    void WatchToEnd();  // the player saw the whole video
    void CloseVideo();  // the player closed it early

    // What happened, for tests and the host.
    int initialiseCount() const { return initialiseCount_; }
    const std::string& appId() const { return appId_; }
    bool keyGiven() const { return !appKey_.empty(); }
    bool debugLogging() const { return debugLogging_; }
    int consentDialogs() const { return consentDialogs_; }
    int showCount() const { return showCount_; }
    bool bannerVisible(const std::string& placement) const { return bannersShown_.count(placement) > 0; }
    int interstitialShows() const { return interstitialShows_; }
    const std::vector<std::string>& bannerLoads() const { return bannerLoads_; }

private:
    using Slot = std::function<void(const std::string&)> RewardedHandlers::*;
    void Fire(Slot slot, const std::string& placement);
    void FireFailure(bool load, const std::string& placement, const std::string& error);
    void Finished(const std::string& placement);

    Course course_ = Course::Normal;
    ConsentLevel consent_ = ConsentLevel::Unset;
    bool debugLogging_ = true;
    int initialiseCount_ = 0, consentDialogs_ = 0, showCount_ = 0, interstitialShows_ = 0;
    std::string appId_;
    Secret appKey_;
    std::vector<RewardedHandlers> rewarded_;
    std::vector<BannerHandlers> banner_;
    std::set<std::string> ready_, autoLoad_, interstitialsReady_, bannersLoaded_, bannersShown_;
    std::vector<std::string> bannerLoads_;
    std::string showing_;
};

// The advertising service in use; our stand-in unless the host installs another.
AdSdk& Sdk();
void InstallSdk(std::unique_ptr<AdSdk> sdk);
// The stand-in when it is the service in use, else null.
StandInAdSdk* StandIn();
// Back to a fresh stand-in (runtime reset).
void Reset();

}  // namespace engine::ads
