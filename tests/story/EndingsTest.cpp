/*
 * Triggers the game's endings and checks their titles, pictures, texts and the ways back to the
 * menu. An ending first shows a confirm window, from which the player either reads the text or
 * skips to the Menu scene. Reading types the text out and later shows a close hint that leads to
 * the same scene. The standard ending takes its career part from the highest of three skill values
 * and its family part from the partner's name and the marriage condition number. The save index
 * drops to 0 as soon as an ending starts, whichever way the player leaves it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
#include "game/scenes/GameScenes.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/Outcome_Manager.h"
#include "game/story/StoryBuilder.h"
#include "game/story/WIN6_And_Relation_Manager.h"

using engine::GameObject;
using engine::Runtime;

namespace {

// Gives the middle of an object's screen rectangle, the point at which the pointer tests press.
engine::Vector2 Centre(const GameObject& o) {
    const engine::ScreenRect r = engine::GetScreenRect(o.transform());
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

// The ending windows as the story builder makes them, with the clock, the attributes and the
// relationship state the standard ending reads.
class EndingsTest : public GameFixture {
protected:
    Outcome_Manager* om = nullptr;
    ValueManager* vm = nullptr;
    RoundManager* rm = nullptr;
    WIN6_And_Relation_Manager* relation = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // An empty scene is enough here: the tests only look at the active scene's name after an
        // ending is left.
        Runtime::Get().RegisterScene("Menu", [](engine::Scene&) {});
        Runtime::Get().RegisterScene("T", [this](engine::Scene&) {
            GameObject::Create("DelayedExecutionManager")->AddComponent<DelayedExecutionManager>();
            vm = GameObject::Create("ValueManager")->AddComponent<ValueManager>();
            rm = GameObject::Create("RoundManager")->AddComponent<RoundManager>();
            game::SceneContext ctx = game::MakeSceneRoots();
            game::story::BuildMainScene(ctx);
        });
        ASSERT_TRUE(Runtime::Get().LoadSceneNow("T"));
        // One short step runs the first frame of the new scene before the instances are picked up.
        Runtime::Get().Step(0.01f);
        om = Outcome_Manager::Instance();
        relation = WIN6_And_Relation_Manager::Instance();  // the story builder's
    }

    // The first value ranks the designer titles, the second those from 活着 up to 最可爱的人, the third
    // the farming ones.
    void Skills(int b1, int b2, int b5) {
        vm->currentB1Value = b1;
        vm->currentB2Value = b2;
        vm->currentB5Value = b5;
    }
    // Presses "read" and lets the typing finish, so the whole text is on the label.
    std::string ReadContent() {
        om->Btn_LookOutCome->Press();
        // The order matters: the press starts the typing, and only then is there a text to
        // complete.
        om->结局文本窗口直接显示全文本();
        return om->OutComeContent->text;
    }
    int SaveIndex() { return DataManager::Instance()->gameData.es3存档索引; }
};

// The highest skill picks the career and its value picks the rank: R from 0, SR from 5000, SSR
// from 10000, UR from 20000. For example 12000/12000/3000 is a tie between the first two, so the
// first wins and gives the SSR designer.
TEST_F(EndingsTest, RankByHighestSkillWithTiesToTheEarlierCareer) {
    struct Case {
        int b1, b2, b5;
        const char* title;
        // A pointer to member lets a row name the manager's own picture field, so the test does
        // not repeat sprite names.
        std::string Outcome_Manager::*picture;
    };
    // Many rows sit just below or on a limit, such as 4999 and 5000 or 19999 and 20000. The last
    // one shows that 0 beats negative values and still earns an R rank.
    const Case cases[] = {
        {12000, 12000, 3000, "【知名设计师【SSR级】】", &Outcome_Manager::结局图片_知名设计师},
        {25000, 30000, 0, "【最可爱的人【UR级】】", &Outcome_Manager::结局图片_最可爱的人},
        {100, 8000, 8000, "【铁饭碗【SR级】】", &Outcome_Manager::结局图片_铁饭碗},
        {0, 0, 4999, "【俺是耕田滴【R级】】", &Outcome_Manager::结局图片_俺是耕田滴},
        {4999, 0, 0, "【虚假的设计师【R级】】", &Outcome_Manager::结局图片_虚假的设计师},
        {20000, 0, 0, "【顶级网红设计大V【UR级】】", &Outcome_Manager::结局图片_顶级网红设计大V},
        {19999, 0, 0, "【知名设计师【SSR级】】", &Outcome_Manager::结局图片_知名设计师},
        {0, 10000, 0, "【办公室顶梁柱【SSR级】】", &Outcome_Manager::结局图片_办公室顶梁柱},
        {0, 9999, 0, "【铁饭碗【SR级】】", &Outcome_Manager::结局图片_铁饭碗},
        {0, 4999, 0, "【活着【R级】】", &Outcome_Manager::结局图片_活着就好},
        {0, 0, 5000, "【劳动光荣，自给自足【SR级】】", &Outcome_Manager::结局图片_自给自足},
        {0, 0, 10000, "【农业大户【SSR级】】", &Outcome_Manager::结局图片_农业大户},
        {-5, -5, 20000, "【耕耘泰斗【UR级】】", &Outcome_Manager::结局图片_耕耘泰斗},
        {0, 0, 0, "【虚假的设计师【R级】】", &Outcome_Manager::结局图片_虚假的设计师},
        {-1, 0, -3, "【活着【R级】】", &Outcome_Manager::结局图片_活着就好},
    };
    for (const Case& c : cases) {
        Skills(c.b1, c.b2, c.b5);
        om->OutCome标准通关("");
        EXPECT_EQ(om->OutComeTitle->text, c.title) << c.b1 << "/" << c.b2 << "/" << c.b5;
        EXPECT_EQ(om->OutComeImage->sprite, om->*c.picture) << c.title;
        EXPECT_EQ(om->OutComeCondition->text, "触发条件: 标准通关");
    }
}

// With every skill below zero no rank fits: the ending still shows, without a title or a picture.
TEST_F(EndingsTest, AllSkillsNegativeShowsTheEndingWithoutAPicture) {
    // The highest value is -1, below the lowest rank, which begins at 0.
    Skills(-1, -20, -300);
    om->OutCome标准通关("小花");
    EXPECT_TRUE(om->OutComeConfirmWindwos->activeSelf());
    EXPECT_EQ(om->OutComeTitle->text, "【】");
    EXPECT_EQ(om->OutComeImage->sprite, "");
    // The image is switched off, not merely left without a sprite.
    EXPECT_FALSE(om->OutComeImage->enabled());
    // The empty title and the empty career and family parts still leave their brackets and line
    // breaks in the text.
    EXPECT_EQ(ReadContent(), "结局 【】\r\n\n\n");
}

TEST_F(EndingsTest, StandardEndingTextAssembly) {
    // A round counts as three days: 30 rounds give the 90 days in this text, and 10 rounds give
    // the 30 days used further down.
    rm->Round = 30;
    Skills(0, 0, 4999);
    om->OutCome标准通关("小花");
    const std::string farmer = ReadContent();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this string.
    EXPECT_EQ(
        farmer.rfind(
            "结局 "
            "【俺是耕田滴【R级】】\r\n虽然在县城里努力了90天，但你始终没能展现出足以令旁人称道的才华与光芒。",
            0),
        0u)
        << farmer;
    EXPECT_EQ(farmer.substr(farmer.size() - 2), "\n\n") << "condition 0: no family paragraph";

    struct Family {
        const char* partner;
        int xiaohua, aiwei;
        const char* begins;
    };
    // For 小花 and 艾薇 the condition number selects the wording. 何同学 gets his paragraph with both
    // numbers at 0, so it does not depend on them.
    const Family families[] = {
        {"小花", 1, 0,
         "工作是一方面，家庭也是必要一部分。\n\n在县城拼搏的日子里，你和小花携手步入了婚姻的殿堂。"},
        {"小花", 2, 0,
         "当然，生活不能只谈工作，家庭也是必要一部分。\n\n在县城拼搏的日子里，你找到了人生中的伴侣——小花。"},
        {"艾薇", 0, 1,
         "工作是一方面，家庭也是必要一部分。\n\n在县城拼搏的日子里，你和艾薇相识相知，最终牵手步入婚姻的殿堂"
         "。"},
        {"艾薇", 0, 2,
         "工作是一方面，家庭也是必要一部分。\n\n在县城拼搏的日子里，你与艾薇相识、相知，并牵手步入了婚姻的殿"
         "堂。"},
        {"何同学", 0, 0, "在县城拼搏的日子里，你并没有把太多的精力到爱情中。"},
    };
    rm->Round = 10;
    Skills(12000, 0, 0);
    for (const Family& f : families) {
        // Both numbers are set in each round of the loop, so none is carried over from the family
        // before.
        relation->小花结婚条件序号 = f.xiaohua;
        relation->艾薇结婚条件序号 = f.aiwei;
        om->OutCome标准通关(f.partner);
        const std::string text = ReadContent();
        const std::string career =
            "结局 "
            "【知名设计师【SSR级】】\r\n经过在县城里30天的不懈努力，你已不知不觉成为了一名知名设计师。\n你的"
            "设计作品被很多人称道";
        EXPECT_EQ(text.rfind(career, 0), 0u) << text;
        // The leading line break checks that the family paragraph starts on a line of its own
        // after the career part.
        EXPECT_NE(text.find(std::string("\n") + f.begins), std::string::npos)
            << f.partner << f.xiaohua << f.aiwei;
        EXPECT_EQ(text.back(), '\n');
    }
    // The number 3 has no wording for 小花, so her name must not turn up anywhere in the text.
    relation->小花结婚条件序号 = 3;
    om->OutCome标准通关("小花");
    EXPECT_EQ(ReadContent().find("小花"), std::string::npos) << "unknown condition: no family paragraph";
}

TEST_F(EndingsTest, HealthAndBankruptcyEndings) {
    om->OutCome1();
    EXPECT_EQ(om->OutComeTitle->text, "【身体是革命的本钱】");
    EXPECT_EQ(om->OutComeCondition->text, "触发条件： 健康值过低概率触发");
    EXPECT_EQ(om->OutComeImage->sprite, om->OutCome1Sprite);
    EXPECT_EQ(ReadContent().rfind(
                  "结局 【身体是革命的本钱】\r\n你没有照顾好自己，在追逐梦想的道路上，得了一场重病。", 0),
              0u);

    // The second ending starts on the same manager without a reset, so its title, condition,
    // picture and text have to replace those of the first.
    om->OutCome2();
    EXPECT_EQ(om->OutComeTitle->text, "【身无分文，举步维艰】");
    EXPECT_EQ(om->OutComeCondition->text, "触发条件： 连续2个月支付完月固定支出后，现金为负数");
    EXPECT_EQ(om->OutComeImage->sprite, om->OutCome2Sprite);
    EXPECT_EQ(ReadContent().rfind("结局 "
                                  "【身无分文，举步维艰】\r\n你没有管理好自己的现金，投入没有得到相应的回报，"
                                  "入不敷出，经济进入了前所未有的困境。",
                                  0),
              0u);
}

// The index is reset the moment an ending starts, so a game closed while the ending text is still
// typing does not come back as "continue".
TEST_F(EndingsTest, ReadPathResetsTheIndexAtOnceAndShowsTheCloseHintLater) {
    // Set to 1 first, because the reset to 0 could not be seen otherwise.
    DataManager::Instance()->gameData.es3存档索引 = 1;
    om->OutCome1();
    EXPECT_EQ(SaveIndex(), 0);
    EXPECT_TRUE(om->是否已开始结局);
    EXPECT_TRUE(om->OutComeConfirmWindwos->activeSelf());

    om->Btn_LookOutCome->Press();
    EXPECT_TRUE(om->OutCome->activeSelf());
    EXPECT_FALSE(om->CloseTipsText->activeSelf());
    auto* typing = om->OutComeContent->gameObject()->GetComponent<engine::TypingText>();
    ASSERT_NE(typing, nullptr);
    EXPECT_TRUE(typing->isTyping());

    // The waits add up to 5.1 seconds from the read press. By 2.1 the confirm window is gone but
    // the hint is still hidden, and by 5.1 the hint is there.
    Runtime::Get().RunFor(2.1, 0.05f);
    EXPECT_FALSE(om->OutComeConfirmWindwos->activeSelf());
    EXPECT_FALSE(om->CloseTipsText->activeSelf());
    Runtime::Get().RunFor(3.0, 0.05f);
    EXPECT_TRUE(om->CloseTipsText->activeSelf());
    EXPECT_EQ(SaveIndex(), 0);

    om->CloseTipsText->GetComponent<engine::Button>()->Press();
    // The press only asks for the scene change; the Menu scene is checked after the next step.
    Runtime::Get().Step(0.01f);
    EXPECT_EQ(Runtime::Get().activeSceneName(), "Menu");
}

TEST_F(EndingsTest, SkipPathGoesStraightToTheMenu) {
    DataManager::Instance()->gameData.es3存档索引 = 1;
    om->OutCome2();
    om->Btn_SkipOutCome->Press();
    // Skipping closes the confirm window at once, without passing through the text window.
    EXPECT_FALSE(om->OutComeConfirmWindwos->activeSelf());
    EXPECT_EQ(SaveIndex(), 0);
    Runtime::Get().Step(0.01f);
    EXPECT_EQ(Runtime::Get().activeSceneName(), "Menu");
}

TEST_F(EndingsTest, PressOnTheTextRevealsItAll) {
    om->OutCome1();
    om->Btn_LookOutCome->Press();
    auto* typing = om->OutComeContent->gameObject()->GetComponent<engine::TypingText>();
    ASSERT_TRUE(typing->isTyping());
    // A press on the text, as the pointer gives it.
    EXPECT_TRUE(engine::EventSystem::RoutePress(Centre(*om->OutComeContent->gameObject())));
    EXPECT_FALSE(typing->isTyping());
    EXPECT_EQ(typing->visibleCharacters(), typing->totalCharacters());
}

// After reading, the close hint is a control of its own that the pointer reaches: back to the menu.
TEST_F(EndingsTest, TheReadEndingIsLeftThroughItsCloseControl) {
    om->OutCome1();
    om->Btn_LookOutCome->Press();
    // Long enough for the close hint to appear, which happens between 2.1 and 5.1 seconds after
    // the read press.
    Runtime::Get().RunFor(5.1, 0.05f);
    ASSERT_TRUE(om->CloseTipsText->activeInHierarchy());
    const engine::Vector2 at = Centre(*om->CloseTipsText);
    const auto hits = engine::EventSystem::RaycastUI(at);
    ASSERT_FALSE(hits.empty());
    // The first hit is the topmost one. It may be the hint itself or a direct child such as its
    // label.
    EXPECT_TRUE(hits.front().gameObject == om->CloseTipsText.get() ||
                hits.front().gameObject->parent() == om->CloseTipsText.get());
    // The text area is no ancestor of it, so nothing above the close control takes the press.
    for (engine::GameObject* o = om->CloseTipsText->parent(); o; o = o->parent())
        EXPECT_EQ(o->GetComponent<engine::Button>(), nullptr) << o->name;
    EXPECT_TRUE(engine::EventSystem::RoutePress(at));
    Runtime::Get().Step(0.01f);
    EXPECT_EQ(Runtime::Get().activeSceneName(), "Menu");
}

TEST_F(EndingsTest, ALaterEndingReplacesTextsAndHandlers) {
    Skills(30000, 0, 0);
    om->OutCome1();
    om->OutCome标准通关("");
    EXPECT_EQ(om->OutComeTitle->text, "【顶级网红设计大V【UR级】】");
    // The read button must now lead to the text of the later ending. A handler left from OutCome1
    // would put the illness text here.
    EXPECT_EQ(ReadContent().rfind("结局 【顶级网红设计大V【UR级】】", 0), 0u);
}

// Only the trees start the standard ending: a tree calling it by name loads against the game's
// own bindings and shows the ranked ending with the family paragraph of its argument.
TEST_F(EndingsTest, ATreeReachesTheStandardEnding) {
    Skills(12000, 12000, 3000);
    engine::DialogueTreeController* c = DialogueSystemManagerNew::Instance()->何同学对话Controller.get();
    // The load succeeds only if the method name in the tree is known to the game's bindings, which
    // this test does not add itself.
    ASSERT_TRUE(c->LoadTreeText(R"({"entryVariable":"对话key","entries":{"通关":"a"},"nodes":[
        {"id":"a","type":"call","method":"OutCome标准通关","arg":"何同学","next":"e"},{"id":"e","type":"end"}]})",
                                "trees/test.json"));
    ASSERT_TRUE(DialogueSystemManagerNew::StartTree(c, "通关"));
    EXPECT_TRUE(om->OutComeConfirmWindwos->activeSelf());
    EXPECT_EQ(om->OutComeTitle->text, "【知名设计师【SSR级】】");
    // The wording for 何同学 shows that the tree's argument arrived as the partner.
    EXPECT_NE(ReadContent().find("你并没有把太多的精力到爱情中"), std::string::npos);
}

}  // namespace
