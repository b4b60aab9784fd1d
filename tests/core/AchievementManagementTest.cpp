/*
 * Runs the achievement manager inside a loaded scene and checks that table, saved record, list UI
 * and pop-ups agree. Load opens the scene, swaps in a small CSV before the first frame and then
 * runs that frame. The tests change progress through the manager and read the outcome twice: from
 * the record list held by DataManager and from the labels in the UI tree. A saved record has to be
 * in the preferences before Load, because the new DataManager reads it at the start.
 */
#include <climits>

#include "GameFixture.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "game/core/AchievementManagement.h"
#include "game/core/DataManager.h"
#include "game/core/RoundManager.h"

namespace {

using engine::GameObject;

// The ids 1, 2 and 10 have a gap, so looking up by id and by position give different rows: id 10
// sits at index 2. The last row ends in \r\n while the others end in \n, which puts both line
// endings through the parser.
const char* kTable =
    "成就ID,成就标题,达成条件,目标进度,是否隐藏,是否删除\n"
    "1,读书人,读书50次,50,,\n"
    "2,妈妈的小棉袄,收到补贴,3,隐藏,\n"
    "10,第一桶金,累计赚到10000元,10000,,\r\n";

class AchievementTest : public GameFixture {
protected:
    // Loads a scene and puts the test table in place of the shipped one before the first frame.
    void Load(const std::string& scene, const std::string& table = kTable) {
        game::RegisterScenes();
        ASSERT_TRUE(rt().LoadSceneNow(scene));
        am = AchievementManagement::Instance();
        ASSERT_NE(am, nullptr);
        // An empty table argument keeps the scene's own table and its DataManager.
        if (!table.empty()) {
            // Start over as if the scene had been made with this table: a fresh DataManager that
            // has not read the record yet.
            engine::Destroy(DataManager::Instance()->gameObject());
            // The table is set first and Awake called by hand after it, so the manager starts
            // again from this text and not from the one it was loaded with.
            am->成就信息csv文件 = table;
            am->Awake();
        }
        Frames(1);
    }
    static std::vector<成就数据类>& Records() { return DataManager::Instance()->gameData.成就数据listT; }
    // The pointer goes into the live vector, so it holds only until records are added or removed.
    // An unknown id gives null.
    static const 成就数据类* Find(int id) {
        for (const auto& r : Records())
            if (r.成就ID == id) return &r;
        return nullptr;
    }
    // Condition label, icon colour and visibility of each item of the current scene's list.
    struct Item {
        std::string title, condition;
        engine::Color icon;
        bool shown;
    };
    // Returns copies, so call it again after each change of progress. The parts are found by child
    // position: title and icon under child 0, condition under child 2. Reordering the item in the
    // scene breaks this walk.
    std::vector<Item> Items(bool menu) const {
        GameObject* c = menu ? am->开始菜单成就UI容器.get() : am->游戏中成就UI容器.get();
        std::vector<Item> out;
        for (const auto& child : c->children()) {
            GameObject* item = child.get();
            Item i;
            i.title =
                item->transform().GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
            i.icon = item->transform()
                         .GetChild(0)
                         ->GetChild(1)
                         ->gameObject()
                         ->GetComponent<engine::Image>()
                         ->color;
            i.condition = item->transform().GetChild(2)->gameObject()->GetComponent<engine::Text>()->text;
            i.shown = item->activeSelf();
            out.push_back(i);
        }
        return out;
    }
    std::string CountText(bool menu) const {
        return (menu ? am->开始菜单成就UI已达成成就数量文本 : am->游戏中成就UI已达成成就数量文本)->text;
    }
    // Inactive children are left out, so a pop-up that was switched off counts as gone even if its
    // object still exists.
    std::vector<GameObject*> Popups() const {
        std::vector<GameObject*> out;
        for (const auto& child : am->成就弹窗容器->children())
            if (child->activeSelf()) out.push_back(child.get());
        return out;
    }
    // Matches a part of the clip name, so the folder prefix need not be given. The history is
    // shared by all sources; clear it first when the count must be exact.
    static int SoundsPlayed(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioSource::History())
            n += r.clip.find(clip) != std::string::npos ? 1 : 0;
        return n;
    }
    static void SaveRecord(const GameData& data) {
        engine::Preferences::SetString("0", nlohmann::json(data).dump());
        engine::Preferences::Flush();
    }
    AchievementManagement* am = nullptr;
};

