/*
 * Drives saving and loading through the real menu and main scenes. Record "0" in Preferences holds
 * an index that chooses what the main scene loads: 0 for data0, the new game, 1 for data1, the
 * autosave of a round close, and 2 or more for a file in the data directory. Most tests prepare
 * the store, load a scene, act through the managers, and then look at the store, the log and the
 * toasts. Restart stands between writing and reading wherever a value must come back from disk.
 * Preparation has to come before the scene is loaded.
 */
#include <algorithm>
#include <filesystem>
#include "GameFixture.h"
#include "ToastTexts.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/core/DataManager.h"
#include "game/core/GameMenu_Manager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/ItemAndShopManager.h"

namespace {

using engine::Preferences;

class SaveLoadTest : public GameFixture {
protected:
    // A missing record comes back as a default GameData, so tests that care whether it was written
    // ask HasKey as well.
    static GameData StoredRecord() {
        GameData d;
        if (Preferences::HasKey("0")) d = nlohmann::json::parse(Preferences::GetString("0")).get<GameData>();
        return d;
    }
    // Replaces the whole record, leaving its other fields at their defaults, and flushes it. Call
    // it before loading the scene that should start from this index.
    static void StoreIndex(int index) {
        GameData d;
        d.es3存档索引 = index;
        Preferences::SetString("0", nlohmann::json(d).dump());
        Preferences::Flush();
    }
    // Plays one round through to its close (the bed is not needed: the round is ended directly).
    void PlayOneRound() {
        RoundManager::Instance()->NextRound();
        // The close and its saves are over well within this time.
        Seconds(3.0);
    }
    GameMenu_Manager* Menu() { return GameMenu_Manager::Instance(); }
    // Texts of the toasts on screen.
    static std::vector<std::string> Toasts() { return ToastTexts(); }
    // Counts exact matches only, so a toast that merely contains the text is not counted.
    static int ToastsSaying(const std::string& text) {
        const std::vector<std::string> shown = Toasts();
        return static_cast<int>(std::count(shown.begin(), shown.end(), text));
    }
    // Counts the load messages captured so far. The message also appears when the slot is empty,
    // so this measures load attempts and not restored games.
    static int Loads() { return engine::Log::CountContaining("es3已读档data"); }
    bool ContinueShown() { return Menu()->继续游戏按钮->gameObject()->activeSelf(); }
};

TEST_F(SaveLoadTest, FirstStartGoesStraightIntoANewGameWithoutWriting) {
    LoadMenuScene();
    Frames(2);
    EXPECT_FALSE(ContinueShown());
    Menu()->新游戏();
    EXPECT_FALSE(Menu()->确认新游戏面板->activeSelf());
    EXPECT_TRUE(Menu()->PassAnimation_In_Menu->activeSelf());
    // The two waits enclose the change of scene: at 0.9 s the menu is still there, at 1.1 s the
    // game has begun.
    Seconds(0.9);
    EXPECT_EQ(rt().activeSceneName(), "Menu");
    Seconds(0.2);
    EXPECT_EQ(rt().activeSceneName(), "MainScene");
    EXPECT_FALSE(Preferences::HasKey("0"));
    EXPECT_TRUE(engine::Log::Contains("es3已读档data0.es3"));
    // Nothing saved: the scene's values stand.
    EXPECT_EQ(RoundManager::Instance()->Round, 1);
}

TEST_F(SaveLoadTest, NewGameAfterARoundCloseAsksFirstAndWritesIndexZero) {
    StoreIndex(1);
    LoadMenuScene();
    Frames(2);
    EXPECT_TRUE(ContinueShown());
    Menu()->新游戏();
    EXPECT_TRUE(Menu()->确认新游戏面板->activeSelf());
    // Longer than the change of scene takes, so still being in the menu shows that the game is
    // waiting for the answer.
    Seconds(1.5);
    EXPECT_EQ(rt().activeSceneName(), "Menu");
    EXPECT_EQ(StoredRecord().es3存档索引, 1);  // nothing changes until confirmed

    Menu()->确认新游戏();
    // The record changes as soon as the player confirms, before the main scene loads and reads the
    // index.
    EXPECT_EQ(StoredRecord().es3存档索引, 0);
    Seconds(1.1);
    EXPECT_EQ(rt().activeSceneName(), "MainScene");
    EXPECT_TRUE(engine::Log::Contains("es3已读档data0.es3"));
}

TEST_F(SaveLoadTest, NewGamePlayAndContinueRestoresTheSavedFields) {
    LoadMenuScene();
    Frames(2);
    Menu()->新游戏();
    Seconds(1.2);
    ASSERT_EQ(rt().activeSceneName(), "MainScene");
    Frames(2);
    TaskManager::Instance()->创建任务("13");
    Seconds(0.5);
    // An unusual value that the scene would not hold by itself, so finding it after the restart
    // proves it was loaded.
    ValueManager::Instance()->currentC4Value = 4321;
    PlayOneRound();
    ASSERT_EQ(RoundManager::Instance()->Round, 2);
    EXPECT_EQ(StoredRecord().es3存档索引, 1);
    EXPECT_TRUE(engine::SaveSerializer::Exists(engine::SaveSlot::InPreferences("data1.es3")));

    // Quit and start again.
    Restart();
    LoadMenuScene();
    Frames(2);
    ASSERT_TRUE(ContinueShown());
    Menu()->继续游戏();
    Seconds(1.2);
    ASSERT_EQ(rt().activeSceneName(), "MainScene");
    Frames(2);
    EXPECT_EQ(RoundManager::Instance()->Round, 2);
    EXPECT_EQ(ValueManager::Instance()->currentC4Value, 4321);
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("13"));
    Seconds(0.1);
    // Exactly one row: the restored task is shown, and not a second time.
    EXPECT_EQ(TaskManager::Instance()->任务行容器->transform().childCount(), 1);
}

