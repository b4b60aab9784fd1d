// 艾薇's designer job at the ad shop: the two shifts of each variant with their pay, the stamina
// they need, and the difficult client of an ordinary fixed-wage shift with its two answers.
#include <string>

#include "game/core/RoundManager.h"
#include "game/town/NPC_Aiwei.h"
#include "town/CloseCharactersFixture.h"

namespace {

class AiweiDesignerJobTest : public CloseCharactersFixture {
protected:
    void SetUp() override {
        CloseCharactersFixture::SetUp();
        aiwei = Obj("NPC_Aiwei_adShop")->GetComponent<NPC_Aiwei>();
        values->currentA1Value = 1000;
        values->currentA2Value = 100;
        values->currentA4Value = 50;
    }
    // The options as the ad shop leaves them after her talk: the window opened empty, then the job.
    void Offer(const char* variant, int brain = 0) {
        values->currentC3Value = brain;
        NPC_Manager::Instance()->WINDOWS_2_Active_ButtonHide();
        aiwei->PartTimeVoid(variant);
        Frames(1);
    }
    NPC_Aiwei* aiwei = nullptr;
};

TEST_F(AiweiDesignerJobTest, EachVariantOffersItsTwoShiftsWithTheirPay) {
    struct Case {
        const char* variant;
        int brain;
        const char* fixedTitle;
        const char* fixedGain;  // as the option shows them
        const char* pieceGain;
        int piecePay;
    } cases[] = {
        {"高新", 0, "兼职设计师（急招）\n固定薪资", "现金+180 脑力+10 美术+", "现金+80（能者多拿 脑力+20 美术+", 80},
        {"高新", 703, "兼职设计师（急招）\n固定薪资", "现金+180 脑力+10 美术+", "现金+195（能者多拿 脑力+20 美术+", 195},
        {"普通", 0, "兼职设计师\n固定薪资", "现金+100 脑力+10 美术+", "现金+50（能者多拿 脑力+20 美术+", 50},
        {"普通", 703, "兼职设计师\n固定薪资", "现金+100 脑力+10 美术+", "现金+135（能者多拿 脑力+20 美术+", 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.brain));
        Offer(c.variant, c.brain);
        ASSERT_TRUE(OptionsOpen());
        EXPECT_EQ(ShownOptions(), 2);
        EXPECT_EQ(Title(1), c.fixedTitle);
        EXPECT_EQ(Gain(1), c.fixedGain);
        EXPECT_EQ(Gain(2), c.pieceGain);
        // The piece-rate shift pays what it showed.
        const int cash = values->currentA1Value;
        Press(2);
        Settle();
        EXPECT_EQ(values->currentA1Value, cash + c.piecePay);
        values->currentA2Value = 100;
    }
}

TEST_F(AiweiDesignerJobTest, AShiftNeedsThirtyStamina) {
    values->currentA2Value = 29;
    Offer("普通");
    Press(1);
    EXPECT_TRUE(ToastShown("没体力了"));
    EXPECT_EQ(values->currentA2Value, 29);
    EXPECT_EQ(values->currentA1Value, 1000);
    Settle();
    values->currentA2Value = 30;
    Offer("普通");
    engine::Random::Script({0});
    Press(1);
    engine::Random::ClearScript();
    Settle();
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_EQ(values->currentA1Value, 1100);
}

TEST_F(AiweiDesignerJobTest, AnyOtherVariantAddsNoShift) {
    Offer("加班");
    EXPECT_EQ(ShownOptions(), 0);
}

// The ordinary fixed-wage shift's third outcome is the difficult client; each answer plays its
// chance chain and pays when it ends. The urgent shift never brings him.
TEST_F(AiweiDesignerJobTest, TheDifficultClientAndHisAnswers) {
    struct Case {
        const char* answer;
        std::vector<double> draws;
        DialogRow row;
        int mood;
    } cases[] = {
        {"重新设计", {}, 93_row, -4},
        {"解释设计理念", {1}, 95_row, -1},
        {"解释设计理念", {2}, 97_row, -6},
    };
    int handled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(c.row.id));
        values->currentA2Value = 100;
        values->currentA4Value = 50;
        const int cash = values->currentA1Value;
        Offer("普通");
        engine::Random::Script({2});
        Press(1);
        engine::Random::ClearScript();
        ASSERT_TRUE(CardOpen());
        EXPECT_EQ(values->currentA1Value, cash);  // the pay comes with the answer
        Seconds(0.5);
        for (double d : c.draws) engine::Random::PushScripted(d);
        engine::Button* option = nullptr;
        for (auto* b : {&ui->WIN14_Options1, &ui->WIN14_Options2})
            if ((*b)->gameObject()->activeInHierarchy() &&
                (*b)->gameObject()->GetComponentInChildren<engine::Text>(true)->text == c.answer)
                option = b->get();
        ASSERT_NE(option, nullptr);
        ASSERT_TRUE(option->Press());
        engine::Random::ClearScript();
        Frames(1);
        EXPECT_FALSE(CardOpen());
        EXPECT_TRUE(Showing(c.row)) << Line();
        EXPECT_TRUE(ChanceBadge());
        EXPECT_EQ(story->InAiWeiWorkingTimes, handled);
        ReadChain();
        Settle();
        EXPECT_EQ(story->InAiWeiWorkingTimes, ++handled);
        EXPECT_EQ(values->currentA1Value, cash + 100);
        EXPECT_EQ(values->currentA4Value, 50 + c.mood);
    }
    // Urgent hiring: the same draw pays at once and opens no card.
    values->currentA2Value = 100;
    const int cash = values->currentA1Value;
    Offer("高新");
    engine::Random::Script({2});
    Press(1);
    engine::Random::ClearScript();
    EXPECT_FALSE(CardOpen());
    Settle();
    EXPECT_EQ(values->currentA1Value, cash + 180);
}

// Every shift counts for tasks "999006" and "34".
TEST_F(AiweiDesignerJobTest, ShiftsCountForTheirTasks) {
    tasks->任务信息和回合数数据ListT.emplace_back("999006", "测试任务", 0, 100, 10, "", "");
    tasks->任务信息和回合数数据ListT.emplace_back("34", "测试任务", 0, 100, 10, "", "");
    Offer("高新");
    Press(2);
    Settle();
    EXPECT_EQ(TaskProgress("999006"), 1);
    EXPECT_EQ(TaskProgress("34"), 1);
}

// From her talk at the ad shop in the round after the first meeting: the job beside her panel,
// the urgent one while the shop hires urgently.
TEST_F(AiweiDesignerJobTest, HerTalkEndsInTheJobBesideThePanel) {
    store->AiweiTalkingTimes = 1;
    story->AiweiTalkingFirstRound = 1;
    story->Event_Aiwei_修电脑_Judger = 1;
    RoundManager::Instance()->Round = 2;
    story->RandomEvent1Time = 2;
    engine::Random::Script({2});
    TouchAsPlayer("NPC_Aiwei_adShop");
    engine::Random::ClearScript();
    ReadChain();
    EXPECT_TRUE(PanelOpen());
    ASSERT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "兼职设计师（急招）\n固定薪资");
    EXPECT_EQ(ShownOptions(), 2);
}

}  // namespace
