/*
 * Plays the player's design work on the computer in the real main scene and checks it against
 * worked numbers: starting a project, drawing and revising, uploading at a price, the likes and
 * sales of a round, and withdrawing the income. Most steps go through the window's buttons, and
 * scripted random draws fix the outcome, so the order of the draws in a script matters as much as
 * their values. Uploading turns the open project into a record in PersonalUiWorkDataListT, which
 * the round update then reads and changes. The last two tests save, restart and load the scene
 * again to check what comes back.
 */
#include <climits>
#include <set>

#include "careers/ComputerWindow.h"
#include "core/GameFixture.h"
#include "core/ToastTexts.h"
#include "engine/SaveSlots.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DataManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

// The computer window of the real main scene, opened, with the player's attributes set by each test.
class DesignWorksTest : public ComputerWindowFixture {
protected:
    void SetUp() override {
        ComputerWindowFixture::SetUp();
        // The base fixture loads the scene but leaves the computer closed. The window has to open
        // first, because PressInComputerWindow finds only buttons that are shown.
        Ui_Manager::Instance()->Show_WINDOWS_11();
        PressInComputerWindow("Btn_设计软件");
    }

    // Names the project and picks its size through the window, as the player does.
    void StartProject(const std::string& size, const std::string& name = "县城文旅小程序") {
        // Each press reveals the button for the next one, and the name must be in before Btn_Next,
        // which refuses an empty one. The size step can still refuse for lack of art, so calling
        // this does not guarantee a running project.
        PressInComputerWindow("Btn_NewProject");
        pc->inputedText->SubmitText(name);
        PressInComputerWindow("Btn_Next");
        PressInComputerWindow(size);
    }
    // A button counts as shown only when all its parents are active too; an empty reference counts
    // as not shown.
    bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // Collects the active items of the works layout into a list of its own, so a caller can
    // destroy items while looping over the result.
    std::vector<GameObject*> WorkItems() {
        std::vector<GameObject*> out;
        for (const auto& c : pc->MyCreationAutolayout->children())
            if (c->activeSelf()) out.push_back(c.get());
        return out;
    }
    static bool HasTask(const std::string& id) {
        for (const auto& t : TaskManager::Instance()->任务信息和回合数数据ListT)
            if (t.任务ID == id) return true;
        return false;
    }
    // Published works as a save would restore them, shown after the first frame's rebuild.
    void Restore(std::vector<PersonalUiWorkData> works) {
        // The works in these tests are filled by position: name, size, score, likes, likes already
        // counted, price, units sold, units already counted, income.
        pc->PersonalUiWorkDataListT = works;
        pc->CreatePersonalUiWorkDataLooK();
        Frames(2);
    }
    // Finds a text by object name anywhere under the item. The visitor returns false at the first
    // match to end the walk, and a missing name gives "?" so that the comparison fails readably
    // instead of reading through a null pointer.
    static std::string Label(GameObject* item, const std::string& name) {
        GameObject* o = nullptr;
        item->VisitTree(true, [&](const GameObject& g) {
            if (g.name == name) o = const_cast<GameObject*>(&g);
            return o == nullptr;
        });
        return o ? o->GetComponent<engine::Text>()->text : "?";
    }
    // The talk window's line, and the line a table row shows.
    static std::string ShownLine() { return DialogManager::Instance()->WINDOWS1_DialogText->text; }
    // Applies the same markup rewriting as the talk window, so the result can be compared with
    // ShownLine. An unknown id gives a text naming it, which shows up in the failure message.
    static std::string RowText(int id) {
        const DialogManager::Row* row = DialogManager::Instance()->FindRow(id);
        return row ? DialogManager::RewriteMarkup(row->cells[2]) : "no row " + std::to_string(id);
    }
    // Reaches the report's texts by child position, so it depends on the order in the scene: 0
    // likes, 1 fame, 2 units sold, 3 sales total.
    std::string ReportLine(int i) {
        return Ui_Manager::Instance()->WINDOWS_20->transform().GetChild(0)->GetChild(0)->GetChild(i)->gameObject()
            ->GetComponent<engine::Text>()->text;
    }
};

