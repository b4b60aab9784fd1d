/*
 * Drives the store's placement call, BoolNPCActiveOrChangePositionVoid, and checks which figures
 * end up shown and at which x. The fixture fills the store's references with bare objects; a test
 * then sets keys, counters, tasks and scripted draws, runs the placement and reads the objects
 * back. Scripted draws are used up in the order the placement asks for them, so a test has to
 * supply values for the earlier steps before the step it is about. The managers are shared
 * instances, so loops over cases clear the task list themselves. The remaining tests cover name
 * labels, key reset, destroying by tag and the saved fields.
 */
#include <set>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/TaskManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::GameObject;
using Store = A2_SceneObjectManager;

// The store with every placement figure as a world object.
class WorldStateStoreTest : public WindowsFixture {
protected:
    // The base set-up comes first because store() is used straight after it. Clearing the script
    // last means a test starts with no scripted draws waiting.
    void SetUp() override {
        WindowsFixture::SetUp();
        Store* s = store();
        // Figures have no parent, so the world x a test reads carries no parent offset.
        for (auto field : Figures()) s->*field = GameObject::Create("figure", nullptr);
        for (auto field : Labels())
            s->*field =
                game::layout::Label(GameObject::CreateUI("label-holder", nullptr), "name", "???", {0, 0});
        engine::Random::ClearScript();
    }

    // Pointers to members let one loop fill the references. Shown and X dereference without a null
    // check, so a figure that a test reads must have been given an object before.
    static std::vector<Store::ObjRef Store::*> Figures() {
        return {&Store::升职气泡,
                &Store::吃瓜群众3,
                &Store::_NPC_Xiaohua_Hometown,
                &Store::_NPC_Xiaohua_market,
                &Store::_NPC_Xiaohua_hospital,
                &Store::_NPC_aiwei_Adshop,
                &Store::_NPC_aiwei_stadium,
                &Store::_NPC_aiwei_governmentCenter,
                &Store::_NPC_何同学_学校,
                &Store::_NPC_何同学_集市,
                &Store::_NPC_何同学_网咖,
                &Store::乒乓球台,
                &Store::NetBar_顾客1_何同学位置,
                &Store::_NPC_GrainBuyer,
                &Store::_NPC_大客户,
                &Store::_NPC_游戏大佬,
                &Store::政务中心路人甲1,
                &Store::_NPC_政务中心路人甲1,
                &Store::_NPC_医院路人甲3,
                &Store::_NPC_Interview,
                &Store::_NPC_你的岗位,
                &Store::_NPC_空闲岗位,
                &Store::普通空调,
                &Store::高级空调,
                &Store::一级床,
                &Store::二级床,
                &Store::工作室咖啡机,
                &Store::_Npc_OldHome,
                &Store::_NPC_StoreHouse};
    }
    // Three characters with three places each, one label per place.
    static std::vector<engine::Ref<engine::Text> Store::*> Labels() {
        return {&Store::何同学_学校_名字文本, &Store::何同学_集市_名字文本, &Store::何同学_网咖_名字文本,
                &Store::艾薇_广告店_名字文本, &Store::艾薇_体育场_名字文本, &Store::艾薇_政务中心_名字文本,
                &Store::小花_老家_名字文本,   &Store::小花_集市_名字文本,   &Store::小花_医院_名字文本};
    }

    // Steps 2 to 9 draw 20 times before the storyline characters; a script value past the end of
    // a weight string picks its last entry, a failing draw for every string used there.
    static void ScriptFailingPrefix() {
        // The count is tied to the draws made by those steps. A draw added to or removed from them
        // shifts the values a test scripts afterwards, such as Xiaohua's 1, 3, 1.
        for (int i = 0; i < 20; ++i) engine::Random::PushScripted(99);
    }
    // Only the ID is filled in. Records are appended, so an earlier task stays in the list until
    // the test clears it.
    static void ActivateTask(const std::string& id) {
        任务信息和回合数数据类 r;
        r.任务ID = id;
        TaskManager::Instance()->任务信息和回合数数据ListT.push_back(r);
    }
    // Reads the object's own flag, not whether its parents are active.
    static bool Shown(const Store::ObjRef& o) { return o->activeSelf(); }
    static float X(const Store::ObjRef& o) { return o->transform().position().x; }
};

