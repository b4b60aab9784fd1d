/*
 * Checks how item records reach the backpack, shop and gift windows, how the item table is parsed,
 * and how records survive a save. The window tests build a small scene by hand, add records, open
 * a window through its key and read the entries cloned from the templates; the table tests feed
 * text to a bare manager and look at its list. Parts of an entry are found by child index, so the
 * order in which SetUp creates children matters. A frame passes between opening a window and
 * counting its entries. The last test opens the backpack in the real main scene.
 */
#include <nlohmann/json.hpp>

#include "core/GameFixture.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/ItemAndShopManager.h"

namespace {

using engine::GameObject;

GameObject* Make(const std::string& name, GameObject* parent) {
    return GameObject::CreateUI(name, parent, {0, 0}, {10, 10});
}
engine::Text* MakeText(const std::string& name, GameObject* parent) {
    return Make(name, parent)->AddComponent<engine::Text>();
}
GameObject* Kid(GameObject* o, int i) {
    return o->transform().GetChild(i)->gameObject();
}
std::string TextOf(GameObject* o) {
    return o->GetComponent<engine::Text>()->text;
}

// The three item windows with their entry templates, laid out as the item code reaches them.
class ItemCatalogueTest : public GameFixture {
protected:
    ItemAndShopManager* items = nullptr;
    GameObject *bagTitle = nullptr, *bagExtra = nullptr, *fameNote = nullptr, *market = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // Several children only hold a position: with a and b ahead of it, title is child 2 of
        // frame and extra is child 3, and dropping one would shift the rest. The windows begin
        // inactive, so a later activeSelf check shows that opening turned them on.
        LoadScene([this](game::SceneContext& ctx) {
            Ui_Manager* ui = GameObject::Create("Ui_Manager")->AddComponent<Ui_Manager>();
            GameObject* bag = Make("WINDOWS_5_Backpack", ctx.canvas);
            bag->SetActive(false);
            Make("bg", bag);
            GameObject* frame = Make("frame", bag);
            Make("a", frame);
            Make("b", frame);
            bagTitle = MakeText("title", frame)->gameObject();
            bagExtra = Make("extra", frame);
            ui->WINDOWS_5_Backpack = bag;
            GameObject* shop = Make("WINDOWS_8_Shop", ctx.canvas);
            shop->SetActive(false);
            Make("a", shop);
            Make("b", shop);
            GameObject* info = Make("info", shop);
            market = MakeText("行情文本", info)->gameObject();
            fameNote = MakeText("名声文本", info)->gameObject();
            ui->WINDOWS_8_Shop = shop;
            GameObject* gifts = Make("WINDOWS_13_GiftBackpack", ctx.canvas);
            gifts->SetActive(false);
            ui->WINDOWS_13_GiftBackpack = gifts;
            CommodityManager* cm = GameObject::Create("CommodityManager")->AddComponent<CommodityManager>();
            cm->WINDOWS_8_Shop_TitleText = MakeText("title", shop)->gameObject();

            items = GameObject::Create("ItemAndShopManager")->AddComponent<ItemAndShopManager>();
            // Storehouse/backpack entry: 0/0 picture, 2/0 count, 3 name.
            GameObject* t5 = Make("背包物品", bag);
            t5->AddComponent<engine::Button>();
            Make("p", Make("icon", t5))->AddComponent<engine::Image>();
            Make("x", t5);
            MakeText("n", Make("count", t5));
            MakeText("name", t5);
            t5->SetActive(false);
            items->背包商品预制件 = t5;
            items->背包商品父物体 = Make("list", bag);
            // Shop entry: 0/0/0 picture, 0/0/1 owned badge, 0/0/2 stock badge, 2/0 price.
            GameObject* t8 = Make("商品", shop);
            t8->AddComponent<engine::Button>();
            GameObject* box = Make("box", Make("frame", t8));
            Make("p", box)->AddComponent<engine::Image>();
            MakeText("n", Make("owned", box));
            MakeText("n", Make("stock", box));
            Make("x", t8);
            MakeText("n", Make("price", t8));
            t8->SetActive(false);
            items->商品界面预制件 = t8;
            items->商品界面父物体 = Make("goods", shop);
            GameObject* t13 = Make("礼物", gifts);
            t13->AddComponent<engine::Button>();
            Make("p", Make("icon", t13))->AddComponent<engine::Image>();
            Make("x", t13);
            MakeText("n", Make("count", t13));
            t13->SetActive(false);
            items->礼物物品预制件 = t13;
            items->礼物物品父物体 = Make("list", gifts);
        });
        rt().Step(kFrame);  // first frames close the windows
    }

