/*
 * Tests the evening plan window from picking options to the night summary and the round
 * statistics. A pick moves an option's progress bar and adds to pending sums; ConfirmPlan runs the
 * subscribed listeners, applies the sums through the value manager, stores progress and settles
 * options whose bar is full. The summary window then leads to the statistics window, whose button
 * starts the next round. Selections, bars, schedules and summary rows persist between calls, so
 * tests reset them with UnsubscribeAll_Plan or clearValueChangeWIN10 when they repeat a step.
 */
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DataManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"

namespace {

using engine::GameObject;

class PlanWindowTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // Toasts need their container; attributes start mid-range so changes are not capped.
        game::SceneContext ctx{engine::GameObject::Find("Canvas"), nullptr};
        game::core::BuildGlobalPrompt(ctx);
        ValueManager* v = ValueManager::Instance();
        v->currentA3Value = 80;
        v->maxA3Value = 100;
        v->currentA4Value = 80;
        v->maxA4Value = 100;
        v->maxA4常规 = 100;
        Frames(1);
    }

    PlanWindowsManager* plan() { return PlanWindowsManager::Instance(); }
    // Searches the whole option tree and also finds hidden options, which the tests use to show
    // one before picking it. The name must exist, as the callers use the result without a null
    // check.
    GameObject* Option(const char* name) {
        return PhoneManager::Instance()->FindDeepChild(plan()->PlanOptionsParent.get(), name);
    }
    // Depends on the child order in the scene: the slider is the option's third child, and its
    // label is the slider's fourth. Reordering them there breaks Bar and BarLabel.
    engine::Slider* Bar(const char* name) {
        return Option(name)->transform().GetChild(2)->gameObject()->GetComponent<engine::Slider>();
    }
    std::string BarLabel(const char* name) {
        return Option(name)
            ->transform()
            .GetChild(2)
            ->GetChild(3)
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
    // Counts the icons tagged as selected. They should match SelectedPlanNum, so tests compare
    // both with the same number.
    int Icons() { return static_cast<int>(GameObject::FindGameObjectsWithTag("SelectedIcon", true).size()); }
    // Runs two frames first so that new toasts can appear, then collects the texts that are not
    // empty. The newest message is expected at the back.
    std::vector<std::string> Toasts() {
        Frames(2);
        std::vector<std::string> out;
        GameObject* container = GameObject::Find(GlobalPromptManagger::kContainerName);
        for (auto* t : container->GetComponentsInChildren<engine::Text>())
            if (!t->text.empty()) out.push_back(t->text);
        return out;
    }
    std::vector<std::string> SummaryRows() {
        std::vector<std::string> out;
        // Destroyed rows can stay in the child list for a while, so they are skipped along with
        // the hidden ones.
        for (const auto& row : plan()->WINDOWS_10_ValueShowPanel->children())
            if (!row->isDestroyed() && row->activeSelf())
                out.push_back(row->FindChild("Text (Legacy)")->GetComponent<engine::Text>()->text);
        return out;
    }
    // Takes a pointer to a member function so that tables can name the option to press. It does
    // not check whether the pick was accepted, since refusals are part of what is tested.
    void Press(void (PlanWindowsManager::*option)(), int times = 1) {
        for (int i = 0; i < times; ++i) (plan()->*option)();
    }
    // One evening of four picks of an option, then bed.
    void Evening(void (PlanWindowsManager::*option)(), int picks = 4) {
        Press(option, picks);
        plan()->ConfirmPlan();
        // Empties the summary after each evening, so rows from one night do not pile up into the
        // next.
        plan()->clearValueChangeWIN10();
        Frames(1);
    }
};

