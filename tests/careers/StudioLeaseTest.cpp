/*
 * Drives the lease of the studio from the rent panel through renewal to termination or expiry, and
 * checks money, fame, remaining rounds and next month's charges on the way. A month counts as 30
 * days and as ten rounds, so part months are paid by days while the lease itself runs in rounds.
 * Renewal and termination use the same choice window and the same first option, so some tests
 * check that one user leaves nothing behind for the next. The saved fields, the daily board and
 * the studio fame are covered as well.
 */
#include <fstream>
#include <set>

#include "careers/StudioFixture.h"
#include "game/careers/NPC_PropertyPhone.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::GameObject;

class StudioLeaseTest : public StudioFixture {
protected:
    GameObject* Window7() { return ui->WINDOWS_7.get(); }
    bool ChoiceOpen() { return Window7() && Window7()->activeSelf(); }
    std::string Option1() { return ui->WINDOWS_7_Options1_Text->text; }
    NPC_PropertyPhone* Phone() {
        GameObject* o = InStudio(NPC_PropertyPhone::kObjectName);
        return o ? o->GetComponent<NPC_PropertyPhone>() : nullptr;
    }
};

// Saved values are found by these keys, so a renamed or dropped one would lose its value. The
// order counts too, because two vectors are compared.
TEST_F(StudioLeaseTest, SavedKeysAreTheGoldenList) {
    std::ifstream in(std::string(COUNTY_TOWN_SOURCE_DIR) + "/tests/careers/golden/studio_saved_keys.txt");
    std::vector<std::string> golden;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) golden.push_back(line);
    // A golden file that cannot be opened leaves the list empty and stops the test here.
    ASSERT_EQ(golden.size(), 171u);
    std::vector<std::string> names;
    auto lister = engine::SaveFields::NameLister(names);
    studio->DeclareSavedFields(lister);
    EXPECT_EQ(names, golden);
}

TEST_F(StudioLeaseTest, RoundTripKeepsADistinctValueInEveryField) {
    // Every int field a value of its own, every text its own text; a key pointing at the wrong
    // field would show up as a repeated or a lost value.
    int next = 1;
    for (int k = 1; k <= 8; ++k)
        for (const WorkstationKey& key : kWorkstationKeys) {
            // A key whose number pointer is null belongs to a text member.
            if (key.number) Desk(k).*key.number = next++;
            else Desk(k).*key.text = "级别" + std::to_string(next++);
        }
    studio->应聘人才DataListT = {{"中级设计师", 2500, 1300, 400}, {"高级设计师", 4000, 2800, 1200}};
    studio->是否生成应聘人才信息 = next++;
    studio->工作室家具影响系数 = 1.3f;
    for (int* f : {&studio->BoolRentUIWorkingRoom, &studio->工作室租期, &studio->UiWorkingRoomRent,
                   &studio->UiWorkingRoomRent_上期租金, &studio->FirstUiWorkingRoomRent, &studio->ActiveUiWorkingRoomRound,
                   &studio->BoolFirstUiWorkingRoomRent, &studio->UiWorkingRoomFame})
        *f = next++;

    nlohmann::ordered_json saved;
    auto writer = engine::SaveFields::Writer(saved);
    studio->DeclareSavedFields(writer);
    // An object holds a key once, so two fields stored under the same key would bring the size
    // below 171.
    ASSERT_EQ(saved.size(), 171u);
    std::set<std::string> distinct;
    // Comparing the dumped JSON lets numbers, texts and the applicant list share one set. Two keys
    // bound to the same field would give the same value twice and shrink it.
    for (const auto& [key, value] : saved.items()) distinct.insert(value.dump());
    EXPECT_EQ(distinct.size(), 171u);

    // A second manager with its own defaults takes the values in, so a field lost on reading shows
    // up as a difference when it is written out again.
    auto* fresh = GameObject::Create("另一个工作室")->AddComponent<UiWorkingRoomManager>();
    auto reader = engine::SaveFields::Reader(saved, "UiWorkingRoomManager");
    fresh->DeclareSavedFields(reader);
    EXPECT_EQ(reader.errors(), 0);
    nlohmann::ordered_json again;
    auto writer2 = engine::SaveFields::Writer(again);
    fresh->DeclareSavedFields(writer2);
    EXPECT_EQ(again, saved);
}

