#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/RoundManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"
#include "HostScenario.h"
#include "StoryTalk.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The story's first rounds through the host, as a player types them: a new game after its
// intro, the round's story talks, a second new game from the snapshot that replays the unfinished
// event, and the office building that round 7's talk opens.
class StoryOpeningScenarioTest : public HostScenario {
protected:
    StoryOpeningScenarioTest() : HostScenario("county-town-story", 5) {}
    // Reads the talk window to its end, collecting every line it showed.
    std::string ReadTalk(std::string s, std::string* seen) {
        for (int i = 0; i < 30 && Open("WINDOWS_1"); ++i) {
            *seen += s;
            s = Do("p Btn_Next");
        }
        return s;
    }
    // Reads the talk, then answers the phone's chats the round brought and reads on.
    std::string ReadRound(std::string s, std::string* seen) {
        for (int i = 0; i < 8; ++i) {
            s = ReadTalk(s, seen);
            if (Open("WINDOWS_2_Return"))
                s = Do("p 确定");
            else if (story_talk::AnswerStoryChats(*session_) > 0)
                s = session_->Screen();
            else
                break;
        }
        return s;
    }
    std::string Sleep() {
        // A round's talk may end in the value-change window; the player closes it first.
        for (int i = 0; i < 3 && Open("WINDOWS_2_Return"); ++i) Do("p 确定");
        std::string s = Do("t NPC_Bed");  // scripts still name things by id
        EXPECT_TRUE(Has(s, "睡觉")) << s;
        Do("p 睡觉");
        Do("p 下一步");
        return Do("p 进入下一回合");
    }
};

TEST_F(StoryOpeningScenarioTest, FirstRoundsTalksSnapshotReplayAndTheOfficeBuilding) {
    Start();
    std::string s = Do("p 新游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    // The intro has played out and written the new-game snapshot; round 1's talk is up.
    EXPECT_EQ(EventAndStoryManager::Instance()->事件判定器是否已初始化, 1);
    EXPECT_FALSE(Open("PlotStart")) << s;
    std::string seen;
    s = ReadTalk(s, &seen);
    EXPECT_TRUE(Has(seen, "大巴在县城车站停下")) << seen;
    EXPECT_TRUE(Has(seen, "手机响了，是老妈发来的消息")) << seen;
    // The phone opens on the mother's message; the player quits without answering it.
    EXPECT_TRUE(Open("WINDOWS_4_Phone")) << s;
    EXPECT_TRUE(Has(s, "回复： 能卖多少钱?")) << s;
    EXPECT_TRUE(session_->Execute("quit").quit);

    // Another new game starts from the snapshot: past the intro, and round 1's unfinished event
    // plays again.
    Start();
    s = Do("p 新游戏");
    EXPECT_TRUE(EventAndStoryManager::Instance()->PlotStartJuder);
    seen.clear();
    s = ReadRound(s, &seen);
    EXPECT_TRUE(Has(seen, "大巴在县城车站停下")) << seen;
    EXPECT_TRUE(EventAndStoryManager::Instance()->event2Judger);

    // Round 2: the former colleague; rounds 3 to 6 talk through the phone; round 7: the office.
    s = Sleep();
    seen.clear();
    s = ReadRound(s, &seen);
    EXPECT_TRUE(Has(seen, "同事阿华发来的好友申请")) << seen;
    for (int round = 3; round <= 7; ++round) {
        SCOPED_TRACE(round);
        s = Sleep();
        s = ReadRound(s, &seen);
    }
    EXPECT_EQ(RoundManager::Instance()->Round, 7);
    EXPECT_TRUE(Has(seen, "挂出了招租的牌子")) << seen;
    EXPECT_TRUE(EventAndStoryManager::Instance()->event5Judger);
    EXPECT_TRUE(MapsSwitchManager::Instance()->写字楼是否解锁);
}

}  // namespace
