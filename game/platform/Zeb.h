#pragma once
#include <functional>
#include <string>

#include "engine/Engine.h"

// Glue to the login and age-compliance service: initialisation once per run, the stored
// account, login, the compliance check of the logged-in account and logout.
class Zeb : public engine::Component {
public:
    Zeb();
    // The shared instance, made on first use with the constructor's values; it lives for the run.
    static Zeb* Instance();

    std::string clientId;       // settings "login.clientId"
    engine::Secret clientToken;  // settings "login.clientToken"; never shown or logged
    bool hasInit = false;
    std::function<void(int, const std::string&)> ComplianceCallback;

    bool hasCheckedCompliance() const { return hasCheckedCompliance_; }
    void hasCheckedCompliance(bool v) { hasCheckedCompliance_ = v; }

    // First frame of the component (it is enabled once the terms are accepted).
    void Start() override;

    void InitSDK();
    void 登录() { OnZebLoginButtonClick(); }
    void 登出();
    void OnZebLoginButtonClick();
    void StartCheckCompliance();
    void StartCheckCompliance(const std::string& userIdentifier);

    // Tests: forget the shared instance, as a new run would.
    static void ResetShared();

private:
    bool hasCheckedCompliance_ = false;
    void OnCompliance(int code, const std::string& message);
    void LoggedOut();
};

// The login, logout and enter-game buttons of the login build.
class ZebButtonManger : public engine::Component {
public:
    static inline engine::Ref<ZebButtonManger> _instance;
    static ZebButtonManger* Instance() { return engine::FindOrCreateInstance(_instance, "ZebButtonManger"); }

    engine::Ref<engine::GameObject> Zeb登录界面;
    bool 登录状态 = false;
    engine::Ref<engine::GameObject> 登录按钮;
    engine::Ref<engine::GameObject> 登出按钮;
    engine::Ref<engine::GameObject> 进入游戏按钮父级;

    void Update() override { 判断登录按钮是否显示的方法(); }
    void 判断登录按钮是否显示的方法();
};

// The store build's login and logout buttons.
class qiyun : public engine::Component {
public:
    static inline engine::Ref<qiyun> _instance;
    static qiyun* Instance() { return engine::FindOrCreateInstance(_instance, "qiyun"); }

    engine::Ref<engine::GameObject> 栖云登录界面;
    bool 栖云登录状态 = false;  // the store platform's login result sets it
    engine::Ref<engine::GameObject> 栖云登录按钮;
    engine::Ref<engine::GameObject> 栖云登出按钮;

    void Update() override { 检测是否显示栖云登录按钮(); }
    void 检测是否显示栖云登录按钮();
};
