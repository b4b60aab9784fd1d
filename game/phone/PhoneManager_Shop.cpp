// The phone's online shop "拼多多": home page, detail page, buying and next-round delivery.
#include <algorithm>

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/phone/PhoneManager.h"
#include "game/town/MapsSwitchManager.h"

namespace phone_shop {

// The row order is a contract: a good's index here is also its index in 拼多多商品ListT, which holds
// price, icon and owned count. Inserting or moving a row without the same change in that list
// pairs goods with the wrong data. The table is a function-local static, built on the first call,
// so references and pointers into it stay valid.
const std::vector<Good>& Goods() {
    using D = Delivery;
    using L = Limit;
    // The key is what lookups, pending deliveries and the special cases below compare against, so
    // renaming one means changing those strings too. The consumable rows are the ones with
    // Limit::Unlimited. 设计通鉴 has an empty description because its text is composed when the detail
    // page opens.
    static const std::vector<Good> goods = {
        {"动感单车", "家用式静音动感单车", L::One, false, false, D::ShowBike, 2,
         "泛用型静音动感单车,体积小,质量好,运作无噪音,让你在家就可以获得骑行的锻炼效果\n<color=red>可恢复健康和高效的提高体力上限</color>",
         "男女通吃的健身器材"},
        {"一本通", "《一本通》考公辅导教材", L::TwentyLess, false, false, D::Book, 3,
         "最权威的考公权威辅导教材，连续多年获全国大量学生老师推荐，自学考公的不二选择\n<color=red>可提高从\"在线做题\"中获取的考公知识量;\n每本提升3%\n最多可持有20本，每本脑力+20</color>",
         "考公界的《如来神掌》"},
        {"自行车", "休闲运动,省力自行车", L::One, false, false, D::Bicycle, 4,
         "最新一代民用便利自行车,使用更轻却强度更高的材料打造,经久耐用,短途出行的不二之选。\n<color=red>切换地图体力消耗降低30%</color>",
         "不是宝马开不起,而是自行车更有性价比"},
        {"小电驴", "彩虹七号小电驴,无惧泥泞,穿越战地", L::One, false, false, D::Scooter, 5,
         "彩虹七号小电驴,一次充电百公里续航,软糯避震,适应99%路段,灵活转向,巷战利器!\n<color=red>切换地图体力消耗降低60%</color>",
         "小县城交通之神"},
        {"设计通鉴", "《设计通鉴》设计大师著作", L::MaxLess, false, true, D::DesignBook, 6, "",
         "不会自己设计，还不会抄吗？"},
        {"高配电脑", "代号·救世主 高性能电脑", L::One, false, false, D::Computer, 7,
         "能应对各种需求的高性能电脑,价格虽然不低,但考虑到其强悍的性能,仍极具性价比\n<color=red>提高每次进行作品画图时的进度获取,现在每次画图,作品进度额外提升2点</color>",
         "游戏心,搬砖命"},
        {"手绘板1", "国产手绘板", L::One, false, false, D::Tablet1, 8,
         "全国产自主研发的手绘板,虽起步较晚,但性能已经直追国际一线大牌,能应对绝大多数制图需求\n<color=red>可降低设计作品绘图和改图消耗的体力</color>",
         "支持国产!"},
        {"手绘板2", "沐砚手绘板-国际一线品牌", L::One, false, false, D::Tablet2, 9,
         "受到全球绘图师喜爱的国际大牌手绘板,质量有保障,外观充满设计感,功能设计人性化,性能强悍\n<color=red>可大幅降低设计作品绘图和改图消耗的体力</color>",
         "支持国产!"},
        {"肥料", "肥料", L::Unlimited, true, false, D::Fertiliser, 10,
         "味大,无需多盐\n<color=red>可用于维护作物,加速生长</color>", "亩产一千八"},
        {"煤气灶", "普普通通的锅灶", L::One, false, false, D::Stove, 11,
         "看起来没什么特别的锅灶套装,不过能做饭就是好锅好灶\n<color=red>可以在家做饭,回复大量体力</color>",
         "人是铁饭是钢,一顿不吃饿得慌"},
        {"冰箱", "冰箱", L::One, false, false, D::Fridge, 12,
         "容量不大的冰箱,适合存储冷饮\n<color=red>可以喝饮料,回复少量体力</color>", "饮料,还是冰的好喝"},
        {"专业设计真彩显示器", "专业设计真彩显示器", L::One, false, false, D::Monitor, 13,
         "业界标杆显示器,能让色彩最真实的还原到设计色彩规范中,避免因自身设计设备色差导致的颜色问题\n<color=red>在所有作品、订单中,每次画图或者改图时,作品评分收益额外提升10%</color>",
         "买前生产力,买后打游戏"},
        {"考公题视频模拟辅助资料", "考公题视频模拟辅助资料", L::MaxLess, false, true, D::ExamVideos, 14,
         "每天学到的新题目还没忘掉的多?\n不用担心,我们为您将题目整理成了现场模拟演绎视频,通过观看视频,你可以轻松的,深刻的记住题目。\n<color=red>可降低每日遗忘题目数量,每份降低10%(相乘),每份脑力+20,最大持有20份</color>",
         "人类是视觉动物"},
        {"增压花洒", "增压花洒", L::One, false, false, D::Shower, 15,
         "强力增压花洒，不插电，无噪音，低水压也能强劲出水。多模式调节，为您提供舒适放松的沐浴体验。\n<color=red>洗澡心情恢复提高3点</color>",
         "智商税代表"},
        {"蔬菜作物种子", "蔬菜作物种子", L::Unlimited, true, false, D::VegetableSeeds, 16,
         "普通种子,可以到地里种植蔬菜,生长周期不算长", "没有付出怎么会有回报"},
        {"水果作物种子", "水果作物种子", L::Unlimited, true, false, D::FruitSeeds, 17,
         "普通种子,可以到地里种水果,生长周期较长", "种瓜得瓜"},
        {"粮食作物种子", "粮食作物种子", L::Unlimited, true, false, D::GrainSeeds, 18,
         "普通种子,但比较挑土地,只能在<color=red>大农田</color>种植粮食作物,生长周期很长", "学会低头便是成熟"},
        {"设计师必备高效插件", "设计师必备高效插件", L::Unlimited, true, false, D::PlugIn, 19,
         "价格昂贵,但确实非常好用的设计师辅助插件\n<color=red>画图进度获取速度提高,画图改图体力消耗大幅降低,作品评分获取效率大幅提高,UI工作室所有员工工作能力提高,现在员工可以更快完成订单\n(每买1份生效1个月)</color>",
         "设计界的倚天屠龙"},
        {"软底跑鞋", "软底跑鞋", L::One, false, false, D::SoftShoes, 20,
         "收到广大跑步运动者喜爱的国民级跑鞋。穿上它跑步更轻松\n<color=red>跑步的体力消耗降低,每次跑步额外+10体质</color>",
         "在这里,光脚的怕穿鞋的"},
        {"专业跑鞋", "运动员专业跑鞋", L::One, false, false, D::ProShoes, 21,
         "众多田径运动员使用的大品牌跑鞋,舒适有弹性的鞋底,让跑步变成享受\n<color=red>可大幅降低跑步的体力消耗,每次跑步额外+20体质</color>",
         "专业的,错不了"},
        {"手表", "铂金腕表", L::One, false, false, D::Watch, 22,
         "闪闪发光的手表,让人下意识的想看看时间\n<color=red>单次消耗体力高于15点时,降低20%消耗</color>", "时间管理大师"},
    };
    return goods;
}

// Linear search by exact key. An unknown key gives -1, which callers must test before using it as
// an index.
int IndexOf(const std::string& key) {
    const auto& goods = Goods();
    for (size_t i = 0; i < goods.size(); ++i)
        if (key == goods[i].key) return static_cast<int>(i);
    return -1;
}

// Returns null for an unknown key. The result points into the static table and is not owned by the
// caller.
const Good* Find(const std::string& key) {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : &Goods()[static_cast<size_t>(i)];
}

}  // namespace phone_shop

