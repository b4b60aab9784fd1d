/*
 * Plays one month end in the real main scene, once deep in debt and once solvent, and checks what
 * reaches the screen, the log and the stored record "0". PrepareMonthEnd must run before
 * NextRound, because it loads the scene whose managers it then edits. The index in the record
 * tells the outcomes apart: 0 leaves nothing to continue, 1 points at the autosave.
 */
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/Preferences.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/GameData.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
#include "game/story/Outcome_Manager.h"

namespace {

// The real main scene: a round that goes bankrupt at its month end shows the ending and leaves
// nothing to continue; an ordinary round saves and marks the autosave.
class RoundEndingSceneTest : public GameFixture {
protected:
    // Gives -1 when there is no record, so an expected 0 also proves that a record exists.
    int StoredIndex() {
        if (!engine::Preferences::HasKey("0")) return -1;
        return nlohmann::json::parse(engine::Preferences::GetString("0")).get<GameData>().es3存档索引;
    }
    void PrepareMonthEnd(int cash, int deepMonthsSoFar) {
        LoadMainScene();
        Frames(2);
        RoundManager* rm = RoundManager::Instance();
        // Round 10 and day 28 belong together: day 1 plus nine steps of three days. Mon keeps the
        // scene's 8, so the next step lands on 1 September.
        rm->Round = 10;
        rm->Day = 28;
        ValueManager::Instance()->currentA1Value = cash;
        A2_SceneObjectManager::Instance()->负债结局判定索引 = deepMonthsSoFar;
    }
};

TEST_F(RoundEndingSceneTest, BankruptcyAtMonthEndKeepsTheEndedGameFromBeingSaved) {
    PrepareMonthEnd(-9000, 1);
    RoundManager::Instance()->NextRound();
    Seconds(7.0);
    Outcome_Manager* om = Outcome_Manager::Instance();
    EXPECT_TRUE(om->OutComeConfirmWindwos->activeSelf());
    EXPECT_EQ(om->OutComeTitle->text, "【身无分文，举步维艰】");
    EXPECT_EQ(StoredIndex(), 0);
    EXPECT_FALSE(engine::Log::Contains("es3已存档data1.es3"));
    EXPECT_FALSE(engine::Log::Contains("自写存档已保存,es3读档索引改为1"));
    EXPECT_EQ(RoundManager::Instance()->Mon, 9) << "the calendar step itself ran to its end";
}

TEST_F(RoundEndingSceneTest, SolventMonthEndSavesAsUsual) {
    PrepareMonthEnd(50000, 1);
    RoundManager::Instance()->NextRound();
    Seconds(3.0);
    EXPECT_FALSE(Outcome_Manager::Instance()->OutComeConfirmWindwos->activeSelf());
    EXPECT_EQ(StoredIndex(), 1);
    EXPECT_TRUE(engine::Log::Contains("es3已存档data1.es3"));
    // The solvent month end takes the count, staged as 1, back to 0.
    EXPECT_EQ(A2_SceneObjectManager::Instance()->负债结局判定索引, 0);
    EXPECT_FALSE(A2_SceneObjectManager::Instance()->NextRoundAnimation->activeSelf())
        << "the overlay hides after its clip";
    EXPECT_EQ(RoundManager::Instance()->Animation_日期->text, "9月1日");
    EXPECT_EQ(RoundManager::Instance()->RoundText->text, "回合11");
}

}  // namespace
