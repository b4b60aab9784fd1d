#include <sstream>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "game/core/DataManager.h"
#include "game/platform/PlatformBuilder.h"
#include "game/platform/YinsiXieyi.h"
#include "game/platform/Zeb.h"
#include "game/scenes/Layout.h"

using engine::login::StandInLoginSdk;
using Kind = StandInLoginSdk::LoginResult::Kind;

namespace {

constexpr const char* kToken = "Zq7xK2mP9vR4tY6wB1nC3dF5gH8jL0sA2eU4iO6p";  // 40 letters and digits

// The title screen's consent and login objects, with an enter-game parent of their own.
class ConsentAndLoginTest : public GameFixture {
protected:
    engine::GameObject* enter = nullptr;
    YinsiXieyi* consent = nullptr;
    ZebButtonManger* buttons = nullptr;
    qiyun* store = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        Zeb::ResetShared();
        engine::Settings::SetOverride("login.clientId", "county-town");
        engine::Settings::SetOverride("login.clientToken", kToken);
    }
    void TearDown() override {
        Zeb::ResetShared();
        GameFixture::TearDown();
    }
    void Title(const std::string& platform = "", bool accepted = false) {
        if (!platform.empty()) engine::Settings::SetOverride("platform", platform);
        LoadScene([&](game::SceneContext& ctx) {
            enter = game::layout::Panel(ctx.canvas, "进入游戏按钮父级", {0, 0}, {400, 100});
            game::platform::BuildTitleLogin(ctx, enter);
        });
        DataManager::Instance()->gameData.是否显示信息保护协议窗口 = accepted;
        consent = YinsiXieyi::Instance();
        buttons = ZebButtonManger::Instance();
        store = qiyun::Instance();
    }
    StandInLoginSdk& sdk() { return *engine::login::StandIn(); }
    bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    void Press(const char* path) {
        engine::GameObject* o = engine::GameObject::Find("Canvas")->FindChild(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        o->GetComponent<engine::Button>()->Press();
    }
};

// Which buttons show, by platform, acceptance and login state.
TEST_F(ConsentAndLoginTest, ButtonVisibilityTable) {
    struct Case {
        const char* platform;
        bool accepted, zebLoggedIn, storeLoggedIn;
        bool login, logout, enterGame, storeLogin, consentWindow;
    } cases[] = {
        {"Zeb", false, false, false, false, false, false, false, true},
        {"Zeb", false, true, false, false, false, false, false, true},
        {"Zeb", true, false, false, true, false, false, false, false},
        {"Zeb", true, true, false, false, false, true, false, false},
        {"栖云", false, false, false, false, false, false, false, true},
        {"栖云", true, false, false, false, false, false, true, false},
        {"栖云", true, true, true, false, false, true, false, false},
        {"栖云", true, true, false, false, false, false, true, false},  // Zeb state counts for nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.accepted ? " 已同意" : " 未同意") + (c.zebLoggedIn ? " zeb登录" : "") +
                     (c.storeLoggedIn ? " 栖云登录" : ""));
        TearDown();  // a fresh data directory: no account stored by the case before
        SetUp();
        engine::login::StandIn()->storedAccount.reset();
        engine::store::StandIn()->scriptedLogin = c.storeLoggedIn;
        Title(c.platform, c.accepted);
        buttons->登录状态 = c.zebLoggedIn;
        Frames(2);
        if (std::string(c.platform) == "Zeb") buttons->登录状态 = c.zebLoggedIn;  // the start-up refresh
        Frames(1);
        EXPECT_EQ(Shown(buttons->登录按钮), c.login);
        EXPECT_EQ(Shown(buttons->登出按钮), c.logout);
        EXPECT_EQ(enter->activeSelf(), c.enterGame);
        EXPECT_EQ(Shown(store->栖云登录按钮), c.storeLogin);
        EXPECT_FALSE(Shown(store->栖云登出按钮));
        EXPECT_EQ(Shown(consent->个人信息保护政策弹窗), c.consentWindow);
        EXPECT_EQ(Shown(buttons->Zeb登录界面), c.accepted && std::string(c.platform) == "Zeb");
        EXPECT_EQ(Shown(store->栖云登录界面), c.accepted && std::string(c.platform) == "栖云");
    }
}

// Nothing starts before the terms are accepted; accepting writes the record and starts the
// build's service once, at the next frame; a second title visit starts the login service no more.
TEST_F(ConsentAndLoginTest, AcceptingStartsTheServiceExactlyOnce) {
    Title("Zeb");
    Frames(5);
    EXPECT_EQ(sdk().initialiseCount(), 0);
    Press("个人信息保护政策弹窗/隐私协议按钮");
    EXPECT_EQ(consent->详情页标题->text, "《游戏隐私保护协议》");
    EXPECT_FALSE(consent->详情页文本->text.empty());
    Press("详情页/关闭");
    Press("个人信息保护政策弹窗/用户协议按钮");
    EXPECT_EQ(consent->详情页标题->text, "《游戏用户服务协议》");
    Press("详情页/关闭");
    EXPECT_EQ(sdk().initialiseCount(), 0);

    Press("个人信息保护政策弹窗/同意按钮");
    EXPECT_TRUE(Shown(buttons->Zeb登录界面));  // at once
    EXPECT_EQ(sdk().initialiseCount(), 0);
    EXPECT_TRUE(nlohmann::json::parse(engine::Preferences::GetString("0")).at("是否显示信息保护协议窗口").get<bool>());
    Frames(1);
    EXPECT_EQ(sdk().initialiseCount(), 1);
    EXPECT_EQ(sdk().clientId(), "county-town");
    EXPECT_TRUE(sdk().tokenGiven());
    EXPECT_FALSE(sdk().options().offerAccountSwitch);
    EXPECT_TRUE(sdk().options().useAgeRanges);
    EXPECT_EQ(engine::Log::CountContaining("初始化SDK完成"), 1);
    Frames(5);
    EXPECT_EQ(sdk().initialiseCount(), 1);
    EXPECT_FALSE(Shown(consent->个人信息保护政策弹窗));

    // The title scene again, same run: the consent is remembered, the login service is not set
    // up twice; a second InitSDK does nothing.
    Title("Zeb", true);
    Frames(2);
    EXPECT_FALSE(Shown(consent->个人信息保护政策弹窗));
    Zeb::Instance()->InitSDK();
    EXPECT_EQ(sdk().initialiseCount(), 1);

    // The store build starts its own service at every visit.
    Title("栖云", true);
    Frames(2);
    EXPECT_EQ(engine::store::StandIn()->initialiseCount(), 1);
    EXPECT_EQ(engine::store::StandIn()->enableCount(), 1);
    EXPECT_TRUE(store->栖云登录状态);  // the store's login result
}