// Day 10 leaves 21 of 30 days, the day itself included, so the panel asks 3500 x 21 / 30 = 2450.
// The six-month plan takes a tenth off both amounts: 3150 a month, and 2205 now.
TEST_F(StudioLeaseTest, RentPanelLeadsThroughThePlansToTheLease) {
    RoundManager::Instance()->Day = 10;
    values->currentC1Value = 40;
    studio->MapBtn_Active_Click();
    EXPECT_TRUE(Shows(ReadTalk(), 17));
    GameObject* panel = studio->Panel_ActiveUiWorkingRoom.get();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(studio->FirstUiWorkingRoomRent, 2450);
    const std::string info = panel->transform().GetChild(3)->GetChild(1)->gameObject()->GetComponent<engine::Text>()->text;
    EXPECT_EQ(info, "<color=red>立即支付从今天起到月末的租金2450元；\n并且每月月初交租3500元；\n另外, 员工的工资可不便宜哦;\n"
                    "建议最少拥有8000元以上现金时再考虑自己开工作室。</color>\n签约租期越长,租金越优惠");
    GameObject* buttons = panel->transform().GetChild(4)->gameObject();
    EXPECT_FALSE(Child(buttons, "Btn_2")->activeSelf());
    // Confirming trades this button for the plans, of which Btn_2 is the six-month one.
    Press(buttons, "Btn_Confirm");
    EXPECT_FALSE(Child(buttons, "Btn_Confirm")->activeSelf());
    Press(buttons, "Btn_2");

    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 1);
    EXPECT_EQ(studio->工作室租期, 60);
    EXPECT_EQ(studio->UiWorkingRoomRent, 3150);
    EXPECT_EQ(studio->UiWorkingRoomRent_上期租金, 3150);
    EXPECT_EQ(values->currentA1Value, 20000 - 2205);  // trunc(2450 x 0.9)
    // Signing adds 150 fame: 40 + 150 = 190.
    EXPECT_EQ(values->currentC1Value, 190);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(studio->MapsBtn_GoUiWorkingRoom->activeSelf());
    EXPECT_FALSE(studio->MapsBtn_UiWorkingRoomBeforeActive->activeSelf());
    // The discounted rent goes into the charges on top of the home rent, not the 3500 of the panel
    // text.
    EXPECT_EQ(values->NextMonthFixedCharges, values->房租 + 3150);
    EXPECT_TRUE(Shows(ReadTalk(), 1044001));
}

// Plans of 6 and 9 months cost 90% and 85% of the base rent, and each month of a plan gives ten
// rounds. On day 28 three days remain: 3500 x 3 / 30 = 350, which becomes 315 and 297, the last
// cut down from 297.5.
TEST_F(StudioLeaseTest, FirstPaymentByPlanAndDay) {
    struct Case {
        int plan, day, first, rounds, rent;
    };
    const Case cases[] = {{3, 1, 3500, 30, 3500}, {6, 1, 3150, 60, 3150}, {9, 1, 2975, 90, 2975},
                          {3, 28, 350, 30, 3500}, {6, 28, 315, 60, 3150}, {9, 28, 297, 90, 2975}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plan) + " months on day " + std::to_string(c.day));
        // Lease flag, money and fame are set back for each case, because all cases share one
        // studio.
        studio->BoolRentUIWorkingRoom = 0;
        RoundManager::Instance()->Day = c.day;
        values->currentA1Value = 20000;
        values->currentC1Value = 0;
        studio->确认租用工作室(c.plan);
        EXPECT_EQ(studio->FirstUiWorkingRoomRent, c.first);
        EXPECT_EQ(values->currentA1Value, 20000 - c.first);
        EXPECT_EQ(values->currentC1Value, 150);
        EXPECT_EQ(studio->工作室租期, c.rounds);
        EXPECT_EQ(studio->UiWorkingRoomRent, c.rent);
        // Reads away the talk that follows a signing, so it does not stand open over the next
        // case.
        ReadTalk();
    }
}

