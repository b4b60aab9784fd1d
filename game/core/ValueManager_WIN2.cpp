// One row of the value-change window per change: gains on top, losses below in a cooler colour.
#include <string>

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"

namespace {

using IconFn = std::string (*)(const std::string& key);

// Turns one icon member of ValueManager into a plain function, so the table below can hold its
// address as an IconFn. The member is read through Instance() at call time, which means building
// the table touches no manager and a sprite name changed later is picked up. The key parameter is
// ignored; it is there so that these functions share a signature with ItemIcon.
template <std::string ValueManager::*Member>
std::string VM(const std::string&) {
    return ValueManager::Instance()->*Member;
}
// The same adapter for the crop sprites kept in BackPackManager. One instantiation can serve
// several rows: "应季蔬菜" and "G1" both use Goods1_Icon.
template <std::string BackPackManager::*Member>
std::string BP(const std::string&) {
    return BackPackManager::Instance()->*Member;
}
// The same adapter for the gift sprites kept in GiftBackpackManager.
template <std::string GiftBackpackManager::*Member>
std::string Gift(const std::string&) {
    return GiftBackpackManager::Instance()->*Member;
}
// The icon of the catalogue item of the same name.
std::string ItemIcon(const std::string& key) {
    // The key has to equal the catalogue name exactly. An unknown name is logged and yields an
    // empty sprite name, while the caller still writes the label and amount.
    const 物品和商品信息类* item = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(key);
    if (!item) {
        engine::Log::Warning("ValueManager.WIN2_ValueShow: 物品表中没有 " + key);
        return {};
    }
    return item->物品图标;
}

// One table row, filled by position. A row that sets rewardSound therefore has to spell out suffix
// first, which is why the hand-made gifts pass "" there.
struct Win2Label {
    const char* key;
    const char* label;  // label + sign + amount + suffix
    IconFn icon;
    const char* suffix = "";
    bool rewardSound = false;  // the hand-made gifts also play "获得奖励"
};

using V = ValueManager;
// Keys are compared whole and the first match wins, so "A1" and "A1彩票" do not clash, but a second
// row with the same key would never be reached. Labels bring their own spacing: most end in a
// space, the （食材） ones do not.
const Win2Label kWin2Labels[] = {
    {"A1", "现金 ", VM<&V::A1Value_Icon>},
    {"A1完成任务", "完成任务:现金 ", VM<&V::A1Value_Icon>},
    {"A1彩票", "彩票中奖,现金 ", VM<&V::A1Value_Icon>},
    {"A1公务员薪资", "公务员发薪 ", VM<&V::A1Value_Icon>},
    {"A1公务员辞退补贴", "辞退补贴 ", VM<&V::A1Value_Icon>},
    {"A1员工工资", "员工工资,现金 ", VM<&V::A1Value_Icon>},
    {"A1员工首月工资", "员工首月工资,现金 ", VM<&V::A1Value_Icon>},
    {"A1员工完成订单", "员工完成订单,现金 ", VM<&V::A1Value_Icon>},
    {"A1工作室退租", "工作室退租,现金 ", VM<&V::A1Value_Icon>},
    {"A1设计征集奖金", "设计角奖金,现金 ", VM<&V::A1Value_Icon>},
    {"A1固定支出", "月支,现金 ", VM<&V::A1Value_Icon>},
    {"A2", "体力 ", VM<&V::A2Value_Icon>},
    {"A2心情偏低", "心情不好:体力 ", VM<&V::A2Value_Icon>},
    {"A2高温天气", "高温天气:体力 ", VM<&V::A2Value_Icon>},
    {"A2Max", "体力上限 ", VM<&V::A2Value_Icon>},
    {"A3", "健康 ", VM<&V::A3Value_Icon>},
    {"A3完成任务", "完成任务:健康 ", VM<&V::A3Value_Icon>},
    {"A3E", "心情偏低,健康 ", VM<&V::A3Value_Icon>},
    {"A4", "心情 ", VM<&V::A4Value_Icon>},
    {"A4完成任务", "完成任务:心情 ", VM<&V::A4Value_Icon>},
    {"A4F", "(关系羁绊)心情 ", VM<&V::A4Value_Icon>},
    {"A4天气舒适", "(天气舒适)心情 ", VM<&V::A4Value_Icon>},
    {"B1", "美术 ", VM<&V::B1Value_Icon>},
    {"B2", "行政 ", VM<&V::B2Value_Icon>},
    {"B5", "农才 ", VM<&V::B5Value_Icon>},
    {"C1", "名声 ", VM<&V::C1Value_Icon>},
    {"C2", "体质 ", VM<&V::C2Value_Icon>},
    {"C3", "脑力 ", VM<&V::C3Value_Icon>},
    {"C4", "魅力 ", VM<&V::C4Value_Icon>},
    {"C1完成任务", "完成任务:名声 ", VM<&V::C1Value_Icon>},
    {"C2完成任务", "完成任务:体质 ", VM<&V::C2Value_Icon>},
    {"C3完成任务", "完成任务:脑力 ", VM<&V::C3Value_Icon>},
    {"C4完成任务", "完成任务:魅力 ", VM<&V::C4Value_Icon>},
    {"AiweiF", "艾薇好感度 ", VM<&V::likability_Icon>},
    {"XiaohuaF", "小花好感度 ", VM<&V::likability_Icon>},
    {"HetongxueF", "何同学好感度 ", VM<&V::likability_Icon>},
    {"Score", "作品评分 ", VM<&V::Score_Icon>},
    {"WorkstationFame", "工作室名声 ", VM<&V::WorkstationFame_Icon>},
    {"WorkstationAbilityNum", "员工能力 ", VM<&V::WorkstationAbilityNum_Icon>},
    {"StaffOrderTime", "员工订单进度 ", VM<&V::StaffOrderTime_Icon>, "回合"},
    {"NextMonthFixedCharges", "月固定支出 ", VM<&V::NextMonthFixedCharges_Icon>},
    {"LimitBackpackQuantity", "仓库容量 ", VM<&V::LimitBackpackQuantity_Icon>},
    {"MechanicalLevel", "农业器械等级 ", VM<&V::MechanicalLevel_Icon>},
    {"已掌握题量", "已掌握题量 ", VM<&V::win2R_已掌握题量_Icon>},
    {"应季蔬菜", "应季蔬菜 ", BP<&BackPackManager::Goods1_Icon>},
    {"G1", "应季蔬菜 ", BP<&BackPackManager::Goods1_Icon>},
    {"应季水果", "应季水果 ", BP<&BackPackManager::Goods2_Icon>},
    {"G2", "应季水果 ", BP<&BackPackManager::Goods2_Icon>},
    {"满满一袋大米", "粮食作物 ", BP<&BackPackManager::Goods3_Icon>},
    {"G3", "粮食作物 ", BP<&BackPackManager::Goods3_Icon>},
    {"可爱美术公仔", "艺术动漫手办 ", Gift<&GiftBackpackManager::Gifts1_Icon>},
    {"新疆极品特制蜜糖", "新疆极品特制蜜糖 ", Gift<&GiftBackpackManager::Gifts2_Icon>},
    {"经典文学书籍礼盒", "经典文学书籍礼盒 ", Gift<&GiftBackpackManager::Gifts3_Icon>},
    {"热门游戏卡带", "热门游戏卡带 ", Gift<&GiftBackpackManager::Gifts4_Icon>},
    {"自己手绘的画", "手绘的画 ", Gift<&GiftBackpackManager::Gifts_other1_Icon>, "", true},
    {"手工花篮", "手工花篮 ", Gift<&GiftBackpackManager::Gifts_other2_Icon>, "", true},
    // The fixed gift slots list their change under the slot's key.
    {"Gifts_1", "艺术动漫手办 ", Gift<&GiftBackpackManager::Gifts1_Icon>},
    {"Gifts_2", "新疆极品特制蜜糖 ", Gift<&GiftBackpackManager::Gifts2_Icon>},
    {"Gifts_3", "经典文学书籍礼盒 ", Gift<&GiftBackpackManager::Gifts3_Icon>},
    {"Gifts_4", "热门游戏卡带 ", Gift<&GiftBackpackManager::Gifts4_Icon>},
    {"Gifts_other1", "手绘的画 ", Gift<&GiftBackpackManager::Gifts_other1_Icon>, "", true},
    {"Gifts_other2", "手工花篮 ", Gift<&GiftBackpackManager::Gifts_other2_Icon>, "", true},
    {"有机复合肥", "肥料数量 ", ItemIcon},
    {"蔬菜作物种子", "蔬菜作物种子 ", ItemIcon},
    {"水果作物种子", "水果作物种子 ", ItemIcon},
    {"粮食作物种子", "粮食作物种子 ", ItemIcon},
    {"废旧铁钉", "废旧铁钉 ", ItemIcon},
    {"废弃的铜零件", "废弃的铜零件 ", ItemIcon},
    {"不锈钢罐头盖", "不锈钢罐头盖 ", ItemIcon},
    {"空易拉罐", "空易拉罐 ", ItemIcon},
    {"废纸壳", "废纸壳 ", ItemIcon},
    {"饮料瓶盖", "饮料瓶盖 ", ItemIcon},
    {"旧电池", "旧电池 ", ItemIcon},
    {"青菜（食材）", "青菜（食材）", ItemIcon},
    {"胡萝卜（食材）", "胡萝卜（食材）", ItemIcon},
    {"猪肉（食材）", "猪肉（食材）", ItemIcon},
    // The kitchen stock rows of the world-state store.
    {"食材1", "青菜 ", VM<&V::win2R_食材1_Icon>},
    {"食材2", "胡萝卜 ", VM<&V::win2R_食材2_Icon>},
    {"食材3", "猪肉 ", VM<&V::win2R_食材3_Icon>},
};

// Farm tools are shown by name, without an amount; other amounts keep the template.
const char* const kFarmToolsLevels[] = {"获得简陋生锈的农具", "获得泛用铁制农具", "获得高级定制农具"};

// Only losses get this colour and the size limit set with it; gains keep what the template has.
constexpr engine::Color kLossColour{0.13f, 0.56f, 0.66f, 1};

}  // namespace

