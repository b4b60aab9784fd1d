/*
 * Checks the rows that WIN2_ValueShow puts into the value-change window: their label, icon, order,
 * colour and removal. A row starts from the template WINDOWS_2_Return_ValueChangeShow and is
 * placed under WINDOWS_2_Return_ValueShowPanel, where the fixture reads it back. Rows pile up
 * until Close_WINDOWS_2_Return, so tests that loop over several keys close the window and run a
 * frame before each one.
 */
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"

namespace {

using engine::GameObject;

class ValueRowsTest : public WindowsFixture {
protected:
    // Active rows of the value-change window, top to bottom.
    std::vector<GameObject*> Rows() {
        // Rows marked as destroyed do not count even if the panel still lists them, so a check
        // straight after closing works.
        std::vector<GameObject*> out;
        for (const auto& c : store()->WINDOWS_2_Return_ValueShowPanel->children())
            if (c->activeSelf() && !c->isDestroyed()) out.push_back(c.get());
        return out;
    }
    static engine::Text* LabelOf(GameObject* row) {
        return row->FindChild("Text (Legacy)")->GetComponent<engine::Text>();
    }
    static std::string TextOf(GameObject* row) { return LabelOf(row)->text; }
    // Reads the icon by position, so it must stay the second child of the template; the label is
    // found by name instead.
    static std::string IconOf(GameObject* row) {
        return row->transform().GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite;
    }
    std::string TemplateText() { return LabelOf(store()->WINDOWS_2_Return_ValueChangeShow.get())->text; }
};

TEST_F(ValueRowsTest, EachKeyGetsItsLabelAndIcon) {
    ValueManager* v = ValueManager::Instance();
    // Every icon gets a different name, so a row shows which field its picture was taken from.
    v->A1Value_Icon = "icon-A1";
    v->A2Value_Icon = "icon-A2";
    v->A4Value_Icon = "icon-A4";
    v->C2Value_Icon = "icon-C2";
    v->likability_Icon = "icon-heart";
    v->StaffOrderTime_Icon = "icon-order";
    v->win2R_已掌握题量_Icon = "icon-questions";
    v->win2R_食材2_Icon = "icon-carrot";
    v->FarmToolsLevel_Icon = "icon-tools";
    BackPackManager::Instance()->Goods3_Icon = "icon-grain";
    GiftBackpackManager::Instance()->Gifts1_Icon = "icon-figure";
    // These two are found through the item list: the key is the item's name, which also serves as
    // the label.
    for (auto [name, icon] : {std::pair{"废纸壳", "icon-cardboard"}, {"猪肉（食材）", "icon-pork"}}) {
        物品和商品信息类 item;
        item.物品名称 = name;
        item.物品图标 = icon;
        ItemAndShopManager::Instance()->物品和商品信息类ListT.push_back(item);
    }
    struct Case {
        const char* key;
        int value;
        const char* label;
        const char* icon;
    };
    // A longer key such as A1固定支出 changes the wording but keeps the A1 icon. Single goods appear
    // under their group, so 满满一袋大米 gives the same label and icon as G3. For FarmToolsLevel the
    // value selects the text and no amount is shown. The label 猪肉（食材）+1 has no space before the
    // sign.
    const Case cases[] = {
        {"A1", 200, "现金 +200", "icon-A1"},
        {"A1固定支出", -800, "月支,现金 -800", "icon-A1"},
        {"A1设计征集奖金", 50, "设计角奖金,现金 +50", "icon-A1"},
        {"A2高温天气", -2, "高温天气:体力 -2", "icon-A2"},
        {"A4F", 3, "(关系羁绊)心情 +3", "icon-A4"},
        {"C2完成任务", 10, "完成任务:体质 +10", "icon-C2"},
        {"HetongxueF", 2, "何同学好感度 +2", "icon-heart"},
        {"StaffOrderTime", 1, "员工订单进度 +1回合", "icon-order"},
        {"已掌握题量", 30, "已掌握题量 +30", "icon-questions"},
        {"G3", 4, "粮食作物 +4", "icon-grain"},
        {"满满一袋大米", 1, "粮食作物 +1", "icon-grain"},
        {"可爱美术公仔", -1, "艺术动漫手办 -1", "icon-figure"},
        {"废纸壳", 2, "废纸壳 +2", "icon-cardboard"},
        {"猪肉（食材）", 1, "猪肉（食材）+1", "icon-pork"},
        {"食材2", 3, "胡萝卜 +3", "icon-carrot"},
        {"FarmToolsLevel", 2, "获得泛用铁制农具", "icon-tools"},
    };
    for (const Case& c : cases) {
        // Without this the rows of earlier cases would add up and the check for exactly one row
        // would fail.
        ui()->Close_WINDOWS_2_Return();
        Frames(1);
        v->WIN2_ValueShow(c.key, c.value);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u) << c.key;
        EXPECT_EQ(TextOf(rows[0]), c.label) << c.key;
        EXPECT_EQ(IconOf(rows[0]), c.icon) << c.key;
        EXPECT_EQ(rows[0]->tag, kValueRowTag) << c.key;
    }
}