// The gain is cut to a whole number before the size factor of 1, 1.5 or 3 is applied, and cut
// again after it. The last row shows it: 190 x 1.1 x 1.1 x 1.15 = 264.385 becomes 264, and 264 x 3
// = 792, where the uncut value would give 793. The third row shows that art 89 adds nothing to the
// draw.
TEST_F(DesignWorksTest, ScoreGainPerSizeAndEquipment) {
    struct Case {
        int art, r, books, monitor, plugin;
        int small, medium, large;
    };
    // Art 900, draw 70: base 80. Books add 2 % each, the monitor 10 %, the plug-in 15 %, all in floats.
    const Case cases[] = {
        {900, 70, 0, 0, 0, 80, 120, 240},
        {0, 50, 0, 0, 0, 50, 75, 150},
        {89, 99, 0, 0, 0, 99, 148, 297},
        {900, 70, 2, 0, 0, 83, 124, 249},
        {900, 70, 0, 1, 0, 88, 132, 264},
        {900, 70, 0, 0, 1, 92, 138, 276},
        {9000, 90, 5, 1, 1, 264, 396, 792},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "art " << c.art << " r " << c.r << " books " << c.books);
        values->currentB1Value = c.art;
        pc->设计通鉴生效数量 = c.books;
        pc->专业设计真彩显示器影响系数 = c.monitor ? 1.1f : 1.0f;
        pc->设计师必备高效插件影响效果_评分提高系数 = c.plugin ? 1.15f : 1.0f;
        EXPECT_EQ(pc->ScoreGain(c.r, "小型项目"), c.small);
        EXPECT_EQ(pc->ScoreGain(c.r, "中型项目"), c.medium);
        EXPECT_EQ(pc->ScoreGain(c.r, "大型项目"), c.large);
    }
}

// Walks both gates from each side where it matters: no name keeps the size panel closed, 999 art
// is refused and 1000 is enough for a medium project, and 2999 is refused for a large one.
TEST_F(DesignWorksTest, SizeStepNeedsANameAndTheArtOfItsSize) {
    PressInComputerWindow("Btn_NewProject");
    PressInComputerWindow("Btn_Next");
    EXPECT_TRUE(ToastShown("请输入作品编号"));
    EXPECT_FALSE(pc->SelectProjectCalssPanel->activeSelf());

    pc->inputedText->SubmitText("海报");
    PressInComputerWindow("Btn_Next");
    values->currentB1Value = 999;
    PressInComputerWindow("中型项目");
    EXPECT_TRUE(ToastShown("美术需要大于1000"));
    EXPECT_EQ(pc->是否个人项目进行中, 0);
    EXPECT_EQ(pc->ProjectClassText->text, "中型项目");  // the labels of the step before the gate stay

    values->currentB1Value = 1000;
    PressInComputerWindow("中型项目");
    EXPECT_EQ(pc->是否个人项目进行中, 1);
    EXPECT_EQ(pc->targetSchedule, 40);
    EXPECT_EQ(pc->PricePlaceholderText->text, "输入作品价格 (建议15~25)");
    EXPECT_EQ(pc->ScheduleText->text, "0/40");
    EXPECT_TRUE(pc->Panel_UiWork->activeInHierarchy());

    values->currentB1Value = 2999;
    // The medium project has to be deleted first, since StartProject begins at Btn_NewProject.
    PressInComputerWindow("Btn_DeleteProject");
    StartProject("大型项目");
    EXPECT_TRUE(ToastShown("美术需要大于3000"));
}