TEST_F(SaveLoadTest, ContinueRestoresEverySavedField) {
    LoadMainScene();
    Frames(2);
    TaskManager::Instance()->创建任务("20");
    Seconds(0.5);
    ValueManager::Instance()->currentB1Value = 777;
    PlayOneRound();
    const auto saved = nlohmann::ordered_json::parse(Preferences::GetString("data1.es3"));
    // An empty object would let the loop below pass without comparing anything.
    ASSERT_FALSE(saved.empty());

    Restart();
    LoadMainScene();  // index 1: the creation phase loads the autosave
    // Captured straight after the load with no frame in between, so that no update can change a
    // value before the comparison.
    const auto restored = engine::SaveSerializer::Capture();
    for (const auto& [component, fields] : saved.items()) {
        SCOPED_TRACE(component);
        ASSERT_TRUE(restored.contains(component));
        for (const auto& [field, value] : fields.items())
            EXPECT_EQ(restored[component][field], value) << field;
    }
}

// The slot's text is the object the field writers make (the format every earlier save has), and
// a save after a round that changed a few fields reads back equal.
TEST_F(SaveLoadTest, ARoundThatChangedAFewFieldsReadsBackEqual) {
    LoadMainScene();
    Frames(2);
    TaskManager::Instance()->创建任务("20");
    Seconds(0.5);
    PlayOneRound();
    // Builds the expected slot by hand from the components' own field writers, to compare it with
    // the stored text character by character, key order included.
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    for (auto* c : rt().ComponentsOfType<engine::SavedComponent>(true)) {
        // The first component of a type name wins. The test must come before the index operator
        // below, which would itself create the key.
        if (written.contains(c->SaveTypeName())) continue;
        engine::SaveFields writer = engine::SaveFields::Writer(written[c->SaveTypeName()]);
        c->DeclareSavedFields(writer);
    }
    EXPECT_EQ(Preferences::GetString("data1.es3"), engine::DumpJson(written));

    // Changes made after the round's save, in a plain value and inside a list element, so only the
    // second save can carry them.
    ValueManager::Instance()->currentC4Value += 13;
    ItemAndShopManager::Instance()->物品和商品信息类ListT.at(2).物品数量 += 4;
    ASSERT_TRUE(save_manager::Instance()->es3存档("data1"));
    const auto saved = nlohmann::ordered_json::parse(Preferences::GetString("data1.es3"));
    EXPECT_EQ(saved.at("ValueManager").at("currentC4Value"), ValueManager::Instance()->currentC4Value);

    Restart();
    LoadMainScene();
    // An ordered_json comparison also respects the order of the keys, so this demands the same
    // components and fields in the same order.
    EXPECT_EQ(engine::SaveSerializer::Capture(), saved);
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("20"));
}

