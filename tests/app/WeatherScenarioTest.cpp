#include "GameHost.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using Story = EventAndStoryManager;

// From a new game: a thought of the player's as a round starts, then a storm announced the round
// before: the rain over the screen and the town map, the storm talk, the refusal to go out of
// doors, and fair weather again the round after.
class WeatherScenarioTest : public GameHost {
protected:
    // Goes to bed and into the next round; every draw of the night and of the round's first
    // seconds comes out as `draw` (the round-start thought among them).
    std::string Sleep(double draw) {
        std::string s = ReadOn(Do("w 1"));
        Do("t 床");
        Do("p 睡觉");
        Do("p 下一步");
        for (int i = 0; i < 1000; ++i) engine::Random::PushScripted(draw);
        Do("p 进入下一回合");
        s = Do("w 2");
        EXPECT_GT(engine::Random::ScriptedLeft(), 0u);
        engine::Random::ClearScript();
        return s;
    }
};

TEST_F(WeatherScenarioTest, RoundStartThoughtAndAStormFromANewGame) {
    Start();
    Do("p 新游戏");
    ReadOn("");
    // The rounds' story events are all behind us here; their chats belong to the phone.
    Story* story = Story::Instance();
    for (bool Story::*flag : {&Story::event1Judger, &Story::event2Judger, &Story::event5Judger,
                              &Story::event6Judger, &Story::event9Judger, &Story::event10Judger,
                              &Story::event11Judger, &Story::event12Judger, &Story::event13Judger,
                              &Story::event14Judger, &Story::event17Judger})
        story->*flag = true;
    ValueManager* values = ValueManager::Instance();

    // Draw 9 of the round-start thoughts: a good night's sleep.
    std::string s = Sleep(9);
    ASSERT_TRUE(Open("WINDOWS_1")) << s;
    EXPECT_TRUE(Has(s, "一觉睡到自然醒")) << s;
    EXPECT_FALSE(Has(s, "外面下着大暴雨")) << s;
    values->currentA3Value = 80;
    values->currentA4Value = 80;
    s = ReadOn(s);
    ExpectNoIds(s);
    EXPECT_EQ(values->currentA3Value, 81);
    EXPECT_EQ(values->currentA4Value, 82);

    // The storm news came with this round: the next one is the storm.
    story->RandomEvent13Time = 2;
    s = Sleep(12);
    EXPECT_TRUE(Has(s, "外面下着大暴雨")) << s;
    EXPECT_TRUE(Open("雨天滤镜")) << s;
    EXPECT_TRUE(Has(s, "下起了大暴雨")) << s;  // the storm talk comes instead of a thought
    s = ReadOn(s);
    EXPECT_TRUE(Has(s, "外面下着大暴雨")) << s;
    EXPECT_FALSE(story->家_窗户_正常->activeSelf());
    EXPECT_TRUE(story->家_窗户_大暴雨天气->activeSelf());
    EXPECT_TRUE(story->工作室_大暴雨天气->activeSelf());
    s = Do("t 门");
    ASSERT_TRUE(Open("Maps")) << s;
    EXPECT_TRUE(Has(s, "暴雨天气，露天的地方去不了")) << s;
    s = Do("p 菜市场");
    EXPECT_TRUE(Has(s, "这瓢泼大雨")) << s;
    ExpectNoIds(s);
    Do("p 关闭");
    EXPECT_FALSE(Open("Maps"));

    // Draw 14 of the thoughts in the fair round after.
    s = Sleep(14);
    EXPECT_FALSE(Has(s, "外面下着大暴雨")) << s;
    EXPECT_TRUE(Has(s, "县城的日子慢")) << s;
    ReadOn(s);
    EXPECT_TRUE(story->家_窗户_正常->activeSelf());
    EXPECT_FALSE(story->雨天滤镜->activeSelf());
}

}  // namespace