TEST_F(PlanWindowTest, FourPicksAtMostAndFullBarsRefuse) {
    struct Case {
        const char* what;
        void (PlanWindowsManager::*option)();
        const char* name;
        float start;
        int presses;
        const char* label;
        int picks;
        const char* toast;  // null: none
    };
    using P = PlanWindowsManager;
    // Amounts per pick can be read from the labels: five presses of Plan1_1 reach 20% because only
    // four count, at 5% each, and 87.5% plus one step of 12.5% fills Plan2_1. The refused second
    // press in the middle rows must not use up a pick.
    const Case cases[] = {
        {"a fifth pick does nothing", &P::Plan1_1, "Plan1_1", 0, 5, "进度: 20%", 4, nullptr},
        {"the noodles once an evening", &P::Plan4_3, "Plan4_3", 0, 2, "进度: 100%", 1, "吃一碗已经非常饱了"},
        {"a face mask once an evening", &P::Plan4_4, "Plan4_4", 0, 2, "进度: 100%", 1, "重复了"},
        {"the last eighth of a call", &P::Plan2_1, "Plan2_1", 87.5f, 2, "进度: 100%", 1, "进度已达上限"},
        {"an eighth", &P::Plan2_4, "Plan2_4", 0, 1, "进度: 12.5%", 1, nullptr},
    };
    for (const Case& c : cases) {
        // Clears the picks of the previous case; otherwise its four picks would already exhaust
        // the evening's limit.
        plan()->UnsubscribeAll_Plan();
        // Some of these options are hidden at the start, so each is shown before it is used.
        Option(c.name)->SetActive(true);
        Bar(c.name)->setValue(c.start);
        Press(c.option, c.presses);
        EXPECT_EQ(BarLabel(c.name), c.label) << c.what;
        EXPECT_EQ(plan()->SelectedPlanNum, c.picks) << c.what;
        EXPECT_EQ(Icons(), c.picks) << c.what;
        const auto toasts = Toasts();
        if (c.toast) {
            ASSERT_FALSE(toasts.empty()) << c.what;
            EXPECT_EQ(toasts.back(), c.toast) << c.what;
        }
        Seconds(6);  // toasts gone
    }
}

TEST_F(PlanWindowTest, PicksAddTheirAmountsToThePendingSums) {
    // Four picks add up: each costs 1 health and gives 10 to B1, hence -4 and 40.
    Press(&PlanWindowsManager::Plan1_1, 4);
    EXPECT_EQ(plan()->Plan_A3Change, -4);
    EXPECT_EQ(plan()->Plan_B1Change, 40);
    // The confirm panel reacts on the next frame once four picks are made, not within the press
    // itself.
    Frames(1);
    EXPECT_TRUE(plan()->ConfirmPanel->activeSelf());
    plan()->UnsubscribeAll_Plan();
    struct Case {
        void (PlanWindowsManager::*option)();
        int a3, a4, c1, c2, c3, c4;
    };
    using P = PlanWindowsManager;
    for (const Case& c : {Case{&P::Plan4_1, 0, 1, 0, 0, 0, 0}, Case{&P::Plan4_4, 0, 0, 0, 0, 0, 20},
                          Case{&P::Plan3_1, -1, 1, 0, 0, 10, 0}, Case{&P::Plan3_2, -1, 0, 0, 10, 0, 0},
                          Case{&P::Plan2_3, -1, 0, 5, 0, 0, 0}, Case{&P::Plan4_3, -2, 5, 0, 0, 0, 0}}) {
        // Resets the pending sums too, so each row shows the effect of exactly one pick.
        plan()->UnsubscribeAll_Plan();
        (plan()->*c.option)();
        EXPECT_EQ(plan()->Plan_A3Change, c.a3);
        EXPECT_EQ(plan()->Plan_A4Change, c.a4);
        EXPECT_EQ(plan()->Plan_C1Change, c.c1);
        EXPECT_EQ(plan()->Plan_C2Change, c.c2);
        EXPECT_EQ(plan()->Plan_C3Change, c.c3);
        EXPECT_EQ(plan()->Plan_C4Change, c.c4);
    }
}

