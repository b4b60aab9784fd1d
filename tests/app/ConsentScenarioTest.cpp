#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StoryTalk.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/ValueManager.h"

namespace {

constexpr const char* kToken = "Zq7xK2mP9vR4tY6wB1nC3dF5gH8jL0sA2eU4iO6p";

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A build with the login service, started for the first time: the player reads the policies,
// accepts, logs in and enters a new game; the token shows nowhere.
TEST(ConsentScenarioTest, FirstStartReadsAcceptsLogsInAndPlays) {
    const std::string dataDir = host::MakeFreshDataDir("county-town-consent");
    {
        std::ofstream settings(dataDir + "/settings.json");
        settings << R"({"platform": "Zeb", "login.clientId": "county-town", "login.clientToken": ")" << kToken
                 << R"("})";
    }
    engine::Runtime::Reset();
    host::SessionOptions o;
    o.dataDir = dataDir;
    o.seed = 5;
    auto session = std::make_unique<host::Session>(o);
    std::string error;
    ASSERT_TRUE(session->Start(&error)) << error;
    std::string all;
    const auto Do = [&](const std::string& command) {
        const host::CommandOutcome outcome = session->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message << "\n" << session->Screen();
        all += session->Screen();
        return session->Screen();
    };

    std::string s = Do("w 0.2");
    EXPECT_TRUE(Has(s, "个人信息保护指引")) << s;
    EXPECT_FALSE(Has(s, "新游戏")) << s;  // nothing to enter before the terms and the login
    s = Do("p 隐私协议");
    EXPECT_TRUE(Has(s, "《游戏隐私保护协议》")) << s;
    Do("p 关闭");
    s = Do("p 用户协议");
    EXPECT_TRUE(Has(s, "《游戏用户服务协议》")) << s;
    Do("p 关闭");
    s = Do("p 同意");
    s = Do("w 0.2");
    EXPECT_FALSE(Has(s, "个人信息保护指引")) << s;
    EXPECT_TRUE(Has(s, "登录")) << s;
    EXPECT_FALSE(Has(s, "退出登录")) << s;
    s = Do("p 登录");
    s = Do("w 0.2");
    EXPECT_TRUE(Has(s, "新游戏")) << s;
    Do("p 新游戏");
    Do("w 1.5");
    EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    EXPECT_EQ(engine::login::StandIn()->initialiseCount(), 1);
    EXPECT_EQ(engine::login::StandIn()->complianceChecks(), std::vector<std::string>{"player-1"});

    EXPECT_FALSE(Has(all, kToken));
    for (const auto& line : engine::Log::Lines()) EXPECT_FALSE(Has(line.text, kToken)) << line.text;
    EXPECT_TRUE(session->Execute("quit").quit);
    session.reset();

    // The next start: no consent window, the stored account is checked at once, the game can be
    // entered without logging in again.
    engine::Runtime::Reset();
    session = std::make_unique<host::Session>(o);
    ASSERT_TRUE(session->Start(&error)) << error;
    s = Do("w 0.2");
    EXPECT_FALSE(Has(s, "个人信息保护指引")) << s;
    EXPECT_TRUE(Has(s, "继续游戏") || Has(s, "新游戏")) << s;
    EXPECT_EQ(engine::login::StandIn()->complianceChecks(), std::vector<std::string>{"player-1"});
    EXPECT_FALSE(Has(all, kToken));
    session.reset();
    engine::Runtime::Reset();
    std::filesystem::remove_all(dataDir);
}

// A build with the advertising service and no platform service, started for the first time: the
// privacy consent covers the title until the player accepts it, and then the first ad offer plays.
TEST(ConsentScenarioTest, WithoutAPlatformTheConsentStillAsksAndTheAdsThenPlay) {
    const std::string dataDir = host::MakeFreshDataDir("county-town-consent-ads");
    std::ofstream(dataDir + "/settings.json")
        << R"({"ads.appId": "app-1", "ads.appKey": "0123456789abcdef0123456789abcdef", "ads.videoId": "video-1"})";
    engine::Runtime::Reset();
    host::SessionOptions o;
    o.dataDir = dataDir;
    o.seed = 5;
    auto session = std::make_unique<host::Session>(o);
    std::string error;
    ASSERT_TRUE(session->Start(&error)) << error;
    const auto Do = [&](const std::string& command) {
        const host::CommandOutcome outcome = session->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message << "\n" << session->Screen();
        return session->Screen();
    };
    const auto Open = [&](std::string_view window) { return host::HasWindow(session->Capture(), window); };

    std::string s = Do("w 0.2");
    ASSERT_TRUE(Has(s, "个人信息保护指引")) << s;
    // The window lies over the menu until the terms are accepted.
    const host::CommandOutcome covered = session->Execute("p 新游戏");
    EXPECT_TRUE(Has(covered.message, "挡住")) << covered.message;
    Do("w 1.5");
    EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
    s = Do("p 隐私协议");
    EXPECT_TRUE(Has(s, "《游戏隐私保护协议》")) << s;
    Do("p 关闭");
    Do("p 同意");
    s = Do("w 0.2");
    EXPECT_FALSE(Has(s, "个人信息保护指引")) << s;
    EXPECT_FALSE(Has(s, "登录")) << s;  // no platform, no login
    ASSERT_TRUE(Has(s, "新游戏")) << s;

    Do("p 新游戏");
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    story_talk::ReadThrough(*session);
    s = Do("w 0.5");
    ASSERT_TRUE(Has(s, "70体力")) << s;
    ValueManager::Instance()->currentA2Value = 20;
    s = Do("p 70体力");
    EXPECT_FALSE(Has(s, "无法加载广告！")) << s;
    ASSERT_TRUE(Open("RewardedVideoWindow")) << s;
    s = Do("w 6");
    EXPECT_FALSE(Open("RewardedVideoWindow")) << s;
    Do("w 0.5");
    EXPECT_EQ(ValueManager::Instance()->currentA2Value, 90);

    // The next start asks no more.
    EXPECT_TRUE(session->Execute("quit").quit);
    session.reset();
    engine::Runtime::Reset();
    session = std::make_unique<host::Session>(o);
    ASSERT_TRUE(session->Start(&error)) << error;
    s = Do("w 0.2");
    EXPECT_FALSE(Has(s, "个人信息保护指引")) << s;
    const host::CommandOutcome enter = session->Execute("p 新游戏");
    EXPECT_FALSE(Has(enter.message, "挡住")) << enter.message;
    Do("w 1.5");
    EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    session.reset();
    engine::Runtime::Reset();
    std::filesystem::remove_all(dataDir);
}

}  // namespace
