#include "engine/AdSdk.h"

#include "engine/Log.h"

namespace engine::ads {
namespace {
// Created on first use and returned by reference so InstallSdk and Reset can replace it. Replacing
// destroys the previous service, so a reference from Sdk() must not be kept across either call.
std::unique_ptr<AdSdk>& current() {
    static std::unique_ptr<AdSdk> sdk = std::make_unique<StandInAdSdk>();
    return sdk;
}
}  // namespace

AdSdk& Sdk() { return *current(); }
void InstallSdk(std::unique_ptr<AdSdk> sdk) {
    // Null is ignored, which keeps the dereference in Sdk() valid.
    if (sdk) current() = std::move(sdk);
}
// Null while an installed service of another class is current.
StandInAdSdk* StandIn() { return dynamic_cast<StandInAdSdk*>(current().get()); }
void Reset() { current() = std::make_unique<StandInAdSdk>(); }

void StandInAdSdk::Fire(Slot slot, const std::string& placement) {
    const auto sets = rewarded_;  // a handler may add handlers while it runs
    for (const auto& set : sets)
        if (set.*slot) (set.*slot)(placement);
}

void StandInAdSdk::FireFailure(bool load, const std::string& placement, const std::string& error) {
    const auto sets = rewarded_;
    for (const auto& set : sets) {
        const auto& fn = load ? set.onLoadFailed : set.onVideoFailed;
        if (fn) fn(placement, error);
    }
}

void StandInAdSdk::RequestUserLocation(UserLocationListener& listener) {
    listener.didGetUserLocation(static_cast<int>(scriptedLocation));
}

void StandInAdSdk::Initialise(const std::string& appId, const Secret& appKey) {
    ++initialiseCount_;
    appId_ = appId;
    appKey_ = appKey;
    if (debugLogging_) Log::Info("广告服务初始化: " + appId);
}

void StandInAdSdk::LoadRewarded(const std::string& placement, const Extras&) {
    if (course_ == Course::NoVideo) {
        // Drops an earlier load too, so the placement does not become ready again when the course
        // changes.
        ready_.erase(placement);
        FireFailure(true, placement, "没有可播放的视频");
        return;
    }
    // Marked ready before the event, so an onLoaded handler can show the video at once.
    ready_.insert(placement);
    Fire(&RewardedHandlers::onLoaded, placement);
}

void StandInAdSdk::AddAutoLoadRewarded(const std::string& placement) {
    autoLoad_.insert(placement);
    if (!ready_.count(placement)) LoadRewarded(placement, {});
}

bool StandInAdSdk::IsRewardedReady(const std::string& placement) const {
    return course_ != Course::NoVideo && ready_.count(placement) > 0;
}

void StandInAdSdk::ShowRewarded(const std::string& placement) {
    // A refused show leaves ready_ and showing_ as they were.
    if (!IsRewardedReady(placement) || videoShowing()) {
        FireFailure(false, placement, "视频未就绪");
        return;
    }
    // One load pays for one show.
    ready_.erase(placement);
    showing_ = placement;
    ++showCount_;
    Fire(&RewardedHandlers::onVideoStart, placement);
    // This course runs start, failure and close within the call, so WatchToEnd is not needed.
    if (course_ == Course::FailThenClose) {
        showing_.clear();
        FireFailure(false, placement, "播放失败");
        Fire(&RewardedHandlers::onClosed, placement);
        Finished(placement);
    }
}

void StandInAdSdk::WatchToEnd() {
    if (!videoShowing()) return;
    const std::string placement = showing_;
    // Cleared before the events, so a show started by a handler is not wiped afterwards; the copy
    // keeps the name for the remaining events.
    showing_.clear();
    Fire(&RewardedHandlers::onVideoEnd, placement);
    switch (course_) {
        case Course::CloseBeforeReward:
            Fire(&RewardedHandlers::onClosed, placement);
            break;
        case Course::RewardAfterClose:
            // The reward arrives after the close here, so a listener cannot treat onClosed as the
            // last word.
            Fire(&RewardedHandlers::onClosed, placement);
            Fire(&RewardedHandlers::onReward, placement);
            break;
        case Course::DoubleClose:
            Fire(&RewardedHandlers::onReward, placement);
            Fire(&RewardedHandlers::onClosed, placement);
            Fire(&RewardedHandlers::onClosed, placement);
            break;
        default:
            Fire(&RewardedHandlers::onReward, placement);
            Fire(&RewardedHandlers::onClosed, placement);
            break;
    }
    Finished(placement);
}

// Ends the video early: neither onVideoEnd nor onReward fires.
void StandInAdSdk::CloseVideo() {
    if (!videoShowing()) return;
    const std::string placement = showing_;
    showing_.clear();
    Fire(&RewardedHandlers::onClosed, placement);
    if (course_ == Course::DoubleClose) Fire(&RewardedHandlers::onClosed, placement);
    Finished(placement);
}

void StandInAdSdk::Finished(const std::string& placement) {
    // Runs after the closing events. The ready_ check avoids a second load when a handler has
    // already reloaded the placement.
    if (autoLoad_.count(placement) && !ready_.count(placement)) LoadRewarded(placement, {});
}

void StandInAdSdk::LoadBanner(const std::string& placement, const BannerRequest&) {
    bannerLoads_.push_back(placement);
    bannersLoaded_.insert(placement);
}

void StandInAdSdk::ShowBanner(const std::string& placement, BannerPosition) {
    if (!bannersLoaded_.count(placement)) {
        const auto sets = banner_;
        for (const auto& set : sets)
            if (set.onLoadFailed) set.onLoadFailed(placement, "-1", "横幅未加载");
        return;
    }
    bannersShown_.insert(placement);
    const auto sets = banner_;
    for (const auto& set : sets)
        if (set.onImpression) set.onImpression(placement);
}

void StandInAdSdk::ReshowBanner(const std::string& placement) { ShowBanner(placement, BannerPosition::Bottom); }
// The banner stays in bannersLoaded_, so ReshowBanner works without another load.
void StandInAdSdk::HideBanner(const std::string& placement) { bannersShown_.erase(placement); }

void StandInAdSdk::LoadInterstitial(const std::string& placement, const Extras&) {
    interstitialsReady_.insert(placement);
}
bool StandInAdSdk::IsInterstitialReady(const std::string& placement) const {
    return interstitialsReady_.count(placement) > 0;
}
void StandInAdSdk::ShowInterstitial(const std::string& placement) {
    // erase returns how many entries it removed: load, load, show, show counts one show, and the
    // second is silently ignored.
    if (!interstitialsReady_.erase(placement)) return;
    ++interstitialShows_;
}

}  // namespace engine::ads
