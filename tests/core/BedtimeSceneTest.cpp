// The evening's end in the real main scene: the plan confirmed, the night summary, the round
// statistics and their next buttons leading into the next round.
#include "GameFixture.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"

namespace {

using BedtimeSceneTest = GameFixture;
using engine::GameObject;

TEST_F(BedtimeSceneTest, ConfirmedPlanLeadsThroughTheSummariesIntoTheNextRound) {
    LoadMainScene();
    Frames(2);
    Ui_Manager* ui = Ui_Manager::Instance();
    PlanWindowsManager* plan = PlanWindowsManager::Instance();
    ASSERT_TRUE(ui->WINDOWS_9_Plan);
    // The list index is not the number in the window's name: window 9 is at 7, window 10 at 8 and
    // window 19 at 28.
    EXPECT_EQ(ui->UiWINDWOS[7].get(), plan->WINDOWS_9_Plan.get());
    EXPECT_EQ(ui->UiWINDWOS[8].get(), A2_SceneObjectManager::Instance()->WINDOWS_10_NextRoundReturn.get());
    EXPECT_EQ(ui->UiWINDWOS[28].get(), ui->WINDOWS_19.get());

    const int round = RoundManager::Instance()->Round;
    plan->WINDOWS_9_Plan->SetActive(true);
    plan->Plan3_2();
    // No frame runs between this press and the checks up to the last button, so each handler must
    // switch its windows and fill its texts before it returns.
    ASSERT_TRUE(plan->WINDOWS_9_Plan->FindChild("Btn_Sleep")->GetComponent<engine::Button>()->Press());
    GameObject* summary = ui->WINDOWS_10_NextRoundReturn.get();
    ASSERT_TRUE(summary->activeSelf());
    EXPECT_FALSE(plan->WINDOWS_9_Plan->activeSelf());
    EXPECT_FALSE(plan->WINDOWS_10_ValueShowPanel->children().empty());
    EXPECT_FALSE(ui->win10_Text->text.empty());

    // Set while the summary is open and before its next button is pressed, so the statistics
    // window has a known number to show.
    ValueManager::Instance()->体质回合增量 = 10;
    ASSERT_TRUE(summary->FindChild("Bottom/Btn_Next")->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(summary->activeSelf());
    ASSERT_TRUE(ui->WINDOWS_19->activeSelf());
    EXPECT_EQ(ui->WINDOWS_19->FindChild("自动布局1/体质/Value")->GetComponent<engine::Text>()->text, "10");

    ASSERT_TRUE(ui->WINDOWS_19->FindChild("Btn_Next")->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(ui->WINDOWS_19->activeSelf());
    // The gain is cleared by the press itself, while the round number is checked only after 3
    // seconds, since the change of round takes time to run.
    EXPECT_EQ(ValueManager::Instance()->体质回合增量, 0);
    Seconds(3);
    EXPECT_EQ(RoundManager::Instance()->Round, round + 1);
}

}  // namespace
