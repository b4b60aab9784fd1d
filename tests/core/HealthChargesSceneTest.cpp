/*
 * Runs health and charge rules in the real main scene and reads back the rows its value-change
 * window lists for them. SetUp lets two frames pass before it sets a value; each test then changes
 * fields, calls the rule and looks at Rows(). Rows stay listed between the calls of a test, so the
 * tests count new ones or search for a text.
 */
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/PlantingManager.h"

namespace {

// The rows the health and charge rules list, as the main scene's value-change window shows them.
class HealthChargesSceneTest : public GameFixture {
protected:
    ValueManager* vm = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(2);
        vm = ValueManager::Instance();
        vm->currentA4Value = 80;
        Rows();  // nothing listed yet
    }
    // Labels of the rows now in the value-change window, top to bottom.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        engine::GameObject* panel = A2_SceneObjectManager::Instance()->WINDOWS_2_Return_ValueShowPanel.get();
        if (!panel) {
            // The ASSERT macros need a void function, so a missing panel is recorded as a failure
            // and an empty list goes back.
            ADD_FAILURE() << "no value-change panel";
            return out;
        }
        for (int i = 0; i < panel->transform().childCount(); ++i) {
            engine::GameObject* row = panel->transform().GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            engine::GameObject* label = row->FindChild("Text (Legacy)");
            if (label && label->GetComponent<engine::Text>())
                out.push_back(label->GetComponent<engine::Text>()->text);
        }
        return out;
    }
};

TEST_F(HealthChargesSceneTest, HealthLossRows) {
    struct Case {
        const char* what;
        int health, mood, tier, change;
        size_t rows;
    };
    const Case cases[] = {
        {"plain loss: one row", 50, 70, 0, -5, 1},
        {"low mood: the extra loss and the loss", 50, 25, 0, -5, 2},
        {"severe illness blocks a gain: nothing listed", 40, 80, 3, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken per case because earlier rows remain: the plain loss adds one, then the low-mood
        // case must add two more. At mood 25 the extra loss is also 5, which is why one search for
        // "-5" fits both rows.
        const size_t before = Rows().size();
        vm->currentA3Value = c.health;
        vm->currentA4Value = c.mood;
        vm->健康状态 = c.tier;
        vm->ChangeValue("WIN2", "A3", c.change);
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size() - before, c.rows);
        for (size_t i = before; i < rows.size(); ++i)
            EXPECT_NE(rows[i].find("-5"), std::string::npos) << rows[i];
    }
}

TEST_F(HealthChargesSceneTest, LeaseRentRemovedFromNextMonthIsListed) {
    PlantingManager::Instance()->P4_FarmlandRentMoney = 1200;
    PlantingManager::Instance()->土地4租期回合数 = 11;
    vm->currentA1Value = 20000;
    vm->UpdateNextMonthFixedCharges();
    // Read after the rent has entered the forecast and before settling changes it, so other
    // charges of the main scene do not upset the sums. Cash falls by the full amount due, the next
    // forecast by the 1200 rent.
    const int due = vm->NextMonthFixedCharges;
    vm->SettlementNextMonthFixedCharges();
    EXPECT_EQ(vm->currentA1Value, 20000 - due);
    EXPECT_EQ(vm->NextMonthFixedCharges, due - 1200);
    bool listed = false;
    for (const std::string& row : Rows())
        listed = listed || row.find("月固定支出 -1200") != std::string::npos;
    EXPECT_TRUE(listed);
}

}  // namespace
