#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <regex>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "app/Screen.h"
#include "app/TerminalText.h"
#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// What the screen lists, read as a player reads the phone: the window on top and not what lies
// under it, people who only stand about, the plots' bubbles, the shops' goods by name, the map's
// locked places and the unread dots.
class ScreenContentScenarioTest : public TownScenario {
protected:
    ScreenContentScenarioTest() : TownScenario("county-town-screen", 5) {}

    std::string Screen() {
        const std::string s = session_->Screen();
        if (std::getenv("PRINT_SCREENS")) std::cout << s;
        return s;
    }
    // Every listed control takes a press on some part of it: none lies wholly under a window.
    void ExpectListedControlsReachable() {
        const host::ScreenModel m = session_->Capture();
        for (const auto& b : m.buttons) {
            if (b.covered) continue;
            engine::GameObject* c = b.control.get();
            ASSERT_NE(c, nullptr);
            bool reached = engine::EventSystem::ControlAt(b.screen) == c;
            if (!reached && c->transform().isRect) {
                const engine::ScreenRect r = engine::GetScreenRect(c->transform());
                for (int j = 0; j <= 10 && !reached; ++j)
                    for (int i = 0; i <= 10 && !reached; ++i)
                        reached = engine::EventSystem::ControlAt({r.xMin + (r.xMax - r.xMin) * i / 10.0f,
                                                                   r.yMin + (r.yMax - r.yMin) * j / 10.0f}) == c;
            }
            EXPECT_TRUE(reached) << "“" << b.text << "”被挡住了，却列在画面上\n" << session_->Screen();
        }
    }
    // The row of the window that holds `part`, as shown.
    std::vector<std::string> RowWith(std::string_view part) {
        for (const auto& w : session_->Capture().windows)
            for (const auto& row : w.rows)
                for (const auto& item : row)
                    if (Has(item.text, part)) {
                        std::vector<std::string> texts;
                        for (const auto& i : row) texts.push_back(host::PlainText(i.text));
                        return texts;
                    }
        return {};
    }
};

TEST_F(ScreenContentScenarioTest, AWindowOverAnotherHidesWhatLiesBeneath) {
    NewGame();
    // The phone's shop lies over the home screen: its goods, not the app icons.
    Do("p 手机");
    EXPECT_TRUE(Has(Screen(), "饿团外卖"));
    Do("p 拼多多");
    std::string s = Screen();
    EXPECT_TRUE(Has(s, "冰箱 800元")) << s;
    for (const char* icon : {"微信", "新闻", "饿团外卖", "备忘录"}) EXPECT_FALSE(Has(s, icon)) << icon << "\n" << s;
    ExpectListedControlsReachable();
    Do("p Btn_关闭拼多多");

    // A chat: its lines, not the home screen's icons.
    Do("p 微信");
    if (!Has(Screen(), "对方：")) Do("p 老妈");
    s = Screen();
    EXPECT_TRUE(Has(s, "对方：")) << s;
    for (const char* icon : {"拼多多", "新闻", "彩票"}) EXPECT_FALSE(Has(s, icon)) << icon << "\n" << s;
    ExpectListedControlsReachable();
    Do("p 返回好友列表");
    Do("p Btn_关闭微信");
    Do("p 收起手机");

    // The computer's exam site over its desktop.
    ValueManager::Instance()->currentA2Value = 100;
    Do("t 电脑");
    ASSERT_TRUE(Open("WINDOWS_11_Computer")) << Screen();
    EXPECT_TRUE(Has(Screen(), "游戏大厅"));
    Do("p 考公万事屋");
    s = Screen();
    EXPECT_TRUE(Has(s, "在线做题")) << s;
    ExpectListedControlsReachable();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    for (int i = 0; i < 3 && (pc->考公万事屋面板->activeSelf() || pc->Panel_PlayGame->activeSelf()); ++i)
        Do("p 返回桌面");

    // The order board over the accepted order's panel: each row is the board's own.
    pc->ActiveOrderIndex = 1;  // as a score of 500 opens the board, with the round's orders
    pc->RandomCreateOrder();
    Do("p 设计软件");
    Do("p 商业订单");
    Do("p 接单平台");
    ASSERT_TRUE(pc->OrderPanel->activeSelf()) << Screen();
    // A small order, which a beginner may take.
    int take = 0;
    for (const auto& w : session_->Capture().windows)
        for (const auto& row : w.rows) {
            bool small = false;
            for (const auto& item : row) small = small || Has(item.text, "小型项目");
            for (const auto& item : row)
                if (small && !take && item.isButton && Has(item.text, "自己接")) take = item.number;
        }
    ASSERT_GT(take, 0) << Screen();
    CloseWindows(Do("p " + std::to_string(take)));
    ASSERT_EQ(pc->OrderedIndex, 1) << Screen();
    if (!pc->OrderPanel->activeSelf()) Do("p 接单平台");
    s = Screen();
    ASSERT_TRUE(pc->OrderPanel->activeSelf()) << s;
    const auto row = RowWith("自己接");
    ASSERT_FALSE(row.empty()) << s;
    int orderNumbers = 0;
    for (const auto& text : row) orderNumbers += Has(text, "订单") ? 1 : 0;
    EXPECT_LE(orderNumbers, 1) << s;
    EXPECT_FALSE(Has(s, "放弃订单")) << s;
    ExpectListedControlsReachable();
}