// The talking counters are left alone here, while the tests below set them to 1 or 3 before they
// expect a key to count. The keys are nonzero and the placement runs three times, so neither a
// stored key nor a repeated round may move anyone. No draw is scripted, so the expected places
// must not hang on one.
TEST_F(WorldStateStoreTest, NewGameKeepsTheStorylineCharactersAtTheirFirstPlaces) {
    Store* s = store();
    s->小花位置key = 2;
    s->艾薇位置key = 90;
    s->何同学位置key = 80;
    for (int round = 0; round < 3; ++round) {
        s->BoolNPCActiveOrChangePositionVoid();
        EXPECT_TRUE(Shown(s->_NPC_Xiaohua_Hometown));
        EXPECT_FALSE(Shown(s->_NPC_Xiaohua_market));
        EXPECT_FALSE(Shown(s->_NPC_Xiaohua_hospital));
        EXPECT_FLOAT_EQ(X(s->_NPC_Xiaohua_Hometown), -5);
        EXPECT_TRUE(Shown(s->_NPC_aiwei_Adshop));
        EXPECT_FALSE(Shown(s->_NPC_aiwei_stadium));
        EXPECT_FALSE(Shown(s->_NPC_大客户));
        EXPECT_TRUE(Shown(s->_NPC_何同学_学校));
        EXPECT_FALSE(Shown(s->乒乓球台));
        EXPECT_FALSE(Shown(s->_NPC_何同学_网咖));
    }
}

// Shows the order of precedence: a hint task beats the random event, and the random event beats
// the key. Key 75 alone gives the stadium, with the event running it gives the ad shop, and task
// 997004 on top of both gives the stadium again.
TEST_F(WorldStateStoreTest, AiweiFollowsHerKeyTheRandomEventAndHerHintTasks) {
    struct Case {
        const char* what;
        int key;
        int randomEvent1;
        const char* task;
        bool adshop, stadium, government;
    };
    // The event column is the value put in RandomEvent1Time; both 1 and 2 count as the event
    // running, 0 as not running.
    const Case cases[] = {
        {"key 30", 30, 0, nullptr, true, false, false},
        {"key 75", 75, 0, nullptr, false, true, false},
        {"key 75 during random event 1", 75, 1, nullptr, true, false, false},
        {"key 95", 95, 0, nullptr, false, false, true},
        {"key 95 during random event 1", 95, 2, nullptr, true, false, false},
        {"task 997003 over key 30", 30, 0, "997003", false, false, true},
        {"task 997004 over random event 1", 75, 1, "997004", false, true, false},
        {"task 34 over key 95", 95, 0, "34", true, false, false},
    };
    for (const Case& c : cases) {
        Store* s = store();
        // A nonzero count takes her out of the first-place behaviour checked in the new game test,
        // so the key is used.
        s->AiweiTalkingTimes = 3;
        s->艾薇位置key = c.key;
        EventAndStoryManager::Instance()->RandomEvent1Time = c.randomEvent1;
        // Without this the task of an earlier row would still be active and would override the key
        // of the next one.
        TaskManager::Instance()->任务信息和回合数数据ListT.clear();
        if (c.task) ActivateTask(c.task);
        ScriptFailingPrefix();
        s->BoolNPCActiveOrChangePositionVoid();
        EXPECT_EQ(Shown(s->_NPC_aiwei_Adshop), c.adshop) << c.what;
        EXPECT_EQ(Shown(s->_NPC_aiwei_stadium), c.stadium) << c.what;
        EXPECT_EQ(Shown(s->_NPC_aiwei_governmentCenter), c.government) << c.what;
        // The big customer must be hidden whenever she is away from the ad shop. When she is there
        // the test makes no claim about him.
        if (!c.adshop) {
            EXPECT_FALSE(Shown(s->_NPC_大客户)) << c.what;
        }
        // Whether the placement keeps the key or draws another, what it leaves for next time must
        // lie in 1 to 100.
        EXPECT_GE(s->艾薇位置key, 1) << c.what;
        EXPECT_LE(s->艾薇位置key, 100) << c.what;
        // Draws left unused by this row would otherwise be consumed at the start of the next one.
        engine::Random::ClearScript();
    }
}