// With the plug-in's speed-up of 2 a stroke adds 8 progress, so three strokes give 8, 16 and then
// 20, where 24 is capped at the small project's target.
TEST_F(DesignWorksTest, DrawingWithThePluginFillsASmallProjectInThreeStrokes) {
    pc->设计师必备高效插件影响效果_进度加速 = 2;
    StartProject("小型项目");
    const int cost = pc->画图消耗体力;
    // Stamina for exactly three strokes, so the third proves that having just the cost is enough
    // and the revision afterwards proves that 0 is refused.
    values->currentA2Value = 3 * cost;
    const int scoreBefore = pc->Score;
    for (int stroke = 1; stroke <= 3; ++stroke) {
        SCOPED_TRACE(stroke);
        EXPECT_TRUE(Shown(pc->Btn_Painting));
        engine::Random::Script({70, 0, 1});  // score draw, no inspiration, first row
        PressInComputerWindow("Btn_Painting");
        EXPECT_EQ(pc->Scheduled, std::min(8 * stroke, 20));
        Seconds(0.5);
        // Progress 16 is past 15: task "7" comes with the second stroke, once.
        EXPECT_EQ(HasTask("7"), stroke >= 2);
        EXPECT_EQ(ShownLine(), RowText(20043));
        // Closes the talk that the stroke opened before the next stroke is pressed.
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
    EXPECT_EQ(values->currentA2Value, 0);  // the last stroke had exactly its cost
    EXPECT_EQ(pc->ScheduleText->text, "20/20");
    EXPECT_FALSE(Shown(pc->Btn_Painting));
    EXPECT_TRUE(Shown(pc->Btn_Upload));
    EXPECT_TRUE(pc->个人作品_个人中心进度可视化->activeSelf());
    // ScoreGain is worked out here with the art left after the strokes, so this sum relies on
    // their small art gains not changing the gain per stroke.
    EXPECT_EQ(pc->Score, scoreBefore + 3 * pc->ScoreGain(70, "小型项目"));

    // Revising is still offered on a finished drawing, but without stamina it must leave the score
    // alone.
    PressInComputerWindow("Btn_Revise");
    EXPECT_TRUE(ToastShown("没体力了"));
    EXPECT_EQ(pc->Score, scoreBefore + 3 * pc->ScoreGain(70, "小型项目"));
}

TEST_F(DesignWorksTest, InspirationOpensTheEventCardAndTheScoreUnlocksTheBoard) {
    StartProject("小型项目");
    // Set after the project starts and before the press, because the gain is worked out from the
    // art at the moment of revising.
    values->currentB1Value = 9000;  // base 100 + 90
    const int art = values->currentB1Value;
    engine::Random::Script({90, 4});  // score draw, the inspiration ticket
    PressInComputerWindow("Btn_Revise");
    Ui_Manager* ui = Ui_Manager::Instance();
    EXPECT_TRUE(ui->WINDOWS_14_RandomFeedback->activeSelf());
    EXPECT_EQ(ui->WIN14_Text->text,
              "你在修改设计图时,灵感大发,快速完成了改图任务\n<color=red>(心情消耗降低1,美术额外提高了)");
    EXPECT_GT(values->currentB1Value, art);
    EXPECT_EQ(pc->Score, 190);
    EXPECT_EQ(pc->ActiveOrderIndex, 0);

    // The 190 points so far left ActiveOrderIndex at 0. Starting from 450, another gain of at
    // least 190 brings the score to 640 or more, which raises the index to 1 and shows row 77 in
    // place of an ordinary revision line.
    pc->Score = 450;
    engine::Random::Script({90, 0, 3});
    PressInComputerWindow("Btn_Revise");
    EXPECT_EQ(pc->ActiveOrderIndex, 1);
    EXPECT_EQ(ShownLine(), RowText(77));
}

TEST_F(DesignWorksTest, ScoresPastTheTopAdvanceAchievement21) {
    StartProject("小型项目");
    // A draw of 90 adds at least 90 points, so the score reaches 100080 or more.
    pc->Score = 99990;
    engine::Random::Script({90, 0, 1});
    PressInComputerWindow("Btn_Revise");
    const auto& list = DataManager::Instance()->gameData.成就数据listT;
    bool advanced = false;
    // Looks the achievement up by its id, not its position; if the list lacks it, the flag stays
    // false and the test fails.
    for (const auto& a : list)
        if (a.成就ID == 21) advanced = a.成就进度 >= 1;
    EXPECT_TRUE(advanced);
}

TEST_F(DesignWorksTest, UploadTakesOnlyAPositivePriceWithinTheMaximum) {
    struct Case {
        const char* typed;
        const char* toast;  // null: accepted
    };
    // The accepted price has to come last, because it ends the project that the refusals before it
    // must leave running. 99999 and 100000 are the two sides of the maximum, and 2147483647 is the
    // largest int that can be typed.
    const Case cases[] = {
        {"", "请输入价格"},
        {"八块", "价格只能填整数"},
        {"0", "价格不能为负数"},
        {"-5", "价格不能为负数"},
        {"100000", "价格不能超过99999"},
        {"2147483647", "价格不能超过99999"},
        {"99999", nullptr},
    };
    StartProject("小型项目");
    // Fills the progress directly instead of drawing, as only the price step matters here.
    pc->Scheduled = pc->targetSchedule;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        pc->UploadPricePanel->SetActive(true);
        pc->PriceInputedText->SubmitText(c.typed);
        engine::Random::Script({1});
        PressInComputerWindow("Btn_ConfirmUpload");
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
            EXPECT_EQ(pc->是否个人项目进行中, 1);
            // A refused price never reaches the draw for the talk line, so the unused value is
            // dropped before the next case scripts its own.
            engine::Random::ClearScript();
        }
    }
    EXPECT_EQ(pc->是否个人项目进行中, 0);
    EXPECT_EQ(ShownLine(), RowText(20051));
    EXPECT_TRUE(pc->PersonalUiWorkDataListT.empty());  // the record comes with the filled item
    Frames(2);
    ASSERT_EQ(pc->PersonalUiWorkDataListT.size(), 1u);
    const PersonalUiWorkData& w = pc->PersonalUiWorkDataListT[0];
    EXPECT_EQ(w.ProjectName, "县城文旅小程序");
    EXPECT_EQ(w.ProjectClass, "小型项目");
    EXPECT_EQ(w.ProjectPrice, 99999);
    EXPECT_EQ(w.ProjectSellNum, 0);
    ASSERT_EQ(WorkItems().size(), 1u);
    EXPECT_EQ(Label(WorkItems()[0], "PriceNum"), "99999");
}