TEST_F(ValueRowsTest, KeysWithoutALabelKeepTheTemplateText) {
    // A marker text in the template shows that the label was left as copied. FarmToolsLevel has a
    // text for 2 in the test above but none for 4, so the value matters as well as the key.
    store()
        ->WINDOWS_2_Return_ValueChangeShow->FindChild("Text (Legacy)")
        ->GetComponent<engine::Text>()
        ->text = "模板";
    for (auto [key, value] :
         {std::pair{"A3家具", 4}, {"A2E", -3}, {"FarmToolsLevel", 4}, {"不存在的键", 1}}) {
        ui()->Close_WINDOWS_2_Return();
        Frames(1);
        ValueManager::Instance()->WIN2_ValueShow(key, value);
        ASSERT_EQ(Rows().size(), 1u) << key;
        EXPECT_EQ(TextOf(Rows()[0]), "模板") << key;
    }
}

TEST_F(ValueRowsTest, ZeroAddsNoRow) {
    // A1 is a known key, so the missing row is due to the amount of 0.
    ValueManager::Instance()->WIN2_ValueShow("A1", 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ValueRowsTest, GainsGoOnTopAndLossesBelowInTheirColour) {
    ValueManager* v = ValueManager::Instance();
    engine::Text* templ = LabelOf(store()->WINDOWS_2_Return_ValueChangeShow.get());
    v->WIN2_ValueShow("A1", 200);
    v->WIN2_ValueShow("A2", -15);
    v->WIN2_ValueShow("C4", 3);
    v->WIN2_ValueShow("A3", -2);
    const auto rows = Rows();
    std::vector<std::string> texts;
    for (GameObject* r : rows) texts.push_back(TextOf(r));
    // A gain goes to the very top and a loss to the very end. The calls +200, -15, +3, -2
    // therefore read +3, +200, -15, -2 from top to bottom.
    EXPECT_EQ(texts, (std::vector<std::string>{"魅力 +3", "现金 +200", "体力 -15", "健康 -2"}));
    const engine::Color lossColour{0.13f, 0.56f, 0.66f, 1};
    for (GameObject* r : rows) {
        engine::Text* label = LabelOf(r);
        const bool loss = TextOf(r).find('-') != std::string::npos;
        // Checked both ways: a loss must have this colour and a gain must not.
        EXPECT_EQ(label->color == lossColour, loss) << TextOf(r);
        // A loss caps the best-fit size at 32, while a gain keeps the cap of the template.
        EXPECT_EQ(label->resizeTextMaxSize, loss ? 32 : templ->resizeTextMaxSize) << TextOf(r);
        // The rest of the template's settings stay.
        EXPECT_EQ(label->fontSize, templ->fontSize);
        EXPECT_EQ(label->resizeTextForBestFit, templ->resizeTextForBestFit);
    }
    ui()->Show_WINDOWS_2_Return();
    EXPECT_TRUE(ui()->WINDOWS_2_Return->activeSelf());
    EXPECT_TRUE(Blocked());
}

// Closing the window removes only its own rows: the template and rows elsewhere built from it stay.
TEST_F(ValueRowsTest, ClosingDestroysOnlyTheValueRows) {
    GameObject* elsewhere = GameObject::CreateUI("OtherPanel", nullptr);
    GameObject* foreignRow = engine::Instantiate(store()->WINDOWS_2_Return_ValueChangeShow.get(), elsewhere);
    ValueManager::Instance()->WIN2_ValueShow("A1", 5);
    // One gain and one loss, since the two are placed and styled differently and both have to go.
    ValueManager::Instance()->WIN2_ValueShow("A1", -5);
    ui()->Close_WINDOWS_2_Return();
    Frames(1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(store()->WINDOWS_2_Return_ValueChangeShow);
    EXPECT_FALSE(foreignRow->isDestroyed());
}

TEST_F(ValueRowsTest, IngredientsRaiseTheStockAndListOneRow) {
    store()->食材数量增加("食材2", 3);
    EXPECT_EQ(store()->剩余胡萝卜, 3);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(TextOf(Rows()[0]), "胡萝卜 +3");
    // The window is open without a call to Show_WINDOWS_2_Return, because adding stock opens it.
    EXPECT_TRUE(ui()->WINDOWS_2_Return->activeSelf());
    store()->食材数量增加("食材1", 2);
    store()->食材数量增加("食材3", 1);
    EXPECT_EQ(store()->剩余青菜, 2);
    EXPECT_EQ(store()->剩余猪肉, 1);
    // Closed first, so that the checks below see only what the next call does.
    ui()->Close_WINDOWS_2_Return();
    // The stock keys are 食材1, 食材2 and 食材3. The display name 青菜 is not one of them, so the call
    // changes no stock, adds no row and leaves the window closed.
    store()->食材数量增加("青菜", 5);
    EXPECT_EQ(store()->剩余青菜, 2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(ui()->WINDOWS_2_Return->activeSelf());
}

}  // namespace