TEST_F(ScreenContentScenarioTest, PeopleWhoseTouchDoesNothingAreThereWithoutANumber) {
    NewGame();
    std::string s = ReadAll(Travel("网咖"));
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(\(-\) +网咖常客)"))) << s;
    for (const auto& t : session_->Capture().things) EXPECT_NE(t.name, "网咖常客") << s;
    const host::CommandOutcome touch = session_->Execute("t 网咖常客");
    EXPECT_TRUE(touch.bad) << touch.message;
    // Someone who answers keeps a number.
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(\(\d+\) +网管)"))) << s;

    s = ReadAll(Travel("菜市场"));
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(\(-\) +小红)"))) << s;
}

TEST_F(ScreenContentScenarioTest, APlotShowsItsBubble) {
    NewGame();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->判断旧宅地图是否激活的值 = 1;
    maps->旧宅地图激活();
    std::string s = ReadAll(Travel("老家旧宅"));
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(老宅旁的自留地 .*待开垦)"))) << s;

    // A crop at a third of its growth that wants looking after, as the game redraws it.
    PlantingManager* farm = PlantingManager::Instance();
    farm->TakingBubble_Farmland_UpdateProgress("NPC_Planting1", "开垦完成", 100, "蔬菜", 33, 1);
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(老宅旁的自留地 .*33% 待维护)"))) << s;
}

TEST_F(ScreenContentScenarioTest, ShopGoodsAreNamedBesideTheirPrices) {
    NewGame();
    Travel("菜市场");
    std::string s = TalkTo("菜摊");
    ASSERT_TRUE(Open("WINDOWS_8_Shop")) << s;
    s = Screen();
    for (const char* good : {"青菜（食材）", "胡萝卜（食材）", "猪肉（食材）"})
        EXPECT_TRUE(std::regex_search(s, std::regex(std::string(R"(\[\d+\] )") + good + R"( \d+元)"))) << good << "\n" << s;
}

TEST_F(ScreenContentScenarioTest, TheMapNamesThePlacesItLocks) {
    NewGame();
    Do("t 门");
    ASSERT_TRUE(Open("Maps"));
    const std::string s = Screen();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    int locked = 0;
    for (const auto& b : session_->Capture().buttons) {
        if (!Has(b.text, "未解锁")) continue;
        ++locked;
        // The locked button lies where the place's own button shows once it is open.
        std::string place;
        for (const auto& row : MapsSwitchManager::kPlaces)
            if (engine::GameObject* travel = (maps->*row.button).get()) {
                const auto p = travel->transform().position();
                if (std::abs(p.x - b.screen.x) < 1 && std::abs(p.y - b.screen.y) < 1) place = row.label;
            }
        ASSERT_FALSE(place.empty()) << b.text;
        EXPECT_TRUE(Has(b.text, place)) << b.text << " 应说出 " << place << "\n" << s;
    }
    EXPECT_GE(locked, 3) << s;
}

TEST_F(ScreenContentScenarioTest, UnreadDotsShowOnThePhoneItsAppsAndTheItems) {
    NewGame();
    std::string s = Screen();
    EXPECT_FALSE(Has(s, "●")) << s;
    // A good bought in the phone's shop comes the next morning with a memo.
    Do("p 手机");
    Do("p 拼多多");
    Do("p 冰箱");
    Do("i 1");
    Do("p 立即购买");
    s = CloseWindows(Screen());
    ASSERT_TRUE(Has(s, "付款成功")) << s;
    Do("p 继续逛逛");
    Do("p 返回");
    Do("p 收起手机");
    SleepIntoNextRound();
    CloseWindows(Screen());
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(\[\d+\] 手机 ●)"))) << s;
    Do("p 手机");
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(\[\d+\] 备忘录 ●)"))) << s;
    EXPECT_FALSE(Has(s, "微信 ●")) << s;
    Do("p 备忘录");
    s = Screen();
    EXPECT_TRUE(std::regex_search(s, std::regex(R"(\[\d+\] [^\n]*冰箱[^\n]*●)"))) << s;
}

}  // namespace