// On day 1 the first payment is the full 3500. Signing goes through at once if the money left
// covers another 3500: 7000 does, 6999 asks first, and 3499 cannot pay even the first month.
TEST_F(StudioLeaseTest, CashForTheFirstPaymentButNotTheNextRentAsksFirst) {
    values->currentA1Value = 3500 + 3500;
    studio->确认租用工作室(3);
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 1) << "exactly enough rents at once";
    EXPECT_FALSE(ChoiceOpen());
    ReadTalk();

    studio->BoolRentUIWorkingRoom = 0;
    values->currentA1Value = 3500 + 3499;
    studio->确认租用工作室(3);
    // Nothing is signed until the option is pressed; afterwards 6999 - 3500 = 3499 shows a single
    // payment.
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 0);
    ASSERT_TRUE(ChoiceOpen());
    EXPECT_EQ(ui->WINDOWS_7_Title->text, "当前资金可应付本月租金,但下个月的租金可能会让你陷入困境,确认租用吗？");
    EXPECT_EQ(Option1(), "确认租用,下个月的租金我会马上赚回来");
    Press(ui->WINDOWS_7_Options1);
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 1);
    EXPECT_EQ(values->currentA1Value, 3499);
    EXPECT_FALSE(ChoiceOpen());
    ReadTalk();

    studio->BoolRentUIWorkingRoom = 0;
    values->currentA1Value = 3499;
    studio->确认租用工作室(3);
    EXPECT_TRUE(ToastShown("你没有足够的钱"));
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 0);
    EXPECT_EQ(values->currentA1Value, 3499);
}

// With ten rounds left the renewal is free and adds 30 rounds. With nine, the rest of the current
// month is paid first at the rent of the old plan: 3150 x 21 / 30 = 2205 on day 10.
TEST_F(StudioLeaseTest, RenewalIsFreeFromTenRoundsLeftAndPaidBelow) {
    Rented(10);
    Phone()->工作室续租函数();
    EXPECT_EQ(ui->WINDOWS_7_Title->text, "是否延长工作室租用时间?\n<color=red>每次延长为3个月,每月租金保持不变");
    Press(ui->WINDOWS_7_Options1);
    EXPECT_EQ(studio->工作室租期, 40);
    EXPECT_EQ(values->currentA1Value, 20000);
    EXPECT_EQ(studio->UiWorkingRoomRent, 3500);
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_TRUE(Shows(ReadTalk(), 1042001));

    Rented(9, 3150);
    // With the current rent at 0, the price has to come from the previous-rent field, which still
    // holds 3150.
    studio->UiWorkingRoomRent = 0;  // the last rent was taken
    RoundManager::Instance()->Day = 10;
    Phone()->工作室续租函数();
    // The first press brings up the price in the same window; the second press pays it.
    Press(ui->WINDOWS_7_Options1);
    ASSERT_TRUE(ChoiceOpen());
    EXPECT_EQ(ui->WINDOWS_7_Title->text,
              "上期租金已缴清,继续续租需立即支付当月租金2205元（本回合起算）, 并且月固定支出+3150元</color>");
    Press(ui->WINDOWS_7_Options1);
    EXPECT_EQ(studio->工作室租期, 39);
    EXPECT_EQ(values->currentA1Value, 20000 - 2205);
    EXPECT_EQ(studio->UiWorkingRoomRent, 0) << "restored when the talk ends";
    EXPECT_TRUE(Shows(ReadTalk(), 1042001));
    // The end of the talk brings the rent back, and next month's charges with it.
    EXPECT_EQ(studio->UiWorkingRoomRent, 3150);
    EXPECT_EQ(values->NextMonthFixedCharges, values->房租 + 3150);
}

// The first press asks for the price and the second tries to pay 3500 out of 100. The refusal
// leaves lease and money as they were, and the window open.
TEST_F(StudioLeaseTest, PaidRenewalWithoutTheMoneyKeepsTheWindow) {
    Rented(5);
    values->currentA1Value = 100;
    Phone()->工作室续租函数();
    Press(ui->WINDOWS_7_Options1);
    Press(ui->WINDOWS_7_Options1);
    EXPECT_TRUE(ToastShown("你没有钱支付本月租金了"));
    EXPECT_TRUE(ChoiceOpen());
    EXPECT_EQ(studio->工作室租期, 5);
    EXPECT_EQ(values->currentA1Value, 100);
}

