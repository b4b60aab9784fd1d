/*
 * Follows designers from applicant to dismissal: they are drawn, hired at a touched desk, trained,
 * guided or squeezed through the staff panel, and paid off when they leave. An applicant exists
 * both as a card and as a record, and the two lists must stay in step. Touching a desk chooses the
 * one that cards and panel buttons act on, and opens the recruitment list if it is empty or the
 * staff panel if it is staffed. Chances come from scripted draws set just before the action. Part
 * months are paid in thirtieths.
 */
#include "careers/StudioFixture.h"
#include "game/careers/NPC_Workstation.h"
#include "game/core/DataManager.h"

namespace {

using engine::GameObject;

class StudioStaffTest : public StudioFixture {
protected:
    NPC_Workstation* DeskObject(int k) {
        GameObject* o = InStudio("NPC_Workstation" + std::to_string(k));
        return o ? o->GetComponent<NPC_Workstation>() : nullptr;
    }
    // Touches an empty desk and presses the hire button of the card at `card`, drawing `roll`.
    void HireAt(int desk, size_t card, double roll = 0) {
        DeskObject(desk)->OnTouch(desk);
        ASSERT_TRUE(studio->Panel_RecruitmentList->activeSelf());
        const auto cards = Cards();
        ASSERT_LT(card, cards.size());
        // The draw matters when the applicant's fame is above the studio's: the tests use 0 for a
        // hire that works and 999 for one that fails.
        engine::Random::Script({roll});
        Press(cards[card], "Btn_Get");
        engine::Random::ClearScript();
    }
    void OpenStaff(int desk) {
        // The same call as for a hire; a staffed desk opens the staff panel instead of the
        // recruitment list.
        DeskObject(desk)->OnTouch(desk);
        ASSERT_TRUE(studio->Panel_Staff->activeSelf());
    }
    static int Progress(int id) {
        for (const auto& r : DataManager::Instance()->gameData.成就数据listT)
            if (r.成就ID == id) return r.成就进度;
        // Differs from a real progress of 0, so a missing achievement does not pass for an
        // untouched one.
        return -1;
    }
    std::string StaffText(const std::string& name) {
        return TextOf(Child(studio->Panel_Staff.get(), "StaffInfo"), name);
    }
    std::string CoolDown(const engine::Ref<engine::Button>& b) {
        GameObject* t = Child(b->gameObject(), "CDText");
        // A hidden label can still hold an old text, so being hidden is reported as a value of its
        // own.
        return t->activeSelf() ? t->GetComponent<engine::Text>()->text : "<hidden>";
    }
    // One round start's workstation update and board.
    void RoundStart() {
        studio->WorkstationEveryDayeUpdate();
        ReadTalk();
    }
};

TEST_F(StudioStaffTest, TenNewApplicantsReplaceTheOldOnesEachRound) {
    studio->是否生成应聘人才信息 = 1;
    studio->RandomCreateTalentinfo(10);
    Frames(3);
    ASSERT_EQ(Cards().size(), 10u);
    ASSERT_EQ(studio->应聘人才DataListT.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const 应聘人才Data& r = studio->应聘人才DataListT[i];
        GameObject* card = Cards()[i];
        EXPECT_EQ(TextOf(card, "LevelText"), r.设计师级别);
        EXPECT_EQ(TextOf(card, "salaryNum"), std::to_string(r.期望薪酬));
        EXPECT_EQ(TextOf(card, "AbilityNum"), std::to_string(r.工作能力));
        EXPECT_EQ(TextOf(card, "FameNum"), std::to_string(r.名声));
    }
    const auto first = studio->应聘人才DataListT;

    studio->RandomCreateTalentinfo(10);
    Frames(3);
    EXPECT_EQ(Cards().size(), 10u) << "without the round's flag nothing changes";

    // Two applicants alike: each card takes one record with it.
    studio->应聘人才DataListT[1] = studio->应聘人才DataListT[0];
    for (int i = 0; i < 2; ++i) {
        GameObject* card = Cards()[static_cast<size_t>(i)];
        const 应聘人才Data& r = studio->应聘人才DataListT[0];
        // The children at 4, 6 and 8 show salary, ability and fame. They are rewritten from the
        // shared record, so that both cards carry the same numbers when they are replaced.
        card->transform().GetChild(4)->gameObject()->GetComponent<engine::Text>()->text = std::to_string(r.期望薪酬);
        card->transform().GetChild(6)->gameObject()->GetComponent<engine::Text>()->text = std::to_string(r.工作能力);
        card->transform().GetChild(8)->gameObject()->GetComponent<engine::Text>()->text = std::to_string(r.名声);
    }
    studio->是否生成应聘人才信息 = 1;
    studio->RandomCreateTalentinfo(10);
    Frames(3);
    EXPECT_EQ(studio->是否生成应聘人才信息, 0);
    EXPECT_EQ(Cards().size(), 10u);
    // A record left behind by one of the twins would make eleven here.
    EXPECT_EQ(studio->应聘人才DataListT.size(), 10u);
}

// More fame moves the shares towards the higher levels: at fame 0 a draw of 0.94 still gives a
// middle designer, while 0.78 is enough for a senior at 500 and 0.61 at 1000.
TEST_F(StudioStaffTest, LevelSharesFollowThePlayersFame) {
    struct Case {
        int fame;
        double r;
        const char* level;
    };
    const Case cases[] = {{0, 0.69, "初级设计师"},   {0, 0.94, "中级设计师"},   {0, 0.96, "高级设计师"},
                          {500, 0.44, "初级设计师"}, {500, 0.77, "中级设计师"}, {500, 0.78, "高级设计师"},
                          {1000, 0.19, "初级设计师"}, {1000, 0.59, "中级设计师"}, {1000, 0.61, "高级设计师"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fame) + " / " + std::to_string(c.r));
        values->currentC1Value = c.fame;
        studio->应聘人才DataListT.clear();
        // The four draws are used in the order level, fame, ability factor, salary factor.
        engine::Random::Script({c.r, 0, 1.0, 1.0});
        studio->生成一个应聘人才();
        Frames(3);
        engine::Random::ClearScript();
        ASSERT_EQ(studio->应聘人才DataListT.size(), 1u);
        EXPECT_EQ(studio->应聘人才DataListT[0].设计师级别, c.level);
    }
}

