#include <gtest/gtest.h>

#include <filesystem>

#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"

namespace {

// The whole way through the host: a new game from the menu, one round, quit; then continue.
class SaveScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = host::MakeFreshDataDir("county-town-save"); }
    void TearDown() override {
        session.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
    host::Session& Start() {
        session.reset();
        host::SessionOptions o;
        o.dataDir = dataDir;
        o.seed = 11;
        session = std::make_unique<host::Session>(std::move(o));
        std::string error;
        EXPECT_TRUE(session->Start(&error)) << error;
        return *session;
    }
    std::string dataDir;
    std::unique_ptr<host::Session> session;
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

}  // namespace