TEST_F(PlanWindowTest, TabsShowTheirOwnList) {
    // The open tab's own button is locked while the others remain usable, and only the chosen list
    // is visible.
    plan()->BtnInteractableControl_3();
    EXPECT_FALSE(plan()->Btn_Tabs3->interactable);
    EXPECT_TRUE(plan()->Btn_Tabs1->interactable);
    EXPECT_TRUE(plan()->Tabs3_Options->activeSelf());
    EXPECT_FALSE(plan()->Tabs1_Options->activeSelf());
}

// Steps of 5 and 12.5 must land on exactly 100 for the settlement to fire.
TEST_F(PlanWindowTest, ProgressReachesExactlyOneHundredAndUnlocksTheChain) {
    // 小花 is a phone friend already: that is what put her call on the list.
    A2_SceneObjectManager::Instance()->BoolChatFriend_xiaohua = true;
    Option("Plan2_1")->SetActive(true);
    // Five evenings of four picks at 5% make exactly 100, and the fifth confirmation settles the
    // option: it hides itself and shows the next one at 0%.
    for (int evening = 0; evening < 5; ++evening) Evening(&PlanWindowsManager::Plan1_1);
    // An exact float comparison works here because 5, 12.5 and their sums have exact binary
    // representations.
    EXPECT_EQ(plan()->schedule_1_1, 100.0f);
    EXPECT_FALSE(Option("Plan1_1")->activeSelf());
    EXPECT_TRUE(Option("Plan1_2")->activeSelf());
    EXPECT_EQ(BarLabel("Plan1_2"), "进度: 0%");

    Evening(&PlanWindowsManager::Plan2_1);
    EXPECT_EQ(plan()->schedule_2_1, 50.0f);
    Press(&PlanWindowsManager::Plan2_1, 4);
    // Picks move the bar at once, while schedule_2_1 takes over the value only when the plan is
    // confirmed.
    EXPECT_EQ(Bar("Plan2_1")->value(), 100.0f);
    plan()->ConfirmPlan();
    EXPECT_EQ(plan()->schedule_2_1, 100.0f);
    EXPECT_FALSE(Option("Plan2_1")->activeSelf());
    // Settled once: the hidden call is not settled again.
    plan()->ConfirmPlan();
    EXPECT_FALSE(Option("Plan2_1")->activeSelf());
    EXPECT_EQ(plan()->schedule_2_1, 100.0f);
}

