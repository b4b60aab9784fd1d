#include <gtest/gtest.h>

#include <filesystem>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "app/Screen.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "HostScenario.h"
#include "StoryTalk.h"

namespace {

// The whole way through the host: a new game from the menu, one round, quit; then continue.
class SaveScenarioTest : public HostScenario {
protected:
    SaveScenarioTest() : HostScenario("county-town-save", 11) {}
};

TEST_F(SaveScenarioTest, NewGameOneRoundQuitThenContinue) {
    host::Session& first = Start();
    EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
    EXPECT_EQ(first.Screen().find("继续游戏"), std::string::npos);  // a fresh data directory
    EXPECT_FALSE(first.Execute("p 新游戏").bad);
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    TaskManager::Instance()->创建任务("13");
    ValueManager::Instance()->currentC3Value = 2468;
    // Until the bed exists, the round is ended directly.
    RoundManager::Instance()->NextRound();
    first.Settle();
    ASSERT_EQ(RoundManager::Instance()->Round, 2);
    EXPECT_TRUE(first.Execute("quit").quit);

    host::Session& second = Start();
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
    EXPECT_NE(second.Screen().find("继续游戏"), std::string::npos);
    EXPECT_FALSE(second.Execute("p 继续游戏").bad);
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    EXPECT_EQ(RoundManager::Instance()->Round, 2);
    EXPECT_EQ(ValueManager::Instance()->currentC3Value, 2468);
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("13"));
}

// Two rounds slept through as a player does, then the record of the menu is damaged while the game
// is closed: the next start keeps the autosave, tells where the damaged record went, and the
// player continues into round 3.
TEST_F(SaveScenarioTest, ADamagedRecordAfterTwoRoundsStillContinuesIntoRoundThree) {
    host::Session& first = Start();
    const auto CloseDialogs = [&] {
        for (int i = 0; i < 30; ++i) {
            if (Open("WINDOWS_1")) {
                Do("p Btn_Next");
            } else if (Open("WINDOWS_14_RandomFeedback")) {
                Do("w 1.2");
                Do("p WIN14_CloseBtn");
            } else if (Open("WINDOWS_2_Return")) {
                Do("p 确定");
            } else if (story_talk::AnswerStoryChats(*session_) == 0) {
                break;
            }
        }
    };
    Do("p 新游戏");
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    for (int round = 1; round <= 2; ++round) {
        CloseDialogs();
        ASSERT_NE(Do("t NPC_Bed").find("睡觉"), std::string::npos);
        Do("p 睡觉");
        Do("p 下一步");
        Do("p 进入下一回合");
        Do("w 3");
    }
    CloseDialogs();
    ASSERT_EQ(RoundManager::Instance()->Round, 3);
    EXPECT_TRUE(first.Execute("quit").quit);
    session_.reset();
    engine::Runtime::Reset();

    engine::Preferences::SetString("0", "{\"es3存档索引\": 1, 成就");
    ASSERT_TRUE(engine::Preferences::Flush());
    engine::Preferences::Close();

    Start();
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
    const std::string menu = Do("w 0.5");
    EXPECT_NE(menu.find("有存档损坏了，已原样另存为"), std::string::npos) << menu;
    EXPECT_NE(menu.find("0.corrupt"), std::string::npos) << menu;
    EXPECT_NE(menu.find("继续游戏"), std::string::npos) << menu;
    Do("p 继续游戏");
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    EXPECT_EQ(RoundManager::Instance()->Round, 3);
    EXPECT_EQ(Do("w 0.5").find("有存档损坏了"), std::string::npos);  // told once
}

// The store cannot be written: the player starts a game and sleeps through a round, is told once
// that nothing was saved, and the menu of the next start offers no game to continue.
TEST_F(SaveScenarioTest, AStoreThatCannotBeWrittenIsToldOnceAndNothingClaimsASave) {
    std::filesystem::create_directories(dataDir_ + "/" + engine::Preferences::kFileName);
    const auto Count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    };
    // Accepting the privacy terms on the title is the first write that fails.
    Start();
    EXPECT_EQ(Count(session_->Screen(), "存档没能写入"), 1) << session_->Screen();
    // The new game's snapshot fails too, and is not told a second time.
    std::string s = Do("p 新游戏");
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    EXPECT_EQ(Count(s, "存档没能写入"), 0) << s;
    story_talk::ReadThrough(*session_);
    Do("w 6");
    ASSERT_NE(Do("t NPC_Bed").find("睡觉"), std::string::npos);
    Do("p 睡觉");
    Do("p 下一步");
    Do("p 进入下一回合");
    // The round close fails too, and is not told a second time.
    s = Do("w 1.5");
    EXPECT_EQ(RoundManager::Instance()->Round, 2) << s;
    EXPECT_EQ(Count(s, "存档没能写入"), 0) << s;
    EXPECT_TRUE(engine::Log::Contains("存档写入失败: data1.es3"));
    EXPECT_FALSE(engine::Log::Contains("自写存档已保存"));
    EXPECT_TRUE(session_->Execute("quit").quit);

    Start();
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
    EXPECT_EQ(Do("w 0.5").find("继续游戏"), std::string::npos);
}

}  // namespace