// Fault mended: with exactly ten rounds left the month start has already taken the last rent, and
// a free renewal used to leave the rent at 0, so the three months added were never charged.
TEST_F(StudioLeaseTest, FreeRenewalAfterTheLastRentBringsTheRentBack) {
    Rented(11);
    RoundManager::Instance()->Day = 28;
    // Within the last 11 rounds the month start sets the current rent to 0, while the
    // previous-rent field keeps the 3500 that the renewal needs.
    values->SettlementNextMonthFixedCharges();
    ASSERT_EQ(studio->UiWorkingRoomRent, 0);
    // Set by hand in place of the daily countdown, to land exactly on the limit for a free
    // renewal.
    studio->工作室租期 = 10;
    Phone()->工作室续租函数();
    Press(ui->WINDOWS_7_Options1);
    ReadTalk();
    EXPECT_EQ(studio->工作室租期, 40);
    EXPECT_EQ(studio->UiWorkingRoomRent, 3500);
    EXPECT_EQ(values->NextMonthFixedCharges, values->房租 + 3500);
}

TEST_F(StudioLeaseTest, TerminationCountsDownThenTakesThePenaltyAndGoesHome) {
    Rented(20);
    Employ(2, "中级设计师", 3000, 1500, 400);
    RoundManager::Instance()->Day = 16;
    Phone()->工作室退租按钮();
    EXPECT_EQ(ui->WINDOWS_7_Title->text, "租用合约未到期,违约退租需支付1个月租金(3500元),是否退租?");
    EXPECT_EQ(Option1(), "确认退租(5秒)");
    EXPECT_FALSE(ui->WINDOWS_7_Options1->interactable);
    // A little over a second, so that the first tick has surely passed; the next four seconds make
    // 5.1 in all, past the end of the count.
    Seconds(1.1);
    EXPECT_EQ(Option1(), "确认退租(4秒)");
    Seconds(4);
    EXPECT_EQ(Option1(), "确认退租");
    ASSERT_TRUE(ui->WINDOWS_7_Options1->interactable);
    Press(ui->WINDOWS_7_Options1);

    EXPECT_FALSE(ChoiceOpen());
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 0);
    EXPECT_EQ(studio->工作室租期, 0);
    EXPECT_EQ(studio->UiWorkingRoomRent, 0);
    // Unlike the other lease fields, this one is not cleared.
    EXPECT_EQ(studio->UiWorkingRoomRent_上期租金, 3500);
    // The penalty and the 15 days worked this month (trunc(15 / 30 x 3000)).
    EXPECT_EQ(values->currentA1Value, 20000 - 3500 - 1500);
    EXPECT_EQ(Desk(2)._StateIndex, 0);
    EXPECT_EQ(Desk(2).SalaryNum, 0);
    EXPECT_TRUE(MapsSwitchManager::Instance()->Home->activeSelf());
    EXPECT_FALSE(MapsSwitchManager::Instance()->UiWorkingRoom->activeSelf());
    EXPECT_TRUE(studio->MapsBtn_UiWorkingRoomBeforeActive->activeSelf());
    const auto lines = ReadTalk();
    EXPECT_TRUE(Shows(lines, 27));
    EXPECT_TRUE(Shows(lines, 1040001)) << "the goodbye follows the chain that ends";
}

// Below ten rounds the termination is refused in a talk and the window does not open. At ten it
// opens, but 3499 does not cover the 3500 penalty, so the lease stays.
TEST_F(StudioLeaseTest, TerminationRefusals) {
    Rented(9);
    Phone()->工作室退租按钮();
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_TRUE(Shows(ReadTalk(), 1041001));
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 1);

    Rented(10);
    values->currentA1Value = 3499;
    Phone()->工作室退租按钮();
    // The option cannot be pressed until the five-second count has run out.
    Seconds(5.1);
    Press(ui->WINDOWS_7_Options1);
    EXPECT_TRUE(ToastShown("你没有足够的钱支付违约金"));
    EXPECT_TRUE(ChoiceOpen());
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 1);
}

