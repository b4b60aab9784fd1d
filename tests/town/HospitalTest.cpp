/*
 * Follows a hospital visit from the price quoted to the outcome, then the free treatment and the
 * pharmacy. Visit sets health, cash and earlier visits, and touches the doctor so that the option
 * shows. A scripted draw then decides between plain treatment and the offer of a check-up, and a
 * second one decides how the check-up choice ends. The visit count feeds the next price, so each
 * test sets it before touching the doctor.
 */
#include <gtest/gtest.h>

#include "TownPeopleFixture.h"
#include "game/platform/AD_Manager.h"
#include "game/town/NPC_Doctor1.h"
#include "game/town/NPC_Doctor2.h"

namespace {

class HospitalTest : public TownPeopleFixture {
protected:
    void SetUp() override {
        TownPeopleFixture::SetUp();
        doctor = Person<NPC_Doctor1>("NPC_Doctor1");
        pharmacy = Person<NPC_Doctor2>("NPC_Doctor2");
        ASSERT_NE(doctor, nullptr);
        ASSERT_NE(pharmacy, nullptr);
        // The price depends on the health missing from the maximum, so the maximum is fixed for
        // all the tests.
        values->maxA3Value = 100;
    }
    static void Script(const std::vector<double>& draws) {
        engine::Random::ClearScript();
        for (double d : draws) engine::Random::PushScripted(d);
    }
    // At the doctor with this health, cash and earlier visits: the option shows.
    void Visit(int health, int cash, int visits) {
        values->currentA3Value = health;
        values->currentA1Value = cash;
        store->看医生次数 = visits;
        doctor->OnTouch();
        // A failed ASSERT here leaves Visit but not the test that called it, so the caller's
        // checks still run and may fail as well.
        ASSERT_TRUE(OptionsOpen());
        ASSERT_EQ(Title(1), "挂号看病");
    }
    NPC_Doctor1* doctor = nullptr;
    NPC_Doctor2* pharmacy = nullptr;
};

TEST_F(HospitalTest, PriceGrowsWithMissingHealthAndEachEarlierVisit) {
    struct Case {
        int health, visits, price;
    };
    // The price is 15 for each missing point of health, times 1.5 for each earlier visit, with the
    // fraction dropped at the end. 50 missing gives 750, two visits make 1687.5 and so 1687, and
    // ten visits 43248. At 69 health, 31 missing points give 465.
    const Case cases[] = {{50, 0, 750}, {50, 1, 1125}, {50, 2, 1687}, {50, 10, 43248}, {69, 0, 465}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " / " + std::to_string(c.visits));
        NPC_Manager::Instance()->CloseWindow2();
        Frames(1);
        Visit(c.health, 1000, c.visits);
        EXPECT_EQ(doctor->NeedMoney, c.price);
    }
}

TEST_F(HospitalTest, HealthySeventyOnlyTalks) {
    // The lowest health at which no treatment is offered. At 69 the option still shows, as the
    // last case above has it.
    values->currentA3Value = 70;
    doctor->OnTouch();
    EXPECT_FALSE(OptionsOpen());
    EXPECT_TRUE(Showing(1207001_row));
}

TEST_F(HospitalTest, PaidTreatmentOnCreditAndTheVisitCountStopsAtTen) {
    Visit(50, 200, 0);
    Script({0});  // outcome 1: the paid treatment
    Press(1);
    EXPECT_TRUE(ToastShown("你的健康已经恢复,睡一觉醒来身体不适情况则会消失"));
    // 200 - 750 = -550: treatment is given even when the cash does not cover it, and the debt
    // shows as negative cash. Its closing talk differs from the one after a treatment paid in
    // full.
    EXPECT_EQ(values->currentA1Value, -550);
    EXPECT_EQ(values->currentA3Value, 100);
    EXPECT_TRUE(Showing(100016_row));
    EXPECT_EQ(store->看医生次数, 1);
    ReadChain();
    EXPECT_FALSE(OptionsOpen());

    CloseValueWindow();
    Visit(50, 100000, 10);
    Script({0});
    Press(1);
    EXPECT_EQ(values->currentA1Value, 100000 - 43248);
    EXPECT_TRUE(Showing(100014_row));
    // The visit starts at ten and stays there, which also keeps the price from growing further.
    EXPECT_EQ(store->看医生次数, 10);
}