TEST_F(DesignWorksTest, AContestUploadPaysItsPrizeAtTheEndOfTheChain) {
    // While this is 2, the upload counts for the contest and opens row 21053 instead of the usual
    // upload talk.
    EventAndStoryManager::Instance()->RandomEvent12Time = 2;
    StartProject("小型项目");
    pc->UploadPricePanel->SetActive(true);
    pc->PriceInputedText->SubmitText("8");
    engine::Random::Script({1});
    PressInComputerWindow("Btn_ConfirmUpload");
    EXPECT_EQ(ShownLine(), RowText(21053));
    const int cash = values->currentA1Value;
    // Raising the end event by hand stands for reading the talk to its end. The cash is noted
    // after the upload, so the 1000 can only come from this event.
    DialogManager::Instance()->DialogR_EndEvent.RaiseOnce();
    EXPECT_EQ(values->currentA1Value, cash + 1000);
}

TEST_F(DesignWorksTest, PerRoundLikesFameAndSales) {
    values->currentB1Value = 0;
    // Score 800: likes stop at 100; 28 likes + 800 / (8 x 20) = 33 passes 30, one fame each.
    Restore({{"甲", "小型项目", 800, 28, 0, 8, 0, 0, 0}, {"乙", "中型项目", 800, 28, 0, 24, 0, 0, 0}});
    const int fame = values->currentC1Value;
    const int round = values->名声回合增量;
    // Per work: like draw, sale draw x, units draw k.
    engine::Random::Script({20, 0, 2, 20, 0, 3});
    // Each work gains 100 / 20 = 5 likes whatever its size or price. The units drawn are
    // multiplied by about 1.16 and cut down: 2 gives 2.3, so 2 sold at 8 = 16, and 3 gives 3.5, so
    // 3 sold at 24 = 72, together 88.
    pc->UpdateSaleAndIncome();
    EXPECT_EQ(values->currentC1Value, fame + 2);
    EXPECT_EQ(values->名声回合增量, round + 2);
    ASSERT_EQ(pc->PersonalUiWorkDataListT.size(), 2u);
    // h = e^(-2.0517e-5 x 800): (1 - h) x 10 + 1 = 1.16 per unit drawn.
    const PersonalUiWorkData& a = pc->PersonalUiWorkDataListT[0];
    EXPECT_EQ(a.ProjectLikes, 33);
    EXPECT_EQ(a.ProjectAlreadyLikes, 28);
    EXPECT_EQ(a.ProjectSellNum, 2);
    EXPECT_EQ(a.ProjectIncome, 16);
    const PersonalUiWorkData& b = pc->PersonalUiWorkDataListT[1];
    EXPECT_EQ(b.ProjectSellNum, 3);
    EXPECT_EQ(b.ProjectIncome, 72);
    EXPECT_EQ(pc->All_Income, 88);
    EXPECT_EQ(pc->All_IncomeText->text, "88");
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_20->activeSelf());
    EXPECT_EQ(ReportLine(0), "收到点赞:10");
    EXPECT_EQ(ReportLine(1), "获得名声:2");
    EXPECT_EQ(ReportLine(2), "售出数量:5");
    EXPECT_EQ(ReportLine(3), "总销售额:88");
}