    // The price is fixed at 7 and the icon at ItemIcon/x, which is where the 7元 and the sprite
    // name in the checks come from. The tags form one run-on string that can name several places
    // at once: 仓库查看蔬果收购商出售 puts an item in the storehouse and in the produce buyer's shop.
    void Add(const char* name, const char* tags, int owned, const char* shown = "显示", int stock = 0,
             const char* state = "") {
        items->Add物品和商品信息(name, "", "", owned, 7, "ItemIcon/x", tags, stock, state, "", shown);
    }
    // Names of the entries a storehouse or backpack key lists, in list order.
    std::vector<std::string> Listed(const std::string& key) {
        items->打开背包调用的函数(key);
        rt().Step(kFrame);
        std::vector<std::string> names;
        GameObject* container = items->背包商品父物体.get();
        for (const auto& c : container->children()) {
            // Passes over what is hidden, already destroyed or not a clone, so leftovers of an
            // earlier opening don't count.
            if (!c->activeSelf() || c->isDestroyed() || c->name.find("(Clone)") == std::string::npos)
                continue;
            names.push_back(TextOf(Kid(c.get(), 3)));
        }
        return names;
    }
    std::vector<GameObject*> Entries(GameObject* container) {
        std::vector<GameObject*> out;
        for (const auto& c : container->children())
            if (c->activeSelf() && !c->isDestroyed() && c->name.find("(Clone)") != std::string::npos)
                out.push_back(c.get());
        return out;
    }
};

TEST_F(ItemCatalogueTest, StorehouseAndBackpackListOwnedItemsByTagAndVisibility) {
    // Count, tag and visibility are told apart: 没有的种子 has the tag but a count of 0 and appears
    // nowhere, while 藏起的菜 carries both tags and, being hidden, is left out of the storehouse yet
    // listed in the backpack.
    Add("蔬菜", "仓库查看蔬果收购商出售", 5);
    Add("藏起的菜", "仓库查看背包查看", 2, "隐藏");
    Add("种子", "背包查看临时商人购买", 1, "隐藏");
    Add("没有的种子", "背包查看", 0);
    Add("只在仓库", "仓库查看", 3);
    struct Case {
        const char* key;
        std::vector<std::string> names;
        const char* title;
        bool extraShown;
    };
    const Case cases[] = {
        {"WIN5临时仓库", {"蔬菜", "只在仓库"}, "临时仓库", true},
        {"WIN5农田仓库", {"蔬菜", "只在仓库"}, "大仓库", true},
        {"WIN5背包", {"藏起的菜", "种子"}, "背包", false},
        // Both keys: the storehouse branch alone.
        {"WIN5WIN8农田仓库", {"蔬菜", "只在仓库"}, "大仓库", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Listed(c.key), c.names);
        EXPECT_EQ(TextOf(bagTitle), c.title);
        EXPECT_EQ(bagExtra->activeSelf(), c.extraShown);
        EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
        EXPECT_FALSE(items->背包商品预制件->activeSelf()) << "the template stays hidden";
    }
}

