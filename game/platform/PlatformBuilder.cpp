#include "game/platform/PlatformBuilder.h"

#include "game/platform/ADManager.h"
#include "game/platform/AD_Manager.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/Ui_Manager.h"
#include "game/phone/PhoneManager.h"
#include "game/platform/RewardedVideoWindow.h"
#include "game/platform/YinsiXieyi.h"
#include "game/platform/Zeb.h"
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>
#include "game/scenes/Layout.h"

namespace game::platform {

namespace {

using engine::GameObject;

// An offer button placed in another subsystem's window, drawn right after `after` (a child of
// `parent`) so the windows that open above it still cover it. Returns its label.
engine::Button* OfferButton(GameObject* parent, const char* after, const char* name, const char* label,
                            engine::Vector2 pos, engine::Vector2 size, void (AD_Manager::*handler)()) {
    if (!parent) {
        engine::Log::Warning(std::string("广告按钮没有放置的窗口: ") + name);
        return nullptr;
    }
    engine::Button* b = layout::MakeButton(parent, name, label, pos, size);
    if (GameObject* anchor = after ? parent->FindChild(after) : nullptr)
        b->gameObject()->transform().SetSiblingIndex(anchor->transform().GetSiblingIndex() + 1);
    b->onClick.AddPersistentListener([handler] { (AD_Manager::Instance()->*handler)(); });
    return b;
}

// The ad offers' component and the offer buttons: stamina on the main screen, cash on the online
// shop's home page, membership on the exam site, the withdrawal next to the design income's own,
// the scrap price in the shop window. Starting values chosen here: the stamina and cash offers are
// open in the first round, the cash offer starts at 100.
void BuildAdOffers(SceneContext& ctx) {
    AD_Manager* ads = AD_Manager::Instance();
    ads->是否显示回体力广告按钮 = true;
    ads->是否显示拼多多广告按钮 = true;
    ads->广告拼多多得现金 = 100;
    ads->广告作物收获倍数 = 1.5f;

    if (engine::Button* b = OfferButton(ctx.canvas, nullptr, "回体力看广告按钮", "立即获得\n70体力", {860, 40},
                                        {160, 100}, &AD_Manager::广告回体力的函数)) {
        // Below the windows: in sibling order just before the phone button.
        if (GameObject* phone = ctx.canvas->FindChild("Btn_Phone"))
            b->gameObject()->transform().SetSiblingIndex(phone->transform().GetSiblingIndex());
        ads->回体力看广告按钮 = b->gameObject();
        ads->回体力广告按钮文本 = layout::ButtonLabel(b);
        b->gameObject()->SetActive(false);
    }
    if (engine::Button* b = OfferButton(PhoneManager::Instance()->拼多多首页.get(), nullptr, "拼多多看广告按钮",
                                        "立即获得\n100现金", {215, 460}, {150, 70}, &AD_Manager::拼多多广告的函数)) {
        ads->拼多多看广告按钮 = b->gameObject();
        ads->拼多多广告按钮文本 = layout::ButtonLabel(b);
        b->gameObject()->SetActive(false);
    }
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    OfferButton(computer->考公万事屋面板.get(), "Btn_模拟考试", "Btn_考公万事屋会员广告", "看广告领10回合会员", {0, 40},
                {300, 90}, &AD_Manager::考公万事屋会员广告);
    OfferButton(computer->我的作品面板.get(), "Btn_Withdraw", "Btn_双倍提现广告", "看广告1.5倍提现", {350, -350},
                {150, 80}, &AD_Manager::双倍提现广告);
    if (engine::Button* b = OfferButton(Ui_Manager::Instance()->WINDOWS_8_Shop.get(), "GoodsIcons", "回收站广告按钮",
                                        "看广告回收价涨五成", {-350, -325}, {280, 50},
                                        &AD_Manager::垃圾回收站价格翻倍广告)) {
        ads->回收站广告按钮 = b->gameObject();
        b->gameObject()->SetActive(false);
    }
}

// The consent component, the consent window and the policy page. `loginScreens` builds the
// platform's login screens, which lie under the consent window.
YinsiXieyi* BuildConsent(SceneContext& ctx, 游戏平台枚举 platform, const std::function<void()>& loginScreens = {}) {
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
    consent->当前游戏平台 = platform;
    consent->隐私协议文本 = text("privacy");
    consent->用户协议文本 = text("agreement");
    engine::Ref<YinsiXieyi> ref(consent);
    if (loginScreens) loginScreens();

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
    return consent;
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildAdOffers(ctx);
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
    const std::optional<std::string> platform = engine::Settings::GetString("platform");
    if (!platform) {
        // No platform service: the privacy consent alone, drawn over the menu until accepted.
        BuildConsent(ctx, 游戏平台枚举::无);
    } else {
        engine::GameObject* enter = engine::GameObject::CreateUI("进入游戏按钮父级", ctx.canvas, {0, 0},
                                                                  {layout::kScreenWidth, layout::kScreenHeight});
        for (const char* name : {"新游戏按钮", "继续游戏按钮", "退出游戏按钮"})
            if (engine::GameObject* b = ctx.canvas->FindChild(name)) b->transform().SetParent(&enter->transform());
        enter->SetActive(false);
        BuildTitleLogin(ctx, enter);
    }
    if (engine::GameObject* toasts = ctx.canvas->FindChild("GlobalPrompt")) toasts->transform().SetAsLastSibling();
}

void BuildTitleLogin(SceneContext& ctx, engine::GameObject* enterGame) {
    const bool store = engine::Settings::GetString("platform").value_or("") == "栖云";
    YinsiXieyi* consent = BuildConsent(ctx, store ? 游戏平台枚举::栖云 : 游戏平台枚举::Zeb, [&] {
        auto* buttons = engine::GameObject::Create("ZebButtonManger")->AddComponent<ZebButtonManger>();
        auto* storeButtons = engine::GameObject::Create("qiyun")->AddComponent<qiyun>();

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
        storeButtons->栖云登录界面 = storeLogin;
        storeButtons->栖云登录按钮 =
            layout::MakeButton(storeLogin, "栖云登录按钮", "登录", {-160, 0}, {260, 90})->gameObject();
        storeButtons->栖云登出按钮 =
            layout::MakeButton(storeLogin, "栖云登出按钮", "退出登录", {160, 0}, {260, 90})->gameObject();
    });
    engine::GameObject* zebHolder = engine::GameObject::Create("zeb脚本管理器");
    zebHolder->AddComponent<Zeb>()->setEnabled(false);  // enabled once the terms are accepted
    consent->zeb脚本管理器 = zebHolder;
    consent->栖云脚本管理器 = engine::GameObject::Create("栖云脚本管理器");
}

}  // namespace game::platform
