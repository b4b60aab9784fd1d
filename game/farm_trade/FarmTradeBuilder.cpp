#include "game/farm_trade/FarmTradeBuilder.h"
#include "game/town/WasteClick.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/farm_trade/JiajuFunctionManager.h"
#include "game/farm_trade/NPC_FarmTools.h"
#include "game/farm_trade/NPC_GrainBuyer.h"
#include "game/farm_trade/NPC_MechanicalLevelUp.h"
#include "game/farm_trade/NPC_OldHome.h"
#include "game/farm_trade/NPC_StoreHouse.h"
#include "game/farm_trade/NPC_StoreHouseLevelUp.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/scenes/Layout.h"
#include "game/town/MapsSwitchManager.h"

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
        // A tap on the shop's blank closes it; it lies under the goods, behind the third child.
        MakeButton(win, "blankClick", "", {0, 0}, {1000, 700})->onClick.AddPersistentListener([] {
            Ui_Manager::Instance()->Hide_WINDOWS_8();
        });
        GameObject* goods = Box(win, "GoodsIcons", {100, -60}, {700, 500});
        game::layout::GridCells(goods, {140, 200}, {12, 12});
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
        Label(tpl, "名称", "", {0, -70}, {140, 30});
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

// The storehouse manager comes after the item catalogue, whose table it counts on. Its detail
// popup sits above the entries of the storehouse window, with a closer behind it that covers
// the window. Popup children: 0 background, 1 name, 2 picture frame (its first child the
// picture), 3 count, 4 description, 5 second description, then the bottom and right markers.
void BuildBackpack(SceneContext&) {
    auto* bag = GameObject::Create("BackPackManager")->AddComponent<BackPackManager>();
    BackPackManager::_instance = bag;
    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* win = ui->WINDOWS_5_Backpack.get();
    bag->WINDOWS_5_Backpack = win;
    if (!win) return;
    if (engine::Transform* info = win->transform().Find("标题栏/仓库信息"))
        bag->BackpackQuantityText = Label(info->gameObject(), "BackpackQuantityText", "", {0, 0}, {300, 60});
    engine::Button* closer = MakeButton(win, "CloseBtn", "收起", {0, 0}, {1000, 700});
    closer->gameObject()->SetActive(false);
    engine::Ref<BackPackManager> ref = bag;
    closer->onClick.AddPersistentListener([ref] {
        if (ref) ref->CloseGoodsDetailed();
    });
    bag->CloseBtn = closer->gameObject();
    GameObject* pop = Panel(win, "GoodsDetailed", {0, 0}, {420, 360}, false);
    Box(pop, "背景", {0, 0}, {420, 360});
    bag->GoodsNameText = Label(pop, "GoodsNameText", "", {60, 140}, {280, 50});
    Panel(Box(pop, "图片框", {-140, 110}, {110, 110}), "图片", {0, 0}, {100, 100});
    bag->GoodsNumText = Label(pop, "GoodsNumText", "", {60, 90}, {280, 40});
    bag->DetailText = Label(pop, "DetailText", "", {0, -10}, {380, 120});
    bag->AtherText = Label(pop, "AtherText", "", {0, -120}, {380, 60});
    bag->GoodsDetailDown = Box(pop, "GoodsDetailDown", {0, -180}, {10, 10});
    bag->GoodsDetailRight = Box(pop, "GoodsDetailRight", {210, 0}, {10, 10});
    bag->GoodsDetailed = pop;
}