TEST_F(ConsentAndLoginTest, LoginFlows) {
    struct Case {
        const char* what;
        bool storedAccount;
        std::vector<StandInLoginSdk::LoginResult> logins;  // pressed in order
        bool accountRequestFails;
        bool loggedIn;
        std::vector<std::string> checks;
        const char* logLine;
    } cases[] = {
        {"stored account", true, {}, false, true, {"stored-1"}, ""},
        {"no account", false, {}, false, false, {}, "本地无有效用户信息"},
        {"login succeeds", false, {{Kind::Success, "player-9"}}, false, true, {"player-9"}, ""},
        {"login cancelled", false, {{Kind::Cancel, ""}}, false, false, {}, "用户登录取消或错误"},
        {"login fails", false, {{Kind::Error, ""}}, false, false, {}, "用户登录取消或错误"},
        {"account request fails", false, {{Kind::Success, "player-9"}}, true, false, {}, "获取用户信息出现异常：网络错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh data directory: no account stored by the case before
        SetUp();
        if (c.storedAccount) sdk().storedAccount = engine::login::Account{"stored-1"};
        Title("Zeb", true);
        Frames(2);
        for (const auto& l : c.logins) {
            sdk().loginScript.push_back(l);
            if (c.accountRequestFails) sdk().accountRequestError = "网络错误";
            Press("Zeb登录界面/登录按钮");
            Frames(1);
        }
        EXPECT_EQ(buttons->登录状态, c.loggedIn);
        EXPECT_EQ(enter->activeSelf(), c.loggedIn);
        EXPECT_EQ(Shown(buttons->登录按钮), !c.loggedIn);
        EXPECT_EQ(sdk().complianceChecks(), c.checks);
        if (!c.logins.empty()) {
            EXPECT_EQ(sdk().lastScopes(), std::vector<std::string>{"basic_info"});
        }
        if (*c.logLine) {
            EXPECT_TRUE(engine::Log::Contains(c.logLine));
        }
    }
    // Logging out: the check stops, the account goes, the login button is back.
    ASSERT_TRUE(buttons->登录状态 == false);
    sdk().loginScript.push_back({Kind::Success, "player-2"});
    Press("Zeb登录界面/登录按钮");
    ASSERT_TRUE(buttons->登录状态);
    Zeb::Instance()->登出();
    Frames(1);
    EXPECT_FALSE(buttons->登录状态);
    EXPECT_EQ(sdk().complianceExits(), 1);
    EXPECT_FALSE(sdk().storedAccount);
    EXPECT_TRUE(Shown(buttons->登录按钮));
}

// The compliance results; the codes that end the session also take the enter-game button away.
TEST_F(ConsentAndLoginTest, ComplianceCodeTable) {
    struct Case {
        int code;
        bool passed, loggedIn;
        const char* logLine;
    } cases[] = {{500, true, true, ""},        {1100, false, true, ""},  {1200, false, true, ""},
                 {1000, false, false, ""},     {1001, false, false, ""}, {9002, false, false, ""},
                 {4242, false, true, "其他可选回调"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();  // a fresh data directory: no account stored by the case before
        SetUp();
        Title("Zeb", true);
        Frames(2);
        sdk().complianceScript.push_back(c.code);
        sdk().loginScript.push_back({Kind::Success, "player-3"});
        Press("Zeb登录界面/登录按钮");
        Frames(1);
        EXPECT_EQ(Zeb::Instance()->hasCheckedCompliance(), c.passed);
        EXPECT_EQ(buttons->登录状态, c.loggedIn);
        EXPECT_EQ(enter->activeSelf(), c.loggedIn);
        EXPECT_EQ(static_cast<bool>(sdk().storedAccount), c.loggedIn);
        if (*c.logLine) {
            EXPECT_TRUE(engine::Log::Contains(c.logLine));
        }
    }
}

// The token reaches the service and nothing else: no log line carries it, whatever happens.
TEST_F(ConsentAndLoginTest, TheTokenIsNeverLogged) {
    Title("Zeb");
    Frames(1);
    Press("个人信息保护政策弹窗/同意按钮");
    Frames(2);
    for (int code : {500, 1000, 4242}) {
        sdk().complianceScript.push_back(code);
        Zeb::Instance()->登录();
        Frames(1);
        Zeb::Instance()->登出();
    }
    sdk().loginScript.push_back({Kind::Error, ""});
    Zeb::Instance()->登录();
    EXPECT_TRUE(sdk().tokenGiven());
    ASSERT_FALSE(engine::Log::Lines().empty());
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
    std::ostringstream printed;
    printed << Zeb::Instance()->clientToken;
    EXPECT_EQ(printed.str().find(kToken), std::string::npos);
}

}  // namespace