// Fault mended: the termination countdown kept running after its window closed and relabelled
// and re-enabled the first option of whoever opened the shared choice window next.
TEST_F(StudioLeaseTest, ClosedTerminationWindowLeavesTheNextUserAlone) {
    Rented(20);
    Phone()->工作室退租按钮();
    Seconds(1.1);
    Press(ui->WINDOWS_7_Options2);
    ASSERT_FALSE(ChoiceOpen());
    // Someone else opens the window with an option that is not pressable yet.
    ui->Show_WINDOWS_7();
    ui->WINDOWS_7_Title->text = "别的事";
    ui->WINDOWS_7_Options1->gameObject()->SetActive(true);
    ui->WINDOWS_7_Options1_Text->text = "别的选项";
    ui->WINDOWS_7_Options1->interactable = false;
    // Long enough for the rest of the interrupted count to have run out.
    Seconds(5);
    EXPECT_EQ(Option1(), "别的选项");
    EXPECT_FALSE(ui->WINDOWS_7_Options1->interactable);
    ui->Hide_WINDOWS_7();

    // Cut short, the option is left pressable for the renewal.
    Phone()->工作室退租按钮();
    Seconds(1.1);
    Press(ui->WINDOWS_7_Options2);
    Phone()->工作室续租函数();
    EXPECT_EQ(Option1(), "确认续租");
    EXPECT_TRUE(ui->WINDOWS_7_Options1->interactable);
    Seconds(5);
    EXPECT_EQ(Option1(), "确认续租");
}

TEST_F(StudioLeaseTest, LeaseRunningOutByItselfChargesNoRent) {
    Rented(11);
    Employ(1, "初级设计师", 1200, 900, 150, 1);
    RoundManager::Instance()->Day = 1;
    values->currentA1Value = 20000;
    // This settles the charges but does not move the staff out of their first pay month, so the
    // final pay below still counts from hire day 1: 10 - 1 = 9 days.
    values->SettlementNextMonthFixedCharges();
    EXPECT_EQ(studio->UiWorkingRoomRent, 0) << "the month start within the last 11 rounds takes the last rent";
    const int afterSettlement = values->currentA1Value;
    // With one round left, the next daily update brings the lease to 0 and ends it without a
    // penalty.
    studio->工作室租期 = 1;
    RoundManager::Instance()->Day = 10;
    RoundManager::Instance()->租期每日更新();
    EXPECT_EQ(studio->BoolRentUIWorkingRoom, 0);
    EXPECT_EQ(studio->工作室租期, 0);
    // Only the nine days worked: trunc(9 / 30 x 1200).
    EXPECT_EQ(values->currentA1Value, afterSettlement - 360);
    EXPECT_EQ(Desk(1)._StateIndex, 0);
    EXPECT_EQ(Desk(1).LevelText, "");
    EXPECT_EQ(studio->WorkstationViews[0].NPC_WorkstationText->text, "待招聘");
}

// Three desks are staffed and one of them has an order, which gives 1 busy and 3 - 1 = 2 idle.
TEST_F(StudioLeaseTest, DailyBoardCountsTheDesksAndYesterday) {
    Employ(1, "初级设计师", 1000, 800, 100);
    Employ(4, "中级设计师", 2000, 1300, 400);
    Employ(8, "高级设计师", 4000, 2800, 1000);
    Desk(4)._OrderState = 1;
    studio->昨日完成订单数量 = 2;
    studio->昨日收入 = 5300;
    studio->更新工作室每日看板的函数();
    EXPECT_EQ(studio->总员工数量, 3);
    EXPECT_EQ(studio->忙碌中员工数量, 1);
    EXPECT_EQ(studio->WIN21忙碌中员工文本->text, "忙碌中员工：1");
    EXPECT_EQ(studio->WIN21无所事事员工文本->text, "无所事事员工：2");
    EXPECT_EQ(studio->WIN21昨日完成订单文本->text, "昨日完成订单：2");
    EXPECT_EQ(studio->WIN21昨日收入文本->text, "昨日收入：5300");
    // The counters are zeroed once shown, so the next round's deliveries start a new sum.
    EXPECT_EQ(studio->昨日完成订单数量, 0);
    EXPECT_EQ(studio->昨日收入, 0);
    EXPECT_EQ(studio->无所事事员工数量, 0);
}

TEST_F(StudioLeaseTest, StudioFameIsThePlayersAndTheStaffs) {
    values->currentC1Value = 120;
    Employ(3, "中级设计师", 2000, 1300, 400);
    Employ(6, "初级设计师", 1000, 800, 150);
    // The sum is refreshed by a frame and not by the change at a desk: 120 + 400 + 150 = 670.
    Frames(1);
    EXPECT_EQ(studio->UiWorkingRoomFame, 670);
    EXPECT_EQ(studio->UiWorkingRoomFameText->text, "当前工作室总名声: 670");
}

}  // namespace
