#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AdService.h"
#include "core/GameFixture.h"
#include "engine/Preferences.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DataManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/platform/ADManager.h"
#include "game/platform/AD_Manager.h"

using engine::ads::StandInAdSdk;
using Course = StandInAdSdk::Course;

namespace {

constexpr const char* kSaved = "es3已存档data1.es3";

// The main scene with a configured advertising stand-in and the privacy terms accepted.
class AdOffersTest : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        Start();
    }
    // The main scene of a build with the service, the stand-in following `course` if given.
    void Start(std::optional<Course> course = std::nullopt) {
        UseAdService();
        if (course) sdk().Script(*course);
        LoadMainScene();
        DataManager::Instance()->gameData.是否显示信息保护协议窗口 = true;
        Frames(2);
        ads = AD_Manager::Instance();
        values = ValueManager::Instance();
    }
    StandInAdSdk& sdk() { return *engine::ads::StandIn(); }
    // The slot as the last save wrote it.
    nlohmann::ordered_json Saved() {
        return nlohmann::ordered_json::parse(engine::Preferences::GetString("data1.es3"));
    }
    物品和商品信息类* Item(const std::string& name) {
        return ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
    }
    bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

    AD_Manager* ads = nullptr;
    ValueManager* values = nullptr;
};

// Each offer: the video's answer only raises the flag; the next frame applies the reward between
// two saves of "data1", and the second save already holds the reward.
TEST_F(AdOffersTest, EachRewardIsAppliedBetweenTwoSaves) {
    struct Case {
        const char* what;
        std::function<void(AdOffersTest&)> ask;
        std::function<void(AdOffersTest&)> before;
        std::function<void(AdOffersTest&)> rewarded;
    };
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    const std::vector<Case> cases = {
        {"stamina", [](AdOffersTest& t) { t.ads->广告回体力的函数(); },
         [](AdOffersTest& t) { t.values->currentA2Value = 20; },
         [](AdOffersTest& t) {
             EXPECT_EQ(t.values->currentA2Value, 90);
             EXPECT_EQ(t.ads->看回体力广告次数, 1);
             EXPECT_FALSE(t.ads->是否显示回体力广告按钮);
             EXPECT_EQ(t.Saved()["AD_Manager"]["看回体力广告次数"], 1);
             EXPECT_EQ(t.Saved()["ValueManager"]["currentA2Value"], 90);
         }},
        {"cash", [](AdOffersTest& t) { t.ads->拼多多广告的函数(); },
         [](AdOffersTest& t) {
             t.values->currentA1Value = 1000;
             t.ads->广告拼多多得现金 = 300;
         },
         [](AdOffersTest& t) {
             EXPECT_EQ(t.values->currentA1Value, 1300);
             EXPECT_EQ(t.ads->拼多多看广告次数, 1);
             EXPECT_EQ(t.ads->广告拼多多得现金, 400);
             EXPECT_FALSE(t.ads->是否显示拼多多广告按钮);
             EXPECT_EQ(t.Saved()["AD_Manager"]["广告拼多多得现金"], 400);
         }},
        {"membership", [](AdOffersTest& t) { t.ads->考公万事屋会员广告(); },
         [computer](AdOffersTest&) { computer->会员持续时间 = 3; },
         [computer](AdOffersTest& t) {
             EXPECT_EQ(computer->会员持续时间, 13);
             EXPECT_EQ(t.Saved()["ComputerPanelManager"]["会员持续时间"], 13);
         }},
        {"scrap", [](AdOffersTest& t) { t.ads->垃圾回收站价格翻倍广告(); },
         [](AdOffersTest& t) {
             t.ads->是否显示垃圾回收站广告按钮 = true;
             t.Item("空易拉罐")->物品价格 = 10;
         },
         [](AdOffersTest& t) {
             EXPECT_EQ(t.Item("空易拉罐")->物品价格, 15);
             EXPECT_FALSE(t.ads->是否显示垃圾回收站广告按钮);
             EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_8_Shop->activeSelf());
         }},
        {"withdrawal", [](AdOffersTest& t) { t.ads->双倍提现广告(); },
         [computer](AdOffersTest& t) {
             t.values->currentA1Value = 0;
             computer->All_Income = 1000;
         },
         [computer](AdOffersTest& t) {
             EXPECT_EQ(t.values->currentA1Value, 1500);
             EXPECT_EQ(computer->All_Income, 0);
         }},
        {"free treatment",
         [](AdOffersTest& t) {
             // The hospital's ad button asks as the doctor does.
             ADManager::RequestVideoAd("回体力广告", [](bool ok) {
                 if (ok) AD_Manager::Instance()->是否获得免费治疗奖励 = true;
             });
             (void)t;
         },
         [](AdOffersTest& t) { t.values->currentA3Value = 40; },
         [](AdOffersTest& t) { EXPECT_EQ(t.values->currentA3Value, t.values->maxA3Value); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before(*this);
        c.ask(*this);
        ASSERT_TRUE(sdk().videoShowing());
        engine::Log::ClearCapture();
        sdk().WatchToEnd();
        EXPECT_EQ(engine::Log::CountContaining(kSaved), 0);  // nothing applied by the answer itself
        Frames(1);
        EXPECT_EQ(engine::Log::CountContaining(kSaved), 2);
        c.rewarded(*this);
        Frames(1);
        EXPECT_EQ(engine::Log::CountContaining(kSaved), 2);  // applied once
    }
}

// Buttons: shown with their labels while offered and unused this round, hidden otherwise; a used
// stamina offer ignores further presses.
TEST_F(AdOffersTest, ButtonsAndLabels) {
    ASSERT_TRUE(ads->回体力看广告按钮);
    ASSERT_TRUE(ads->拼多多看广告按钮);
    ads->是否显示回体力广告按钮 = true;
    ads->看回体力广告次数 = 0;
    ads->是否显示拼多多广告按钮 = true;
    ads->拼多多看广告次数 = 0;
    ads->广告拼多多得现金 = 500;
    Frames(1);
    EXPECT_EQ(ads->广告回体力, 70);
    EXPECT_TRUE(ads->回体力看广告按钮->activeSelf());
    EXPECT_EQ(ads->回体力广告按钮文本->text, "立即获得\n70体力");
    EXPECT_TRUE(ads->拼多多看广告按钮->activeSelf());
    EXPECT_EQ(ads->拼多多广告按钮文本->text, "立即获得\n500现金");

    ads->是否显示拼多多广告按钮 = false;
    Frames(1);
    EXPECT_FALSE(ads->拼多多看广告按钮->activeSelf());
    ads->是否显示拼多多广告按钮 = true;
    ads->拼多多看广告次数 = 1;
    Frames(1);
    EXPECT_FALSE(ads->拼多多看广告按钮->activeSelf());

    // The stamina offer through its button, then pressed again the same round.
    ASSERT_TRUE(ads->回体力看广告按钮->GetComponent<engine::Button>()->Press());
    sdk().WatchToEnd();
    Frames(2);  // applied in the first frame, the button follows in the next
    EXPECT_EQ(ads->看回体力广告次数, 1);
    EXPECT_FALSE(ads->回体力看广告按钮->activeSelf());
    const int shows = sdk().showCount();
    ads->广告回体力的函数();
    ads->拼多多广告的函数();
    EXPECT_EQ(sdk().showCount(), shows);
    EXPECT_FALSE(sdk().videoShowing());
}

// The cash offer grows by 100 a use; from 700 on each use counts for achievement 8.
TEST_F(AdOffersTest, CashOfferGrowsAndCountsFromSevenHundred) {
    auto progress = [] {
        for (const auto& r : DataManager::Instance()->gameData.成就数据listT)
            if (r.成就ID == 8) return r.成就进度;
        return -1;
    };
    const int start = progress();
    ASSERT_GE(start, 0);
    ads->广告拼多多得现金 = 600;
    struct Step {
        int paid, next, achievement;
    };
    for (const Step& s : {Step{600, 700, 0}, Step{700, 800, 1}, Step{800, 900, 2}}) {
        SCOPED_TRACE(s.paid);
        ads->拼多多看广告次数 = 0;  // a new round
        const int cash = values->currentA1Value;
        ads->拼多多广告的函数();
        sdk().WatchToEnd();
        Frames(1);
        EXPECT_EQ(values->currentA1Value, cash + s.paid);
        EXPECT_EQ(ads->广告拼多多得现金, s.next);
        EXPECT_EQ(progress() - start, s.achievement);
    }
}

// Scrap prices rise by half, truncated, for scrap only.
TEST_F(AdOffersTest, ScrapPricesRiseForScrapOnly) {
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    std::vector<std::string> scrap, other;
    for (auto& r : items->物品和商品信息类ListT) {
        r.物品价格 = 15;
        (r.物品类型.find("废品") != std::string::npos ? scrap : other).push_back(r.物品名称);
    }
    ASSERT_FALSE(scrap.empty());
    ASSERT_FALSE(other.empty());
    ads->是否获得垃圾回收站双倍价格奖励 = true;
    Frames(1);
    for (const auto& n : scrap) EXPECT_EQ(Item(n)->物品价格, 22) << n;
    for (const auto& n : other) EXPECT_EQ(Item(n)->物品价格, 15) << n;
    // The scrap buyer's window shows the new prices, without the offer now used.
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_8_Shop->activeSelf());
    EXPECT_FALSE(Shown(ads->回收站广告按钮));
}

