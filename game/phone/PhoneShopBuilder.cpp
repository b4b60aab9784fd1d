/*
 * Builds the shop and takeaway screens inside the phone window and writes prices, maxima and
 * takeaway effects into the PhoneManager's records. The entry point adds the two app icons first,
 * then the shop's home page, its detail and success pages, and the takeaway page, so that later
 * screens lie over earlier ones. Widgets that change at run time are stored on the manager, whose
 * refresh methods fill them when an icon or a good is tapped. Click handlers capture at most names
 * and flags and ask for the manager again on each click.
 */
#include "game/phone/PhoneShopBuilder.h"

#include <array>

#include "game/core/Ui_Manager.h"
#include "game/phone/PhoneManager.h"
#include "game/scenes/Layout.h"

namespace game::phone {

namespace {

using engine::GameObject;
using layout::Label;
using layout::MakeButton;
using layout::Panel;

// What the scene sets per good: the name on its home-page button, price and maximum (before any save).
struct GoodScene {
    // Must be a key that the manager's 商品() knows, or the row gets no button. It also names the
    // picture and the button object.
    const char* key;
    // Button text only; it may differ from the key, as with 手绘板1, shown as 国产手绘板.
    const char* shown;
    int price;
    int max;
};
// Row order is grid order. The size is written out, so a new row needs a higher number, and a
// missing one would leave a null key at the end.
constexpr std::array<GoodScene, 21> kGoodsScene = {{
    {"动感单车", "动感单车", 1200, 1},
    {"一本通", "《一本通》", 60, 20},
    {"自行车", "自行车", 300, 1},
    {"小电驴", "小电驴", 1500, 1},
    {"设计通鉴", "《设计通鉴》", 200, 10},
    {"高配电脑", "高配电脑", 6000, 1},
    {"手绘板1", "国产手绘板", 500, 1},
    {"手绘板2", "沐砚手绘板", 2000, 1},
    {"肥料", "肥料", 20, 9999},
    {"煤气灶", "煤气灶", 400, 1},
    {"冰箱", "冰箱", 800, 1},
    {"专业设计真彩显示器", "真彩显示器", 3000, 1},
    {"考公题视频模拟辅助资料", "考公视频资料", 100, 20},
    {"增压花洒", "增压花洒", 150, 1},
    {"蔬菜作物种子", "蔬菜种子", 10, 9999},
    {"水果作物种子", "水果种子", 15, 9999},
    {"粮食作物种子", "粮食种子", 12, 9999},
    {"设计师必备高效插件", "高效插件", 1500, 9999},
    {"软底跑鞋", "软底跑鞋", 200, 1},
    {"专业跑鞋", "专业跑鞋", 800, 1},
    {"手表", "铂金腕表", 2500, 1},
}};

// The shelf of the home page: goods whose visibility is drawn again each round.
constexpr std::array<std::pair<const char*, const char*>, 4> kShelf = {{
    {"蔬菜作物种子", "特价·蔬菜种子"},
    {"肥料", "特价·肥料"},
    {"水果作物种子", "特价·水果种子"},
    {"粮食作物种子", "特价·粮食种子"},
}};

// Takeaway values of the scene: price, stamina, health, mood, in the offers' order.
struct OfferScene {
    // Text and object name of the order button. The click passes the offer's own name instead, so
    // this can be reworded freely.
    const char* button;
    int price, stamina, health, mood;
};
// Paired by index with TakeawayOffers(). Each health value has to suit that row's sign text: -2
// goes with "健康-", and the 0 in the second row with an empty sign that hides health.
constexpr std::array<OfferScene, 5> kOffersScene = {{
    {"点经济餐", 15, 15, -2, 3},
    {"点网红餐", 35, 20, 0, 10},
    {"点高级餐", 60, 30, 3, 8},
    {"点顶级大餐", 200, 50, 10, 20},
    {"买爆品奶茶", 18, 5, -1, 8},
}};

PhoneManager* Phone() { return PhoneManager::Instance(); }

// Shared by the grid and the shelf, so both open the same detail page for a key.
void OpenGood(const std::string& key) { Phone()->刷新拼多多商品详情页信息(key); }

// Home page: child 1 is the scroll view whose child 2 is its vertical scroll bar; the goods and
// the shelf sit in its content.
void BuildShopHome(GameObject* window) {
    PhoneManager* phone = Phone();
    GameObject* home = Panel(window, "拼多多首页", {0, 0}, {600, 1000}, false);
    phone->拼多多首页 = home;
    // Created before the scroll view, which makes the view child 1.
    Label(home, "拼多多标题", "拼多多", {0, 460}, {300, 60});
    GameObject* view = GameObject::CreateUI("Scroll View", home, {0, 0}, {580, 860});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* port = GameObject::CreateUI("Viewport", view, {0, 0}, {580, 860});
    GameObject* content = GameObject::CreateUI("Content", port, {0, 0}, {580, 860});
    scroll->content = content;
    // With the viewport as child 0, this bar takes index 1 and keeps the vertical bar at index 2.
    // Removing it would shift that index.
    GameObject::CreateUI("Scrollbar Horizontal", view, {0, -430}, {580, 10})->AddComponent<engine::Scrollbar>();
    GameObject::CreateUI("Scrollbar Vertical", view, {285, 0}, {10, 860})->AddComponent<engine::Scrollbar>();
    MakeButton(home, "Btn_关闭拼多多", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        if (GameObject* p = Phone()->拼多多首页.get()) p->SetActive(false);
    });