namespace {

using engine::GameObject;
using phone_shop::Delivery;
using phone_shop::Good;
using phone_shop::Limit;

// Purchase cap for consumables; both the step buttons and typed input are held to it.
constexpr int kUnlimited = 9999;
constexpr const char* kTooMany = "太多了吧";
constexpr const char* kNoQuantity = "请输入购买数量";
constexpr const char* kShortOfCash = "好像差点钱";

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }

// The blocking text of a good's detail page, empty when it can be bought.
std::string BlockingText(PhoneManager& phone, const Good& good) {
    // Buying a consumable does not raise its owned count, so the ownership tests below have
    // nothing to say about it.
    if (good.consumable) return {};
    const 拼多多商品* g = phone.商品(good.key);
    if (!g) return {};
    // The atLeastMax flag picks the comparison: goods with it count as full at or above the
    // maximum, the others at exactly the maximum.
    const bool atMax = good.atLeastMax ? g->拥有数量 >= g->最大拥有数量 : g->拥有数量 == g->最大拥有数量;
    const auto full = [&phone](const char* key) {
        const 拼多多商品* o = phone.商品(key);
        return o && o->拥有数量 == o->最大拥有数量;
    };
    // Deliver sets level 1 for 自行车 and at least 2 for 小电驴, so this reflects vehicles that have
    // arrived, not ones still on the way.
    const int vehicle = MapsSwitchManager::Instance()->载具级别;
    const std::string key = good.key;
    // Outdated vehicles show "已失效" even when also held; held tablets and shoes show "持有上限".
    if (key == "自行车" && vehicle >= 2) return "已失效";
    // Level 2 is the scooter itself, so only level 3 outdates it. At level 2 a held scooter falls
    // through to the ownership test.
    if (key == "小电驴" && vehicle == 3) return "已失效";
    // Must come before the two tests below, otherwise a held lesser tablet or shoe would read
    // "已不需要" once the better one is owned.
    if (atMax) return "持有上限";
    if (key == "手绘板1" && full("手绘板2")) return "已不需要";
    if (key == "软底跑鞋" && full("专业跑鞋")) return "已不需要";
    return {};
}

