#include "StoryTalk.h"
#include "GameHost.h"
#include "game/town/MapsSwitchManager.h"

#include <filesystem>
#include <fstream>

namespace {

// What a new player sees of the game in the host, from the menu on.
class PlayerScreenScenarioTest : public GameHost {
protected:
    void SetUp() override {
        GameHost::SetUp();
        Start();
    }
};

TEST_F(PlayerScreenScenarioTest, ScreensShowNamesNotIdsAndScriptsStillUseIds) {
    ExpectNoIds(session->Screen());
    std::string s = Do("p 新游戏");
    ExpectNoIds(s);  // round 1's story talk
    story_talk::ReadThrough(*session);
    s = session->Screen();
    ExpectNoIds(s);
    EXPECT_TRUE(Has(s, "地点 家")) << s;
    EXPECT_TRUE(Has(s, "普通电脑")) << s;  // the game's own label for the computer
    EXPECT_TRUE(Has(s, "床")) << s;

    s = Do("t 床");
    ExpectNoIds(s);
    EXPECT_TRUE(host::HasWindow(session->Capture(), "WINDOWS_2")) << s;
    EXPECT_TRUE(Has(s, "关闭（点空白处）")) << s;  // the blank backdrop says what it does
    s = Do("p 返回");
    EXPECT_FALSE(host::HasWindow(session->Capture(), "WINDOWS_2")) << s;

    // Ids, in any letter case, still reach the same things; `ids` lists them.
    const host::CommandOutcome ids = session->Execute("ids");
    EXPECT_TRUE(Has(ids.message, "NPC_Bed")) << ids.message;
    EXPECT_TRUE(Has(ids.message, "地点 Home")) << ids.message;
    EXPECT_TRUE(Has(session->Execute("look").message, "ids")) << "look 要说明怎样用对象名";
    EXPECT_TRUE(Has(session->Execute("help").message, "对象名"));
    s = Do("t npc_door");
    ExpectNoIds(s);
    ASSERT_TRUE(host::HasWindow(session->Capture(), "Maps")) << s;
    EXPECT_TRUE(Has(s, "医院")) << s;
    s = Do("p 医院");
    ExpectNoIds(s);
    EXPECT_TRUE(Has(s, "地点 医院")) << s;
    EXPECT_TRUE(Has(s, "门")) << s;
}

}  // namespace

namespace {

// The places have one list: the map's buttons, the place objects and the host's place line
// all follow it.
TEST_F(PlayerScreenScenarioTest, EachPlaceOnTheMapShowsUnderItsMapName) {
    Do("p 新游戏");
    story_talk::ReadThrough(*session);
    int visited = 0;
    for (const auto& row : MapsSwitchManager::kPlaces) {
        if (std::string(row.name) == "Home" || visited == 3) continue;
        std::string s = Do("t 门");
        ASSERT_TRUE(Open("Maps")) << s;
        if (!Has(s, std::string(row.label) + " 消耗")) {  // locked or not yet there
            Do("p 关闭");
            continue;
        }
        s = Do("p " + std::string(row.label));
        story_talk::ReadThrough(*session);  // a first arrival may have its own talk
        s = session->Screen();
        EXPECT_EQ(session->Capture().placeId, row.name) << s;
        EXPECT_TRUE(Has(s, std::string("地点 ") + row.label)) << s;
        ++visited;
    }
    EXPECT_EQ(visited, 3);
}

}  // namespace

namespace {

// The attribute panel offers the players' chat group only where the build has its link.
TEST_F(PlayerScreenScenarioTest, TheChatGroupIsOfferedOnlyWithALink) {
    Do("p 新游戏");
    story_talk::ReadThrough(*session);
    std::string s = Do("p 属性");
    EXPECT_TRUE(Has(s, "加入玩家群")) << s;

    // A build whose link is left empty.
    struct RootBack {
        std::string root = engine::Assets::Root();
        ~RootBack() { engine::Assets::SetRoot(root); }
    } back;
    const std::filesystem::path assets = std::filesystem::path(dataDir) / "assets";
    std::filesystem::copy(back.root, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "config" / "links.json") << R"({"qq_group_url": ""})";
    engine::Assets::SetRoot(assets.string());
    Start();
    Do("p 新游戏");
    if (Open("确认新游戏面板")) Do("p 确认");
    story_talk::ReadThrough(*session);
    s = Do("p 属性");
    EXPECT_TRUE(host::HasWindow(session->Capture(), "UserValuePanel")) << s;
    EXPECT_FALSE(Has(s, "加入玩家群")) << s;
}

}  // namespace