// All three works have score 100, so their likes are capped at 100 / 8 = 12 and no like draw is
// made. With art 0, revenue of 50 x 2 = 100 already stops the first from selling, while art 1200
// lets the same work sell one more.
TEST_F(DesignWorksTest, SalesStopAtTheWorthOfTheWorkAndLikesAtTheirCap) {
    struct Case {
        const char* why;
        PersonalUiWorkData work;
        int art;
        int sold;
    };
    const Case cases[] = {
        {"revenue reached the worth", {"a", "小型项目", 100, 12, 12, 50, 2, 0, 100}, 0, 0},
        {"art raises the worth", {"b", "小型项目", 100, 12, 12, 50, 2, 0, 100}, 1200, 1},
        // 99999 x 21500 does not fit 32 bits; it must not wrap below the worth and sell forever.
        {"a huge revenue", {"c", "小型项目", 100, 12, 12, 99999, 21500, 0, INT_MAX}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The items of the case before are destroyed, and a frame runs, before the next work is
        // restored, so the single record asserted below belongs to this case.
        for (GameObject* item : WorkItems()) engine::Destroy(item);
        Frames(1);
        Restore({c.work});
        values->currentB1Value = c.art;
        engine::Random::Script({0, 1});  // sale draw x, units k (no like draw: at the cap)
        pc->UpdateSaleAndIncome();
        ASSERT_EQ(pc->PersonalUiWorkDataListT.size(), 1u);
        EXPECT_EQ(pc->PersonalUiWorkDataListT[0].ProjectLikes, 12);
        EXPECT_EQ(pc->PersonalUiWorkDataListT[0].ProjectSellNum, c.work.ProjectSellNum + c.sold);
        EXPECT_GE(pc->PersonalUiWorkDataListT[0].ProjectIncome, 0);
        engine::Random::ClearScript();
    }
}

TEST_F(DesignWorksTest, NoWorksNoReport) {
    pc->UpdateSaleAndIncome();
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_20->activeSelf());
}

