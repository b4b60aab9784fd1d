#include "game/platform/PlatformBuilder.h"

#include "game/platform/ADManager.h"
#include "game/platform/RewardedVideoWindow.h"
#include "game/platform/YinsiXieyi.h"
#include "game/platform/Zeb.h"
#include <nlohmann/json.hpp>
#include "game/scenes/Layout.h"

namespace game::platform {

void BuildMainScene(SceneContext& ctx) {
    auto* ads = engine::GameObject::Create("ADManager");
    ads->AddComponent<ADManager>();

    // The stand-in's video: a full-screen window with a countdown and a close button.
    auto* player = ads->AddComponent<RewardedVideoWindow>();
    engine::GameObject* window =
        layout::Panel(ctx.canvas, "RewardedVideoWindow", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    window->GetComponent<engine::Image>()->color = engine::Color::Black();
    layout::Label(window, "Title", "广告", {0, 120}, {600, 80});
    player->countdown = layout::Label(window, "Countdown", "", {0, 0}, {200, 80});
    engine::Button* close = layout::MakeButton(window, "Btn_Close", "关闭", {760, 440}, {200, 80});
    engine::Ref<RewardedVideoWindow> ref(player);
    close->onClick.AddPersistentListener([ref] {
        if (ref) ref->CloseEarly();
    });
    player->window = window;
}

void BuildTitle(SceneContext& ctx) {
    engine::GameObject* enter = engine::GameObject::CreateUI("进入游戏按钮父级", ctx.canvas, {0, 0},
                                                              {layout::kScreenWidth, layout::kScreenHeight});
    for (const char* name : {"新游戏按钮", "继续游戏按钮", "退出游戏按钮"})
        if (engine::GameObject* b = ctx.canvas->FindChild(name)) b->transform().SetParent(&enter->transform());
    enter->SetActive(false);
    BuildTitleLogin(ctx, enter);
    if (engine::GameObject* toasts = ctx.canvas->FindChild("GlobalPrompt")) toasts->transform().SetAsLastSibling();
}

void BuildTitleLogin(SceneContext& ctx, engine::GameObject* enterGame) {
    nlohmann::json legal = nlohmann::json::object();
    if (auto text = engine::Assets::LoadText("config/legal.json")) {
        try {
            legal = nlohmann::json::parse(*text);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("config/legal.json 无法读取: ") + e.what());
        }
    }
    const auto text = [&](const char* key) { return legal.is_object() ? legal.value(key, std::string()) : std::string(); };

    auto* consent = engine::GameObject::Create("YinsiXieyi")->AddComponent<YinsiXieyi>();
    consent->当前游戏平台 =
        engine::Settings::GetString("platform").value_or("") == "栖云" ? 游戏平台枚举::栖云 : 游戏平台枚举::Zeb;
    consent->隐私协议文本 = text("privacy");
    consent->用户协议文本 = text("agreement");
    engine::Ref<YinsiXieyi> ref(consent);

    auto* buttons = engine::GameObject::Create("ZebButtonManger")->AddComponent<ZebButtonManger>();
    auto* store = engine::GameObject::Create("qiyun")->AddComponent<qiyun>();
    engine::GameObject* zebHolder = engine::GameObject::Create("zeb脚本管理器");
    zebHolder->AddComponent<Zeb>()->setEnabled(false);  // enabled once the terms are accepted
    consent->zeb脚本管理器 = zebHolder;
    consent->栖云脚本管理器 = engine::GameObject::Create("栖云脚本管理器");

    engine::GameObject* login = layout::Panel(ctx.canvas, "Zeb登录界面", {0, -380}, {900, 120}, false);
    buttons->Zeb登录界面 = login;
    engine::Button* in = layout::MakeButton(login, "登录按钮", "登录", {-160, 0}, {260, 90});
    in->onClick.AddPersistentListener([] { Zeb::Instance()->登录(); });
    buttons->登录按钮 = in->gameObject();
    engine::Button* out = layout::MakeButton(login, "登出按钮", "退出登录", {160, 0}, {260, 90});
    out->onClick.AddPersistentListener([] { Zeb::Instance()->登出(); });
    buttons->登出按钮 = out->gameObject();
    buttons->进入游戏按钮父级 = enterGame;

    engine::GameObject* storeLogin = layout::Panel(ctx.canvas, "栖云登录界面", {0, -380}, {900, 120}, false);
    store->栖云登录界面 = storeLogin;
    store->栖云登录按钮 = layout::MakeButton(storeLogin, "栖云登录按钮", "登录", {-160, 0}, {260, 90})->gameObject();
    store->栖云登出按钮 = layout::MakeButton(storeLogin, "栖云登出按钮", "退出登录", {160, 0}, {260, 90})->gameObject();

    // Last: drawn over the title screen until accepted; the policy page over the window.
    engine::GameObject* window = layout::Panel(ctx.canvas, "个人信息保护政策弹窗", {0, 0}, {1200, 700});
    consent->个人信息保护政策弹窗 = window;
    layout::Label(window, "Title", "个人信息保护指引", {0, 270}, {1000, 80});
    consent->信息保护协议文本 = layout::Label(window, "信息保护协议文本", text("consent"), {0, 60}, {1080, 320});
    const auto row = layout::Row(3, {0, -250}, 340);
    layout::MakeButton(window, "隐私协议按钮", "隐私协议", row[0], {300, 90})->onClick.AddPersistentListener([ref] {
        if (ref) ref->打开隐私协议();
    });
    layout::MakeButton(window, "用户协议按钮", "用户协议", row[1], {300, 90})->onClick.AddPersistentListener([ref] {
        if (ref) ref->打开用户协议();
    });
    layout::MakeButton(window, "同意按钮", "同意", row[2], {300, 90})->onClick.AddPersistentListener([ref] {
        if (ref) ref->同意用户信息保护协议按钮();
    });
    engine::GameObject* page = layout::Panel(ctx.canvas, "详情页", {0, 0}, {1400, 900}, false);
    consent->详情页 = page;
    consent->详情页标题 = layout::Label(page, "详情页标题", "", {0, 380}, {1200, 80});
    consent->详情页文本 = layout::Label(page, "详情页文本", "", {0, 20}, {1300, 620});
    engine::Ref<engine::GameObject> pageRef(page);
    layout::MakeButton(page, "关闭", "关闭", {0, -380}, {240, 80})->onClick.AddPersistentListener([pageRef] {
        if (pageRef) pageRef->SetActive(false);
    });
}

}  // namespace game::platform
