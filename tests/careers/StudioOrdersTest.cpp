/*
 * Sets up a rented studio with a known order board, hands orders to designers through the staff
 * list and plays rounds until they pay out. The give-to-staff button lists the free designers;
 * pressing an entry checks the ability, takes the order off the board and starts the desk's count.
 * WorkstationEveryDayeUpdate moves that count on and pays the reward in the last round, and the
 * day's sums then appear on the daily board. The rest corner, with its one go a round, is covered
 * at the end.
 */
#include "careers/StudioFixture.h"
#include "game/careers/NPC_Rest.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

// Board orders handed to the staff, their delivery, and the rest corner.
class StudioOrdersTest : public StudioFixture {
protected:
    void SetUp() override {
        StudioFixture::SetUp();
        // Without a lease the staff list would be refused.
        Rented(60);
        ui->Show_WINDOWS_11();
        // Three small orders first: target 1000 reward 1500 in 3 rounds, then two more.
        engine::Random::Script({2, 0.1, 100, 1500, 3000, 7000, 1, 0.1, 100, 1600, 3000, 7000, 1, 0.1, 100, 1700,
                                3000, 7000});
        // The draws must be in place before the orders are created, and they are cleared after the
        // two frames that set the orders up. The board holds 15 orders, so tests find 14 once one
        // is taken.
        pc->RandomCreateOrder();
        Frames(2);
        engine::Random::ClearScript();
        pc->OrderPanel->SetActive(true);
    }
    // Comes in the order of 订单数据存储ListT, so the tests pair Orders()[0] with the first record.
    std::vector<GameObject*> Orders() {
        std::vector<GameObject*> out;
        for (const auto& c : pc->OrderListAutoLayout->children())
            if (c->tag == "UiOrder" && !c->isDestroyed()) out.push_back(c.get());
        return out;
    }
    // Entries already destroyed are left out, so the count is right straight after a press.
    std::vector<GameObject*> Entries() {
        std::vector<GameObject*> out;
        for (const auto& c : studio->员工选择列表->children())
            if (!c->isDestroyed()) out.push_back(c.get());
        return out;
    }
    // Presses an order's give-to-staff button and lets the entries set up.
    void GiveToStaff(GameObject* order) {
        Press(order, "Btn_StaffOrder");
        Frames(2);
    }
    bool OnBoard(const std::string& number) {
        for (const auto& r : pc->订单数据存储ListT)
            if (r.订单编号 == number) return true;
        return false;
    }
};

TEST_F(StudioOrdersTest, AnOrderHandedToADeskIsDeliveredWithItsReward) {
    Employ(2, "中级设计师", 2000, 1200, 300);
    Employ(5, "初级设计师", 1000, 800, 100);
    Desk(5)._OrderState = 1;  // busy: no entry
    // Too long to finish within the three rounds played here, so the day's sums hold the order of
    // desk 2 alone.
    Desk(5)._TargetOrderTime = 99;
    studio->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    const std::string number = pc->订单数据存储ListT[0].订单编号;
    ASSERT_EQ(pc->订单数据存储ListT[0].目标评分, 1000);
    GiveToStaff(Orders()[0]);
    ASSERT_TRUE(studio->OrderSelectStaff_Panel->activeSelf());
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->tag, "DoOrderStaffInfo");
    EXPECT_EQ(TextOf(entries[0], "LevelText"), "工位2: 中级设计师");
    EXPECT_EQ(TextOf(entries[0], "AbilityNum"), "1200");
    EXPECT_EQ(TextOf(entries[0], "OrderTargetScore"), "1000");
    EXPECT_EQ(TextOf(entries[0], "OrderTargetTime"), "3");
    EXPECT_EQ(TextOf(entries[0], "OrderGet"), "1500");

    Press(entries[0], "DoOrder");
    EXPECT_TRUE(ToastShown("订单安排成功"));
    EXPECT_FALSE(OnBoard(number));
    EXPECT_EQ(Orders().size(), 14u);
    EXPECT_EQ(pc->订单数据存储ListT.size(), 14u);
    EXPECT_FALSE(studio->OrderSelectStaff_Panel->activeSelf());
    EXPECT_TRUE(Entries().empty());
    // A reference, so the checks below follow the desk through each update.
    const Workstation& d = Desk(2);
    EXPECT_EQ(d._OrderState, 1);
    EXPECT_EQ(d._TargetOrderTime, 3);
    EXPECT_EQ(d._TargetOrderTime_计算后最终值, 3);
    EXPECT_EQ(d._OrderGet, 1500);
    EXPECT_EQ(studio->WorkstationViews[1].NPC_WorkstationText->text, "工位2 : 忙碌");

    const int cash = values->currentA1Value;
    // The order takes 3 rounds: after two updates it must still be running, and the third one
    // pays.
    for (int round = 1; round <= 2; ++round) {
        studio->WorkstationEveryDayeUpdate();
        EXPECT_EQ(d._OrderState, 1) << round;
    }
    // The two panels show the desk refreshed last; the desk refreshes them when it opens the panel.
    studio->UpdateStaffDoOrderState("Workstation2");
    EXPECT_EQ(studio->Doing->activeSelf(), true);
    EXPECT_EQ(TextOf(studio->Doing.get(), "StaffScheduleNum"), "2/3回合");
    studio->WorkstationEveryDayeUpdate();
    EXPECT_EQ(d._OrderState, 0);
    EXPECT_EQ(values->currentA1Value, cash + 1500);
    EXPECT_EQ(studio->昨日完成订单数量, 1);
    EXPECT_EQ(studio->昨日收入, 1500);
    EXPECT_TRUE(ui->WINDOWS_21->activeSelf());
    EXPECT_TRUE(Shows(ReadTalk(), 25));
    EXPECT_EQ(studio->WorkstationViews[1].NPC_WorkstationText->text, "工位2 : 空闲");
}

