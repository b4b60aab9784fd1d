#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/ValueManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A new player's first design work through the host: the computer, a small project drawn and
// revised, the upload, the works list, the round's sales report and the withdrawal.
class DesignWorksScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = host::MakeFreshDataDir("county-town-design");
        engine::Runtime::Reset();
        host::SessionOptions o;
        o.dataDir = dataDir_;
        o.seed = 3;
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        ASSERT_TRUE(session_->Start(&error)) << error;
    }
    void TearDown() override {
        session_.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir_);
    }
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message << "\n" << session_->Screen();
        return session_->Screen();
    }
    bool Open(std::string_view window) { return host::HasWindow(session_->Capture(), window); }
    // Reads talk rows, closes event cards and value windows until none is left.
    std::string CloseDialogs() {
        std::string s = session_->Screen();
        for (int i = 0; i < 30; ++i) {
            if (Open("WINDOWS_1")) {
                s = Do("p Btn_Next");
            } else if (Open("WINDOWS_14_RandomFeedback")) {
                Do("w 1.2");
                s = Do("p WIN14_CloseBtn");
            } else if (Open("WINDOWS_2_Return")) {
                s = Do("p 确定");
            } else {
                break;
            }
        }
        return s;
    }
    void Sleep() {
        CloseDialogs();
        ASSERT_TRUE(Has(Do("t NPC_Bed"), "睡觉"));
        Do("p 睡觉");
        Do("p 下一步");
        Do("p 进入下一回合");
        Do("w 3");
    }
    std::string dataDir_;
    std::unique_ptr<host::Session> session_;
};

TEST_F(DesignWorksScenarioTest, FirstWorkFromTheDeskToTheWithdrawal) {
    Do("p 新游戏");
    CloseDialogs();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();

    std::string s = Do("t NPC_Computer");
    ASSERT_TRUE(Open("WINDOWS_11_Computer")) << s;
    s = Do("p 设计软件");
    s = Do("p 新建个人项目");
    EXPECT_TRUE(Has(s, "给新项目起个名字")) << s;
    s = Do("i 县城文旅海报");
    EXPECT_TRUE(Has(s, "县城文旅海报")) << s;
    Do("p 下一步");
    s = Do("p 小型项目");
    EXPECT_TRUE(Has(s, "0/20")) << s;
    EXPECT_TRUE(Has(s, "体力-20 健康-2")) << s;

    // Six progress a stroke on an ordinary computer: full after four.
    for (int stroke = 1; stroke <= 4; ++stroke) {
        SCOPED_TRACE(stroke);
        s = Do("p 画图");
        s = CloseDialogs();
        EXPECT_TRUE(Open("WINDOWS_11_Computer")) << s;
    }
    EXPECT_TRUE(Has(s, "20/20")) << s;
    EXPECT_TRUE(Has(s, "上传作品")) << s;
    Do("p 关机");

    // A night's sleep for the stamina, then two revisions to raise the score.
    Sleep();
    CloseDialogs();
    Do("t NPC_Computer");
    s = Do("p 设计软件");
    EXPECT_TRUE(Has(s, "县城文旅海报")) << s;  // the open project is still there
    for (int i = 0; i < 2; ++i) {
        Do("p 改图");
        CloseDialogs();
    }
    const int score = pc->Score;
    EXPECT_GE(score, 380);

    s = Do("p 上传作品");
    EXPECT_TRUE(Has(s, "给作品定个价")) << s;
    EXPECT_TRUE(Has(s, "建议5~9")) << s;
    s = Do("p 确认上传");
    EXPECT_TRUE(Has(s, "请输入价格")) << s;
    Do("i 8");
    s = Do("p 确认上传");
    s = CloseDialogs();
    EXPECT_TRUE(Has(s, "新建个人项目")) << s;
    Do("p 返回桌面");
    s = Do("p 我的作品");
    EXPECT_TRUE(Has(s, "县城文旅海报")) << s;
    EXPECT_TRUE(Has(s, std::to_string(score))) << s;
    s = Do("p 提现");
    EXPECT_TRUE(Has(s, "现在还没有可以提现的收入")) << s;
    CloseDialogs();
    Do("p 返回桌面");
    Do("p 关机");
    EXPECT_FALSE(Open("WINDOWS_11_Computer"));

    // The round's sales come with the round statistics.
    CloseDialogs();
    ASSERT_TRUE(Has(Do("t NPC_Bed"), "睡觉"));
    Do("p 睡觉");
    Do("p 下一步");
    s = Do("p 进入下一回合");
    ASSERT_TRUE(Open("WINDOWS_20")) << s;
    EXPECT_TRUE(Has(s, "本回合作品销售")) << s;
    EXPECT_TRUE(Has(s, "收到点赞:")) << s;
    ASSERT_EQ(pc->PersonalUiWorkDataListT.size(), 1u);
    EXPECT_GE(pc->PersonalUiWorkDataListT[0].ProjectLikes, 1);
    Do("w 0.5");
    Do("p 知道了");
    EXPECT_FALSE(Open("WINDOWS_20"));
    Do("w 3");
    CloseDialogs();

    const int income = pc->All_Income;
    const int cash = ValueManager::Instance()->currentA1Value;
    Do("t NPC_Computer");
    Do("p 我的作品");
    s = Do("p 提现");
    CloseDialogs();
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + income);
    EXPECT_EQ(pc->All_Income, 0);
}

}  // namespace
