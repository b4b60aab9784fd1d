#include "game/farm_trade/FarmTradeBuilder.h"

#include "game/core/Ui_Manager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/scenes/Layout.h"

namespace game::farm_trade {

namespace {

using engine::GameObject;
using layout::Label;
using layout::MakeButton;
using layout::Panel;

GameObject* Box(GameObject* parent, const char* name, engine::Vector2 pos, engine::Vector2 size) {
    return GameObject::CreateUI(name, parent, pos, size);
}

// A window closed by its own button, which gives the touch back to the town.
void CloseButton(GameObject* window, engine::Vector2 pos) {
    engine::Ref<GameObject> ref = window;
    MakeButton(window, "Btn_关闭", "关闭", pos, {120, 60})->onClick.AddPersistentListener([ref] {
        if (ref) ref->SetActive(false);
        Ui_Manager::Instance()->BoolActiveNPCcollider();
    });
}

// The item catalogue reads its table when the scene creates it, before the save is restored. The
// three item windows are 1000x700 panels at the centre; their entry templates sit hidden in them.
void BuildItemCatalogue(SceneContext& ctx) {
    auto* items = GameObject::Create("ItemAndShopManager")->AddComponent<ItemAndShopManager>();
    if (auto text = engine::Assets::LoadText("tables/items.csv"))
        items->物品信息CSV文件 = *text;
    else
        engine::Log::Error("物品表读取失败: tables/items.csv");
    Ui_Manager* ui = Ui_Manager::Instance();

    // Storehouse and backpack: child 1 holds the title as its third child and the extra panel as its fourth.
    if (!ui->WINDOWS_5_Backpack) {
        GameObject* bag = Panel(ctx.canvas, "WINDOWS_5_Backpack", {0, 0}, {1000, 700}, false);
        Box(bag, "背景", {0, 0}, {1000, 700});
        GameObject* frame = Box(bag, "标题栏", {0, 300}, {1000, 100});
        Box(frame, "左", {-450, 0}, {10, 10});
        Box(frame, "右", {450, 0}, {10, 10});
        Label(frame, "标题", "背包", {0, 0}, {300, 60});
        Panel(frame, "仓库信息", {300, 0}, {300, 60});
        GameObject* list = Box(bag, "物品列表", {0, -40}, {960, 560});
        GameObject* tpl = Panel(bag, "背包物品", {0, 0}, {140, 180}, false);
        tpl->AddComponent<engine::Button>();
        Panel(Box(tpl, "图标框", {0, 20}, {120, 120}), "图标", {0, 0}, {100, 100});
        Box(tpl, "边框", {0, 0}, {140, 180});
        Label(Box(tpl, "数量框", {40, -20}, {60, 30}), "数量", "", {0, 0}, {60, 30});
        Label(tpl, "名称", "", {0, -70}, {140, 30});
        items->背包商品预制件 = tpl;
        items->背包商品父物体 = list;
        ui->WINDOWS_5_Backpack = bag;
        CloseButton(bag, {420, 300});
    }
    // Shop: the third child holds "行情文本" and "名声文本"; entries go under GoodsIcons.
    if (!ui->WINDOWS_8_Shop) {
        CommodityManager* shop = CommodityManager::Instance();
        GameObject* win = Panel(ctx.canvas, "WINDOWS_8_Shop", {0, 0}, {1000, 700}, false);
        shop->ShopPainting = Panel(win, "ShopPainting", {-350, 0}, {300, 600});
        shop->WINDOWS_8_Shop_TitleText =
            Label(win, "WINDOWS_8_Shop_TitleText", "", {0, 300}, {300, 60})->gameObject();
        GameObject* info = Box(win, "信息栏", {350, 250}, {280, 160});
        Label(info, "行情文本", "", {0, 40}, {280, 60});
        Label(info, "名声文本", "", {0, -40}, {280, 80});
        GameObject* goods = Box(win, "GoodsIcons", {100, -60}, {700, 500});
        if (!shop->GoodsIcons) shop->GoodsIcons = goods;
        GameObject* tpl = Panel(win, "商品", {0, 0}, {140, 200}, false);
        tpl->AddComponent<engine::Button>();
        GameObject* box = Box(Box(tpl, "图标框", {0, 30}, {120, 120}), "图标栏", {0, 0}, {120, 120});
        Panel(box, "图标", {0, 0}, {100, 100});
        Label(Panel(box, "拥有数量", {-40, 40}, {50, 30}, false), "数量", "", {0, 0}, {50, 30});
        Label(Panel(box, "库存数量", {40, 40}, {50, 30}, false), "数量", "", {0, 0}, {50, 30});
        Box(tpl, "边框", {0, 0}, {140, 200});
        Label(Box(tpl, "价格框", {0, -70}, {140, 40}), "价格", "", {0, 0}, {140, 40});
        items->商品界面预制件 = tpl;
        items->商品界面父物体 = goods;
        ui->WINDOWS_8_Shop = win;
        MakeButton(win, "Btn_关闭", "关闭", {420, 300}, {120, 60})->onClick.AddPersistentListener([] {
            Ui_Manager::Instance()->Hide_WINDOWS_8();
        });
    }
    // Gift bag.
    if (!ui->WINDOWS_13_GiftBackpack) {
        GameObject* win = Panel(ctx.canvas, "WINDOWS_13_GiftBackpack", {0, 0}, {800, 600}, false);
        GameObject* list = Box(win, "礼物列表", {0, -30}, {760, 500});
        GameObject* tpl = Panel(win, "礼物", {0, 0}, {140, 160}, false);
        tpl->AddComponent<engine::Button>();
        Panel(Box(tpl, "图标框", {0, 10}, {120, 120}), "图标", {0, 0}, {100, 100});
        Box(tpl, "边框", {0, 0}, {140, 160});
        Label(Box(tpl, "数量框", {40, -50}, {60, 30}), "数量", "", {0, 0}, {60, 30});
        items->礼物物品预制件 = tpl;
        items->礼物物品父物体 = list;
        ui->WINDOWS_13_GiftBackpack = win;
        CloseButton(win, {320, 250});
    }
    // The backpack button of the main screen.
    MakeButton(ctx.canvas, "Btn_背包", "背包", {860, -120}, {160, 100})->onClick.AddPersistentListener([] {
        ItemAndShopManager::Instance()->打开背包调用的函数("WIN5背包");
    });
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildItemCatalogue(ctx);
}

}  // namespace game::farm_trade