    // 21 goods in three columns, the price under each name.
    for (size_t i = 0; i < kGoodsScene.size(); ++i) {
        const GoodScene& g = kGoodsScene[i];
        拼多多商品* good = phone->商品(g.key);
        // The position comes from i, so a skipped good leaves a gap in the grid instead of moving
        // the others up.
        if (!good) continue;
        good->价格 = g.price;
        good->最大拥有数量 = g.max;
        // Built from the key, not the shown name: 肥料 gives "Phone/拼多多_肥料".
        good->商品图标 = std::string("Phone/拼多多_") + g.key;
        const float x = -190.0f + 190.0f * static_cast<float>(i % 3);
        // Integer division gives the row: i = 4 is column 1, row 1, at (0, 290). The last good, i
        // = 20, is at (190, -160). An eighth row would land at -250, between the sale heading at
        // -225 and the shelf at -290.
        const float y = 380.0f - 90.0f * static_cast<float>(i / 3);
        engine::Button* b = MakeButton(content, std::string("Btn_商品_") + g.key, g.shown, {x, y}, {180, 80});
        // The name moves up to leave room for the price label, which is a child of the same
        // button.
        if (engine::Text* name = layout::ButtonLabel(b)) name->gameObject()->transform().setAnchoredPosition({0, 15});
        good->价格文本 = Label(b->gameObject(), "价格文本", std::to_string(g.price) + "元", {0, -20}, {170, 36});
        // Captured by value below, because the handler outlives this loop.
        const std::string key = g.key;
        b->onClick.AddPersistentListener([key] { OpenGood(key); });
    }

    Label(content, "临时卖场标题", "限时特卖", {0, -225}, {300, 40});
    GameObject* shelf = GameObject::CreateUI("临时卖场父级", content, {0, -290}, {580, 80});
    phone->临时卖场父级 = shelf;
    // One position per shelf entry; the loop below indexes both with the same i.
    const auto row = layout::Row(static_cast<int>(kShelf.size()), {0, 0}, 142);
    for (size_t i = 0; i < kShelf.size(); ++i) {
        const std::string key = kShelf[i].first;
        MakeButton(shelf, "纵向商品_" + key, kShelf[i].second, row[i], {136, 70})
            ->onClick.AddPersistentListener([key] { OpenGood(key); });
    }
}

// Detail page over the home page, and the purchase-success page over both.
void BuildShopDetail(GameObject* window) {
    PhoneManager* phone = Phone();
    GameObject* page = Panel(window, "拼多多商品详情页", {0, 0}, {600, 1000}, false);
    phone->拼多多商品详情页 = page;
    GameObject* icon = GameObject::CreateUI("详情页图标", page, {0, 300}, {240, 240});
    phone->详情页图标 = icon->AddComponent<engine::Image>();
    phone->详情页商品名称 = Label(page, "详情页商品名称", "", {0, 140}, {560, 60});
    Label(page, "价格标签", "价格:", {-200, 90}, {120, 50});
    phone->详情页商品价格 = Label(page, "详情页商品价格", "", {-60, 90}, {200, 50});
    phone->详情页商品介绍 = Label(page, "详情页商品介绍", "", {0, -40}, {560, 200});
    phone->详情页商品其他趣味介绍 = Label(page, "详情页商品其他趣味介绍", "", {0, -160}, {560, 50});

    GameObject* field = Panel(page, "详情页数量输入框文本", {0, -240}, {200, 60});
    auto* input = field->AddComponent<engine::InputField>();
    // Starts as a number, so the quantity can be read as one before anything is typed.
    input->text = "0";
    // Runs when editing ends, not at each keystroke, so a half-typed number is not judged.
    input->onEndEdit.AddPersistentListener([](const std::string&) { Phone()->拼多多购买物品手动输入数量(); });
    phone->详情页数量输入框文本 = input;
    phone->减少数量按钮 = MakeButton(page, "减少数量按钮", "-1", {-170, -240}, {100, 60});
    // Passes just the step; working out the new quantity is left to the manager.
    phone->减少数量按钮->onClick.AddPersistentListener([] { Phone()->更改购买数量(-1); });
    phone->增加数量按钮 = MakeButton(page, "增加数量按钮", "+1", {170, -240}, {100, 60});
    phone->增加数量按钮->onClick.AddPersistentListener([] { Phone()->更改购买数量(1); });
    phone->购买按钮 = MakeButton(page, "购买按钮", "立即购买", {0, -330}, {240, 70});
    MakeButton(page, "Btn_详情页返回", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        if (GameObject* p = Phone()->拼多多商品详情页.get()) p->SetActive(false);
    });