// Builds the text from the current maximum and rate, so it follows those values. It indexes the
// list without a check and therefore needs the 设计通鉴 row in the table and a list long enough to
// reach it.
std::string DesignBookDescription(const PhoneManager& phone) {
    const int i = phone_shop::IndexOf("设计通鉴");
    const int max = phone.拼多多商品ListT[static_cast<size_t>(i)].最大拥有数量;
    const float rate = ComputerPanelManager::Instance()->设计通鉴效率;
    std::string s = "《设计通鉴》是一部集结了数百年来设计智慧的经典之作,经过大师收集整理,每年更新一版,是设计界不可多得的鉴赏资料\n<color=red>可永久提高个人UI设计作品的评分获取效率，最大可持有";
    s += std::to_string(max);
    s += "本，每本提升";
    // The rate is stored as a fraction: 0.05 is shown as 5 before the percent sign.
    s += engine::FormatFloat(100 * rate);
    s += "%,每本脑力+20</color>";
    return s;
}

// Credits n units to the item with this name in the item table. When the name is not found, only a
// warning is logged and nothing is credited.
void AddItems(const char* name, int n) {
    if (物品和商品信息类* item = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name))
        item->物品数量 += n;
    else
        engine::Log::Warning(std::string("拼多多到货: 物品表里没有 ") + name);
}

// Each copy is worth 20 points, matching the goods' texts. For n = 2 the command string is
// "C3:40;".
void BrainPower(int n) {
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "C3:" + std::to_string(20 * n) + ";");
}

}  // namespace

// Joins the static table to the runtime list by index. Null means an unknown key or a list shorter
// than the table. The pointer refers to a vector element, so it must not be kept across a change
// in the list's size.
拼多多商品* PhoneManager::商品(const std::string& key) {
    const int i = phone_shop::IndexOf(key);
    if (i < 0 || static_cast<size_t>(i) >= 拼多多商品ListT.size()) return nullptr;
    return &拼多多商品ListT[static_cast<size_t>(i)];
}