// With the plugin on, a 3-round order takes 3 - 1 = 2 rounds. Both orders are done by the second
// update, and the day's sums must collect them: 2 orders and 1500 + 1600 = 3100.
TEST_F(StudioOrdersTest, ThePluginTakesARoundOffAndTwoDeliveriesAddUp) {
    pc->设计师必备高效插件是否生效 = 1;
    Employ(1, "中级设计师", 2000, 1200, 300);
    Employ(3, "中级设计师", 2000, 1200, 300);
    GiveToStaff(Orders()[0]);
    Press(Entries()[0], "DoOrder");
    // The first order has left the board, so index 0 is now the one that pays 1600.
    GiveToStaff(Orders()[0]);
    ASSERT_EQ(Entries().size(), 1u) << "desk 1 is busy now";
    Press(Entries()[0], "DoOrder");
    EXPECT_EQ(Desk(1)._TargetOrderTime_计算后最终值, 2);
    EXPECT_EQ(Desk(3)._OrderGet, 1600);
    studio->WorkstationEveryDayeUpdate();
    EXPECT_EQ(Desk(1)._OrderState, 1);
    studio->WorkstationEveryDayeUpdate();
    EXPECT_EQ(Desk(1)._OrderState, 0);
    EXPECT_EQ(Desk(3)._OrderState, 0);
    studio->更新工作室每日看板的函数();
    EXPECT_EQ(studio->WIN21昨日完成订单文本->text, "昨日完成订单：2");
    EXPECT_EQ(studio->WIN21昨日收入文本->text, "昨日收入：3100");
}

// The target is 1000. An ability of 999 is refused and leaves order, desk and list as they were;
// 1000 is accepted.
TEST_F(StudioOrdersTest, AbilityBelowTheTargetKeepsTheOrderOnTheBoard) {
    Employ(4, "初级设计师", 1000, 999, 100);
    const std::string number = pc->订单数据存储ListT[0].订单编号;
    GiveToStaff(Orders()[0]);
    Press(Entries()[0], "DoOrder");
    EXPECT_TRUE(ToastShown("该员工能力不足以完成该订单"));
    EXPECT_TRUE(OnBoard(number));
    EXPECT_EQ(Desk(4)._OrderState, 0);
    EXPECT_TRUE(studio->OrderSelectStaff_Panel->activeSelf());

    Desk(4).AbilityNum = 1000;  // exactly the target is enough
    // Carries the new ability over to the derived value.
    studio->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    GiveToStaff(Orders()[0]);
    Press(Entries()[0], "DoOrder");
    EXPECT_EQ(Desk(4)._OrderState, 1);
    EXPECT_FALSE(OnBoard(number));
}

// The refusals come in a fixed order: no lease, nobody employed, nobody free. The first case has
// neither lease nor staff, and it is the lease that gets named.
TEST_F(StudioOrdersTest, RefusalsBeforeTheList) {
    studio->BoolRentUIWorkingRoom = 0;
    GiveToStaff(Orders()[0]);
    EXPECT_TRUE(ToastShown("你还没有工作室,没有员工可以安排"));
    // Gives the toast time to go, so the next check reads a new one.
    Seconds(6);
    studio->BoolRentUIWorkingRoom = 1;
    GiveToStaff(Orders()[0]);
    EXPECT_TRUE(ToastShown("没有员工可以安排"));
    Seconds(6);
    for (int k = 1; k <= 8; ++k) {
        Employ(k, "初级设计师", 1000, 1000, 100);
        Desk(k)._OrderState = 1;
    }
    GiveToStaff(Orders()[0]);
    EXPECT_TRUE(ToastShown("所有员工都已经安排有订单了"));
    EXPECT_FALSE(studio->OrderSelectStaff_Panel->activeSelf());
}

