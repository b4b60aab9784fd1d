/*
 * Holds the title screen behind the privacy consent. Update compares the saved record with the
 * window every frame; once the terms are accepted it starts the service of the build's platform
 * and lets the matching login screen show. The accept button only writes the record, and Update
 * does the rest.
 */
#include "game/platform/YinsiXieyi.h"

#include "game/core/DataManager.h"
#include "game/platform/Zeb.h"

namespace {
void Show(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

bool YinsiXieyi::Accepted() {
    DataManager* dm = DataManager::Instance();
    // The field reads opposite to its name: true means the terms were accepted, and the window is
    // then hidden.
    return dm && dm->gameData.是否显示信息保护协议窗口;
}

void YinsiXieyi::Awake() {
    _instance = this;
    Show(个人信息保护政策弹窗.get(), true);
}

void YinsiXieyi::Start() { 是否已初始化SDK = false; }

void YinsiXieyi::Update() {
    判断显示栖云还是zeb登录界面();
    const bool accepted = Accepted();
    Show(个人信息保护政策弹窗.get(), !accepted);
    if (!accepted || 是否已初始化SDK) return;
    // Set before the platform is examined, so a build without a service also passes here only
    // once.
    是否已初始化SDK = true;
    if (当前游戏平台 == 游戏平台枚举::栖云) {
        engine::store::Sdk().EnableLogin([](bool loggedIn) { qiyun::Instance()->栖云登录状态 = loggedIn; });
        engine::store::Sdk().Initialise();
    } else if (当前游戏平台 == 游戏平台枚举::Zeb) {
        if (zeb脚本管理器)
            if (Zeb* z = zeb脚本管理器->GetComponent<Zeb>()) z->setEnabled(true);
        Zeb::Instance()->InitSDK();
    } else {
        return;  // no platform SDK in this build
    }
    engine::Log::Info("初始化SDK完成");
}

void YinsiXieyi::打开隐私协议() {
    Show(详情页.get(), true);
    if (详情页标题) 详情页标题->text = "《游戏隐私保护协议》";
    if (详情页文本) 详情页文本->text = 隐私协议文本;
}

void YinsiXieyi::打开用户协议() {
    Show(详情页.get(), true);
    if (详情页标题) 详情页标题->text = "《游戏用户服务协议》";
    if (详情页文本) 详情页文本->text = 用户协议文本;
}

void YinsiXieyi::同意用户信息保护协议按钮() {
    DataManager* dm = DataManager::Instance();
    dm->gameData.是否显示信息保护协议窗口 = true;
    dm->自写存档("0");
    判断显示栖云还是zeb登录界面();
}

void YinsiXieyi::判断显示栖云还是zeb登录界面() {
    // Must come before the Instance calls below, which would otherwise create login components
    // that this build does not use.
    if (当前游戏平台 == 游戏平台枚举::无) return;  // no login screens to show
    engine::GameObject* store = qiyun::Instance()->栖云登录界面.get();
    engine::GameObject* login = ZebButtonManger::Instance()->Zeb登录界面.get();
    if (!Accepted()) {
        Show(store, false);
        Show(login, false);
        return;
    }
    if (当前游戏平台 == 游戏平台枚举::栖云) {
        Show(store, true);
        Show(login, false);
    } else if (当前游戏平台 == 游戏平台枚举::Zeb) {
        Show(store, false);
        Show(login, true);
    }
}
