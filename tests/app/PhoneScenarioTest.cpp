#include <gtest/gtest.h>

#include <filesystem>

#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/Ui_Manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The phone through the host, from a new game, as a player presses it.
class PhoneScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir_ = host::MakeFreshDataDir("county-town-phone"); }
    void TearDown() override {
        session_.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir_);
    }
    void NewGame() {
        session_.reset();
        engine::Runtime::Reset();
        host::SessionOptions o;
        o.dataDir = dataDir_;
        o.seed = 5;
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        ASSERT_TRUE(session_->Start(&error)) << error;
        Do("p 新游戏");
        ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
        // The opening talk, if any, is read through first.
        for (int i = 0; i < 40 && Open("WINDOWS_1"); ++i) Do("p Btn_Next");
    }
    bool Open(std::string_view window) const { return host::HasWindow(session_->Capture(), window); }
    // Runs a command and returns the screen it leads to.
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message;
        EXPECT_EQ(outcome.message.find("挡住"), std::string::npos) << command << ": " << outcome.message;
        return session_->Screen();
    }

    std::string dataDir_;
    std::unique_ptr<host::Session> session_;
};

// News of a random event and of the competition's registration arrive; the player opens the phone,
// reads them, signs up twice and puts the phone away, which reads the rest.
TEST_F(PhoneScenarioTest, NewsAppReadAndSignUp) {
    NewGame();
    PhoneManager* phone = PhoneManager::Instance();
    phone->CreateNews(3);
    phone->CreateNews(1);
    session_->Settle();
    ASSERT_EQ(phone->新闻信息DataListT.size(), 2u);

    std::string s = Do("p 手机");
    ASSERT_TRUE(Open("WINDOWS_4_Phone")) << s;
    s = Do("p 新闻");
    EXPECT_TRUE(Has(s, "今日新闻")) << s;
    EXPECT_TRUE(Has(s, "广告店紧急招工")) << s;
    s = Do("p 广告店紧急招工");
    EXPECT_TRUE(Has(s, "兼职待遇比平时更高")) << s;
    EXPECT_FALSE(Has(s, "我要报名参加线下赛")) << s;
    s = Do("p 返回列表");
    s = Do("p 线下赛即将举行");
    ASSERT_TRUE(Has(s, "我要报名参加线下赛")) << s;
    s = Do("p 我要报名参加线下赛");
    EXPECT_EQ(EventAndStoryManager::Instance()->GameCompetitionIndex, 1);
    s = Do("p 我要报名参加线下赛");
    EXPECT_TRUE(Has(s, "你已报名,记得准时到线下网咖参加比赛")) << s;
    s = Do("p 收起手机");
    EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_4_Phone->activeSelf());
    EXPECT_TRUE(phone->消息绿点ListT.empty());
}

}  // namespace