TEST_F(SaveLoadTest, SlotOperations) {
    LoadMainScene();
    Frames(1);
    save_manager* saver = save_manager::Instance();
    ASSERT_NE(saver, nullptr);
    RoundManager::Instance()->Round = 7;
    // data2 is not a slot the saver writes, so the call leaves no key behind.
    saver->es3存档("data2");
    EXPECT_FALSE(Preferences::HasKey("data2.es3"));
    saver->es3存档("data0");
    EXPECT_TRUE(engine::Log::Contains("es3已存档data0.es3"));
    const auto slot = nlohmann::json::parse(Preferences::GetString("data0.es3"));
    EXPECT_EQ(slot.at("RoundManager").at("Round"), 7);
    EXPECT_TRUE(slot.at("TaskManager").contains("任务信息和回合数数据ListT"));

    // Moves the live value away from the saved 7, so that the load has something to undo.
    RoundManager::Instance()->Round = 9;
    saver->es3读档(0);
    EXPECT_EQ(RoundManager::Instance()->Round, 7);

    // An index of 2 or more reads a file of the data directory.
    auto file = slot;
    // The file is a copy of the slot with a round of its own, which tells it apart from both the
    // slot and the live game.
    file["RoundManager"]["Round"] = 12;
    ASSERT_TRUE(engine::WriteFileAtomically(dataDir + "/data3.es3", file.dump()));
    saver->es3读档(3);
    EXPECT_EQ(RoundManager::Instance()->Round, 12);
    EXPECT_TRUE(engine::Log::Contains("es3已读档data3.es3"));
}

TEST_F(SaveLoadTest, ACorruptSlotOrRecordIsKeptAsideAndTreatedAsMissing) {
    // Neither text parses. The game then starts as if both were missing, while the original text
    // stays readable under a key ending in .corrupt.
    Preferences::SetString("0", "{ not json");
    Preferences::SetString("data0.es3", "[broken");
    Preferences::Flush();
    LoadMainScene();
    Frames(1);
    EXPECT_EQ(RoundManager::Instance()->Round, 1);
    EXPECT_EQ(DataManager::Instance()->gameData.es3存档索引, 0);
    EXPECT_EQ(Preferences::GetString("0.corrupt"), "{ not json");
    EXPECT_TRUE(engine::SaveSerializer::Exists(engine::SaveSlot::InPreferences("data0.es3.corrupt")));
    EXPECT_GT(engine::Log::ErrorCount(), 0);
}

TEST_F(SaveLoadTest, DeveloperSwitchAndClear) {
    LoadMainScene();
    Frames(1);
    DataManager* dm = DataManager::Instance();
    engine::GameObject* box = engine::GameObject::CreateUI("存档索引输入框", nullptr);
    dm->存档索引输入框 = box->AddComponent<engine::InputField>();

    struct Case {
        const char* typed;
        int expected;
    };
    // The order matters, since each case starts from the index the one before left. " 3 " is read
    // without its spaces, "abc" is refused and keeps that 3, and "1" replaces it.
    for (const Case c : {Case{" 3 ", 3}, Case{"abc", 3}, Case{"", 3}, Case{"1", 1}}) {
        SCOPED_TRACE(c.typed);
        dm->存档索引输入框->text = c.typed;
        dm->切换存档();
        EXPECT_EQ(dm->gameData.es3存档索引, c.expected);
        EXPECT_EQ(StoredRecord().es3存档索引, c.expected);
    }
    EXPECT_TRUE(engine::Log::Contains("abc"));

    save_manager::Instance()->es3存档("data0");
    save_manager::Instance()->es3存档("data1");
    // Clearing the record also removes both slots. A second call finds nothing and only logs the
    // other message.
    dm->清空存档("0");
    EXPECT_FALSE(Preferences::HasKey("0"));
    EXPECT_FALSE(Preferences::HasKey("data0.es3"));
    EXPECT_FALSE(Preferences::HasKey("data1.es3"));
    EXPECT_TRUE(engine::Log::Contains("自写存档 0.json已清空"));
    dm->清空存档("0");
    EXPECT_TRUE(engine::Log::Contains("自写存档 0.json已清空或不存在"));
}