TEST_F(HospitalTest, CheckUpChargesOnlyOnAChoiceWithItsSurcharge) {
    struct Case {
        int choice;  // 1 decline, 2 accept
        double r;
        int charge, health;
        DialogRow row;
    };
    // The pairs sit on both sides of a limit. Declining turns out well up to r = 40, while 41
    // leaves the health at 85. Accepting adds 100 to the price of 750 up to r = 90, and 2000 from
    // 91 on.
    const Case cases[] = {
        {1, 40, 750, 100, 100014_row},
        {1, 41, 750, 85, 100020_row},
        {2, 90, 850, 100, 100022_row},
        {2, 91, 2750, 100, 100024_row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " r=" + std::to_string(c.r));
        CloseValueWindow();
        Visit(50, 5000, 0);
        Script({1});  // outcome 2: the check-up offer
        Press(1);
        Frames(2);
        ASSERT_TRUE(CardOpen());
        EXPECT_EQ(values->currentA1Value, 5000);  // nothing charged before the choice
        EXPECT_EQ(store->看医生次数, 0);
        EXPECT_EQ(ui->WIN14_Options1_Text->text, "不了，我的身体我知道");
        EXPECT_EQ(ui->WIN14_Options2_Text->text, "好的，检查一下吧");
        // The draw for the result is made when the choice is pressed, so it is queued now and not
        // together with the first one.
        Script({c.r});
        engine::Button* choice = c.choice == 1 ? ui->WIN14_Options1.get() : ui->WIN14_Options2.get();
        ASSERT_TRUE(choice->Press());
        Frames(1);
        EXPECT_FALSE(CardOpen());
        EXPECT_EQ(values->currentA1Value, 5000 - c.charge);
        EXPECT_EQ(values->currentA3Value, c.health);
        EXPECT_TRUE(Showing(c.row));
        EXPECT_TRUE(ChanceBadge());
        EXPECT_EQ(store->看医生次数, 1);
        ReadChain();
    }
}

TEST_F(HospitalTest, FreeTreatmentChargesNothingAndStillCounts) {
    values->currentA3Value = 40;
    values->currentA1Value = 300;
    store->看医生次数 = 3;
    // Stands for the reward having been earned. The next frame picks it up without a touch on the
    // doctor and clears it, so one reward gives one treatment.
    AD_Manager::Instance()->是否获得免费治疗奖励 = true;
    Frames(1);
    EXPECT_FALSE(AD_Manager::Instance()->是否获得免费治疗奖励);
    EXPECT_EQ(values->currentA1Value, 300);
    EXPECT_EQ(values->currentA3Value, 100);
    EXPECT_TRUE(Showing(999100014_row));
    EXPECT_EQ(store->看医生次数, 4);
}

TEST_F(HospitalTest, TheFreeTreatmentButtonShowsWhenTheRoundOffersIt) {
    for (const char* offer : {"是", "否"}) {
        SCOPED_TRACE(offer);
        NPC_Manager::Instance()->CloseWindow2();
        Frames(1);
        // Set before the visit, because the option and its button are prepared by the touch.
        AD_Manager::Instance()->是否免治疗费 = offer;
        Visit(50, 1000, 1);
        engine::GameObject* ad = Option(1)->FindChild("广告按钮");
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->activeSelf(), std::string(offer) == "是");
    }
}

TEST_F(HospitalTest, MedicineTwiceWithThreeHundredThenRefused) {
    values->currentA1Value = 300;
    store->MedicineQuantity = 1;
    for (int i = 0; i < 2; ++i) {
        pharmacy->OnTouch();
        ASSERT_TRUE(OptionsOpen());
        EXPECT_EQ(Title(1), "买常用药");
        Press(1);
        EXPECT_TRUE(Showing(100018_row));
        ReadChain();
        CloseValueWindow();
    }
    // Two purchases at 150 each use up exactly 300, and each adds 5 to the stock: 1 + 5 + 5 = 11.
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(store->MedicineQuantity, 11);
    pharmacy->OnTouch();
    Press(1);
    EXPECT_TRUE(ToastShown("现金不够了"));
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(store->MedicineQuantity, 11);
}

}  // namespace