// Labels are written in passes, each overwriting the last: price, then "已持有", then "已失效". Changing
// the order would let a price or "已持有" hide the final state.
void PhoneManager::刷新拼多多首页商品信息和状态() {
    TaskManager::Instance()->修改任务数据并检测是否完成任务("999036", 1);
    const auto& goods = phone_shop::Goods();
    auto label = [this](const char* key, const std::string& text) {
        if (拼多多商品* g = 商品(key); g && g->价格文本) g->价格文本->text = text;
    };
    auto full = [this](const char* key) {
        const 拼多多商品* g = 商品(key);
        return g && g->拥有数量 == g->最大拥有数量;
    };
    // Reads the list directly by table index, so the list must have at least one entry per table
    // row.
    for (size_t i = 0; i < goods.size(); ++i) label(goods[i].key, std::to_string(拼多多商品ListT[i].价格) + "元");
    for (size_t i = 0; i < goods.size(); ++i) {
        const Good& good = goods[i];
        const 拼多多商品& g = 拼多多商品ListT[i];
        if (good.consumable) continue;
        if (good.atLeastMax ? g.拥有数量 >= g.最大拥有数量 : g.拥有数量 == g.最大拥有数量) label(good.key, "已持有");
    }
    // The owned count is set at purchase, so this label changes as soon as the scooter is bought,
    // before it is delivered.
    if (full("小电驴")) label("自行车", "已失效");
    // Deliver assigns only levels 1 and 2. Level 3 stands above both shop vehicles and outdates
    // the pair whether or not they are owned.
    if (MapsSwitchManager::Instance()->载具级别 == 3) {
        label("自行车", "已失效");
        label("小电驴", "已失效");
    }
    if (full("手绘板2")) label("手绘板1", "已失效");
    if (full("专业跑鞋")) label("软底跑鞋", "已失效");
}

// Prepares the page for one good: resets the quantity, works out how many may be bought, fills the
// texts, then locks the controls if buying is blocked. An unknown good leaves the page as it was.
void PhoneManager::刷新拼多多商品详情页信息(const std::string& 商品名) {
    const Good* good = phone_shop::Find(商品名);
    拼多多商品* g = 商品(商品名);
    if (!good || !g) {
        engine::Log::Warning("拼多多: 没有这个商品 " + 商品名);
        return;
    }
    // The total price is not reset here. That holds because BuyShownGood refuses quantity 0, and
    // both quantity methods recompute the total when they set a nonzero quantity.
    当前输入购买数量 = 0;
    当前物品单价 = g->价格;
    // Counted goods may only be topped up to their cap: with 3 copies of 一本通 owned, 20 - 3 leaves
    // 17. TwentyLess uses a fixed 20, while MaxLess takes the maximum from the list.
    switch (good->limit) {
        case Limit::One: 最大购买数量 = 1; break;
        case Limit::TwentyLess: 最大购买数量 = 20 - g->拥有数量; break;
        case Limit::MaxLess: 最大购买数量 = g->最大拥有数量 - g->拥有数量; break;
        case Limit::Unlimited: 最大购买数量 = kUnlimited; break;
    }
    game::SetShown(拼多多商品详情页, true);
    if (详情页图标) 详情页图标->sprite = g->商品图标;
    if (详情页商品名称) 详情页商品名称->text = good->title;
    if (详情页商品价格) 详情页商品价格->text = std::to_string(g->价格);
    if (详情页商品介绍) 详情页商品介绍->text = *good->description ? good->description : DesignBookDescription(*this);
    if (详情页商品其他趣味介绍) 详情页商品其他趣味介绍->text = good->funLine;

    // The quantity field doubles as the place where the blocking reason is shown, so it is made
    // read-only along with the buttons.
    const std::string blocked = BlockingText(*this, *good);
    if (详情页数量输入框文本) {
        详情页数量输入框文本->text = blocked.empty() ? "0" : blocked;
        详情页数量输入框文本->interactable = blocked.empty();
    }
    for (auto* b : {&减少数量按钮, &增加数量按钮, &购买按钮})
        if (*b) (*b)->interactable = blocked.empty();

    if (购买按钮) {
        // The same button serves every good. Without clearing, each opened page would add a
        // listener and one click would also run purchases for goods viewed earlier.
        购买按钮->onClick.RemoveAllListeners();
        // A copy of the key is captured by value, because the listener runs long after the
        // caller's string may be gone.
        const std::string key = good->key;
        购买按钮->onClick.AddListener(this, [this, key] { BuyShownGood(key); });
    }
}

// Steps the quantity by a signed amount and clamps it: with a maximum of 17, a step of +10 from 15
// gives 17, and -10 from 3 gives 0. The inner std::max keeps the upper bound from dropping below
// 0, which std::clamp requires.
void PhoneManager::更改购买数量(int 每次变更数量) {
    if (每次变更数量 == 0) return;
    if (每次变更数量 >= 1 && 当前输入购买数量 >= 最大购买数量) {
        Toast(kTooMany);
        return;
    }
    // Going below zero is ignored silently, unlike the upper limit, which shows a prompt.
    if (每次变更数量 <= -1 && 当前输入购买数量 < 1) return;
    // A step of more than one never passes the limits.
    当前输入购买数量 = std::clamp(当前输入购买数量 + 每次变更数量, 0, std::max(0, 最大购买数量));
    if (详情页数量输入框文本) 详情页数量输入框文本->text = std::to_string(当前输入购买数量);
    购买当前所选商品所需总价 = 当前输入购买数量 * 当前物品单价;
}