TEST_F(ItemCatalogueTest, EachShopListsOnlyItsOwnTradableShownGoods) {
    // 无方向 names the shop but neither 购买 nor 出售, so it can't be traded and is absent even from the
    // plain WIN8 list. 旧空调 is left out for being hidden. Owning none doesn't matter here: 菜 and 肉
    // are expected with a count of 0.
    Add("菜", "仓库查看蔬果收购商出售", 0);
    Add("肉", "背包查看菜市购买", 0, "显示", 0);
    Add("空调", "家居商城购买", 0, "显示", 1, "已拥有");
    Add("旧空调", "家居商城购买", 0, "隐藏", 1);
    Add("无方向", "家居商城", 0);
    Add("瓶盖", "背包查看废品废品回收出售", 4);
    Add("彩票", "礼品店购买彩票", 0, "显示", 1);
    struct Case {
        const char* key;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"WIN8蔬果收购商", {"菜"}},
        {"WIN8菜市", {"肉"}},
        {"WIN8家居商城", {"空调"}},
        {"WIN8废品回收", {"瓶盖"}},
        {"WIN8礼品店", {"彩票"}},
        {"WIN8粮食收购商", {}},
        // No shop in the key: every tradable shown item.
        {"WIN8", {"菜", "肉", "空调", "瓶盖", "彩票"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        items->打开背包调用的函数(c.key);
        rt().Step(kFrame);
        std::vector<std::string> prices;
        std::vector<GameObject*> entries = Entries(items->商品界面父物体.get());
        // A wrong count ends the test here, because the loop below uses one index for both lists.
        ASSERT_EQ(entries.size(), c.names.size()) << "earlier shops' entries must be gone";
        for (size_t i = 0; i < entries.size(); ++i) {
            const 物品和商品信息类* r = items->根据物品名字找到数据类中的数据(c.names[i]);
            ASSERT_NE(r, nullptr);
            const std::string price = TextOf(Kid(Kid(entries[i], 2), 0));
            // A non-empty state takes the place of the price: 空调 shows 已拥有, the others 7元.
            EXPECT_EQ(price, r->商品状态.empty() ? "7元" : r->商品状态);
        }
    }
}

TEST_F(ItemCatalogueTest, ShopBadgesShowOwnedCountsAndStock) {
    Add("瓶盖", "背包查看废品废品回收出售", 4);
    Add("蔬菜作物种子", "背包查看临时商人购买", 1, "显示", 0);
    Add("高级定制农具", "临时商人购买", 0, "显示", 1);
    struct Case {
        const char* key;
        bool owned;
        std::string ownedText;
        bool stock;
        std::string stockText;
    };
    // At the scrap dealer, to whom the player sells, the badge carries the owned count of 4 and
    // the stock badge is off.
    const Case cases[] = {
        {"WIN8废品回收", true, "4", false, ""},
    };
    for (const Case& c : cases) {
        items->打开背包调用的函数(c.key);
        rt().Step(kFrame);
        auto entries = Entries(items->商品界面父物体.get());
        ASSERT_EQ(entries.size(), 1u);
        GameObject* box = Kid(Kid(entries[0], 0), 0);
        EXPECT_EQ(Kid(box, 1)->activeSelf(), c.owned);
        EXPECT_EQ(TextOf(Kid(Kid(box, 1), 0)), c.ownedText);
        EXPECT_EQ(Kid(box, 2)->activeSelf(), c.stock);
        EXPECT_EQ(Kid(box, 0)->GetComponent<engine::Image>()->sprite, "ItemIcon/x");
    }
    // At this merchant the stock badge depends on the kind of goods, not on the number: the seed
    // shows it at stock 0 and the tool hides it at stock 1. The seed's owned badge stays off
    // although one is owned. Entries follow the order of the Add calls, so 0 is the seed and 1 the
    // tool.
    items->打开背包调用的函数("WIN8临时商人");
    rt().Step(kFrame);
    auto entries = Entries(items->商品界面父物体.get());
    ASSERT_EQ(entries.size(), 2u);
    GameObject* seedBox = Kid(Kid(entries[0], 0), 0);
    EXPECT_FALSE(Kid(seedBox, 1)->activeSelf());
    EXPECT_TRUE(Kid(seedBox, 2)->activeSelf()) << "a seed with no stock still shows 0";
    EXPECT_EQ(TextOf(Kid(Kid(seedBox, 2), 0)), "0");
    GameObject* toolBox = Kid(Kid(entries[1], 0), 0);
    EXPECT_FALSE(Kid(toolBox, 2)->activeSelf());
}

TEST_F(ItemCatalogueTest, FameNotesFollowTheClampedFactors) {
    Add("菜", "蔬果收购商出售", 0);
    struct Case {
        int fame;
        const char* buy;
        const char* sell;
    };
    // The figures fit a factor of 1 + fame / 1000, multiplied in for selling and divided out for
    // buying. Fame 500 gives 1.5, hence 150.00 and 66.67. Selling is held between 100 and 300 and
    // buying between 30 and 100: 2334 would give 333.40 and 29.99 but shows 300.00 and 30.00, and
    // -999 leaves both at 100.00.
    const Case cases[] = {
        {0, "100.00", "100.00"},   {500, "66.67", "150.00"},   {2334, "30.00", "300.00"},
        {2000, "33.33", "300.00"}, {-999, "100.00", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fame);
        ValueManager::Instance()->currentC1Value = c.fame;
        // Each round opens a shop the player buys from and then one the player sells to, so the
        // market line has to be hidden and shown again every time.
        items->打开背包调用的函数("WIN8礼品店");
        EXPECT_EQ(TextOf(fameNote), std::string("名声影响:\n购买价格为原价的") + c.buy + "%");
        EXPECT_FALSE(market->activeSelf());
        items->打开背包调用的函数("WIN8蔬果收购商");
        EXPECT_EQ(TextOf(fameNote), std::string("名声影响:\n出售价格为原价的") + c.sell + "%");
        EXPECT_TRUE(market->activeSelf());
        EXPECT_EQ(TextOf(CommodityManager::Instance()->WINDOWS_8_Shop_TitleText.get()), "蔬果收购商");
    }
}

TEST_F(ItemCatalogueTest, GiftBagListsOwnedShownGiftsWithTheirCounts) {
    // Only 公仔 meets all the conditions: the second record isn't owned, the third is hidden and the
    // fourth lacks the gift tag.
    Add("公仔", "礼物背包查看礼品店购买", 2);
    Add("没买的蜜糖", "礼物背包查看礼品店购买", 0);
    Add("藏起的画", "礼物背包查看", 1, "隐藏");
    Add("菜", "仓库查看", 3);
    items->打开背包调用的函数("WIN13");
    rt().Step(kFrame);
    auto entries = Entries(items->礼物物品父物体.get());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(TextOf(Kid(Kid(entries[0], 2), 0)), "2");
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_13_GiftBackpack->activeSelf());
    // Opening again rebuilds, it does not add.
    items->打开背包调用的函数("WIN13");
    rt().Step(kFrame);
    EXPECT_EQ(Entries(items->礼物物品父物体.get()).size(), 1u);
}