// The factors apply to 900 for ability and 1200 for salary: 0.8 x 900 = 720 and 0.6 x 1200 = 720,
// then 1.2 x 900 = 1080 and 1.4 x 1200 = 1680. Fame is the drawn number itself.
TEST_F(StudioStaffTest, JuniorApplicantsStayWithinTheirRanges) {
    struct Case {
        double fame, u, v;
        int wantFame, ability, salary;
    };
    const Case cases[] = {{100, 0.8, 0.6, 100, 720, 720}, {249, 1.2, 1.4, 249, 1080, 1680}};
    for (const Case& c : cases) {
        studio->应聘人才DataListT.clear();
        // The first draw of 0 picks the junior level.
        engine::Random::Script({0.0, c.fame, c.u, c.v});
        studio->生成一个应聘人才();
        Frames(3);
        engine::Random::ClearScript();
        ASSERT_EQ(studio->应聘人才DataListT.size(), 1u);
        const 应聘人才Data& r = studio->应聘人才DataListT[0];
        EXPECT_EQ(r.名声, c.wantFame);
        EXPECT_EQ(r.工作能力, c.ability);
        EXPECT_EQ(r.期望薪酬, c.salary);
    }
}

// A hire on day 10 is paid for 21 days, the hire day included: 3000 x 21 / 30 = 2100. That part
// pay, not the full salary, joins the rents in next month's charges. The hire itself costs 20
// stamina.
TEST_F(StudioStaffTest, HireFillsTheDeskAndCountsThePartMonthInTheCharges) {
    Rented(30);
    RoundManager::Instance()->Day = 10;
    Applicants({{"中级设计师", 3000, 1400, 400}, {"初级设计师", 1000, 800, 120}});
    HireAt(3, 0, 0);  // studio fame 0 against 400: a draw of 0 hires
    const Workstation& d = Desk(3);
    EXPECT_EQ(d._StateIndex, 1);
    EXPECT_EQ(d.LevelText, "中级设计师");
    EXPECT_EQ(d.SalaryNum, 3000);
    EXPECT_EQ(d.AbilityNum, 1400);
    EXPECT_EQ(d.AbilityNum_计算后最终值, 1400);
    EXPECT_EQ(d.FameNum, 400);
    EXPECT_EQ(d.LastSalary, 10);
    EXPECT_EQ(d.ReallySalaryNum, 2100);
    EXPECT_EQ(values->NextMonthFixedCharges, values->房租 + 3500 + 2100);
    EXPECT_EQ(values->currentA2Value, 80);
    // Record and card of the hired applicant go together, which leaves the one asking 1000.
    ASSERT_EQ(studio->应聘人才DataListT.size(), 1u);
    EXPECT_EQ(studio->应聘人才DataListT[0].期望薪酬, 1000);
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_FALSE(studio->Panel_RecruitmentList->activeSelf());
    EXPECT_EQ(studio->WorkstationViews[2].NPC_WorkstationText->text, "工位3 : 空闲");
    EXPECT_EQ(d._SpriteRenderer->sprite, studio->WorkstationViews[2].有人_不工作);
    EXPECT_TRUE(Shows(ReadTalk(), 21));

    // Next month start: the part month goes through the charges, then the full salary.
    values->SettlementNextMonthFixedCharges();
    // Has to follow the settlement, or the part month would be charged as a full 3000. The update
    // after it then picks up the new amount.
    studio->AllStaffFirstSalaryToSecond();
    values->UpdateNextMonthFixedCharges();
    EXPECT_EQ(d.ReallySalaryNum, 3000);
    EXPECT_EQ(values->NextMonthFixedCharges, values->房租 + 3500 + 3000);
}