// Follows one key through two placements: the first draws a place and leaves a key, the second
// uses that key and leaves another.
TEST_F(WorldStateStoreTest, XiaohuaDrawsHerPlaceTheNextKeyAndHerHometownSpot) {
    Store* s = store();
    s->XiaohuaTalkingTimes = 1;
    // Key 0 means no place was chosen in advance, so this run draws the current place as well as
    // the next key.
    s->小花位置key = 0;
    ScriptFailingPrefix();
    // Her key 1 (home town), the key left for next time 3, the spot 1.6.
    engine::Random::Script({1, 3, 1});
    s->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(Shown(s->_NPC_Xiaohua_Hometown));
    EXPECT_FALSE(Shown(s->_NPC_Xiaohua_market));
    EXPECT_FLOAT_EQ(X(s->_NPC_Xiaohua_Hometown), 1.6f);
    EXPECT_EQ(s->小花位置key, 3);
    // The next placement uses the key left behind: the market.
    engine::Random::ClearScript();
    ScriptFailingPrefix();
    engine::Random::Script({2});
    // The single scripted 2 is not her place now: she stands where the stored 3 sends her, and the
    // 2 becomes the new stored key.
    s->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(Shown(s->_NPC_Xiaohua_market));
    EXPECT_FALSE(Shown(s->_NPC_Xiaohua_Hometown));
    EXPECT_EQ(s->小花位置key, 2);
    // A hint task wins over the key: the hospital.
    engine::Random::ClearScript();
    // Key 3 gave the market a moment ago, so the hospital below can only come from the task.
    s->小花位置key = 3;
    ActivateTask("998005");
    s->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(Shown(s->_NPC_Xiaohua_hospital));
    EXPECT_FALSE(Shown(s->_NPC_Xiaohua_market));
}