TEST_F(SaveLoadTest, TheRecordKeysAreTheFieldNames) {
    LoadMainScene();
    Frames(1);
    DataManager* dm = DataManager::Instance();
    dm->gameData.是否显示信息保护协议窗口 = true;
    // The keys are the stored format: a renamed field would no longer be found in records written
    // before.
    dm->自写存档("0");
    const auto j = nlohmann::json::parse(Preferences::GetString("0"));
    EXPECT_EQ(j.at("es3存档索引"), 0);
    EXPECT_EQ(j.at("是否显示信息保护协议窗口"), true);
    // The first element is read next, so the test must stop here if the list is empty.
    ASSERT_FALSE(j.at("成就数据listT").empty());
    const auto& first = j.at("成就数据listT").at(0);
    for (const char* key : {"成就ID", "成就标题", "成就条件文本", "成就进度", "成就目标进度", "是否已达成",
                            "是否隐藏达成条件", "是否已删除"})
        EXPECT_TRUE(first.contains(key)) << key;
    // The two fields and the list checked above are the whole record; another key would be a
    // change of format.
    EXPECT_EQ(j.size(), 3u);
}

TEST_F(SaveLoadTest, BackToMenuAndExit) {
    LoadMainScene();
    Frames(1);
    GameMenu_Manager::Instance()->backToMenu();
    Frames(1);
    EXPECT_EQ(rt().activeSceneName(), "Menu");
    GameMenu_Manager::Instance()->ExitGame();
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A damaged record "0" is kept aside and never costs the autosave: with "data1" in place the menu
// still offers to continue it, the player is told once where the damaged copy is, and the next
// damaged copy gets a number of its own.
TEST_F(SaveLoadTest, ADamagedRecordKeepsTheAutosaveAndTellsThePlayerOnce) {
    struct Case {
        bool autosave;
        // The index expected after the damage: 1 when an autosave exists to point at, otherwise 0.
        int index;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autosave);
        TearDown();
        SetUp();
        std::string autosave;
        if (c.autosave) {
            LoadMainScene();
            Frames(2);
            // Two rounds take the game from round 1 to round 3, which is the value checked after
            // continuing.
            PlayOneRound();
            PlayOneRound();
            autosave = Preferences::GetString("data1.es3");
            ASSERT_FALSE(autosave.empty());
        }
        for (const char* damage : {"{ damaged", "[also damaged"}) {
            // The damage is flushed before the restart, so the new start reads it from disk. The
            // second pass damages the record that the first one repaired.
            Preferences::SetString("0", damage);
            Preferences::Flush();
            Restart();
            LoadMenuScene();
            Frames(3);
            EXPECT_EQ(DataManager::Instance()->gameData.es3存档索引, c.index);
            // The repaired index is written back too, not just held in memory.
            EXPECT_EQ(StoredRecord().es3存档索引, c.index);
            EXPECT_EQ(ContinueShown(), c.autosave);
            ASSERT_EQ(Toasts().size(), 1u);
            // The first character tells the passes apart: the text with the brace goes to
            // 0.corrupt, the later one to 0.corrupt2 because the first name is taken.
            EXPECT_NE(Toasts()[0].find(damage[0] == '{' ? "0.corrupt" : "0.corrupt2"), std::string::npos) << Toasts()[0];
            Frames(30);
            // The toast may have gone by now, so none is fine, but a second one is not.
            EXPECT_LE(Toasts().size(), 1u);  // once, not every frame
        }
        EXPECT_EQ(Preferences::GetString("0.corrupt"), "{ damaged");
        EXPECT_EQ(Preferences::GetString("0.corrupt2"), "[also damaged");
        if (!c.autosave) continue;
        // Both repairs must leave the autosave's text untouched.
        EXPECT_EQ(Preferences::GetString("data1.es3"), autosave);
        Menu()->继续游戏();
        Seconds(1.2);
        ASSERT_EQ(rt().activeSceneName(), "MainScene");
        Frames(2);
        EXPECT_EQ(RoundManager::Instance()->Round, 3);
    }
}