// Day 30 itself still counts: 8000 x 1 / 30 = 266.67, cut down to 266.
TEST_F(StudioStaffTest, HireOnTheLastDayCountsOneDay) {
    RoundManager::Instance()->Day = 30;
    Applicants({{"高级设计师", 8000, 2800, 900}});
    values->currentC1Value = 1000;
    // The studio fame is summed in a frame, and it must stand at 1000 before the hire to cover the
    // applicant's 900.
    Frames(1);
    HireAt(1, 0);
    EXPECT_EQ(Desk(1).ReallySalaryNum, 266);
}

// Fault mended: at desks 2 to 8 a failed hire took the card away but kept the applicant's record,
// so the applicant came back at the next load. Desk 1 keeps the card for another try.
TEST_F(StudioStaffTest, FailedHireAtDesksTwoToEightDropsTheApplicantForGood) {
    struct Case {
        int desk;
        bool cardStays;
    };
    for (const Case c : {Case{1, true}, Case{5, false}, Case{8, false}}) {
        SCOPED_TRACE(c.desk);
        // Refilled for each case, since a failed try costs 20 as well.
        values->currentA2Value = 100;
        Applicants({{"高级设计师", 4000, 2800, 1000}});
        HireAt(c.desk, 0, 999);  // studio fame 0: a draw of 999 fails
        Frames(1);
        EXPECT_EQ(Desk(c.desk)._StateIndex, 0);
        EXPECT_EQ(values->currentA2Value, 80);
        EXPECT_TRUE(studio->Panel_RecruitmentList->activeSelf());
        EXPECT_EQ(Cards().size(), c.cardStays ? 1u : 0u);
        EXPECT_EQ(studio->应聘人才DataListT.size(), c.cardStays ? 1u : 0u);
        EXPECT_TRUE(Shows(ReadTalk(), 23));
        // A failed hire leaves the list open, so it is closed before the next desk is touched.
        studio->Panel_RecruitmentList->SetActive(false);
    }
    // The card kept at desk 1 can be pressed again.
    values->currentA2Value = 100;
    Applicants({{"高级设计师", 4000, 2800, 1000}});
    HireAt(1, 0, 999);
    // No new touch is needed, as desk 1 is still the chosen one. The two tries together cost 2 x
    // 20 = 40.
    engine::Random::Script({0});
    Press(Cards()[0], "Btn_Get");
    engine::Random::ClearScript();
    EXPECT_EQ(Desk(1)._StateIndex, 1);
    EXPECT_EQ(values->currentA2Value, 60);
}

// The card is first shown for desk 2, then the list is closed and opened again from desk 6. The
// card must act for the later desk, although it is the same card.
TEST_F(StudioStaffTest, CardsHireToTheDeskTouchedLast) {
    Applicants({{"初级设计师", 1000, 800, 120}});
    DeskObject(2)->OnTouch(2);
    studio->Panel_RecruitmentList->SetActive(false);
    HireAt(6, 0, 0);
    EXPECT_EQ(Desk(6)._StateIndex, 1);
    EXPECT_EQ(Desk(2)._StateIndex, 0);
}

