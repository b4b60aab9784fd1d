/*
 * Drives the civil-service career from the in-game computer: online practice, mock exams,
 * registration, the written exam in the classroom, the interview and the start of the job. Tests
 * set counters on ComputerPanelManager directly, press a button or call one step, then check
 * fields, labels, toasts and dialogue rows. Round counters link the stages, and NextRound()
 * replays the round steps that move them. Random draws are scripted ahead of the step that
 * consumes them, in the order it consumes them. Dialogue comes as trees answered with Answer() and
 * as row chains read with ReadChain(); a mock exam's results land when its chain ends.
 */
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/NPC_Classroom.h"
#include "game/careers/NPC_Interview.h"
#include "game/core/AchievementManagement.h"
#include "game/core/RoundManager.h"
#include "game/core/save_manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "CareersTownFixture.h"
#include "ComputerWindow.h"

namespace {

using engine::GameObject;

// The exam site of the real main scene, reached through the computer window.
class ExamSiteTest : public CareersTownFixture {
protected:
    // A failed ASSERT_ returns from this helper alone, so the calling test still runs on. The
    // helper has to stay void, because gtest's fatal assertions need a void function.
    void OpenSite() {
        ui->Show_WINDOWS_11();
        PressInComputerWindow("Btn_考公万事屋");
        ASSERT_TRUE(pc->考公万事屋面板->activeInHierarchy());
    }
    engine::DialogueTreeController* Tree() { return GlobalTree(); }
    // Reads the tree's lines and picks the option whose text is `option`.
    void Answer(const std::string& option) {
        engine::DialogueTreeController* t = Tree();
        // Ten lines at most are read, so a tree that never reaches a choice fails the assertion
        // below instead of looping forever.
        for (int i = 0; i < 10 && t->waitingForLine(); ++i) t->Continue();
        ASSERT_TRUE(t->waitingForChoice()) << t->currentNode();
        const auto& opts = t->tree()->nodes.at(t->currentNode()).options;
        for (size_t i = 0; i < opts.size(); ++i)
            if (opts[i].text == option) {
                // Choose() takes a position in the node's option list, so the text is matched
                // exactly and turned into its index. A reworded option ends in the FAIL below.
                t->Choose(static_cast<int>(i));
                return;
            }
        FAIL() << "no option " << option;
    }
    // Reads a tree through to its end.
    void ReadTree() { CareersTownFixture::ReadTree(Tree()); }
    // One round of the pipeline as far as the exam site goes.
    void NextRound() {
        // The counters move first, the site then works from the new counts, and people are placed
        // last. The interview test relies on that last call to take the desk away in the round
        // after settlement.
        RoundManager::Instance()->回合数相关变量集中更新();
        pc->考公万事屋界面每日更新内容();
        store->BoolNPCActiveOrChangePositionVoid();
    }
    // Returns -1 when the achievement has no entry, which keeps that case apart from an entry
    // whose progress is still 0.
    static int Achievement22() {
        for (const auto& a : DataManager::Instance()->gameData.成就数据listT)
            if (a.成就ID == 22) return a.成就进度;
        return -1;
    }
    // The phone files a news record a moment after it is sent.
    int NewsOfKind(const std::string& title) {
        Seconds(0.05);
        int n = 0;
        // Each matching title adds 1, so an item sent twice counts as 2. A plain presence check
        // would hide the repeats these tests look for.
        for (const auto& item : PhoneManager::Instance()->新闻信息DataListT) n += item.新闻标题 == title;
        return n;
    }
};

// The options of the practice tree, answer 1 (best) to 5.
const char* const kPracticeOptions[5] = {"静下心来，每道题都把考点推敲明白", "先拿下熟悉的题型，再回头啃难题",
                                         "按顺序一道道做，做完再对答案", "边刷短视频边做题",
                                         "太困了，随便蒙几个交差"};

// The answer is 1-based and picks kPracticeOptions[answer - 1]. Health and mood are changes from a
// starting 100, while gain is compared with the whole mastered count.
struct PracticeCase {
    int answer;
    int gain, health, mood;
};

class PracticeAnswers : public ExamSiteTest, public ::testing::WithParamInterface<PracticeCase> {};

// With no member, books or tips and proficiency 0, a draw of 60 gains 60 times the answer's factor.
TEST_P(PracticeAnswers, GainHealthAndMoodFollowTheAnswer) {
    const PracticeCase c = GetParam();
    OpenSite();
    PressInComputerWindow("Btn_在线做题");
    ASSERT_TRUE(Tree()->isRunning());
    // Scripted after the tree has opened and before the answer, so the 60 is there for the gain
    // that the answer computes.
    engine::Random::Script({60});
    Answer(kPracticeOptions[c.answer - 1]);
    EXPECT_EQ(pc->已掌握题量, c.gain);
    EXPECT_EQ(values->currentA2Value, 85);
    EXPECT_EQ(values->currentA3Value, 100 + c.health);
    EXPECT_EQ(values->currentA4Value, 100 + c.mood);
    EXPECT_EQ(pc->每日在线做题次数, 1);
    EXPECT_EQ(pc->做题熟练度, 1);
    // The first practice took 15 stamina, 100 down to 85. The next one costs 10 more, and the
    // label shows the new price at once.
    EXPECT_EQ(pc->在线做题体力消耗, 25);
    EXPECT_EQ(pc->在线做题体力消耗文本->text, "(25体力,递增)");
    EXPECT_EQ(pc->已掌握题量文本->text, std::to_string(c.gain));
    EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
    EXPECT_TRUE(Showing(1023001_row));  // the row of proficiency 1
}

// The factors run 1.3, 1.2, 1.0, 0.8 and 0.7: with a draw of 60, answer 1 gives 60 x 1.3 = 78 and
// answer 5 gives 60 x 0.7 = 42.
INSTANTIATE_TEST_SUITE_P(Answers, PracticeAnswers,
                         ::testing::Values(PracticeCase{1, 78, -1, -2}, PracticeCase{2, 72, -1, -2},
                                           PracticeCase{3, 60, -1, -3}, PracticeCase{4, 48, -2, -3},
                                           PracticeCase{5, 42, -2, -4}),
                         [](const auto& info) { return "Answer" + std::to_string(info.param.answer); });

// The bonuses multiply one another: 1.2 x 97.5 = 117, x 1.25 = 146.25, x 1.3 = 190.125, stored as
// 190. Starting at proficiency 5 also shows that practice does not lift it past that ceiling.
TEST_F(ExamSiteTest, MemberBooksTipsAndProficiencyMultiplyThePractice) {
    pc->会员持续时间 = 3;
    pc->一本通生效数量 = 10;
    pc->乒乓球路人指导的考公学习法 = 5;
    pc->做题熟练度 = 5;
    Frames(1);  // the membership factor is set each frame
    EXPECT_FLOAT_EQ(pc->考公万事屋会员影响系数, 1.2f);
    OpenSite();
    PressInComputerWindow("Btn_在线做题");
    engine::Random::Script({60});
    Answer(kPracticeOptions[0]);
    // 1.2 x (1.3 x 75) x 1.25 x 1.3
    EXPECT_EQ(pc->已掌握题量, 190);
    EXPECT_EQ(pc->做题熟练度, 5);  // at its ceiling
    EXPECT_TRUE(Showing(1027001_row));
}

TEST_F(ExamSiteTest, PracticeCostRisesAndRefusals) {
    OpenSite();
    // Stamina is set to cost + 10 before each press, so exactly 10 must be left over. Three
    // practices take the price from 15 to 45.
    for (int cost : {15, 25, 35}) {
        values->currentA2Value = cost + 10;
        PressInComputerWindow("Btn_在线做题");
        ASSERT_TRUE(Tree()->isRunning()) << cost;
        Answer(kPracticeOptions[2]);
        EXPECT_EQ(values->currentA2Value, 10) << cost;
        ReadChain();
        // An answered practice leaves this window open, so it is closed before the next press.
        ui->Close_WINDOWS_2_Return();
    }
    EXPECT_EQ(pc->在线做题体力消耗, 45);
    // The first practice of the game advances task "10" once.
    EXPECT_EQ(store->是否首次在线做题, 1);

    // One short of the fourth price, 45.
    values->currentA2Value = 44;
    PressInComputerWindow("Btn_在线做题");
    EXPECT_FALSE(Tree()->isRunning());
    EXPECT_TRUE(ToastShown("太累了,不想肝题了"));

    // Stamina goes back to 100 as well, so the refusal comes from the job flag and not from
    // tiredness.
    pc->判断你是否已入职的变量 = 1;
    values->currentA2Value = 100;
    PressInComputerWindow("Btn_在线做题");
    EXPECT_FALSE(Tree()->isRunning());
    EXPECT_TRUE(ToastShown("你已经是一名公务员了,不需要做题了"));
}

// The studied flag covers a single round: the first round keeps 2, the second drops it to 1, the
// third to 0, and the fourth shows that it does not go below 0.
TEST_F(ExamSiteTest, ProficiencyDecaysOnlyInARoundWithoutStudy) {
    pc->做题熟练度 = 2;
    pc->用于判断熟练度是否保持的值 = 1;  // studied this round
    NextRound();
    EXPECT_EQ(pc->做题熟练度, 2);
    NextRound();
    EXPECT_EQ(pc->做题熟练度, 1);
    NextRound();
    NextRound();
    EXPECT_EQ(pc->做题熟练度, 0);
    // The round resets the practice count and with it the cost.
    pc->每日在线做题次数 = 3;
    NextRound();
    EXPECT_EQ(pc->在线做题体力消耗, 15);
    EXPECT_EQ(pc->在线做题体力消耗文本->text, "(15体力,递增)");
}

// An update only announces what will be forgotten; a later update takes it off when the flag is
// set. So 1000 x 0.25 leaves 250 pending, then 750 x 0.3 = 225 is drawn from the rest, and two
// video aids reduce it to 0.81 of that, 182.25, kept as 182.
TEST_F(ExamSiteTest, ForgettingTakesTheDrawnShareAndVideosSoftenIt) {
    pc->已掌握题量 = 1000;
    engine::Random::Script({1, 0.25});  // the tip, then the share
    pc->考公万事屋界面每日更新内容();
    EXPECT_EQ(pc->自遗忘题量, 250);
    pc->考公题视频模拟辅助资料生效数量 = 2;
    pc->是否扣除自遗忘题量 = true;  // the round's flag
    engine::Random::Script({1, 0.3});
    pc->考公万事屋界面每日更新内容();  // forgets the 250 first, then draws for the 750 left
    EXPECT_FALSE(pc->是否扣除自遗忘题量);
    EXPECT_EQ(pc->已掌握题量, 750);
    EXPECT_EQ(pc->自遗忘题量, 182);  // 0.81 x 225
    // With 500 to forget and 100 mastered, the count stops at 0 instead of reaching -400.
    pc->已掌握题量 = 100;
    pc->自遗忘题量 = 500;
    NextRound();
    EXPECT_EQ(pc->已掌握题量, 0);
}

TEST_F(ExamSiteTest, MockExamGatesAndTheTierAppliedAtTheChainEnd) {
    OpenSite();
    // 299 and 300 test the entry threshold from both sides.
    pc->已掌握题量 = 299;
    PressInComputerWindow("Btn_模拟考试");
    EXPECT_FALSE(Tree()->isRunning());
    EXPECT_TRUE(Showing(1029001_row));
    ReadChain();

    pc->已掌握题量 = 300;
    PressInComputerWindow("Btn_模拟考试");
    ASSERT_TRUE(Tree()->isRunning());
    Answer("先跳过，把后面有把握的题做完再回来");
    EXPECT_TRUE(Showing(1030001_row));
    EXPECT_EQ(pc->已掌握题量, 300);  // nothing until the chain ends
    // Scripted here and not before Answer(), because the gain is drawn when the chain ends.
    engine::Random::Script({100});
    ReadChain();
    EXPECT_EQ(pc->已掌握题量, 450);  // 1.5 x 100
    EXPECT_EQ(values->currentA2Value, 75);
    EXPECT_EQ(values->currentA3Value, 96);
    EXPECT_EQ(values->currentA4Value, 97);
    EXPECT_EQ(pc->每日模拟考试次数, 1);
    EXPECT_EQ(pc->做题熟练度, 1);
    EXPECT_EQ(pc->模拟考试次数文本->text, "今日1/1次");
    ui->Close_WINDOWS_2_Return();

    // A non-member has one a round.
    PressInComputerWindow("Btn_模拟考试");
    EXPECT_FALSE(Tree()->isRunning());
    EXPECT_TRUE(Showing(1028001_row));
    ReadChain();
    // A member has two.
    pc->会员持续时间 = 10;
    // The membership set above takes effect on a frame, so one has to pass before the button is
    // pressed.
    Frames(1);
    PressInComputerWindow("Btn_模拟考试");
    EXPECT_TRUE(Tree()->isRunning());
    // Ends the member's second attempt without an answer, so the next press does not meet a
    // running tree.
    Tree()->Stop();

    // The first exam took stamina from 100 to 75, so 24 is one less than an exam costs.
    values->currentA2Value = 24;
    PressInComputerWindow("Btn_模拟考试");
    EXPECT_TRUE(ToastShown("太疲惫了,这个状态模拟考试效果一定不佳吧"));
}

TEST_F(ExamSiteTest, UpperMockTiersCostMoreAndRaiseAdministration) {
    pc->已掌握题量 = 6000;
    pc->做题熟练度 = 5;
    // Calling the result step directly skips the button, its gates and the tree, which leaves only
    // what tier 3 itself does.
    pc->模拟考试结果(3);
    EXPECT_TRUE(Showing(1033001_row));
    // Read before the chain is finished, since the reward is paid at its end.
    const int admin = values->currentB2Value;
    engine::Random::Script({100});
    ReadChain();
    EXPECT_EQ(pc->已掌握题量, 6110);  // 1.0 x (100 + 2 x 5)
    EXPECT_EQ(values->currentA2Value, 65);
    EXPECT_GT(values->currentB2Value, admin);
}

// Registration opens when the cooldown reaches 5: at 4 the label says 1 round, and at -2 it says 5
// - (-2) = 7. From the opening, 考公报名持续时间和笔试回合数 runs down from 3 and marks the exam round at 1.
TEST_F(ExamSiteTest, RegistrationOpensOnItsRoundAndTheButtonFollowsTheCycle) {
    OpenSite();
    pc->考公报名冷却回合数 = 4;
    pc->考公万事屋面板数据更新的函数();
    EXPECT_EQ(pc->报名考公时间文本->text, "<color=red>1回合</color>后可报名线下笔试");
    ASSERT_TRUE(pc->考公报名按钮->Press());
    EXPECT_TRUE(ToastShown("似乎还没到报名时间"));
    EXPECT_EQ(pc->判断是否已报名的变量, 0);

    // Round k: registration opens, its news goes out once however often the site refreshes.
    pc->考公报名冷却回合数 = 5;
    for (int i = 0; i < 3; ++i) pc->考公万事屋面板数据更新的函数();
    EXPECT_EQ(pc->考公报名持续时间和笔试回合数, 3);
    EXPECT_EQ(NewsOfKind("公务员考试-报名正式开始"), 1);
    EXPECT_EQ(pc->报名考公时间文本->text, "现在<color=red>可报名</color>线下笔试,<color=red>2回合</color>后结束报名");

    // Set while registration is open, so the dismissal countdown alone accounts for the refusal.
    pc->辞退计时 = 5;
    ASSERT_TRUE(pc->考公报名按钮->Press());
    EXPECT_TRUE(ToastShown("被辞退的10回合内不得再参与公务员考试呢"));
    EXPECT_EQ(pc->判断是否已报名的变量, 0);
    pc->辞退计时 = 0;
    // Stands for a score left from an earlier exam; registering has to clear it, or the old result
    // would carry into the new cycle.
    pc->笔试成绩 = 40;
    ASSERT_TRUE(pc->考公报名按钮->Press());
    EXPECT_EQ(pc->判断是否已报名的变量, 1);
    EXPECT_EQ(pc->笔试成绩, 0);
    EXPECT_TRUE(Showing(1045001_row));
    EXPECT_EQ(pc->报名考公时间文本->text, "<color=red>2回合</color>后开始考试");
    ReadChain();
    ASSERT_TRUE(pc->考公报名按钮->Press());
    EXPECT_TRUE(ToastShown("你已经报过名了,记得到时前往【高级中学-教室】进行考试哦"));

    // k+1, k+2 (the exam round), k+3 (the cycle ends).
    NextRound();
    EXPECT_EQ(pc->报名考公时间文本->text, "<color=red>1回合</color>后开始考试");
    NextRound();
    EXPECT_EQ(pc->考公报名持续时间和笔试回合数, 1);
    EXPECT_EQ(NewsOfKind("全国公务员考试,笔试今天正式开始"), 1);
    EXPECT_EQ(store->是否首次前往考场, 1);
    NextRound();
    EXPECT_EQ(pc->考公报名冷却回合数, -2);
    EXPECT_EQ(pc->报名考公时间文本->text, "本次线下笔试已经结束,<color=red>7回合</color>后可进行下一次考试报名");
}

// The gates are tried one at a time: first the wrong round (counter at 2), then the exam round
// without registration, then a registered player, and last a player who has already sat the exam.
TEST_F(ExamSiteTest, TheClassroomSeatsOnlyARegisteredPlayerOnTheExamRound) {
    NPC_Classroom* room = Person<NPC_Classroom>("NPC_教室");
    ASSERT_NE(room, nullptr);
    pc->考公报名持续时间和笔试回合数 = 2;
    engine::Random::Script({2});
    room->点击教室();
    EXPECT_TRUE(Showing(1047001_row));
    ReadChain();

    pc->考公报名持续时间和笔试回合数 = 1;
    room->点击教室();
    EXPECT_TRUE(Showing(91049001_row));
    ReadChain();

    pc->判断是否已报名的变量 = 1;
    pc->已掌握题量 = 2345;
    room->点击教室();
    ASSERT_TRUE(Tree()->isRunning());
    // The result countdown and the mastered count are stored as the tree starts, before a line is
    // read. The flag for having sat the exam is checked after the tree has ended.
    EXPECT_EQ(pc->出成绩时间, 3);
    EXPECT_EQ(pc->考完试时已掌握题量, 2345);
    ReadTree();
    EXPECT_FALSE(Tree()->isRunning());
    EXPECT_EQ(pc->判断是否已考试的变量, 1);
    room->点击教室();
    EXPECT_TRUE(Showing(1049001_row));
}

struct WrittenCase {
    int mastered;
    // The case with 500 mastered needs the third value: its draw of 17 becomes the score itself.
    std::vector<double> draws;  // a, d, then the low score when there is one
    int score;
};

class WrittenScores : public ExamSiteTest, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenScores, ScoreFromTheMasteredCount) {
    const WrittenCase c = GetParam();
    // 1 is the round of publication; sitting the exam in the classroom sets this counter to 3.
    pc->出成绩时间 = 1;
    pc->已掌握题量 = c.mastered;
    pc->判断是否已报名的变量 = 1;
    // The number of draws differs by case, so they are queued one by one in the order the score
    // uses them.
    for (double d : c.draws) engine::Random::PushScripted(d);
    pc->出考公成绩();
    EXPECT_EQ(pc->笔试成绩, c.score);
    // Publishing starts the interview countdown at 7. The desk test holds the interview at 5, and
    // settlement comes at 3.
    EXPECT_EQ(pc->面试时间, 7);
    EXPECT_EQ(pc->判断是否已报名的变量, 0);
    EXPECT_TRUE(pc->成绩查询按钮->gameObject()->activeSelf());
    EXPECT_EQ(pc->成绩查询提示文本->text, "现在可查询<color=red>笔试成绩");
}