void PhoneManager::拼多多购买物品手动输入数量() {
    if (!详情页数量输入框文本) return;
    // Text that is not a number sets the quantity to 0 and leaves the field untouched; a purchase
    // attempt then asks for a quantity.
    const std::optional<int> typed = engine::ParseInt(详情页数量输入框文本->text);
    if (!typed) {
        当前输入购买数量 = 0;
        return;
    }
    当前输入购买数量 = *typed;
    if (当前输入购买数量 < 0) {
        当前输入购买数量 = 0;
        详情页数量输入框文本->text = "0";
    } else if (当前输入购买数量 > 最大购买数量) {
        // The field is rewritten as well, so what the player sees matches what will be charged:
        // typing 25 with a maximum of 17 becomes 17.
        当前输入购买数量 = 最大购买数量;
        详情页数量输入框文本->text = std::to_string(最大购买数量);
        Toast(kTooMany);
    }
    购买当前所选商品所需总价 = 当前输入购买数量 * 当前物品单价;
}

// Depends on the child order of the home page: the scroll view is its second child and the
// scrollbar the third child of that view. Both are set to 1, the top end of the range.
void PhoneManager::打开拼多多页面滑动条置顶() {
    GameObject* view = 拼多多首页 ? game::ChildAt(拼多多首页.get(), 1) : nullptr;
    if (!view) return;
    if (GameObject* bar = game::ChildAt(view, 2))
        if (auto* s = bar->GetComponent<engine::Scrollbar>()) s->value = 1;
    if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->verticalNormalizedPosition = 1;
}

// Checks quantity, then cash, before changing anything. Payment and ownership take effect at once,
// while the good's effect waits in the pending list until delivery.
void PhoneManager::BuyShownGood(const std::string& key) {
    const Good* good = phone_shop::Find(key);
    拼多多商品* g = 商品(key);
    if (!good || !g) return;
    if (当前输入购买数量 == 0) {
        Toast(kNoQuantity);
        return;
    }
    ValueManager* values = ValueManager::Instance();
    // Having exactly the total is enough. The total was computed when the quantity was last set.
    if (values->currentA1Value < 购买当前所选商品所需总价) {
        Toast(kShortOfCash);
        return;
    }
    const int n = 当前输入购买数量;
    AudioManager::Instance()->播放按钮音效("获得奖励");
    values->ChangeValue("WIN2", "A1", -购买当前所选商品所需总价);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    game::SetShown(拼多多商品详情页, false);
    game::SetShown(拼多多购买成功页面, true);

    // Ownership is recorded now rather than on arrival, so goods still in transit already count
    // against the purchase limit. Consumables are left uncounted and can be bought again.
    const bool counted = good->limit == Limit::TwentyLess || good->limit == Limit::MaxLess;
    if (counted)
        g->拥有数量 += n;
    else if (!good->consumable)
        g->拥有数量 = 1;
    if (good->delivery == Delivery::Stove) TaskManager::Instance()->修改任务数据并检测是否完成任务("14", 1);
    // One-off goods are queued as a single unit; the rest carry the chosen quantity.
    Add拼多多购买物品暂存信息(key, good->limit == Limit::One ? 1 : n);
    // Has to follow the ownership update, since the home page labels are derived from the counts.
    刷新拼多多首页商品信息和状态();
}

// Keeps one record per name: buying 2 and later 3 before delivery leaves a single record of 5,
// which is then delivered in one go.
void PhoneManager::Add拼多多购买物品暂存信息(const std::string& _物品名称, int _物品数量) {
    for (auto& r : 拼多多购买物品暂存类ListT)
        if (r.物品名称 == _物品名称) {
            r.物品数量 += _物品数量;
            return;
        }
    拼多多购买物品暂存类ListT.emplace_back(_物品名称, _物品数量);
}