// The shop's detail panel above the goods, with its closer behind it. Children: 0 background,
// 1 name, 2 picture frame (its first child the picture), 3 description, 4 second description,
// 5 total price, 6 quantity field, 7..10 the -1, +1, all and confirm buttons, then the markers.
void BuildShopDetail() {
    CommodityManager* shop = CommodityManager::Instance();
    GameObject* win = Ui_Manager::Instance()->WINDOWS_8_Shop.get();
    // No price roll has run yet in a new game; a save that already rolled this round sets 0.
    shop->是否更新商品价格 = 1;
    if (!win) return;
    engine::Button* closer = MakeButton(win, "CloseBtn", "收起", {0, 0}, {1000, 700});
    closer->gameObject()->SetActive(false);
    engine::Ref<CommodityManager> ref = shop;
    closer->onClick.AddPersistentListener([ref] {
        if (ref) ref->CloseGoodsDetailed();
    });
    shop->CloseBtn = closer->gameObject();
    GameObject* pop = Panel(win, "GoodsDetailed", {0, 0}, {520, 600}, false);
    Box(pop, "背景", {0, 0}, {520, 600});
    shop->GoodsNameText = Label(pop, "GoodsNameText", "", {60, 250}, {360, 50});
    Panel(Box(pop, "图片框", {-180, 220}, {110, 110}), "图片", {0, 0}, {100, 100});
    shop->DetailText = Label(pop, "DetailText", "", {0, 110}, {480, 120});
    shop->AtherText = Label(pop, "AtherText", "", {0, 20}, {480, 50});
    shop->TotalPriceText = Label(pop, "TotalPriceText", "", {120, -60}, {200, 50});
    Label(pop, "总价", "总价:", {-60, -60}, {120, 50});
    GameObject* field = Panel(pop, "QuantityText", {0, -130}, {160, 60});
    shop->QuantityText = field->AddComponent<engine::InputField>();
    field->AddComponent<engine::Text>()->text = "1";
    shop->QuantityText->onEndEdit.AddPersistentListener([ref](const std::string&) {
        if (ref) ref->InputQuantityChange();
    });
    shop->ReNumBtn = MakeButton(pop, "ReNumBtn", "-1", {-160, -130}, {100, 60});
    shop->AddNumBtn = MakeButton(pop, "AddNumBtn", "+1", {160, -130}, {100, 60});
    shop->AllNumBtn = MakeButton(pop, "AllNumBtn", "全部", {0, -200}, {160, 60});
    shop->SellBtn = MakeButton(pop, "SellBtn", "购买", {0, -260}, {240, 60});
    shop->GoodsDetailDown = Box(pop, "GoodsDetailDown", {0, -300}, {10, 10});
    shop->GoodsDetailRight = Box(pop, "GoodsDetailRight", {260, 0}, {10, 10});
    shop->GoodsDetailed = pop;
}

// Where scrap lies about: a strip along the walk of each outdoor place and the government centre.
struct ScrapArea {
    engine::Ref<GameObject> MapsSwitchManager::*place;
    float xMin, xMax;
};
constexpr ScrapArea kScrapAreas[] = {
    {&MapsSwitchManager::GovernmentCenter, -5, 9}, {&MapsSwitchManager::BuildingSite, -7, 5},
    {&MapsSwitchManager::Hometown, -9, 9},         {&MapsSwitchManager::Market, -28, 30},
    {&MapsSwitchManager::BigFarmland, -9, 9},      {&MapsSwitchManager::HighSchool, -11, 11},
    {&MapsSwitchManager::Stadium, -7, 7},
};

// The pickup template stays hidden under the world; each spawn area is a one-unit square
// scaled to the strip, on the ground below the people and doors so a pickup never covers them.
void BuildScrapPickups(SceneContext& ctx) {
    BackPackManager* bag = BackPackManager::Instance();
    GameObject* tpl = GameObject::Create("废品预制体", ctx.world);
    tpl->tag = "NPC";
    tpl->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
    tpl->AddComponent<WasteClick>();
    tpl->SetActive(false);
    bag->废品预制件 = tpl;
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    for (const ScrapArea& a : kScrapAreas) {
        GameObject* place = (maps->*a.place).get();
        if (!place) continue;
        GameObject* area = GameObject::Create("生成废品的范围", place);
        area->transform().localPosition = {(a.xMin + a.xMax) / 2, -3.3f, 0};
        area->transform().localScale = {a.xMax - a.xMin, 0.4f, 1};
    }
}