// The same 2000 mastered gives 76 or 58, depending on the draws alone.
INSTANTIATE_TEST_SUITE_P(Scores, WrittenScores,
                         ::testing::Values(WrittenCase{2000, {4, 25}, 76}, WrittenCase{500, {4, 25, 17}, 17},
                                           WrittenCase{4000, {10, 25}, 90}, WrittenCase{2000, {0, 34}, 58}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct InterviewCase {
    int written, administration, entry, posture;
    int interview, total;
    bool pass;
};

class InterviewScores : public ExamSiteTest, public ::testing::WithParamInterface<InterviewCase> {};

TEST_P(InterviewScores, SettledOnTheThirdRoundLeft) {
    const InterviewCase c = GetParam();
    pc->笔试成绩 = c.written;
    values->currentB2Value = c.administration;
    pc->判断是否已面试 = 1;
    pc->面试进门细节 = c.entry;
    pc->面试坐姿 = c.posture;
    pc->面试时间 = 3;
    pc->面试成绩结算();
    EXPECT_EQ(pc->面试成绩, c.interview);
    EXPECT_EQ(pc->总成绩, c.total);
    EXPECT_EQ(pc->判断是否面试成功, c.pass ? 1 : 0);
    // A pass starts the two-round countdown to the job that
    // TheLeaderWritesOnceTheRoundAfterThePass follows; a fail leaves it at 0.
    EXPECT_EQ(pc->入职时间, c.pass ? 2 : 0);
    Seconds(0.4);  // a task's row is filled a moment after it is asked for
    EXPECT_EQ(tasks->检测是否在进行指定任务("37"), c.pass);
    EXPECT_EQ(pc->成绩查询提示文本->text, "现在可查询<color=red>总成绩");
}

// The total is half the written score plus half the interview: 80 and 60 give 70, which fails,
// while 100 and 64 give 82, which passes. Entry 3 with posture 3 turns an interview of 100 into
// 64, and posture 0 brings it to 0, so only the written 50 remains.
INSTANTIATE_TEST_SUITE_P(Interviews, InterviewScores,
                         ::testing::Values(InterviewCase{80, 1000, 1, 1, 60, 70, false},
                                           InterviewCase{100, 5000, 1, 1, 100, 100, true},
                                           InterviewCase{100, 5000, 3, 3, 64, 82, true},
                                           InterviewCase{100, 5000, 1, 0, 0, 50, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ExamSiteTest, TheInterviewIsOnlySettledWhenHeldAndOnItsRound) {
    // A written score of 90 would make the total more than 0 if settlement ran, so a total of 0
    // shows that it did not. The first call lacks the interview, the second comes a round early.
    pc->笔试成绩 = 90;
    pc->面试时间 = 3;
    pc->面试成绩结算();
    EXPECT_EQ(pc->总成绩, 0);
    pc->判断是否已面试 = 1;
    pc->面试进门细节 = pc->面试坐姿 = 1;
    pc->面试时间 = 4;
    pc->面试成绩结算();
    EXPECT_EQ(pc->总成绩, 0);
}

TEST_F(ExamSiteTest, TheInterviewDeskTakesTheQualifiedThroughTheTree) {
    NPC_Interview* desk = Person<NPC_Interview>("NPC_Interview");
    ASSERT_NE(desk, nullptr);
    pc->面试时间 = 5;
    // The desk is shown or hidden by this call, so it has to follow the change of the counter.
    store->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(desk->gameObject()->activeSelf());

    pc->笔试成绩 = 70;
    desk->面试引导NPC函数();
    EXPECT_TRUE(Showing(1050001_row));
    ReadChain();

    pc->笔试成绩 = 85;
    desk->面试引导NPC函数();
    EXPECT_TRUE(Showing(1051001_row));
    ReadChain();
    ASSERT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "我要面试");
    EXPECT_EQ(ShownOptions(), 1);
    Press(1);
    ASSERT_TRUE(Tree()->isRunning());
    Answer("轻轻敲门，听到“请进”再进去，向考官问好");
    Answer("靠着椅背，双手放在腿上");
    ReadTree();
    EXPECT_EQ(pc->判断是否已面试, 1);
    EXPECT_EQ(pc->面试进门细节, 1);
    EXPECT_EQ(pc->面试坐姿, 2);
    EXPECT_EQ(pc->面试出成绩时间, 2);  // public on the settlement round, two rounds on
    desk->面试引导NPC函数();
    EXPECT_TRUE(Showing(1052001_row));
    ReadChain();

    // Two rounds on it is settled, and the panel shows the verdict.
    values->currentB2Value = 2000;
    NextRound();
    NextRound();
    EXPECT_EQ(pc->面试时间, 3);
    EXPECT_EQ(pc->面试出成绩时间, 0);
    EXPECT_EQ(pc->面试成绩, 73);  // 0.9 x (40 + 42)
    // Fits halves that are each cut to a whole number: 85 gives 42 and 73 gives 36, together 78,
    // where half of the sum 158 would be 79.
    EXPECT_EQ(pc->总成绩, 78);
    EXPECT_EQ(pc->成绩显示面板补充说明文本->text,
              "恭喜,您在本轮公务员考试总成绩已通过录用线！1回合后系统将会通过微信安排负责人接引您入职");
    NextRound();
    EXPECT_FALSE(desk->gameObject()->activeSelf());
}

// The autosave of a round already holds that round's exam steps: loading it must neither write
// the scene's starting values over it nor publish or settle the same exam again.
TEST_F(ExamSiteTest, AReloadNeitherOverwritesTheSaveNorSettlesTheExamAgain) {
    pc->出成绩时间 = 1;
    pc->已掌握题量 = 2000;
    pc->判断是否已报名的变量 = 1;
    engine::Random::Script({1, 0.25, 4, 25});  // tip, share, then the score's a and d
    pc->考公万事屋界面每日更新内容();             // the written score is published
    const int written = pc->笔试成绩;
    ASSERT_GT(written, 0);
    const int mastered = pc->已掌握题量;
    Seconds(0.5);  // the round closes with the autosave
    save_manager::Instance()->es3存档("data1");
    DataManager::Instance()->gameData.es3存档索引 = 1;
    DataManager::Instance()->自写存档("0");
    engine::Preferences::Flush();

    // Loaded twice, because the first load could itself alter the save and only the second would
    // show it.
    for (int load = 0; load < 2; ++load) {
        Restart();
        LoadMainScene();
        Frames(2);
        // Restart() and the scene load bring up new managers, so the old pointer is replaced
        // before use.
        pc = ComputerPanelManager::Instance();
        EXPECT_EQ(pc->笔试成绩, written) << load;
        EXPECT_EQ(pc->已掌握题量, mastered) << load;
        EXPECT_EQ(pc->面试时间, 7) << load;
        EXPECT_EQ(NewsOfKind("本次公务员笔试阶段结束"), 1) << load;
    }

    // The interview settled and saved on its round stays settled once.
    pc->判断是否已面试 = 1;
    pc->面试进门细节 = pc->面试坐姿 = 1;
    pc->笔试成绩 = 100;
    // The fixture's values pointer was taken before the restarts, so the manager is asked for
    // directly.
    ValueManager::Instance()->currentB2Value = 5000;
    pc->面试时间 = 3;
    pc->面试成绩结算();
    ASSERT_EQ(pc->总成绩, 100);
    ASSERT_EQ(Achievement22(), 1);
    const int progress = Achievement22();
    Seconds(0.5);
    save_manager::Instance()->es3存档("data1");
    DataManager::Instance()->自写存档("0");
    engine::Preferences::Flush();
    Restart();
    LoadMainScene();
    Frames(2);
    EXPECT_EQ(ComputerPanelManager::Instance()->总成绩, 100);
    // A second settlement after loading would show up here as further progress, or below as a
    // second news item.
    EXPECT_EQ(Achievement22(), progress);
    EXPECT_EQ(NewsOfKind("公务员考试总成绩公示"), 1);
}

TEST_F(ExamSiteTest, TheLeaderWritesOnceTheRoundAfterThePass) {
    // The value a pass sets. The first round adds the leader's contact and task 38, and the second
    // brings the countdown to 0.
    pc->入职时间 = 2;
    NextRound();
    PhoneManager* phone = PhoneManager::Instance();
    ASSERT_TRUE(phone->ChatFriend_入职负责人);
    Seconds(0.4);
    EXPECT_TRUE(tasks->检测是否在进行指定任务("38"));
    // Counting the names, instead of looking for one, catches a contact that was added twice.
    int named = 0;
    for (const auto& f : phone->好友名称DataListT) named += f.好友名称 == "单位领导";
    EXPECT_EQ(named, 1);
    NextRound();
    EXPECT_EQ(pc->入职时间, 0);
}

}  // namespace