TEST_F(ItemCatalogueTest, UnknownKeyBuildsNothing) {
    Add("菜", "仓库查看", 3);
    // The key names none of the windows the other tests open, so the backpack must stay closed and
    // the 3 owned 菜 unlisted.
    items->打开背包调用的函数("WIN7");
    rt().Step(kFrame);
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
    EXPECT_TRUE(Entries(items->背包商品父物体.get()).empty());
}

// ---- The item table ----

class ItemTableTest : public GameFixture {
protected:
    // Fills the line array before calling the reader, which takes its input from there. Splitting
    // on the line feed alone leaves a carriage return at the end of its line for the reader to
    // deal with.
    ItemAndShopManager* Parse(const std::string& text) {
        auto* m = GameObject::Create("m")->AddComponent<ItemAndShopManager>();
        m->物品信息按行分割后的数组 = engine::utf8::Split(text, "\n");
        m->读取物品表信息并存入物品初始信息到类();
        return m;
    }
};

// The first line is passed over as column names, whatever it says, and the nine columns are read
// by position.
constexpr const char* kHeader = "名称,描述,其他,图标,类型,商店数量,状态,礼物,显示\n";

TEST_F(ItemTableTest, BadLinesAreSkippedAndLoggedGoodOnesRead) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> names;
        const char* logged;
    };
    // A bad line is dropped by itself: in the three two-line cases the first row goes and 乙 is
    // still read. A missing final line feed makes no difference. A null in the last place means
    // the log isn't checked.
    const Case cases[] = {
        {"trailing line feed", "甲,a,b,SeasonalVegetables,仓库查看,3,,,显示\n", {"甲"}, nullptr},
        {"no trailing line feed", "甲,a,b,SeasonalVegetables,仓库查看,3,,,显示", {"甲"}, nullptr},
        {"short line", "甲,a,b\n乙,a,b,x,仓库查看,1,,,显示\n", {"乙"}, "字段不足"},
        {"stock not a number", "甲,a,b,x,仓库查看,多,,,显示\n乙,a,b,x,t,1,,,显示\n", {"乙"}, "不是整数"},
        {"empty name", ",a,b,x,t,1,,,显示\n乙,a,b,x,t,1,,,显示\n", {"乙"}, nullptr},
        {"header only", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts afresh, so that neither a manager nor a log message left by the previous case can
        // affect this one.
        engine::Runtime::Reset();
        engine::Log::ClearCapture();
        ItemAndShopManager* m = Parse(kHeader + c.body);
        std::vector<std::string> names;
        for (const auto& r : m->物品和商品信息类ListT) names.push_back(r.物品名称);
        EXPECT_EQ(names, c.names);
        if (c.logged) {
            EXPECT_TRUE(engine::Log::Contains(c.logged));
        }
    }
}