// Furniture the shops sell stands at home and in the studio; only the first-level bed shows.
void BuildFurniture() {
    A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    struct Piece {
        engine::Ref<GameObject> A2_SceneObjectManager::*field;
        const char* name;
        engine::Ref<GameObject> MapsSwitchManager::*place;
        float x, y;
        bool shown;
    };
    const Piece pieces[] = {
        {&A2_SceneObjectManager::普通空调, "普通空调", &MapsSwitchManager::Home, 1.0f, 1.5f, false},
        {&A2_SceneObjectManager::高级空调, "高级空调", &MapsSwitchManager::Home, 1.0f, 1.5f, false},
        {&A2_SceneObjectManager::一级床, "一级床", &MapsSwitchManager::Home, 4.5f, -1.8f, true},
        {&A2_SceneObjectManager::二级床, "二级床", &MapsSwitchManager::Home, 4.5f, -1.8f, false},
        {&A2_SceneObjectManager::工作室茶水桌套装, "工作室茶水桌套装", &MapsSwitchManager::UiWorkingRoom, -6, -1.8f, false},
        {&A2_SceneObjectManager::工作室咖啡机, "工作室咖啡机", &MapsSwitchManager::UiWorkingRoom, -4, -1.8f, false},
        {&A2_SceneObjectManager::工作室冰箱, "工作室冰箱", &MapsSwitchManager::UiWorkingRoom, 4, -1.8f, false},
        {&A2_SceneObjectManager::工作室摆件架, "工作室摆件架", &MapsSwitchManager::UiWorkingRoom, 6, -1.8f, false},
    };
    for (const Piece& p : pieces) {
        GameObject* place = (maps->*p.place).get();
        if (s->*p.field || !place) continue;
        GameObject* o = GameObject::Create(p.name, place);
        o->transform().localPosition = {p.x, p.y, 0.5f};
        o->AddComponent<engine::SpriteRenderer>();
        o->SetActive(p.shown);
        s->*p.field = o;
    }
}

// A plot: tag "NPC", a collider, the bubble at child 0/0/1 (a slider with the status text as its
// fourth child and the not-rented label as its fifth), the touch bubble and the crop picture.
GameObject* Plot(GameObject* place, const std::string& name, float x, bool rentable) {
    GameObject* o = GameObject::Create(name, place);
    o->tag = "NPC";
    o->transform().localPosition = {x, -1.9f, 0.2f};
    o->AddComponent<engine::BoxCollider2D>()->size = {2.4f, 1.2f};
    GameObject* frame = GameObject::Create("气泡框", GameObject::Create("气泡", o));
    frame->transform().localPosition = {0, 1.4f, 0};
    GameObject::Create("背景", frame);
    GameObject* bubble = GameObject::Create("土地气泡", frame);
    auto* slider = bubble->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    GameObject::Create("底", bubble);
    GameObject::Create("进度", bubble);
    GameObject::Create("边", bubble);
    GameObject::Create("状态", bubble)->AddComponent<engine::Text>()->text = "待开垦";
    GameObject* label = GameObject::Create("未租用", bubble);
    label->AddComponent<engine::Text>()->text = rentable ? "可租用" : "可承租";
    label->SetActive(rentable);
    GameObject* touch = GameObject::Create("TakingBubble", o);
    auto* anim = touch->AddComponent<engine::Animation>();
    anim->clip = "TakingBubble";
    anim->playAutomatically = false;
    return o;
}