void PhoneManager::随机刷新商品_纵向() {
    A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    // The flag lives on the scene manager and limits the shuffle to one run until it is cleared
    // elsewhere.
    if (world->拼多多商品是否随机) return;
    world->拼多多商品是否随机 = true;
    if (!临时卖场父级) return;
    const auto& kids = 临时卖场父级->children();
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
        GameObject* item = kids[static_cast<size_t>(i)].get();
        if (item->name.find("纵向商品") == std::string::npos) continue;
        item->SetActive(false);
        // Each matching item was just hidden; a draw of 0 or 1 shows it again. Vegetable seeds are
        // shown whatever the draw.
        const int k = engine::Random::Range(0, 3);
        if (k < 2 || item->name.find("纵向商品_蔬菜作物种子") != std::string::npos) item->SetActive(true);
    }
}

// Applies a good's lasting effect. Stackable goods scale with n, the others just set a state, and
// one memo is created per call however large n is.
void PhoneManager::Deliver(const Good& good, int n) {
    A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    switch (good.delivery) {
        case Delivery::ShowBike: world->是否显示动感单车 = 1; break;
        case Delivery::Book:
            computer->一本通生效数量 += n;
            BrainPower(n);
            break;
        case Delivery::Bicycle: {
            int& level = MapsSwitchManager::Instance()->载具级别;
            // Only lifts the level from 0. Pending goods arrive newest first, so a bicycle bought
            // before a scooter is handled after it and must not pull level 2 back to 1.
            if (level == 0) level = 1;
            break;
        }
        case Delivery::Scooter: {
            int& level = MapsSwitchManager::Instance()->载具级别;
            // Raises levels 0 and 1 to 2 but leaves 3 alone.
            if (level <= 2) level = 2;
            break;
        }
        case Delivery::DesignBook:
            computer->设计通鉴生效数量 += n;
            BrainPower(n);
            break;
        case Delivery::Computer: computer->电脑级别 = 1; break;
        // Taking the larger value keeps a lesser tablet that arrives second from undoing level 2.
        // The shoes below follow the same rule.
        case Delivery::Tablet1: computer->手绘板级别 = std::max(computer->手绘板级别, 1); break;
        case Delivery::Tablet2: computer->手绘板级别 = 2; break;
        // The item table knows the shop's 肥料 under this different name.
        case Delivery::Fertiliser: AddItems("有机复合肥", n); break;
        case Delivery::Stove: world->是否显示煤气灶 = 1; break;
        case Delivery::Fridge: world->是否显示冰箱 = 1; break;
        case Delivery::Monitor:
            computer->专业设计真彩显示器是否生效 = 1;
            game::SetShown(world->专业设计真彩显示器, true);
            if (computer->win11面板) computer->win11面板->sprite = computer->专业设计真彩显示器win11面板;
            // A factor of 1.1 is the extra 10% promised in the good's description.
            computer->专业设计真彩显示器影响系数 = 1.1f;
            break;
        case Delivery::ExamVideos:
            computer->考公题视频模拟辅助资料生效数量 += n;
            BrainPower(n);
            break;
        case Delivery::Shower: world->是否显示增压花洒 = 1; break;
        case Delivery::VegetableSeeds: AddItems("蔬菜作物种子", n); break;
        case Delivery::FruitSeeds: AddItems("水果作物种子", n); break;
        case Delivery::GrainSeeds: AddItems("粮食作物种子", n); break;
        case Delivery::PlugIn:
            computer->设计师必备高效插件是否生效 = 1;
            // Time accumulates: 3 copies add 30 to whatever is still left.
            computer->设计师必备高效插件生效时间 += 10 * n;
            break;
        case Delivery::SoftShoes: world->跑鞋等级 = std::max(world->跑鞋等级, 1); break;
        case Delivery::ProShoes: world->跑鞋等级 = 2; break;
        case Delivery::Watch: world->手表级别 = 1; break;
    }
    CreateNotes(good.memo);
}

// Walks backwards because erasing entry i shifts only the entries after it, which have already
// been visited.
void PhoneManager::拼多多已购买物品到货() {
    for (int i = static_cast<int>(拼多多购买物品暂存类ListT.size()) - 1; i >= 0; --i) {
        // Works on a copy, so the name and quantity do not depend on the list element while the
        // delivery runs.
        const 拼多多购买物品暂存类 record = 拼多多购买物品暂存类ListT[static_cast<size_t>(i)];
        const Good* good = phone_shop::Find(record.物品名称);
        if (!good) continue;  // not ours: kept
        Deliver(*good, record.物品数量);
        // Removing the record once it is applied keeps the next round from delivering it again.
        拼多多购买物品暂存类ListT.erase(拼多多购买物品暂存类ListT.begin() + i);
    }
}