TEST_F(ItemTableTest, CarriageReturnsDoNotHideItems) {
    // With carriage returns in the text the last field arrives as 显示 plus one extra character and
    // would no longer equal 显示, so the reader has to strip it. The description holds a backslash
    // and an n as two characters, which must become a real line feed.
    ItemAndShopManager* m = Parse(std::string("h,h,h,h,h,h,h,h,h\r\n") +
                                  "甲,一\\n二,短,SeasonalVegetables,仓库查看,3,,1:AiweiF:3:99;,显示\r\n");
    ASSERT_EQ(m->物品和商品信息类ListT.size(), 1u);
    const auto& r = m->物品和商品信息类ListT[0];
    EXPECT_EQ(r.是否显示, "显示");
    EXPECT_EQ(r.物品描述, "一\n二");
    EXPECT_EQ(r.商店数量, 3);
    EXPECT_EQ(r.礼物效果, "1:AiweiF:3:99;");
    EXPECT_EQ(r.物品图标, "ItemIcon/SeasonalVegetables");
    EXPECT_EQ(r.物品数量, 0);
}

TEST_F(ItemTableTest, TheGameTableHoldsEveryNamedItemAndStartsWithOneSeedEach) {
    auto text = engine::Assets::LoadText("tables/items.csv");
    ASSERT_TRUE(text);
    engine::Log::ClearCapture();
    ItemAndShopManager* m = Parse(*text);
    EXPECT_FALSE(engine::Log::Contains("已跳过"));
    for (const char* name :
         {"应季蔬菜",     "应季水果",         "满满一袋大米",     "蔬菜作物种子",     "水果作物种子",
          "粮食作物种子", "有机复合肥",       "泛用铁制农具",     "高级定制农具",     "普通空调",
          "高级静音空调", "高级红木实木软床", "工作室茶水桌套装", "工作室咖啡机",     "工作室冰箱",
          "工作室摆件架", "可爱美术公仔",     "新疆极品特制蜜糖", "经典文学书籍礼盒", "热门游戏卡带",
          "自己手绘的画", "手工花篮",         "50注彩票",         "200注彩票",        "1000注彩票",
          "10000注彩票",  "青菜（食材）",     "胡萝卜（食材）",   "猪肉（食材）",     "不锈钢罐头盖",
          "废旧铁钉",     "空易拉罐",         "饮料瓶盖",         "废纸壳",           "废弃的铜零件",
          "旧电池"}) {
        SCOPED_TRACE(name);
        const 物品和商品信息类* r = m->根据物品名字找到数据类中的数据(name);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->物品图标.empty()) << "icon missing from the sprite manifest";
        EXPECT_TRUE(r->是否显示 == "显示" || r->是否显示 == "隐藏");
        // Seeds are recognised by name: the three with 作物种子 in it start with a count of 1, the
        // other listed items with 0.
        const bool seed = std::string(name).find("作物种子") != std::string::npos;
        EXPECT_EQ(r->物品数量, seed ? 1 : 0);
    }
    // The lookup result is used without a null check; these seven names are also in the list
    // above, where a missing one ends the test.
    for (const char* scrap :
         {"不锈钢罐头盖", "废旧铁钉", "空易拉罐", "饮料瓶盖", "废纸壳", "废弃的铜零件", "旧电池"})
        EXPECT_NE(m->根据物品名字找到数据类中的数据(scrap)->物品类型.find("废品"), std::string::npos)
            << scrap;
}