// Plots 1 to 3 lie by the old house, plot 4 is the big farmland with its two notice boards.
void BuildPlots() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    auto* farm = GameObject::Create("PlantingManager")->AddComponent<PlantingManager>();
    PlantingManager::_instance = farm;
    GameObject* hometown = maps->Hometown.get();
    GameObject* big = maps->BigFarmland.get();
    engine::Ref<GameObject> PlantingManager::*plots[] = {&PlantingManager::作物1_NPC物体, &PlantingManager::作物2_NPC物体,
                                                          &PlantingManager::作物3_NPC物体, &PlantingManager::作物4_NPC物体};
    const float xs[] = {-4.0f, 0.5f, 4.0f, 2.0f};
    for (int i = 0; i < 4; ++i) {
        GameObject* place = i < 3 ? hometown : big;
        if (!place) continue;
        GameObject* plot = Plot(place, "NPC_Planting" + std::to_string(i + 1), xs[i], i > 0);
        farm->*plots[i] = plot;
        GameObject* picture = GameObject::Create("P" + std::to_string(i + 1) + "_ShowPlanting", plot);
        farm->ShowPlanting[i] = picture->AddComponent<engine::SpriteRenderer>();
    }
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    store->_NPC_Planting1 = farm->作物1_NPC物体;
    store->_NPC_Planting2 = farm->作物2_NPC物体;
    store->_NPC_Planting3 = farm->作物3_NPC物体;
    if (!big) return;
    for (const char* name : {"NPC_Billboard", "NPC_Billboard承租后"}) {
        GameObject* board = GameObject::Create(name, big);
        board->tag = "NPC";
        board->transform().localPosition = {-4.0f, -1.5f, 0};
        board->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 2.4f};
        GameObject* face = GameObject::Create("告示", board);
        auto* anim = face->AddComponent<engine::Animation>();
        anim->clip = "TakingBubble";
        anim->playAutomatically = false;
        (std::string(name) == "NPC_Billboard" ? farm->NPC_Billboard : farm->NPC_Billboard承租后) = board;
    }
}

// The rent and lease panels. Children: 0 background, 1 title, 2 close button, 3 content (its second
// child the text), 4 the confirm button (rent) or the group of lease buttons.
void BuildRentPanels(SceneContext& ctx) {
    Ui_Manager* ui = Ui_Manager::Instance();
    auto panel = [&](const char* name, const char* title) {
        GameObject* p = Panel(ctx.canvas, name, {0, 0}, {1000, 640}, false);
        Box(p, "背景", {0, 0}, {1000, 640});
        Label(p, "标题", title, {0, 270}, {500, 60});
        engine::Ref<GameObject> ref = p;
        MakeButton(p, "Btn_关闭", "关闭", {420, 270}, {120, 60})->onClick.AddPersistentListener([ref] {
            if (ref) ref->SetActive(false);
            Ui_Manager::Instance()->BoolActiveNPCcollider();
        });
        GameObject* content = Box(p, "内容", {0, 60}, {900, 300});
        Panel(content, "图片", {-300, 0}, {260, 260});
        Label(content, "说明", "", {140, 0}, {600, 280});
        return p;
    };
    if (!ui->Panel_ActiveFarmland) {
        GameObject* p = panel("Panel_ActiveFarmland", "租用老家的田");
        MakeButton(p, "Btn_确认租用", "确认租用", {0, -230}, {300, 80});
        ui->Panel_ActiveFarmland = p;
    }
    if (!ui->Panel_ActiveBigFarmland) {
        GameObject* p = panel("Panel_ActiveBigFarmland", "承租大农田");
        GameObject* group = Box(p, "按钮", {0, -230}, {900, 100});
        MakeButton(group, "Btn_确认承租", "确认承租，选择租期", {0, 0}, {360, 80});
        const char* terms[] = {"租3个月（月租20000）", "租6个月（月租18000）", "租9个月（月租17000）"};
        for (int i = 0; i < 3; ++i)
            MakeButton(group, "Btn_" + std::to_string(i + 1), terms[i], {-300.0f + 300.0f * i, 0}, {280, 80})
                ->gameObject()
                ->SetActive(false);
        ui->Panel_ActiveBigFarmland = p;
    }
}