// The icon tint of an achievement not yet reached. For a reached one the tests ask only for a
// different colour.
const engine::Color kDimmed{0, 0, 0, 0.5f};

TEST_F(AchievementTest, FirstStartListsTheTableAtZero) {
    Load("MainScene");
    ASSERT_EQ(Records().size(), 3u);
    auto items = Items(false);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].title, "读书人");
    EXPECT_EQ(items[0].condition, "读书50次(0/50)");
    // Row 2 is hidden and not reached: the word from its table column replaces both the condition
    // and the progress, yet the item stays visible and counts in the total of 3.
    EXPECT_EQ(items[1].condition, "隐藏");
    EXPECT_EQ(items[2].condition, "累计赚到10000元(0/10000)");
    for (const auto& i : items) {
        EXPECT_TRUE(i.shown);
        EXPECT_EQ(i.icon, kDimmed);
    }
    EXPECT_EQ(CountText(false), "已达成: 0 / 3");
    EXPECT_FALSE(am->游戏中成就UI->activeSelf());
}

TEST_F(AchievementTest, ReachingPopsUpOnceWithTheSound) {
    Load("MainScene");
    engine::AudioSource::ClearHistory();
    // One step of 12000 jumps past the target of 10000. The reached item then drops its "(n/m)"
    // suffix.
    am->修改成就进度并检查是否达成成就(10, 12000);
    ASSERT_EQ(Popups().size(), 1u);
    GameObject* pop = Popups()[0];
    EXPECT_EQ(pop->transform().GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
              "第一桶金");
    EXPECT_EQ(pop->transform().GetChild(2)->gameObject()->GetComponent<engine::Text>()->text, "成就达成!");
    EXPECT_EQ(SoundsPlayed("好感晋升"), 1);
    EXPECT_EQ(CountText(false), "已达成: 1 / 3");
    EXPECT_EQ(Items(false)[2].condition, "累计赚到10000元");
    EXPECT_NE(Items(false)[2].icon, kDimmed);

    // Progress keeps growing after the target, 12000 + 500 = 12500, but the pop-up and the sound
    // must not come a second time.
    am->修改成就进度并检查是否达成成就(10, 500);
    EXPECT_EQ(Find(10)->成就进度, 12500);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(SoundsPlayed("好感晋升"), 1);
    Seconds(6.0);
    EXPECT_TRUE(Popups().empty());  // faded out by itself
}

TEST_F(AchievementTest, ProgressSaturates) {
    Load("MainScene");
    // This leaves room for just 1 more, so adding 10 would overflow a signed int, which is
    // undefined in C++. The sum has to stop at INT_MAX.
    am->修改成就进度并检查是否达成成就(1, INT_MAX - 1);
    am->修改成就进度并检查是否达成成就(1, 10);
    EXPECT_EQ(Find(1)->成就进度, INT_MAX);
}