// A slot found damaged while the game scene loads is told at its first frame, also once.
TEST_F(SaveLoadTest, ADamagedSlotIsToldAtTheFirstFrame) {
    // Index 1 makes the main scene read data1, which is where the damage is.
    StoreIndex(1);
    Preferences::SetString("data1.es3", "[broken");
    Preferences::Flush();
    LoadMainScene();
    Frames(3);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_NE(Toasts()[0].find("data1.es3.corrupt"), std::string::npos);
    EXPECT_FALSE(engine::SetAside::Any());
}

TEST_F(SaveLoadTest, ContinuePressedTwiceLoadsTheGameOnce) {
    StoreIndex(1);
    LoadMenuScene();
    Frames(2);
    ASSERT_TRUE(ContinueShown());
    Menu()->继续游戏按钮->Press();
    // Half a second is inside the change of scene, so the second press and the new-game call
    // arrive while the first is still under way.
    Seconds(0.5);
    Menu()->继续游戏按钮->Press();
    Menu()->新游戏();
    Seconds(0.6);
    ASSERT_EQ(rt().activeSceneName(), "MainScene");
    EXPECT_EQ(Loads(), 1);
    // A second change of scene begun at 0.5 s would finish during this wait and raise the count to
    // 2.
    Seconds(2);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(rt().activeSceneName(), "MainScene");
}

// A store that cannot be written (here its database path is taken by a directory): the round
// close says nothing was saved, keeps pointing at what is on disk and tells the player once.
TEST_F(SaveLoadTest, AWriteThatFailedIsNotReportedAsASave) {
    // Has to be done before the scene loads, while nothing has opened the database yet.
    std::filesystem::create_directory(dataDir + "/" + Preferences::kFileName);
    LoadMainScene();
    Frames(2);
    // Drops earlier messages, so that the checks for absent lines speak about this round alone.
    engine::Log::ClearCapture();
    PlayOneRound();
    EXPECT_TRUE(engine::Log::Contains("存档写入失败"));
    EXPECT_TRUE(engine::Log::Contains("自写存档未能保存:0.json"));
    EXPECT_FALSE(engine::Log::Contains("es3已存档data1.es3"));
    EXPECT_FALSE(engine::Log::Contains("自写存档已保存"));
    EXPECT_EQ(DataManager::Instance()->gameData.es3存档索引, 0);
    EXPECT_EQ(ToastsSaying(kSaveFailedPrompt), 1);

    // Still failing: not told again.
    Seconds(6);
    // The first toast must be gone, or the count of 0 after the next round would say nothing.
    ASSERT_TRUE(Toasts().empty());
    PlayOneRound();
    EXPECT_EQ(ToastsSaying(kSaveFailedPrompt), 0);

    // Writable again: the next round close saves and points the next start at it.
    Preferences::CloseWithoutFlush();
    std::filesystem::remove(dataDir + "/" + Preferences::kFileName);
    engine::Log::ClearCapture();
    PlayOneRound();
    EXPECT_TRUE(engine::Log::Contains("es3已存档data1.es3"));
    EXPECT_TRUE(engine::Log::Contains("自写存档已保存,es3读档索引改为1"));
    // After the restart the values come from disk, which shows that the save really arrived there.
    Restart();
    EXPECT_EQ(StoredRecord().es3存档索引, 1);
    EXPECT_TRUE(engine::SaveSerializer::Exists(engine::SaveSlot::InPreferences("data1.es3")));
}

}  // namespace