// A touchable person or object of the farm site: tag "NPC", a collider and the touch bubble.
GameObject* SiteObject(GameObject* place, const char* name, float x, bool shown) {
    GameObject* o = GameObject::Create(name, place);
    o->tag = "NPC";
    o->transform().localPosition = {x, -1.5f, 0};
    o->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 2.4f};
    GameObject* bubble = GameObject::Create("TakingBubble", o);
    bubble->transform().localPosition = {0, 1.6f, 0};
    auto* anim = bubble->AddComponent<engine::Animation>();
    anim->clip = "TakingBubble";
    anim->playAutomatically = false;
    o->SetActive(shown);
    return o;
}

// The old house, its storehouse, the tools sign and the grain buyer stand among the hometown
// plots; the big storehouse and the two upgrade posts at the big farmland. The storehouse and the
// sign show once the old house is renovated.
void BuildFarmSitePeople() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
    if (GameObject* home = maps->Hometown.get()) {
        GameObject* house = SiteObject(home, "NPC_OldHome", -8.0f, true);
        house->AddComponent<NPC_OldHome>();
        NPC_OldHome::_instance = house->GetComponent<NPC_OldHome>();
        s->_NPC_OldHome = house;
        s->_Npc_OldHome = house;
        GameObject* store = SiteObject(home, "NPC_StoreHouse", -8.0f, false);
        store->AddComponent<NPC_StoreHouse>();
        s->_NPC_StoreHouse = store;
        GameObject* tools = SiteObject(home, "NPC_FarmTools", 6.3f, false);
        tools->AddComponent<NPC_FarmTools>();
        s->_NPC_FarmTools = tools;
        GameObject* buyer = SiteObject(home, "NPC_GrainBuyer", -1.75f, true);
        buyer->AddComponent<NPC_GrainBuyer>();
        s->_NPC_GrainBuyer = buyer;
    }
    if (GameObject* big = maps->BigFarmland.get()) {
        SiteObject(big, "NPC_BigStoreHouse", 6.0f, true)->AddComponent<NPC_StoreHouse>();
        SiteObject(big, "NPC_MechanicalLevelUp", 8.5f, true)->AddComponent<NPC_MechanicalLevelUp>();
        SiteObject(big, "NPC_StoreHouseLevelUp", -1.5f, true)->AddComponent<NPC_StoreHouseLevelUp>();
    }
    // Plots 2 and 3 wait for the renovation too.
    for (auto* plot : {&s->_NPC_Planting2, &s->_NPC_Planting3})
        if (*plot) (*plot)->SetActive(s->是否已改造旧宅);
}