// Fault mended: the list was emptied only by an assignment, so an entry left from an earlier
// opening could take a second order off the board, or act for an order already gone.
TEST_F(StudioOrdersTest, LeftoverEntriesNeverActForAnotherOrGoneOrder) {
    Employ(6, "中级设计师", 2000, 1200, 300);
    // Both numbers are noted first, because the records move up when one is removed.
    const std::string first = pc->订单数据存储ListT[0].订单编号;
    const std::string second = pc->订单数据存储ListT[1].订单编号;
    GiveToStaff(Orders()[0]);
    GiveToStaff(Orders()[1]);  // opened again for another order without choosing
    ASSERT_EQ(Entries().size(), 1u);
    Press(Entries()[0], "DoOrder");
    // The list was rebuilt for the second order, so its single entry acts for that one and the
    // first order stays.
    EXPECT_TRUE(OnBoard(first));
    EXPECT_FALSE(OnBoard(second));
    EXPECT_EQ(pc->订单数据存储ListT.size(), 14u);

    // Closing the list empties it.
    Desk(6)._OrderState = 0;
    // Desk 6 had to be freed by hand first, as a busy designer gets no entry.
    GiveToStaff(Orders()[0]);
    ASSERT_EQ(Entries().size(), 1u);
    Press(studio->OrderSelectStaff_Panel.get(), "Btn_Close");
    Frames(1);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(studio->OrderSelectStaff_Panel->activeSelf());

    // The board is renewed while the list is open: its entry acts for nothing.
    GiveToStaff(Orders()[0]);
    GameObject* entry = Entries()[0];
    // A Ref turns false once its object is gone, which a raw pointer cannot tell; the last check
    // relies on that.
    engine::Ref<GameObject> ref(entry);
    pc->RandomCreateOrder();
    Frames(2);
    // Counted after the renewal, because the press must take nothing off the new board.
    const size_t board = pc->订单数据存储ListT.size();
    Press(entry, "DoOrder");
    EXPECT_EQ(Desk(6)._OrderState, 0);
    EXPECT_EQ(pc->订单数据存储ListT.size(), board);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(StudioOrdersTest, StaffPanelShowsTheOrderAndTheGuideOnlyWithOne) {
    Employ(1, "中级设计师", 2000, 1200, 300);
    studio->UpdateStaffDoOrderState("Workstation1");
    EXPECT_TRUE(studio->Idle->activeSelf());
    EXPECT_FALSE(studio->Doing->activeSelf());
    studio->UpdateBtn1CDText("Workstation1");
    EXPECT_FALSE(Child(studio->Panel_Staff_Btn1->gameObject(), "CDText")->activeSelf());
    EXPECT_FALSE(Child(studio->Panel_Staff_Btn1->gameObject(), "ReduceA2ValueText")->activeSelf());
    Desk(1)._OrderState = 1;
    Desk(1)._TargetOrderTime = 4;
    Desk(1)._CurrentOrderTime = 1;
    Desk(1)._OrderGet = 2500;
    // Taken off the 4 rounds when the panel is filled: 4 - 1 = 3, and with one round done the text
    // reads 1/3.
    pc->工作室员工订单进度受插件影响值 = 1;
    studio->UpdateStaffDoOrderState("Workstation1");
    EXPECT_TRUE(studio->Doing->activeSelf());
    EXPECT_EQ(TextOf(studio->Doing.get(), "StaffScheduleNum"), "1/3回合");
    EXPECT_EQ(TextOf(studio->Doing.get(), "StaffOrderGetNum"), "2500");
    studio->UpdateBtn1CDText("Workstation1");
    EXPECT_EQ(TextOf(studio->Panel_Staff_Btn1->gameObject(), "CDText"), "当前可指导");
    EXPECT_TRUE(Child(studio->Panel_Staff_Btn1->gameObject(), "ReduceA2ValueText")->activeSelf());
}

// The first rest adds 15 and 2 to the two values and uses up the round's single go. A second try
// changes nothing, and the round update sets the counter back to 0.
TEST_F(StudioOrdersTest, RestCornerOncePerRound) {
    GameObject* corner = InStudio("NPC_Rest");
    ASSERT_NE(corner, nullptr);
    auto* rest = corner->GetComponent<NPC_Rest>();
    GameObject* option = NPC_Manager::Instance()->OptionButton(1);
    values->currentA2Value = 50;
    values->currentA4Value = 50;
    rest->OnTouch();
    EXPECT_EQ(TextOf(option, "TitleText"), "放松一下\n( 0/1 次 )");
    Seconds(0.5);
    ASSERT_TRUE(option->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(values->currentA2Value, 65);
    EXPECT_EQ(values->currentA4Value, 52);
    const auto lines = ReadTalk();
    // Either of two talks may come up after a rest.
    EXPECT_TRUE(Shows(lines, 1038001) || Shows(lines, 1039001));

    ui->Close_WINDOWS_2_Return();
    rest->OnTouch();
    EXPECT_EQ(TextOf(option, "TitleText"), "放松一下\n( 1/1 次 )");
    Seconds(0.5);
    ASSERT_TRUE(option->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(ToastShown("刚休息过了"));
    EXPECT_EQ(values->currentA2Value, 65);

    RoundManager::Instance()->回合数相关变量集中更新();
    EXPECT_EQ(A2_SceneObjectManager::Instance()->每日工作室放松次数, 0);
}

}  // namespace