// A hire takes 20 stamina. With 19 it is refused before card, desk or stamina change; with 20 it
// goes through and leaves 0.
TEST_F(StudioStaffTest, TiredPlayerCannotHire) {
    values->currentA2Value = 19;
    Applicants({{"初级设计师", 1000, 800, 120}});
    HireAt(2, 0, 0);
    EXPECT_TRUE(ToastShown("你感觉有点累了,先休息一下吧"));
    EXPECT_EQ(Desk(2)._StateIndex, 0);
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_EQ(values->currentA2Value, 19);

    values->currentA2Value = 20;
    engine::Random::Script({0});
    Press(Cards()[0], "Btn_Get");
    engine::Random::ClearScript();
    EXPECT_EQ(Desk(2)._StateIndex, 1);
    EXPECT_EQ(values->currentA2Value, 0);
}

TEST_F(StudioStaffTest, EightSeniorDesignersMakeTheDreamTeam) {
    for (int k = 1; k <= 7; ++k) Employ(k, "高级设计师", 4000, 2800, 1000);
    // Read after the seven desks are filled, so the step of one can come only from the eighth
    // hire.
    const int before = Progress(26);
    ASSERT_GE(before, 0);
    Applicants({{"高级设计师", 4000, 2800, 1000}});
    Frames(1);  // the studio fame now covers the applicant's
    HireAt(8, 0);
    EXPECT_EQ(Progress(26), before + 1);
}

// In the month of the hire, pay counts from the hire day: 20 - 10 = 10 days, and 3000 x 10 / 30 =
// 1000.
TEST_F(StudioStaffTest, DismissalPaysTheDaysWorkedThisMonth) {
    Rented(30);
    RoundManager::Instance()->Day = 10;
    Applicants({{"中级设计师", 3000, 1400, 300}});
    // Equal to the applicant's fame, and summed by the next frame, so the hire goes through.
    values->currentC1Value = 300;
    Frames(1);
    HireAt(4, 0);
    ReadTalk();
    ASSERT_EQ(Desk(4).ReallySalaryNum, 2100);

    RoundManager::Instance()->Day = 20;
    OpenStaff(4);
    EXPECT_EQ(TextOf(Child(studio->Panel_Staff.get(), "WorksationNameText"), "Title"), "工位4");
    EXPECT_EQ(StaffText("LevelText"), "中级设计师");
    EXPECT_EQ(StaffText("salaryNum"), "3000");
    EXPECT_EQ(StaffText("FameNum"), "300");
    Press(studio->Panel_Staff_Btn4);
    ASSERT_TRUE(studio->ConfirmDismissal->activeSelf());
    EXPECT_EQ(TextOf(studio->ConfirmDismissal.get(), "salaryNum"), "1000");
    const int cash = values->currentA1Value;
    Press(studio->ConfirmDismissal.get(), "Btn_Confirm");
    EXPECT_EQ(values->currentA1Value, cash - 1000);
    EXPECT_EQ(Desk(4)._StateIndex, 0);
    EXPECT_EQ(Desk(4).ReallySalaryNum, 0);
    // The designer's part pay leaves the charges again, and only the two rents remain.
    EXPECT_EQ(values->NextMonthFixedCharges, values->房租 + 3500);
    EXPECT_FALSE(studio->Panel_Staff->activeSelf());
    EXPECT_TRUE(Shows(ReadTalk(), 27));

    // After a month start the same dismissal takes the full days of the month.
    Employ(4, "中级设计师", 3000, 1400, 300, 10);
    // From here on hire day 10 no longer counts, and day 20 means 20 days: 3000 x 20 / 30 = 2000.
    studio->AllStaffFirstSalaryToSecond();
    OpenStaff(4);
    Press(studio->Panel_Staff_Btn4);
    EXPECT_EQ(TextOf(studio->ConfirmDismissal.get(), "salaryNum"), "2000");
    const int cash2 = values->currentA1Value;
    Press(studio->ConfirmDismissal.get(), "Btn_Confirm");
    EXPECT_EQ(values->currentA1Value, cash2 - 2000);
}