// Every course a video can take either gives the reward once or leaves the offer as it was.
TEST_F(AdOffersTest, EveryVideoOutcomeRewardsOrLeavesTheOfferOpen) {
    enum class Player { Watches, ClosesEarly };
    struct Case {
        const char* what;
        Course course;
        Player player;
        bool rewarded;
    };
    const std::vector<Case> cases = {
        {"watched", Course::Normal, Player::Watches, true},
        {"closed early", Course::Normal, Player::ClosesEarly, false},
        {"no video", Course::NoVideo, Player::Watches, false},
        {"failure then close", Course::FailThenClose, Player::Watches, false},
        {"closed before the reward", Course::CloseBeforeReward, Player::Watches, false},
        {"reward after close", Course::RewardAfterClose, Player::Watches, false},
        {"closed twice", Course::DoubleClose, Player::Watches, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime::Reset();
        Start(c.course);
        ads->是否显示回体力广告按钮 = true;
        ads->看回体力广告次数 = 0;
        values->currentA2Value = 20;
        ads->广告回体力的函数();
        if (sdk().videoShowing()) {
            if (c.player == Player::Watches)
                sdk().WatchToEnd();
            else
                sdk().CloseVideo();
        }
        Frames(2);
        EXPECT_EQ(ads->看回体力广告次数, c.rewarded ? 1 : 0);
        EXPECT_EQ(values->currentA2Value, c.rewarded ? 90 : 20);
        EXPECT_EQ(Shown(ads->回体力看广告按钮), !c.rewarded);
        EXPECT_FALSE(ads->是否获得回体力广告奖励);
    }
}

}  // namespace