// The talk row follows the amount paid after the multiplier: nothing, below 1000, below 3000, or
// more. An income of 2000 x 1.5 = 3000 therefore gets the top row, although 2000 alone would not.
TEST_F(DesignWorksTest, WithdrawalPaysTheIncomeTimesTheMultiplier) {
    struct Case {
        int income;
        float times;
        int paid;
        int row;
    };
    const Case cases[] = {
        {0, 1, 0, 20069}, {500, 1, 500, 20063}, {999, 1, 999, 20063}, {1000, 1, 1000, 20065},
        {2999, 1, 2999, 20065}, {3000, 1, 3000, 20067}, {2000, 1.5f, 3000, 20067},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.income << " x " << c.times);
        pc->All_Income = c.income;
        const int cash = values->currentA1Value;
        pc->All_IncomeWithdraw(c.times);
        EXPECT_EQ(values->currentA1Value, cash + c.paid);
        EXPECT_EQ(ShownLine(), RowText(c.row));
        EXPECT_EQ(pc->All_Income, 0);
        if (c.paid) {
            EXPECT_EQ(pc->All_IncomeText->text, "0");
        }
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
}

// The cost is 20, less 3 for each tablet level and less the plug-in's saving: level 2 with a
// saving of 4 gives 20 - 6 - 4 = 10. Drawing and revising cost the same.
TEST_F(DesignWorksTest, StaminaCostsFollowTheTabletAndThePlugin) {
    struct Case {
        int tablet, saving, cost;
    };
    const Case cases[] = {{0, 0, 20}, {1, 0, 17}, {2, 0, 14}, {0, 4, 16}, {1, 4, 13}, {2, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tablet << "/" << c.saving);
        pc->手绘板级别 = c.tablet;
        pc->设计师必备高效插件影响效果_体力消耗降低 = c.saving;
        pc->更新设计界面的信息的函数();
        EXPECT_EQ(pc->画图消耗体力, c.cost);
        EXPECT_EQ(pc->改图消耗体力, c.cost);
        EXPECT_EQ(pc->个人作品画图消耗体力文本->text, "体力-" + std::to_string(c.cost) + " 健康-2\n心情-3 美术+\n");
        EXPECT_EQ(pc->个人作品改图消耗体力文本->text, "体力-" + std::to_string(c.cost) + " 健康-2\n心情-3 美术+\n");
    }
    // The 10 expected here is left over from the last case, so that case has to stay last or this
    // number changes with it.
    pc->手绘板级别 = 3;  // not a tablet level: the costs stay
    pc->更新设计界面的信息的函数();
    EXPECT_EQ(pc->画图消耗体力, 10);
}