// The second draw is a percentage added to the ability, and the result is cut down to a whole
// number. In single precision 1.05 lies just below its true value, so 100 becomes 104 and not 105,
// while 1.1 lies just above and gives 110.
TEST_F(StudioStaffTest, TrainingRaisesTheAbilityInSinglePrecision) {
    struct Case {
        double roll, k;
        int base, after;
        bool large;
    };
    const Case cases[] = {{50, 5, 100, 104, false}, {80, 10, 100, 110, true}, {79, 2, 1000, 1020, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        Employ(1, "中级设计师", 2000, c.base, 300);
        // The case before leaves a cooldown of 2, which would refuse this training.
        Desk(1).Btn2_CD_State = Desk(1).Btn2_CD = 0;
        values->currentA2Value = 100;
        const int art = values->currentB1Value;
        OpenStaff(1);
        engine::Random::Script({c.roll, c.k});
        Press(studio->Panel_Staff_Btn2);
        engine::Random::ClearScript();
        EXPECT_EQ(Desk(1).AbilityNum, c.after);
        EXPECT_EQ(StaffText("AbilityNum"), std::to_string(c.after));
        EXPECT_GT(values->currentB1Value, art);
        EXPECT_EQ(values->currentA2Value, 85);
        EXPECT_EQ(Desk(1).Btn2_CD, 2);
        EXPECT_EQ(CoolDown(studio->Panel_Staff_Btn2), "2回合后可培训");
        EXPECT_EQ(Shows(ReadTalk(), 1219001), c.large);
    }
}

// 4400 x 1.03 = 4532 takes a junior past 4500 and counts towards the achievement. The same growth
// of a middle designer leaves the progress alone.
TEST_F(StudioStaffTest, TrainingAJuniorPastFortyFiveHundredCounts) {
    Employ(2, "初级设计师", 1000, 4400, 100);
    const int before = Progress(25);
    engine::Random::Script({0, 3});
    // Called with the desk's name, so the staff panel need not be open.
    studio->Staff_SkillsTrainingVoid("Workstation2");
    engine::Random::ClearScript();
    EXPECT_EQ(Desk(2).AbilityNum, 4532);
    EXPECT_EQ(Progress(25), before + 1);

    Employ(3, "中级设计师", 1000, 4400, 100);
    engine::Random::Script({0, 3});
    studio->Staff_SkillsTrainingVoid("Workstation3");
    engine::Random::ClearScript();
    EXPECT_EQ(Progress(25), before + 1);
}

// Two pieces of furniture give a factor of 1.2 and the plugin another 1.2: 1000 x 1.2 x 1.2 =
// 1440. The plugin also takes one round off the order: 3 - 1 = 2.
TEST_F(StudioStaffTest, PluginAndFurnitureRaiseTheEffectiveAbility) {
    pc->设计师必备高效插件是否生效 = 1;
    A2_SceneObjectManager::Instance()->工作室家具激活数量 = 2;
    Employ(6, "中级设计师", 2000, 1000, 300);
    // Written after Employ has done its recalculation, so that has to run once more.
    Desk(6)._TargetOrderTime = 3;
    studio->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    EXPECT_EQ(Desk(6).AbilityNum_计算后最终值, 1440);
    EXPECT_EQ(Desk(6)._TargetOrderTime_计算后最终值, 2);
    EXPECT_FLOAT_EQ(studio->工作室家具影响系数, 1.2f);
}

// Several rows break more than one condition at once, and the toast tells which is checked first.
// Guide and squeeze look at the order, then stamina, then the cooldown; training looks at the
// cooldown before stamina. Guide and training need 15 stamina and squeeze needs 5, so 14 and 4
// each fall one short.
TEST_F(StudioStaffTest, StaffActionsRefuseInTheirOrder) {
    Employ(1, "中级设计师", 2000, 1000, 300);
    struct Case {
        const char* what;
        int button;  // 1 guide, 2 train, 3 squeeze
        int order, stamina, guideCd, trainCd, squeezeCd;
        const char* toast;
    };
    const Case cases[] = {
        {"guide without order", 1, 0, 0, 1, 0, 0, "先安排订单给他做吧"},
        {"guide tired", 1, 1, 14, 1, 0, 0, "你太累了,还是关心一下自己吧"},
        {"guide too often", 1, 1, 100, 1, 0, 0, "指导也要有限度,指导太频繁员工会觉得你整天指指点点"},
        {"train too often", 2, 0, 0, 0, 1, 0, "该员工近期刚培训过，过几天再进行培训吧"},
        {"train tired", 2, 0, 14, 0, 0, 0, "你太累了,改天再培训吧"},
        {"squeeze without order", 3, 0, 0, 0, 0, 1, "先安排订单给他做吧"},
        {"squeeze tired", 3, 1, 4, 0, 0, 1, "你太累了,还是关心一下自己吧"},
        {"squeeze again", 3, 1, 100, 0, 0, 1, "还是保留点人道主义吧"},
    };
    // Index 0 is a filler, because the table numbers the buttons from 1.
    const engine::Ref<engine::Button>* buttons[] = {nullptr, &studio->Panel_Staff_Btn1, &studio->Panel_Staff_Btn2,
                                                    &studio->Panel_Staff_Btn3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workstation& d = Desk(1);
        d._OrderState = c.order;
        d._TargetOrderTime_计算后最终值 = 5;
        d._CurrentOrderTime = 0;
        // State and count go in pairs: a running cooldown has state 1 and 2 rounds to go, an idle
        // one has 0 and 0.
        d.Btn1_CD_State = c.guideCd;
        d.Btn1_CD = c.guideCd * 2;
        d.Btn2_CD_State = c.trainCd;
        d.Btn2_CD = c.trainCd * 2;
        d.Btn3_CD_State = c.squeezeCd;
        d.Btn3_CD = c.squeezeCd * 2;
        values->currentA2Value = c.stamina;
        OpenStaff(1);
        Press(*buttons[c.button]);
        EXPECT_TRUE(ToastShown(c.toast));
        EXPECT_EQ(values->currentA2Value, c.stamina);
        EXPECT_EQ(d._CurrentOrderTime, 0);
        EXPECT_EQ(d.AbilityNum, 1000);
        // Lets the toast go before the next row, since some rows expect the same text as an
        // earlier one.
        Seconds(6);
    }
}

// Guide and squeeze each add one round of progress, for 15 and 5 stamina. Squeeze also takes 5% of
// the ability: 999 x 0.95 = 949.05, cut down to 949.
TEST_F(StudioStaffTest, GuideAndSqueezePushTheOrderAndCoolDownForARound) {
    Employ(1, "中级设计师", 2000, 999, 300);
    Workstation& d = Desk(1);
    d._OrderState = 1;
    // Five rounds leave room for both pushes and two round starts; progress reaches 4, so the
    // order is not delivered in between.
    d._TargetOrderTime = 5;
    d._OrderGet = 2000;
    studio->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    OpenStaff(1);
    EXPECT_EQ(CoolDown(studio->Panel_Staff_Btn1), "当前可指导");
    Press(studio->Panel_Staff_Btn1);
    EXPECT_EQ(d._CurrentOrderTime, 1);
    EXPECT_EQ(values->currentA2Value, 85);
    EXPECT_EQ(CoolDown(studio->Panel_Staff_Btn1), "2回合后可指导");
    ReadTalk();
    Press(studio->Panel_Staff_Btn3);
    EXPECT_EQ(d._CurrentOrderTime, 2);
    EXPECT_EQ(d.AbilityNum, 949);
    EXPECT_EQ(values->currentA2Value, 80);
    EXPECT_EQ(StaffText("AbilityNum"), "949");
    EXPECT_TRUE(Shows(ReadTalk(), 1221001));

    // Used in round n: refused all of round n + 1, allowed from n + 2.
    RoundStart();
    // The round start adds its own step of progress and takes the cooldown counts from 2 to 1; the
    // states are cleared only when the counts reach 0.
    EXPECT_EQ(d._CurrentOrderTime, 3);
    EXPECT_EQ(d.Btn1_CD_State, 1);
    EXPECT_EQ(d.Btn3_CD_State, 1);
    RoundStart();
    EXPECT_EQ(d.Btn1_CD_State, 0);
    EXPECT_EQ(d.Btn3_CD_State, 0);
    EXPECT_EQ(d._CurrentOrderTime, 4);

    // A round figure, for which 1000 x 0.95 must come out as 950 and not as 949.
    d.AbilityNum = 1000;
    OpenStaff(1);
    Press(studio->Panel_Staff_Btn3);
    EXPECT_EQ(d.AbilityNum, 950);
}

// Dismissal resets the guide cooldown, but the squeeze cooldown stays with the desk, count
// included, so the next designer hired there starts with it.
TEST_F(StudioStaffTest, DismissalLeavesTheSqueezeCoolDownForTheNextHire) {
    Employ(7, "中级设计师", 2000, 1000, 300);
    Desk(7).Btn3_CD_State = 1;
    Desk(7).Btn3_CD = 2;
    Desk(7).Btn1_CD_State = 1;
    Desk(7).Btn1_CD = 2;
    OpenStaff(7);
    Press(studio->Panel_Staff_Btn4);
    Press(studio->ConfirmDismissal.get(), "Btn_Confirm");
    EXPECT_EQ(Desk(7).Btn1_CD_State, 0);
    EXPECT_EQ(Desk(7).Btn3_CD_State, 1);
    EXPECT_EQ(Desk(7).Btn3_CD, 2);
}

}  // namespace