TEST_F(PlanWindowTest, ChainsAndRepeatsAtAFullBar) {
    struct Case {
        const char* option;
        void (PlanWindowsManager::*pick)();
        float start;
        const char* next;  // shown after the settlement, null: the option stays
        float after;
    };
    using P = PlanWindowsManager;
    // Two kinds of option meet here. The Plan1 options hide when full and reveal their successor;
    // the rows with a null successor stay visible and start again at 0%.
    const Case cases[] = {
        {"Plan1_3", &P::Plan1_3, 95, "Plan1_4", 100},    {"Plan1_7", &P::Plan1_7, 95, "Plan1_8", 100},
        {"Plan1_11", &P::Plan1_11, 95, "Plan1_12", 100}, {"Plan2_3", &P::Plan2_3, 95, nullptr, 0},
        {"Plan4_4", &P::Plan4_4, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        Option(c.option)->SetActive(true);
        // Sets the bar near its end so that a single pick fills it; Plan4_4 fills from 0 in one
        // pick.
        Bar(c.option)->setValue(c.start);
        (plan()->*c.pick)();
        plan()->ConfirmPlan();
        plan()->clearValueChangeWIN10();
        if (c.next) {
            EXPECT_FALSE(Option(c.option)->activeSelf()) << c.option;
            EXPECT_TRUE(Option(c.next)->activeSelf()) << c.option;
        } else {
            EXPECT_TRUE(Option(c.option)->activeSelf()) << c.option;
            EXPECT_EQ(BarLabel(c.option), "进度: 0%") << c.option;
        }
    }
    // A hidden option at 100 is not settled again.
    Option("Plan1_4")->SetActive(false);
    plan()->ConfirmPlan();
    EXPECT_FALSE(Option("Plan1_4")->activeSelf());
}

TEST_F(PlanWindowTest, OptionStateStringRoundTrip) {
    plan()->ConfirmPlan();
    // Confirming writes the visibility of each option into one string of name:true or name:false
    // entries, each closed by a semicolon.
    const std::string state = plan()->用于判断哪条熬夜选项激活;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(state.rfind("Plan1_1:true;Plan1_2:false;Plan1_3:false;Plan1_4:false;Plan1_5:true;", 0), 0u)
        << state;
    EXPECT_NE(state.find("Plan2_1:false;Plan2_2:false;Plan2_3:true;Plan2_4:false;Plan3_1:true;"),
              std::string::npos);
    EXPECT_TRUE(state.ends_with("Plan4_4:true;")) << state;

    // Restoring another state overrides the scene's defaults; unknown names are ignored.
    plan()->用于判断哪条熬夜选项激活 = "Plan1_1:false;Plan1_2:true;;Nonexistent:true; ;Plan2_2:true;";
    // The state string holds visibility only. Progress lives in the schedule fields, from which
    // the restore must set the bar and its label.
    plan()->schedule_1_2 = 35;
    plan()->初始化熬夜选项();
    EXPECT_FALSE(Option("Plan1_1")->activeSelf());
    EXPECT_TRUE(Option("Plan1_2")->activeSelf());
    EXPECT_TRUE(Option("Plan2_2")->activeSelf());
    EXPECT_EQ(BarLabel("Plan1_2"), "进度: 35%");

    // The state and progress survive a save.
    nlohmann::ordered_json slot;
    // The same field declaration that feeds a save is run against an empty JSON object, which
    // makes the number and names of the saved fields checkable.
    auto writer = engine::SaveFields::Writer(slot);
    plan()->DeclareSavedFields(writer);
    EXPECT_EQ(slot.size(), 23u);
    EXPECT_EQ(slot["schedule_1_2"].get<float>(), 35.0f);
    EXPECT_TRUE(slot.contains("schedule_4_4"));
    plan()->ConfirmPlan();
    const std::string saved = plan()->用于判断哪条熬夜选项激活;
    // Every option of the first tab is shown before restoring, so the saved string comes back only
    // if the restore also hides options.
    for (const auto& child : plan()->Tabs1_Options->children()) child->SetActive(true);
    plan()->初始化熬夜选项();
    plan()->ConfirmPlan();
    EXPECT_EQ(plan()->用于判断哪条熬夜选项激活, saved);
}

TEST_F(PlanWindowTest, LateSnackStreakAndAchievementNine) {
    auto& achievements = DataManager::Instance()->gameData.成就数据listT;
    // Leaves one achievement in the list, so that index 0 below is certain to be number 9.
    achievements.clear();
    achievements.push_back(成就数据类(9, "熬夜冠军", "", 0, 100, false, "否", "否"));
    A2_SceneObjectManager* s = store();
    struct Step {
        int round;
        int streak;
        int achievement;
    };
    // Rounds 5, 6 in a row; 8 breaks it; then 9..13 in a row reach the fifth late snack.
    const Step steps[] = {{5, 0, 0},  {6, 1, 0},  {8, 0, 0},  {9, 1, 0},
                          {10, 2, 0}, {11, 3, 0}, {12, 4, 1}, {13, 5, 2}};
    // With round 2 as the last snack, round 5 is no follow-up and the streak starts at 0. It
    // counts follow-up evenings: round 8 is 0, round 9 is 1 and round 12 is 4. The achievement
    // moves at a streak of 4 and again at 5.
    s->上次吃螺蛳粉回合数 = 2;
    for (const Step& st : steps) {
        RoundManager::Instance()->Round = st.round;
        Evening(&PlanWindowsManager::Plan4_3, 1);
        EXPECT_EQ(s->连续睡前吃螺蛳粉次数, st.streak) << st.round;
        EXPECT_EQ(s->上次吃螺蛳粉回合数, st.round) << st.round;
        EXPECT_EQ(achievements[0].成就进度, st.achievement) << st.round;
    }
}

TEST_F(PlanWindowTest, NightSummaryListsGainsNewestFirstAndLossesInOrder) {
    // The bed's own bonus comes through the event before the evening's sums.
    plan()->ConfirmPlanEvent.AddListener([] { ValueManager::Instance()->ChangeValue("WIN10", "A4", 4); });
    // Three different picks yield both gains and losses: health loses 1 and 2, which are merged
    // into one row, while mood gains 5, C2 gains 10 and C4 gains 20.
    Press(&PlanWindowsManager::Plan3_2);
    Press(&PlanWindowsManager::Plan4_4);
    Press(&PlanWindowsManager::Plan4_3);
    plan()->ConfirmPlan();
    const auto rows = SummaryRows();
    // Stops on a wrong count, because the checks below index the rows directly. A gain goes in at
    // the top, so the last one applied is shown first; the loss stands below all gains.
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(rows);
    // Gains: the sums arrive as A3, A4, B1, B2, B5, C1, C2, C3, C4 after the bed's A4.
    EXPECT_EQ(rows[0].rfind("魅力 +", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("体质 +", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2], "心情 +5");
    EXPECT_EQ(rows[3], "心情 +4");
    EXPECT_EQ(rows[4].rfind("健康 -", 0), 0u) << rows[4];
    // A line of the late set.
    const std::string line = ui()->win10_Text->text;
    EXPECT_TRUE(line == "也不知道为啥,就是得熬一会才能睡得着" || line == "夜晚思绪多,辗转反侧不能寐" ||
                line == "有的人,白天总是睁不开眼睛,半夜开趴体" || line == "你就是熬夜冠军!")
        << line;
    EXPECT_TRUE(ui()->WINDOWS_10_NextRoundReturn->activeSelf());
    // The summary must block the scene behind it while it is open.
    EXPECT_TRUE(Blocked());
}

TEST_F(PlanWindowTest, NightSummaryLabelTables) {
    struct Case {
        const char* key;
        int value;
        const char* label;
    };
    // The label depends on the key together with the sign of the value, and the number is written
    // with its sign: StaffOrderTime appears once as +2 and once as -1.
    const Case cases[] = {
        {"StaffOrderTime", 2, "员工订单进度 +2天"},
        {"StaffOrderTime", -1, "员工订单进度 -1天"},
        {"A3家具", 4, "家具效果,健康 +4"},
        {"A2E", -3, "心情过低,体力 -3"},
        {"A2高温天气", -2, "高温天气,体力 -2"},
        {"G2", 6, "应季水果 +6"},
        {"AiweiF", 5, "艾薇好感度 +5"},
    };
    for (const Case& c : cases) {
        // Clearing and running a frame removes the previous row, so the count of one belongs to
        // this key alone.
        plan()->clearValueChangeWIN10();
        Frames(1);
        plan()->WIN10_ValueShow(c.key, c.value);
        ASSERT_EQ(SummaryRows().size(), 1u) << c.key;
        EXPECT_EQ(SummaryRows()[0], c.label) << c.key;
    }
    // Keys without an entry for that sign keep the template's text, in the sign's colour.
    plan()->clearValueChangeWIN10();
    Frames(1);
    // Reads the expected text from the row template itself, so the test does not depend on its
    // wording.
    const std::string templ = store()
                                  ->WINDOWS_2_Return_ValueChangeShow->FindChild("Text (Legacy)")
                                  ->GetComponent<engine::Text>()
                                  ->text;
    plan()->WIN10_ValueShow("A4家具", -2);
    plan()->WIN10_ValueShow("A2E", 3);
    plan()->WIN10_ValueShow("A1", 0);
    // Three calls give only two rows: a value of 0 adds none.
    EXPECT_EQ(SummaryRows(), (std::vector<std::string>{templ, templ}));
    // The summary rows are not value-change rows: closing that window keeps them.
    ui()->Close_WINDOWS_2_Return();
    Frames(1);
    EXPECT_EQ(SummaryRows().size(), 2u);
}

TEST_F(PlanWindowTest, EarlySleepUsesTheFirstPicture) {
    ui()->win10_图1 = "pic-early";
    // Confirming with no picks takes the early sleep lines; the scripted 2 fixes which of them is
    // shown.
    engine::Random::Script({2});
    plan()->ConfirmPlan();
    EXPECT_EQ(ui()->win10_Text->text, "早睡早起,成为一名自律的人");
    EXPECT_EQ(ui()->win10_iamge->sprite, "pic-early");
}

TEST_F(PlanWindowTest, EarlierSubscribersRunFirstAndAreDroppedAfterwards) {
    int bedRuns = 0;
    // -1 means that the listener has not run yet. Inside it the current B1 is noted, which shows
    // whether the evening's sums were applied before or after.
    int artWhenBedRan = -1;
    ValueManager* v = ValueManager::Instance();
    plan()->ConfirmPlanEvent.AddListener([&] {
        ++bedRuns;
        artWhenBedRan = v->currentB1Value;
    });
    const int artBefore = v->currentB1Value;
    Press(&PlanWindowsManager::Plan1_1);
    plan()->ConfirmPlan();
    EXPECT_EQ(bedRuns, 1);
    // The listener still sees the old B1, so subscribers run ahead of the evening's own sums.
    EXPECT_EQ(artWhenBedRan, artBefore);
    EXPECT_GT(v->currentB1Value, artBefore);
    EXPECT_EQ(plan()->ConfirmPlanEvent.ListenerCount(), 0);
    plan()->ConfirmPlan();
    // Confirming drops its listeners afterwards, so a second confirmation must not run this one
    // again.
    EXPECT_EQ(bedRuns, 1);
}

// Confirming closes the plan window, so its confirm button cannot apply the evening twice.
TEST_F(PlanWindowTest, ConfirmingClosesThePlanWindowAndItsConfirmPanel) {
    任务信息和回合数数据类 task;
    task.任务ID = "25";
    // A target of 99 keeps the task far from completion, so its counter simply shows how often the
    // evening was applied.
    task.目标任务数量 = 99;
    TaskManager::Instance()->任务信息和回合数数据ListT.push_back(task);
    plan()->WINDOWS_9_Plan->SetActive(true);
    Press(&PlanWindowsManager::Plan4_1, 4);
    // The confirm panel only appears on the frame after the fourth pick.
    Frames(1);
    ASSERT_TRUE(plan()->ConfirmPanel->activeSelf());
    auto* confirm = plan()->ConfirmPanel->FindChild("Btn_Confirm")->GetComponent<engine::Button>();
    EXPECT_TRUE(confirm->Press());
    // The second press is refused because the first has already closed the window. If it went
    // through, the task count below would be 2 instead of 1.
    EXPECT_FALSE(confirm->Press());
    Frames(1);
    EXPECT_FALSE(plan()->WINDOWS_9_Plan->activeSelf());
    EXPECT_FALSE(plan()->ConfirmPanel->activeSelf());
    EXPECT_EQ(TaskManager::Instance()->任务信息和回合数数据ListT[0].任务数量, 1);
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(plan()->SelectedPlanNum, 0);
}

TEST_F(PlanWindowTest, RoundStatisticsShowTheIncrementsAndTheAverage) {
    ValueManager* v = ValueManager::Instance();
    struct Case {
        int total;
        int round;
        const char* average;
    };
    // The average is a whole number division that drops the fraction towards zero: 100 / 3 gives
    // 33 and -100 / 3 gives -33. Round 0 must show 0 and never reach the division.
    for (const Case& c : {Case{100, 3, "33"}, Case{100, 0, "0"}, Case{-100, 3, "-33"}}) {
        v->累积赚钱总量 = c.total;
        RoundManager::Instance()->Round = c.round;
        v->魅力回合增量 = 7;
        v->脑力回合增量 = 0;
        v->现金回合增量 = 250;
        plan()->ConfirmPlan();
        // The button is found by child position, so this path depends on the layout of the summary
        // window.
        GameObject* nextFromSummary =
            ui()->WINDOWS_10_NextRoundReturn->transform().GetChild(1)->GetChild(1)->gameObject();
        ASSERT_TRUE(nextFromSummary->GetComponent<engine::Button>()->Press());
        // Leaving the summary closes it, empties its rows and opens the statistics in its place.
        EXPECT_FALSE(ui()->WINDOWS_10_NextRoundReturn->activeSelf());
        EXPECT_TRUE(SummaryRows().empty());
        GameObject* stats = ui()->WINDOWS_19.get();
        ASSERT_TRUE(stats->activeSelf());
        EXPECT_TRUE(Blocked());
        // The child index differs between the two blocks: in the first the value is child 2 and
        // the marker child 1, in the second the value is child 1 and the marker child 2.
        auto text = [&](const char* path, int child) {
            return stats->FindChild(path)
                ->transform()
                .GetChild(child)
                ->gameObject()
                ->GetComponent<engine::Text>()
                ->text;
        };
        auto shown = [&](const char* path, int child) {
            return stats->FindChild(path)->transform().GetChild(child)->gameObject()->activeSelf();
        };
        EXPECT_EQ(text("自动布局1/魅力", 2), "7");
        EXPECT_TRUE(shown("自动布局1/魅力", 1));
        EXPECT_EQ(text("自动布局1/脑力", 2), "0");
        // An increment of 0 still shows its number but hides the marker next to it.
        EXPECT_FALSE(shown("自动布局1/脑力", 1));
        EXPECT_EQ(text("自动布局2/赚取现金", 1), "250");
        EXPECT_TRUE(shown("自动布局2/赚取现金", 2));
        EXPECT_EQ(text("自动布局2/平均每回合赚取现金", 1), c.average) << c.total << "/" << c.round;
        EXPECT_EQ(text("自动布局2/累积赚取现金", 1), std::to_string(c.total));
        // Closes the statistics so that the next case has to open the window itself.
        ui()->Hide_WINDOWS_19();
    }
}

TEST_F(PlanWindowTest, StatisticsNextButtonZeroesTheIncrementsAndStartsTheNextRound) {
    ValueManager* v = ValueManager::Instance();
    // Pointers to members let one loop fill the nine round increments before the press and check
    // them afterwards.
    int ValueManager::*const increments[] = {
        &ValueManager::体质回合增量, &ValueManager::脑力回合增量, &ValueManager::魅力回合增量,
        &ValueManager::名声回合增量, &ValueManager::美术回合增量, &ValueManager::行政回合增量,
        &ValueManager::农才回合增量, &ValueManager::现金回合增量, &ValueManager::体力上限回合增量};
    for (auto field : increments) v->*field = 3;
    v->累积赚钱总量 = 500;
    std::vector<std::string> steps;
    // Records the steps of the round manager, so the test can tell that the button really started
    // the next round.
    RoundManager::Instance()->traceHook = [&](std::string_view step) { steps.emplace_back(step); };
    plan()->ShowRoundStatistics();
    GameObject* next = ui()->WINDOWS_19->FindChild("Btn_Next");
    ASSERT_TRUE(next->GetComponent<engine::Button>()->Press());
    for (auto field : increments) EXPECT_EQ(v->*field, 0);
    // Only the increments belong to a round; the running total must survive the press.
    EXPECT_EQ(v->累积赚钱总量, 500);
    EXPECT_FALSE(ui()->WINDOWS_19->activeSelf());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "RoundManager.NextRound");
    // The hook refers to the local steps vector, so it is removed before that goes out of scope.
    RoundManager::Instance()->traceHook = nullptr;
}

}  // namespace
