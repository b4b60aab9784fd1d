/*
 * Runs the login build's account flow and decides which title buttons show. InitSDK registers the
 * compliance callback; then a stored account found by Start, or a fresh login, leads to
 * StartCheckCompliance, which reads the current account and hands its id to the service. The
 * answer returns through OnCompliance, which records a pass or logs the player out. The login
 * state itself is kept in ZebButtonManger, and the button methods read it together with the
 * consent.
 */
#include "game/platform/Zeb.h"

#include <memory>

#include "game/platform/YinsiXieyi.h"

namespace {
// Owns the shared object, which is separate from the Zeb component placed in the title scene.
std::unique_ptr<Zeb>& Shared() {
    static std::unique_ptr<Zeb> shared;
    return shared;
}
void Show(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void RefreshButtons() { ZebButtonManger::Instance()->判断登录按钮是否显示的方法(); }
}  // namespace

Zeb::Zeb()
    : clientId(engine::Settings::GetString("login.clientId").value_or("")),
      clientToken(engine::Settings::GetSecret("login.clientToken")) {
    // Captures this, so the callback reports to the very object whose InitSDK registers it.
    ComplianceCallback = [this](int code, const std::string& message) { OnCompliance(code, message); };
}

Zeb* Zeb::Instance() {
    if (!Shared()) Shared() = std::make_unique<Zeb>();
    return Shared().get();
}

void Zeb::ResetShared() { Shared().reset(); }

void Zeb::InitSDK() {
    // The consent component calls this again on each title visit, since its own flag restarts
    // there; this test makes the repeat do nothing.
    if (hasInit) return;
    engine::login::LoginSdk& sdk = engine::login::Sdk();
    sdk.Initialise(clientId, clientToken, engine::login::ComplianceOptions{false, true});
    sdk.SetComplianceCallback(ComplianceCallback);
    hasInit = true;
}

void Zeb::Start() {
    // The account lookup answers through a callback, by which time the scene's component may be
    // gone; hence the reference and its test.
    engine::Ref<Zeb> self(this);
    engine::login::Sdk().CurrentAccount([self](std::optional<engine::login::Account> account, const std::string&) {
        if (!self) return;
        if (account && !self->hasCheckedCompliance()) {
            self->StartCheckCompliance();
            return;
        }
        if (!account) engine::Log::Info("本地无有效用户信息");
        RefreshButtons();
    });
}

void Zeb::OnZebLoginButtonClick() {
    engine::login::Sdk().Login({"basic_info"}, [](std::optional<engine::login::Account> account, const std::string&) {
        if (!account) {
            engine::Log::Info("用户登录取消或错误");
            return;
        }
        Zeb::Instance()->StartCheckCompliance();
    });
}

void Zeb::StartCheckCompliance() {
    engine::login::Sdk().CurrentAccount([this](std::optional<engine::login::Account> account, const std::string& error) {
        if (!error.empty()) engine::Log::Warning("获取用户信息出现异常：" + error);
        ZebButtonManger* buttons = ZebButtonManger::Instance();
        // Raised before the account is examined; when there is none, LoggedOut below lowers it
        // again and refreshes the buttons.
        buttons->登录状态 = true;
        RefreshButtons();
        if (account) {
            StartCheckCompliance(account->unionId);
            return;
        }
        engine::login::Sdk().Logout();
        LoggedOut();
    });
}

void Zeb::StartCheckCompliance(const std::string& userIdentifier) {
    // Drops any earlier pass, so the account now being checked needs its own answer.
    hasCheckedCompliance(false);
    engine::login::Sdk().StartCompliance(userIdentifier);
}

void Zeb::OnCompliance(int code, const std::string&) {
    // Code 500 marks the check as passed. 1100 and 1200 leave the login and the buttons as they
    // are, while 1000, 1001 and 9002 end the login.
    switch (code) {
        case 500: Zeb::Instance()->hasCheckedCompliance(true); break;
        case 1100:
        case 1200: break;
        case 1000:
        case 1001:
        case 9002:
            // Logged out by the service: the buttons must say so too, or the enter-game button
            // stays for an account that is gone.
            engine::login::Sdk().Logout();
            LoggedOut();
            break;
        default: engine::Log::Info("其他可选回调"); break;
    }
}

void Zeb::登出() {
    engine::login::Sdk().ExitCompliance();
    engine::login::Sdk().Logout();
    LoggedOut();
}

void Zeb::LoggedOut() {
    ZebButtonManger::Instance()->登录状态 = false;
    RefreshButtons();
}

void ZebButtonManger::判断登录按钮是否显示的方法() {
    YinsiXieyi* consent = YinsiXieyi::Instance();
    const bool accepted = YinsiXieyi::Accepted();
    // Outside the login build the enter-game parent is left alone, because qiyun controls it in
    // the store build and two owners would switch it back and forth each frame.
    if (consent->当前游戏平台 != 游戏平台枚举::Zeb) {
        Show(登录按钮.get(), false);
        Show(登出按钮.get(), false);
        return;
    }
    if (accepted && 登录状态) {
        Show(登录按钮.get(), false);
        Show(登出按钮.get(), false);
        Show(进入游戏按钮父级.get(), true);
        return;
    }
    // Reached when consent or login is missing: without consent no button shows, with consent only
    // the login button does.
    Show(登录按钮.get(), accepted);
    Show(登出按钮.get(), false);
    Show(进入游戏按钮父级.get(), false);
}

void qiyun::检测是否显示栖云登录按钮() {
    const bool accepted = YinsiXieyi::Accepted();
    if (YinsiXieyi::Instance()->当前游戏平台 == 游戏平台枚举::栖云) {
        // Consent and login state together pick one view: accepted but logged out shows login,
        // accepted and logged in shows the enter-game parent, and without consent neither shows.
        Show(栖云登录按钮.get(), accepted && !栖云登录状态);
        Show(栖云登出按钮.get(), false);
        Show(ZebButtonManger::Instance()->进入游戏按钮父级.get(), accepted && 栖云登录状态);
        return;
    }
    Show(栖云登录按钮.get(), false);
    Show(栖云登出按钮.get(), false);
}