// For a known id the record keeps its title, progress and target, while the condition text and the
// deleted mark come from the table. Row 1 thus stays at 5/10 although the table now asks for 20.
// Id 3 is new to the record and joins it at 0/2.
TEST_F(AchievementTest, SavedRecordMergesWithTheTable) {
    GameData saved;
    saved.es3存档索引 = 1;
    saved.成就数据listT = {
        成就数据类(1, "旧标题", "旧条件", 5, 10, false, "", ""),
        成就数据类(2, "妈妈的小棉袄", "收到补贴", 3, 3, true, "隐藏", ""),
    };
    SaveRecord(saved);
    const std::string table =
        "成就ID,成就标题,达成条件,目标进度,是否隐藏,是否删除\n"
        "1,新标题,新条件,20,,\n"
        "2,妈妈的小棉袄,收到补贴,3,隐藏,已删除\n"
        "3,新成就,做点新鲜事,2,,\n";
    Load("MainScene", table);

    struct Case {
        int id;
        const char* title;
        const char* condition;
        int progress, target;
        const char* deleted;
    };
    for (const Case c :
         {Case{1, "旧标题", "新条件", 5, 10, ""}, Case{2, "妈妈的小棉袄", "收到补贴", 3, 3, "已删除"},
          Case{3, "新成就", "做点新鲜事", 0, 2, ""}}) {
        SCOPED_TRACE(c.id);
        const 成就数据类* r = Find(c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->成就标题, c.title);
        EXPECT_EQ(r->成就条件文本, c.condition);
        EXPECT_EQ(r->成就进度, c.progress);
        EXPECT_EQ(r->成就目标进度, c.target);
        EXPECT_EQ(r->是否已删除, c.deleted);
    }
    EXPECT_EQ(Records().size(), 3u);
    // The merge touches only the achievement list; this other field of the saved record comes
    // through unchanged.
    EXPECT_EQ(DataManager::Instance()->gameData.es3存档索引, 1);
    auto items = Items(false);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].condition, "新条件(5/10)");
    EXPECT_FALSE(items[1].shown);  // retired, though reached
    EXPECT_TRUE(items[2].shown);
    // The retired row leaves both numbers: 3 records less 1 give a total of 2, and its 3/3 no
    // longer counts as reached.
    EXPECT_EQ(CountText(false), "已达成: 0 / 2");
}

TEST_F(AchievementTest, ProgressSurvivesTheMenuAndTheGameSceneUntilItIsWritten) {
    SaveRecord(GameData{});  // an earlier game wrote the record; every start re-reads it
    Load("MainScene");
    am->修改成就进度并检查是否达成成就(1, 3);

    ASSERT_TRUE(rt().LoadSceneNow("Menu"));
    // Items reads the menu container through am, so am has to be the menu's manager. The later
    // return to MainScene needs no new fetch, since Find goes through DataManager.
    am = AchievementManagement::Instance();
    Frames(1);
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->成就进度, 3);
    bool listed = false;
    // The menu merges the shipped table: its condition text, the saved progress and target.
    for (const auto& i : Items(true)) listed = listed || i.condition == "在家读书学习累计50次(3/50)";
    EXPECT_TRUE(listed);

    ASSERT_TRUE(rt().LoadSceneNow("MainScene"));
    Frames(1);
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->成就进度, 3);

    // The round close writes the record; from then on the progress outlives the process.
    RoundManager::Instance()->NextRound();
    // Gives the round close time to finish writing. After Restart the progress of 3 can come only
    // from the written record.
    Seconds(3.0);
    Restart();
    game::RegisterScenes();
    ASSERT_TRUE(rt().LoadSceneNow("Menu"));
    Frames(1);
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->成就进度, 3);
}

// Three of the four data rows are bad: an id that is no number, a target that is no number, and an
// empty id. Only row 1 becomes a record, and the first two bad rows must be named in the log.
TEST_F(AchievementTest, MalformedLinesAreSkipped) {
    Load("MainScene",
         "成就ID,成就标题,达成条件,目标进度,是否隐藏,是否删除\n"
         "1,读书人,读书50次,50,,\n"
         "x,坏行,条件,5,,\n"
         "4,没有目标,条件,很多,,\n"
         ",空行,,,,\n");
    EXPECT_TRUE(engine::Log::Contains("坏行"));
    EXPECT_TRUE(engine::Log::Contains("没有目标"));
    EXPECT_EQ(Records().size(), 1u);
}

}  // namespace