    // Built after the detail page so that it covers it. Closing it hides this panel alone and
    // leaves the pages beneath as they were.
    GameObject* done = Panel(window, "拼多多购买成功页面", {0, 0}, {600, 1000}, false);
    phone->拼多多购买成功页面 = done;
    Label(done, "购买成功", "付款成功！\n商品下回合送到家", {0, 120}, {520, 140});
    MakeButton(done, "Btn_继续逛逛", "继续逛逛", {0, -100}, {240, 70})->onClick.AddPersistentListener([] {
        if (GameObject* p = Phone()->拼多多购买成功页面.get()) p->SetActive(false);
    });
}

// The takeaway page: per offer its name, price, effects and order button.
void BuildTakeaway(GameObject* window) {
    PhoneManager* phone = Phone();
    GameObject* page = Panel(window, "饿团外卖首页", {0, 0}, {600, 1000}, false);
    phone->饿团外卖首页 = page;
    Label(page, "饿团标题", "饿团外卖", {0, 460}, {300, 60});
    MakeButton(page, "Btn_关闭饿团", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        if (GameObject* p = Phone()->饿团外卖首页.get()) p->SetActive(false);
    });
    const auto& offers = phone_shop::TakeawayOffers();
    // Stops at the shorter table, so an offer without scene values gets no row.
    for (size_t i = 0; i < offers.size() && i < kOffersScene.size(); ++i) {
        const OfferScene& s = kOffersScene[i];
        饿团套餐* o = phone->套餐(offers[i].prefix);
        if (!o) continue;
        // Writes into the manager's own record, which both the page labels and the order's cost
        // and effects are taken from.
        o->价格 = s.price;
        o->体力 = s.stamina;
        o->健康 = s.health;
        o->心情 = s.mood;
        // Rows sit at 340, 190, 40, -110 and -260; a height of 130 leaves 20 between them.
        const float y = 340.0f - 150.0f * static_cast<float>(i);
        GameObject* row = GameObject::CreateUI(std::string("套餐_") + offers[i].prefix, page, {0, y}, {560, 130});
        Label(row, "名称", offers[i].name, {-170, 30}, {200, 50});
        // Both labels stay empty until 刷新饿团首页信息 fills them, which the app icon does on opening.
        o->价格文本 = Label(row, "价格文本", "", {-170, -25}, {200, 40});
        o->属性文本 = Label(row, "属性文本", "", {60, 30}, {300, 50});
        // The order methods look the offer up by this name and by kind, so it must be the table's
        // name, such as 经济餐, and not the button text 点经济餐.
        const std::string name = offers[i].name;
        const bool tea = offers[i].milkTea;
        MakeButton(row, std::string("Btn_") + s.button, s.button, {170, -25}, {180, 60})
            ->onClick.AddPersistentListener([name, tea] {
                if (tea)
                    Phone()->饿团购买奶茶(name);
                else
                    Phone()->饿团购买外卖(name);
            });
    }
}

}  // namespace

void BuildShopAndTakeaway() {
    PhoneManager* phone = Phone();
    GameObject* window = Ui_Manager::Instance()->WINDOWS_4_Phone.get();
    // Without the phone window nothing is built, and the manager's page and icon references are
    // left as they were.
    if (!window) return;

    engine::Button* shop = MakeButton(window, "Icon_Shop", "拼多多", {-180, 120}, {140, 140});
    phone->Icon_Shop = shop->gameObject();
    shop->onClick.AddPersistentListener([] {
        PhoneManager* p = Phone();
        if (GameObject* home = p->拼多多首页.get()) home->SetActive(true);
        // Scrolls back to the top at each opening, after the page has been shown.
        p->打开拼多多页面滑动条置顶();
        p->刷新拼多多首页商品信息和状态();
    });
    engine::Button* order = MakeButton(window, "Icon_Order", "饿团外卖", {0, 120}, {140, 140});
    phone->Icon_Order = order->gameObject();
    order->onClick.AddPersistentListener([] {
        PhoneManager* p = Phone();
        if (GameObject* page = p->饿团外卖首页.get()) page->SetActive(true);
        p->刷新饿团首页信息();
    });

    // Icons sit with the home screen's other icons, below every app screen.
    if (phone->Icon_Note) {
        // Both icons get the same index, the shop last, so it pushes the order icon up by one.
        // With the note icon at 3, the shop ends at 4 and the order icon at 5.
        const int at = phone->Icon_Note->transform().GetSiblingIndex() + 1;
        order->gameObject()->transform().SetSiblingIndex(at);
        shop->gameObject()->transform().SetSiblingIndex(at);
    }

    BuildShopHome(window);
    BuildShopDetail(window);
    BuildTakeaway(window);
}

}  // namespace game::phone