TEST_F(ItemTableTest, LookupGivesTheFirstOfTwoAndNothingForAMissingName) {
    ItemAndShopManager* m = Parse(std::string(kHeader) + "甲,a,b,x,t,1,,,显示\n甲,a,b,x,t,2,,,显示\n");
    EXPECT_EQ(m->根据物品名字找到数据类中的数据("甲")->商店数量, 1);
    // The lookup stops at the first record of a name, giving stock 1 and not 2, while this change
    // has to reach both records.
    m->根据物品名字修改物品数据("甲", 3, "已拥有");
    for (const auto& r : m->物品和商品信息类ListT) {
        EXPECT_EQ(r.物品数量, 3);
        EXPECT_EQ(r.商品状态, "已拥有");
    }
    engine::Log::ClearCapture();
    EXPECT_EQ(m->根据物品名字找到数据类中的数据("乙"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("物品表中没有: 乙"));
}

TEST_F(ItemTableTest, SavedListKeepsIconNamesAndRestoresThePictures) {
    ItemAndShopManager* m = Parse(
        std::string(kHeader) + "甲,a,b,SeasonalVegetables,仓库查看,1,,,显示\n乙,a,b,NoSuchIcon,t,1,,,隐藏\n");
    m->物品和商品信息类ListT[0].物品数量 = 12;
    m->物品和商品信息类ListT[0].物品价格 = 3;
    m->物品和商品信息类ListT[1].商品状态 = "已拥有";
    nlohmann::ordered_json saved;
    // DeclareSavedFields serves both directions: with a writer it fills the JSON from the manager,
    // with a reader it fills the manager from the JSON.
    auto writer = engine::SaveFields::Writer(saved);
    m->DeclareSavedFields(writer);
    const auto& list = saved.at("物品和商品信息类ListT");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].at("物品图标"), "SeasonalVegetables") << "the icon name is saved, not a picture";

    // A second manager whose list was never parsed, so the two records it holds afterwards came
    // from the saved data.
    auto* restored = GameObject::Create("r")->AddComponent<ItemAndShopManager>();
    auto reader = engine::SaveFields::Reader(saved, "ItemAndShopManager");
    restored->DeclareSavedFields(reader);
    EXPECT_EQ(reader.errors(), 0);
    ASSERT_EQ(restored->物品和商品信息类ListT.size(), 2u);
    const auto& a = restored->物品和商品信息类ListT[0];
    EXPECT_EQ(a.物品图标, "ItemIcon/SeasonalVegetables");
    EXPECT_EQ(a.图标名称, "SeasonalVegetables");
    EXPECT_EQ(a.物品数量, 12);
    EXPECT_EQ(a.物品价格, 3);
    EXPECT_EQ(a.物品类型, "仓库查看");
    const auto& b = restored->物品和商品信息类ListT[1];
    EXPECT_EQ(b.物品图标, "");
    EXPECT_EQ(b.图标名称, "NoSuchIcon") << "a missing picture keeps its name for the next save";
    EXPECT_EQ(b.商品状态, "已拥有");
    EXPECT_EQ(b.是否显示, "隐藏");
}

}  // namespace

namespace {

using MainSceneItemsTest = GameFixture;

TEST_F(MainSceneItemsTest, BackpackButtonListsTheStartingSeeds) {
    LoadMainScene();
    rt().StepFrames(2, kFrame);
    GameObject* button = GameObject::Find("Btn_背包");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    rt().Step(kFrame);
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
    std::vector<std::string> names;
    for (const auto& c : items->背包商品父物体->children())
        if (c->activeSelf())
            names.push_back(c->transform().GetChild(3)->gameObject()->GetComponent<engine::Text>()->text);
    // A new game owns one of each seed and nothing else the backpack would show, so the list is
    // these three and no more.
    EXPECT_EQ(names, (std::vector<std::string>{"蔬菜作物种子", "水果作物种子", "粮食作物种子"}));
}

}  // namespace
