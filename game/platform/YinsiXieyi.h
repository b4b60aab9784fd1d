#pragma once
#include <string>

#include "engine/Engine.h"

// 无: a build without a platform service, which asks for the consent and starts no SDK.
enum class 游戏平台枚举 { Zeb = 0, 栖云 = 1, 无 = 2 };

// The privacy consent of the title screen: shown until the record says the terms were accepted;
// then the build's login screen shows and the build's platform service starts, once per visit.
class YinsiXieyi : public engine::Component {
public:
    static inline engine::Ref<YinsiXieyi> _instance;
    static YinsiXieyi* Instance() { return engine::FindOrCreateInstance(_instance, "YinsiXieyi"); }

    engine::Ref<engine::GameObject> 个人信息保护政策弹窗;
    engine::Ref<engine::Text> 信息保护协议文本;
    engine::Ref<engine::GameObject> 详情页;
    engine::Ref<engine::Text> 详情页标题;
    engine::Ref<engine::Text> 详情页文本;
    engine::Ref<engine::GameObject> zeb脚本管理器;   // carries Zeb, disabled until consent
    engine::Ref<engine::GameObject> 栖云脚本管理器;  // the store platform's login, until consent
    游戏平台枚举 当前游戏平台 = 游戏平台枚举::Zeb;
    bool 是否已初始化SDK = false;
    std::string 隐私协议文本, 用户协议文本;  // set in the scene from assets/config/legal.json

    void Awake() override;
    void Start() override;
    void Update() override;

    void 打开隐私协议();
    void 打开用户协议();
    void 同意用户信息保护协议按钮();
    void 判断显示栖云还是zeb登录界面();

    static bool Accepted();
};