// Every saved field by name, each with a value of its own, through a save slot and a fresh scene.
TEST_F(DesignWorksTest, AllSavedFieldsComeBackFromTheSlot) {
    nlohmann::ordered_json defaults;
    auto writer = engine::SaveFields::Writer(defaults);
    pc->DeclareSavedFields(writer);
    // Pins the number of saved fields, so adding or removing one fails here until the count is
    // updated.
    ASSERT_EQ(defaults.size(), 97u);

    // The running number keeps numbers and strings distinct, so two fields swapped on saving or
    // loading would show. Floats end in .5, which a float holds exactly, so they compare equal
    // after the round trip.
    nlohmann::ordered_json distinct = defaults;
    int n = 0;
    for (auto& [key, value] : distinct.items()) {
        ++n;
        if (value.is_boolean()) value = true;
        else if (value.is_number_float()) value = 0.5 + n;
        else if (value.is_number()) value = 1000 + n;
        else if (value.is_string()) value = "值" + std::to_string(n);
        else if (key == "PersonalUiWorkDataListT")
            value = nlohmann::ordered_json::array({{{"ProjectName", "作品"}, {"ProjectClass", "中型项目"},
                                                    {"ProjectScore", 700}, {"ProjectLikes", 3}, {"ProjectAlreadyLikes", 2},
                                                    {"ProjectPrice", 20}, {"ProjectSellNum", 4},
                                                    {"ProjectAlreadySellNum", 1}, {"ProjectIncome", 80}}});
        else if (key == "订单数据存储ListT")
            value = nlohmann::ordered_json::array({{{"订单编号", "订单: 012"}, {"项目类型", "大型项目"},
                                                    {"目标评分", 4500}, {"交单时间", 5}, {"订单报酬", 7000}}});
        else
            ADD_FAILURE() << key << " has a type this test does not fill";
    }
    // DeclareSavedFields works both ways: with a Reader it copies the values into the manager,
    // with a Writer it copies them out. The same declaration therefore fills the manager, and
    // later reads it back.
    auto reader = engine::SaveFields::Reader(distinct, "ComputerPanelManager");
    pc->DeclareSavedFields(reader);
    ASSERT_EQ(reader.errors(), 0);
    save_manager::Instance()->es3存档("data0");
    // The save must be flushed before Restart, since the new scene loads it from the stored
    // preferences.
    engine::Preferences::Flush();

    Restart();
    LoadMainScene();  // a new game loads "data0" while the scene is created
    // Read before running any frames here, because the first frames change restored state, as
    // ActiveOrderIndex does in the next test.
    nlohmann::ordered_json restored;
    auto again = engine::SaveFields::Writer(restored);
    ComputerPanelManager::Instance()->DeclareSavedFields(again);
    for (const auto& [key, value] : distinct.items()) {
        SCOPED_TRACE(key);
        // Parsing into the plain json type sorts the keys, so the order of fields inside a record
        // does not count. A key missing from the restored data reads as null and fails.
        EXPECT_EQ(nlohmann::json::parse(restored[key].dump()), nlohmann::json::parse(value.dump()));
    }
}

TEST_F(DesignWorksTest, FirstFrameRestoresTheOpenProjectAndTheWorks) {
    StartProject("小型项目", "老街海报");
    pc->Scheduled = pc->targetSchedule;
    pc->Score = 520;
    // Deliberately saved as 0 although the score of 520 is enough for 1, to show that the first
    // frames work the index out again from the score.
    pc->ActiveOrderIndex = 0;
    pc->PersonalUiWorkDataListT = {{"旧作", "小型项目", 300, 5, 5, 6, 2, 0, 12}};
    pc->All_Income = 40;
    save_manager::Instance()->es3存档("data0");
    engine::Preferences::Flush();

    Restart();
    LoadMainScene();
    Frames(3);
    // The pointer from before the restart belongs to the old scene and must be fetched again. The
    // same goes for values, which is not used after this point.
    pc = ComputerPanelManager::Instance();
    EXPECT_EQ(pc->ActiveOrderIndex, 1);
    EXPECT_EQ(pc->All_IncomeText->text, "40");
    EXPECT_EQ(pc->ProjectNameText->text, "老街海报");
    EXPECT_EQ(pc->ScheduleText->text, "20/20");
    // The computer window is not opened again after the restart, so the panels and buttons are
    // checked by their own flag and not by whether they are visible.
    EXPECT_TRUE(pc->Panel_UiWork->activeSelf());
    EXPECT_FALSE(pc->Panel_NewProject->activeSelf());
    // The restored progress is full, 20 of 20, so uploading is offered and drawing is not.
    EXPECT_TRUE(pc->Btn_Upload->gameObject()->activeSelf());
    EXPECT_FALSE(pc->Btn_Painting->gameObject()->activeSelf());
    ASSERT_EQ(WorkItems().size(), 1u);
    EXPECT_EQ(Label(WorkItems()[0], "NameText"), "旧作");
    EXPECT_EQ(Label(WorkItems()[0], "IncomeNum"), "12");
    EXPECT_EQ(pc->PersonalUiWorkDataListT.size(), 1u);  // the rebuild adds no record
}

}  // namespace