// The table is expected exactly when he is away from school. The café customer sits in his seat
// only when he is not in the café himself and the seat key says it is taken.
TEST_F(WorldStateStoreTest, HetongxuePlacesTheTableAndTheCafeCustomer) {
    struct Case {
        const char* what;
        int key;
        int cafeKey;
        const char* task;
        bool school, market, cafe, table, customer;
    };
    // Keys 10, 50 and 90 lead to school, market and café. Seat key 20 means taken and 90 means
    // free: row one shows the customer with 20, while row three has the same 20 but hides the
    // customer because he is in the café. The last two rows let a task override the key.
    const Case cases[] = {
        {"school, seat taken", 10, 20, nullptr, true, false, false, false, true},
        {"market", 50, 90, nullptr, false, true, false, true, false},
        {"café frees the seat", 90, 20, nullptr, false, false, true, true, false},
        {"task 996001 over the café", 90, 90, "996001", true, false, false, false, false},
        {"task 996005 over the school", 10, 20, "996005", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        Store* s = store();
        s->何同学TalkingTimes = 1;
        s->何同学位置key = c.key;
        s->何同学不在时网吧这个位置是否有人的key = c.cafeKey;
        // Starts hidden in every row, so a visible customer must have been switched on by this
        // placement.
        s->NetBar_顾客1_何同学位置->SetActive(false);
        TaskManager::Instance()->任务信息和回合数数据ListT.clear();
        if (c.task) ActivateTask(c.task);
        ScriptFailingPrefix();
        s->BoolNPCActiveOrChangePositionVoid();
        EXPECT_EQ(Shown(s->_NPC_何同学_学校), c.school) << c.what;
        EXPECT_EQ(Shown(s->_NPC_何同学_集市), c.market) << c.what;
        EXPECT_EQ(Shown(s->_NPC_何同学_网咖), c.cafe) << c.what;
        EXPECT_EQ(Shown(s->乒乓球台), c.table) << c.what;
        EXPECT_EQ(Shown(s->NetBar_顾客1_何同学位置), c.customer) << c.what;
        // The seat key was set beforehand, so the placement has to use it as it is and not draw a
        // new one.
        EXPECT_EQ(s->何同学不在时网吧这个位置是否有人的key, c.cafeKey) << c.what;
        engine::Random::ClearScript();
    }
}

// Each scripted number is a zero-based index into a weight string, where entry 1 means yes and 2
// means no. A figure that is shown may need further draws, for example for its position, while a
// hidden one takes a single draw, so changing one answer shifts the meaning of the numbers after
// it.
TEST_F(WorldStateStoreTest, PassersByAndRoamersFollowTheirDraws) {
    Store* s = store();
    // With the café visited once, the gaming expert depends on his draw; the second half sets this
    // to 0.
    MapsSwitchManager::Instance()->GoToNetbarTimes = 1;
    // Index draws of the weight strings, in the order the placement makes them.
    engine::Random::Script({
        0,        // advertising: "1;2;" -> 1, so no advertising
        0, 1, 0,  // brick worker shown, medicine youth hidden, uncle shown
        0,        // onlookers shown
        6,        // gaming expert: last entry 2 -> hidden (café visited)
        0,        // model student shown
        0, 3, 1,  // passer-by 1 shown at position 4 (x -1.7), its touchable part hidden
        2,        // passer-by 2 hidden
        2,        // passer-by 3 hidden
        2,        // passer-by 4 hidden
        2,        // hospital 1 hidden
        2,        // hospital 2 hidden
        0, 1,     // hospital 3 shown at position 2 (x 5.48)
        2,        // hospital 4 hidden
        0,        // grain buyer shown
    });
    s->BoolNPCActiveOrChangePositionVoid();
    // Index 0 of "1;2;" picks 1, which leaves the flag at 0. In the second half 99 picks the last
    // entry, 2, and the flag becomes 1.
    EXPECT_EQ(s->便利店是否要做广告, 0);
    EXPECT_TRUE(Shown(s->吃瓜群众3));
    EXPECT_FALSE(Shown(s->_NPC_游戏大佬));
    EXPECT_TRUE(Shown(s->政务中心路人甲1));
    // Index 3 is the fourth position, x -1.7. For hospital passer-by 3 below, index 1 is the
    // second, x 5.48.
    EXPECT_FLOAT_EQ(X(s->政务中心路人甲1), -1.7f);
    EXPECT_FALSE(Shown(s->_NPC_政务中心路人甲1));
    EXPECT_TRUE(Shown(s->_NPC_医院路人甲3));
    EXPECT_FLOAT_EQ(X(s->_NPC_医院路人甲3), 5.48f);
    EXPECT_TRUE(Shown(s->_NPC_GrainBuyer));

    // Until the café has been visited the gaming expert is there whatever the draw.
    engine::Random::ClearScript();
    MapsSwitchManager::Instance()->GoToNetbarTimes = 0;
    ScriptFailingPrefix();
    s->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(Shown(s->_NPC_游戏大佬));
    EXPECT_TRUE(Shown(s->吃瓜群众3));
    // This figure and the grain buyer were left visible by the first run, so the failing draws
    // must actively hide them.
    EXPECT_FALSE(Shown(s->政务中心路人甲1));
    EXPECT_FALSE(Shown(s->_NPC_GrainBuyer));
    EXPECT_EQ(s->便利店是否要做广告, 1);
}

// These objects follow stored state, so no draws are scripted.
TEST_F(WorldStateStoreTest, LevelsCareerAndPromotionSwitchTheirObjects) {
    Store* s = store();
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    struct Case {
        int bubbleCount;
        int employed;
        bool bubble;
    };
    // The bubble needs a count of exactly -4 and a job: -3 and -5 test both neighbours, and the
    // last case has the right count without the job.
    for (const Case& c : {Case{-4, 1, true}, Case{-3, 1, false}, Case{-5, 1, false}, Case{-4, 0, false}}) {
        TaskManager::Instance()->任务信息和回合数数据ListT.clear();
        s->展示升职气泡的回合计数 = c.bubbleCount;
        computer->判断你是否已入职的变量 = c.employed;
        s->BoolNPCActiveOrChangePositionVoid();
        EXPECT_EQ(Shown(s->升职气泡), c.bubble) << c.bubbleCount << "/" << c.employed;
        EXPECT_EQ(Shown(s->_NPC_你的岗位), c.employed == 1);
        EXPECT_EQ(Shown(s->_NPC_空闲岗位), c.employed == 0);
    }
    // Tests both edges of the range 3 to 5. The loop above ended with the employed flag at 0, so
    // these runs are for a player without a job.
    for (int interview : {2, 3, 5, 6}) {
        computer->面试时间 = interview;
        s->BoolNPCActiveOrChangePositionVoid();
        EXPECT_EQ(Shown(s->_NPC_Interview), interview >= 3 && interview <= 5) << interview;
    }
    s->空调级别 = 2;
    s->床级别 = 2;
    s->是否已改造旧宅 = true;
    物品和商品信息类 machine;
    // The coffee machine is found by item name, so this text must match the one the store looks
    // for.
    machine.物品名称 = "工作室咖啡机";
    machine.物品数量 = 1;
    ItemAndShopManager::Instance()->物品和商品信息类ListT.push_back(machine);
    s->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(Shown(s->高级空调));
    EXPECT_FALSE(Shown(s->普通空调));
    EXPECT_TRUE(Shown(s->二级床));
    EXPECT_FALSE(Shown(s->一级床));
    EXPECT_TRUE(Shown(s->_NPC_StoreHouse));
    EXPECT_FALSE(Shown(s->_Npc_OldHome));
    EXPECT_TRUE(Shown(s->工作室咖啡机));
    // Levels outside the known ones change nothing.
    s->空调级别 = 7;
    // One level above the known range and one below it; the objects shown for level 2 must stay as
    // they are.
    s->床级别 = 0;
    s->BoolNPCActiveOrChangePositionVoid();
    EXPECT_TRUE(Shown(s->高级空调));
    EXPECT_TRUE(Shown(s->二级床));
}

// Only Xiaohua has a talking count, so her labels change while those of the other two keep the
// placeholder.
TEST_F(WorldStateStoreTest, NameLabelsShowOnceMet) {
    Store* s = store();
    s->XiaohuaTalkingTimes = 2;
    s->存档NPC初始化名字();
    EXPECT_EQ(s->小花_集市_名字文本->text, "小花");
    EXPECT_EQ(s->小花_医院_名字文本->text, "小花");
    EXPECT_EQ(s->艾薇_广告店_名字文本->text, "???");
    EXPECT_EQ(s->何同学_网咖_名字文本->text, "???");
}

// Every key starts nonzero, so one that the reset missed would leave its 3 or 4 in the sum.
TEST_F(WorldStateStoreTest, ResetClearsTheFivePositionKeys) {
    Store* s = store();
    s->小花位置key = s->艾薇位置key = s->何同学位置key = s->_NPC_GrainBuyer位置key = 3;
    s->何同学不在时网吧这个位置是否有人的key = 4;
    s->重置npc位置key避免存档初始化出问题的函数();
    EXPECT_EQ(s->小花位置key + s->艾薇位置key + s->何同学位置key + s->_NPC_GrainBuyer位置key +
                  s->何同学不在时网吧这个位置是否有人的key,
              0);
}

// Destroying from a parent looks at direct children only: nested carries the right tag but sits
// under b and survives. Destroying by tag alone needs no parent, as loose shows.
TEST_F(WorldStateStoreTest, DestroyHelpersTakeOnlyTaggedObjects) {
    GameObject* parent = GameObject::Create("NewsLists");
    GameObject* a = GameObject::Create("a", parent);
    a->tag = "线下赛报名新闻";
    GameObject* b = GameObject::Create("b", parent);
    b->tag = "其他";
    GameObject* nested = GameObject::Create("nested", b);
    nested->tag = "线下赛报名新闻";
    GameObject* loose = GameObject::Create("loose");
    loose->tag = "SelectedIcon";
    store()->DestroySceneObjectWithTagFromParent("线下赛报名新闻", parent);
    store()->DestroySceneObject("SelectedIcon");
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_FALSE(b->isDestroyed());
    EXPECT_FALSE(nested->isDestroyed());
    EXPECT_TRUE(loose->isDestroyed());
    // A null parent must simply do nothing; the test passes if the call returns.
    store()->DestroySceneObjectWithTagFromParent("线下赛报名新闻", nullptr);
}

// Every saved field is written and read back under its own name.
TEST(WorldStateStoreSave, AllSavedFieldsRoundTripByName) {
    // This test uses no fixture, so it resets the runtime itself before and after.
    engine::Runtime::Reset();
    A2_SceneObjectManager source;
    std::vector<std::string> names;
    auto lister = engine::SaveFields::NameLister(names);
    source.DeclareSavedFields(lister);
    // Adding or removing a saved field means changing this number. The set on the next line
    // catches a name declared twice, which would make two fields share one record entry.
    EXPECT_EQ(names.size(), 137u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    nlohmann::ordered_json written;
    auto writer = engine::SaveFields::Writer(written);
    source.DeclareSavedFields(writer);
    // A distinct value for each field; bools are flipped.
    int n = 1;
    // Numbers run 1, 2, 3 and so on, so two fields swapped on reading would show up as a
    // difference.
    for (auto& [name, value] : written.items()) {
        if (value.is_boolean())
            value = true;
        else
            value = n++;
    }
    // A fresh store holds none of the values written above, so whatever matches later must have
    // come through the reader.
    A2_SceneObjectManager target;
    auto reader = engine::SaveFields::Reader(written, "A2_SceneObjectManager");
    target.DeclareSavedFields(reader);
    EXPECT_EQ(reader.errors(), 0);
    nlohmann::ordered_json reread;
    auto writer2 = engine::SaveFields::Writer(reread);
    target.DeclareSavedFields(writer2);
    EXPECT_EQ(reread, written);
    // Looks at members directly, since comparing two records alone would not notice a name tied to
    // the wrong member in both directions.
    EXPECT_EQ(target.负债结局判定索引, written["负债结局判定索引"].get<int>());
    EXPECT_TRUE(target.是否已改造旧宅);
    // Unsaved counters are not in the record.
    for (const char* unsaved : {"剩余青菜", "连续被划伤次数", "一天内拾取闪光次数", "FertilizerQuantity"})
        EXPECT_FALSE(written.contains(unsaved)) << unsaved;
    engine::Runtime::Reset();
}

}  // namespace