// Adds one row to the panel and fills it from the table. A zero change returns before a row is
// made, so taking from an empty pile leaves no "0" line. Callers open the window themselves.
void ValueManager::WIN2_ValueShow(const std::string& ValueIndex, int value) {
    if (value == 0) return;
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    engine::GameObject* rowTemplate = store->WINDOWS_2_Return_ValueChangeShow.get();
    engine::GameObject* panel = store->WINDOWS_2_Return_ValueShowPanel.get();
    if (!rowTemplate || !panel) {
        engine::Log::Error("ValueManager.WIN2_ValueShow: 缺少数值变化行模板或容器");
        return;
    }
    engine::GameObject* row = engine::Instantiate(rowTemplate, panel);
    // Switches the copy on whatever state the template is in.
    row->SetActive(true);
    row->tag = kValueRowTag;

    engine::GameObject* labelObject = row->FindChild("Text (Legacy)");
    // The label is found by name and the icon by position, as the row's second child, so renaming
    // or reordering the template's children breaks the link. Either may be missing; the row is
    // then filled without it.
    engine::Text* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
    engine::Image* icon = nullptr;
    if (row->transform().childCount() > 1)
        icon = row->transform().GetChild(1)->gameObject()->GetComponent<engine::Image>();

    const char* sign = "";
    if (value >= 1) {
        // Each new gain goes above the earlier ones: +5 followed by +3 shows 3 over 5.
        row->transform().SetAsFirstSibling();
        sign = "+";
    } else {
        // After every row already there: the window never holds 50.
        row->transform().SetSiblingIndex(50);
        if (label) {
            label->resizeTextMaxSize = 32;
            label->color = kLossColour;
        }
    }

    // std::to_string already writes the minus of a loss, so sign stays empty there: 20 becomes
    // "+20" and -20 stays "-20".
    const std::string amount = std::to_string(value);
    if (ValueIndex == "FarmToolsLevel") {
        // Here value is a level, not an amount, and level 1 is entry 0 of the names: 2 shows
        // "获得泛用铁制农具". The range test also guards the array index.
        if (value >= 1 && value <= 3) {
            if (icon) icon->sprite = FarmToolsLevel_Icon;
            if (label) label->text = kFarmToolsLevels[value - 1];
        }
        return;
    }
    // For example, "StaffOrderTime" with -2 gives "员工订单进度 -2回合", and "A1" with 500 gives "现金
    // +500". The row is already in the panel by now, so a key without an entry leaves it with the
    // template's content.
    for (const Win2Label& entry : kWin2Labels) {
        if (ValueIndex != entry.key) continue;
        if (icon) icon->sprite = entry.icon(ValueIndex);
        if (label) label->text = std::string(entry.label) + sign + amount + entry.suffix;
        if (entry.rewardSound) AudioManager::Instance()->播放按钮音效("获得奖励");
        return;
    }
}