// The lottery window is a screen of the phone, opened from its own icon there.
void BuildLotteryWindow(SceneContext& ctx) {
    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* phone = ui->WINDOWS_4_Phone.get();
    if (!phone) {
        phone = Panel(ctx.canvas, "WINDOWS_4_Phone", {500, 0}, {600, 1000}, false);
        ui->WINDOWS_4_Phone = phone;
    }
    CommodityManager* shop = CommodityManager::Instance();
    engine::Ref<CommodityManager> ref = shop;
    MakeButton(phone, "Icon_Lottery", "彩票", {180, 100}, {140, 140})->onClick.AddPersistentListener([ref] {
        if (ref) ref->打开彩票开奖界面();
    });
    GameObject* screen = Panel(phone, "彩票开奖界面", {0, 0}, {600, 1000}, false);
    Label(screen, "标题", "彩票开奖", {0, 400}, {400, 60});
    shop->你本期中奖金额文本 = Label(screen, "你本期中奖金额文本", "", {0, 150}, {500, 60});
    shop->可提现金额文本 = Label(screen, "可提现金额文本", "", {0, 50}, {500, 60});
    shop->提现按钮 = MakeButton(screen, "提现按钮", "提现", {0, -150}, {240, 80});
    engine::Ref<GameObject> sref = screen;
    MakeButton(screen, "Btn_关闭彩票", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([sref] {
        if (sref) sref->SetActive(false);
    });
    shop->彩票开奖界面 = screen;
}

// The gift bag's manager and detail panel, over the gift list. Panel children: 0 background,
// 1 name, 2 picture frame (its first child the picture), 3 description, 4 second description,
// 5 the give button, then the bottom and right markers. The six fixed-slot templates sit hidden
// in the list, each with its count under "GiftsNumber".
void BuildGiftBag() {
    auto* gifts = GameObject::Create("GiftBackpackManager")->AddComponent<GiftBackpackManager>();
    GiftBackpackManager::_instance = gifts;
    if (GameObject* cam = A2_SceneObjectManager::Instance()->mainCamera.get())
        gifts->mainCamera = cam->GetComponent<engine::Camera>();
    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* win = ui->WINDOWS_13_GiftBackpack.get();
    if (!win) return;
    gifts->WINDOWS_13_GiftBackpack = win;
    // The fixed slots have a list of their own: opening the bag clears the item list.
    gifts->GiftsIcons_Backpack = win->FindChild("礼物列表");
    gifts->GiftsIcons = Box(win, "GiftsIcons", {0, -30}, {760, 500});
    static const char* const kSlotNames[] = {"Gifts_1", "Gifts_2", "Gifts_3", "Gifts_4", "Gifts_other1", "Gifts_other2"};
    for (int i = 0; i < GiftBackpackManager::kSlotCount; ++i) {
        GameObject* tpl = Panel(gifts->GiftsIcons.get(), kSlotNames[i], {0, 0}, {140, 160}, false);
        tpl->AddComponent<engine::Button>();
        Panel(tpl, "图标", {0, 10}, {100, 100});
        Label(Box(tpl, "GiftsNumber", {40, -50}, {60, 30}), "数量", "", {0, 0}, {60, 30});
        gifts->slots[static_cast<size_t>(i)].模板 = tpl;
    }
    engine::Button* closer = MakeButton(win, "CloseBtn", "收起", {0, 0}, {800, 600});
    closer->gameObject()->SetActive(false);
    engine::Ref<GiftBackpackManager> ref = gifts;
    closer->onClick.AddPersistentListener([ref] {
        if (ref) ref->CloseGiftsDetailed();
    });
    gifts->CloseBtn = closer->gameObject();
    GameObject* pop = Panel(win, "GiftsDetailed", {0, 0}, {420, 400}, false);
    Box(pop, "背景", {0, 0}, {420, 400});
    gifts->GiftsNameText = Label(pop, "GiftsNameText", "", {60, 160}, {280, 50});
    Panel(Box(pop, "图片框", {-140, 130}, {110, 110}), "图片", {0, 0}, {100, 100});
    gifts->DetailText = Label(pop, "DetailText", "", {0, 20}, {380, 120});
    gifts->AtherText = Label(pop, "AtherText", "", {0, -80}, {380, 60});
    gifts->GiftBtn = MakeButton(pop, "GiftBtn", "赠送", {0, -150}, {200, 70});
    gifts->GiftsDetailDown = Box(pop, "GiftsDetailDown", {0, -200}, {10, 10});
    gifts->GiftsDetailRight = Box(pop, "GiftsDetailRight", {210, 0}, {10, 10});
    gifts->GiftsDetailed = pop;
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildItemCatalogue(ctx);
    BuildBackpack(ctx);
    BuildShopDetail();
    BuildGiftBag();
    BuildScrapPickups(ctx);
    BuildFurniture();
    BuildPlots();
    BuildRentPanels(ctx);
    BuildFarmSitePeople();
    BuildLotteryWindow(ctx);
    GameObject::Create("JiajuFunctionManager")->AddComponent<JiajuFunctionManager>();
}

}  // namespace game::farm_trade
