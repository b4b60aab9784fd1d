// What the host tells the player about their own commands, in the real game: the log kept off the
// screen, toasts seen while they last, and what quitting keeps.
#include <gtest/gtest.h>

#include "TownScenario.h"
#include "game/core/RoundManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

class HostFeedbackScenarioTest : public TownScenario {
protected:
    HostFeedbackScenarioTest() : TownScenario("county-town-feedback", 7) {}
};

// Before any interview the vacant post's clerk says what it takes.
TEST_F(HostFeedbackScenarioTest, TheVacantPostAnswersATouch) {
    NewGame();
    EventAndStoryManager::Instance()->event12Judger = 1;  // the government centre is open
    std::string s = Travel("政务中心");
    ASSERT_TRUE(Has(s, "空闲岗位")) << s;
    s = Do("t 空闲岗位");
    EXPECT_TRUE(Has(s, "需要通过公务员考试和面试")) << s;
}

// The title screen and the game show the game's own windows, never a line of the log.
TEST_F(HostFeedbackScenarioTest, NoLogLineReachesThePlayer) {
    const host::ScriptRun run = session_->RunScript("p 新游戏\np Btn_Next\np 音乐\np 音效\n");
    for (const auto& screen : run.screens) {
        EXPECT_FALSE(Has(screen, "注意：")) << screen;
        EXPECT_FALSE(Has(screen, "出错：")) << screen;
        EXPECT_FALSE(Has(screen, "没有玩家")) << screen;
    }
}

// Quitting says which round the saved game is at, and that what was done since is not kept.
TEST_F(HostFeedbackScenarioTest, QuittingSaysWhatTheSavedGameKeeps) {
    NewGame();
    host::CommandOutcome out = session_->Execute("quit");
    EXPECT_TRUE(out.quit);
    EXPECT_TRUE(Has(out.message, "存档停在第 1 回合开始时")) << out.message;

    Start();
    NewGame();
    ASSERT_NO_FATAL_FAILURE(SleepIntoNextRound());
    CloseWindows(ReadTalk(session_->Screen()));
    ASSERT_EQ(RoundManager::Instance()->Round, 2);
    Travel("医院");  // a trip of round 2: its stamina is not kept
    out = session_->Execute("quit");
    EXPECT_TRUE(Has(out.message, "存档停在第 2 回合开始时")) << out.message;
    EXPECT_TRUE(Has(out.message, "这一回合做过的事不会保留")) << out.message;
    EXPECT_EQ(out.message.find("──"), std::string::npos);  // no screen after it

    Start();
    Do("p 继续游戏");
    story_talk::ReadThrough(*session_);
    EXPECT_EQ(RoundManager::Instance()->Round, 2);
}

// A damaged save found on 继续游戏: its toast comes and goes while the opening runs on, and the
// player still reads it, marked new, with that command.
TEST_F(HostFeedbackScenarioTest, TheToastOfADamagedSaveReachesTheScreen) {
    NewGame();
    ASSERT_NO_FATAL_FAILURE(SleepIntoNextRound());
    CloseWindows(ReadTalk(session_->Screen()));
    EXPECT_TRUE(session_->Execute("quit").quit);
    session_.reset();
    engine::Runtime::Reset();
    engine::Preferences::SetString("data1.es3", "{\"RoundManager\": {\"Round\": ");
    ASSERT_TRUE(engine::Preferences::Flush());
    engine::Preferences::Close();

    Start();
    const host::ScriptRun run = session_->RunScript("p 继续游戏\n");
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_TRUE(Has(run.screens[1], "（新）有存档损坏了，已原样另存为")) << run.screens[1];
}

}  // namespace
