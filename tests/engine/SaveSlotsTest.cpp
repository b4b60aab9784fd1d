/*
 * Saves component fields to a slot, in preferences or in a file, and loads them back into the same
 * live components. Each component declares its fields once, and that declaration serves both
 * writing and reading. The fixture builds one filled-in component and one on an inactive object;
 * the tests save, change or clear the members, load, and compare. Between saving and loading, some
 * tests restart the store, damage the slot or kill a forked child in the middle of a save. A load
 * either restores from a slot that decodes completely or leaves every component as it was.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/DataFixture.h"

using namespace engine;

namespace {

struct 记录 {
    std::string 名字;
    int 数量 = 0;
    float 价格 = 0;
};
// Makes the listed member names the JSON keys, in this order; the capture test expects 名字 as the
// first key.
ENGINE_JSON_RECORD(记录, 名字, 数量, 价格)

// Every kind of field a game component saves.
class Keeper : public Component, public SavedComponent {
public:
    int 现金 = 0;
    float 速度 = 0;
    bool 首次对话 = false;
    std::string 文本;
    std::vector<int> 列表;
    std::vector<std::string> 名单;
    std::vector<记录> 物品;
    记录 单个;
    // Left out of the declaration below, so neither saving nor loading touches it: the round trip
    // sets it to 5 before loading and still finds 5.
    int 不保存 = 0;
    std::string SaveTypeName() const override { return "Keeper"; }
    // The calls give the keys of the slot, and their order is the order in the text. Fields are
    // passed by reference, so the same call can read a member or fill it.
    void DeclareSavedFields(SaveFields& f) override {
        f.Field("现金", 现金);
        f.Field("速度", 速度);
        f.Field("首次对话", 首次对话);
        f.Field("文本", 文本);
        f.Field("列表", 列表);
        f.Field("名单", 名单);
        f.Field("物品", 物品);
        f.Field("单个", 单个);
    }
    // Every saved value differs from what Clear leaves, so a field that was not restored shows up.
    // Fractions such as 0.3f have no exact binary form and test that floats come back unchanged.
    void Fill() {
        现金 = -5000;
        速度 = 0.3f;
        首次对话 = true;
        文本 = "回到县城\n第一天";
        列表 = {1, 2, 3};
        名单 = {"小花", "艾薇"};
        物品 = {{"应季蔬菜", 3, 2.5f}, {"满满一袋大米", 1, 120}};
        单个 = {"锄头", 1, 0.1f};
        不保存 = 99;
    }
};

// A second type beside Keeper, used to check that damage in one component's data keeps the other
// from being restored as well.
class Other : public Component, public SavedComponent {
public:
    int value = 1;
    std::string SaveTypeName() const override { return "Other"; }
    void DeclareSavedFields(SaveFields& f) override { f.Field("value", value); }
};

// Saves one value through a local, restoring it after the field as a camera does with its speed;
// `renamed` makes the next declaration name its field differently.
class Speed : public Component, public SavedComponent {
public:
    float smooth = 0, snap = 0;
    bool snapping = false;
    bool renamed = false;
    std::string SaveTypeName() const override { return "Speed"; }
    void DeclareSavedFields(SaveFields& f) override {
        // The reference passed to Field points to this local, which is gone when the method
        // returns. A reader therefore has to fill it during the call, and the copy back to the
        // member happens right after, in read mode only.
        float speed = snapping ? snap : smooth;
        f.Field("speed", speed);
        if (f.mode() == SaveFields::Mode::Read) (snapping ? snap : smooth) = speed;
        if (renamed) {
            // The flag clears itself, so just one declaration names "later" and the following one
            // names "snap" again.
            renamed = false;
            f.Field("later", snap);
        } else {
            f.Field("snap", snap);
        }
    }
};

// Both components live through Restart, so the tests go on using these pointers after the store
// has been reopened.
class SaveSlotsTest : public DataDirTest {
protected:
    Keeper* keeper = nullptr;
    Other* other = nullptr;
    void SetUp() override {
        DataDirTest::SetUp();
        // Inside the build no creation call runs, so the second object is already inactive when
        // the build ends.
        rt().BeginBuild();
        keeper = GameObject::Create("keeper")->AddComponent<Keeper>();
        auto* hidden = GameObject::Create("hidden");
        other = hidden->AddComponent<Other>();
        hidden->SetActive(false);  // inactive objects are saved too
        rt().EndBuild();
    }
    // Resets the saved fields only; 不保存 keeps its value so that a test can see whether loading
    // touched it.
    void Clear() {
        keeper->现金 = 0;
        keeper->速度 = 0;
        keeper->首次对话 = false;
        keeper->文本.clear();
        keeper->列表.clear();
        keeper->名单.clear();
        keeper->物品.clear();
        keeper->单个 = {};
        other->value = 0;
    }
};

void expectFilled(const Keeper& k) {
    EXPECT_EQ(k.现金, -5000);
    EXPECT_EQ(k.速度, 0.3f);
    EXPECT_TRUE(k.首次对话);
    EXPECT_EQ(k.文本, "回到县城\n第一天");
    EXPECT_EQ(k.列表, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(k.名单, (std::vector<std::string>{"小花", "艾薇"}));
    // Must stop before the indexing below when the size is wrong. It leaves only this helper, not
    // the calling test.
    ASSERT_EQ(k.物品.size(), 2u);
    EXPECT_EQ(k.物品[1].名字, "满满一袋大米");
    EXPECT_EQ(k.物品[0].价格, 2.5f);
    EXPECT_EQ(k.单个.价格, 0.1f);
}

TEST_F(SaveSlotsTest, RoundTripInPreferencesAndInAFile) {
    // Both kinds of storage must behave alike, so each pass fills, saves, clears and loads the
    // same components.
    for (const SaveSlot& slot : {SaveSlot::InPreferences("data1.es3"), SaveSlot::InFile("data2.es3")}) {
        SCOPED_TRACE(slot.Describe());
        keeper->Fill();
        other->value = 7;
        ASSERT_TRUE(SaveSerializer::Save(slot));
        EXPECT_TRUE(SaveSerializer::Exists(slot));
        Restart();
        Clear();
        keeper->不保存 = 5;
        EXPECT_EQ(SaveSerializer::Load(slot), SaveSerializer::LoadResult::Loaded);
        expectFilled(*keeper);
        EXPECT_EQ(keeper->不保存, 5);
        EXPECT_EQ(other->value, 7);
    }
    EXPECT_TRUE(std::filesystem::exists(file("data2.es3")));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SaveSlotsTest, SlotIsKeyedByTypeThenExactFieldName) {
    keeper->Fill();
    const auto data = SaveSerializer::Capture();
    // Needs to stop the test on failure, since indexing a const JSON object with a key it lacks is
    // undefined.
    ASSERT_TRUE(data.contains("Keeper"));
    EXPECT_EQ(data["Keeper"]["现金"], -5000);
    EXPECT_EQ(data["Keeper"]["物品"][0]["名字"], "应季蔬菜");
    EXPECT_FALSE(data["Keeper"].contains("不保存"));
    EXPECT_EQ(data["Keeper"].begin().key(), "现金");  // declaration order
    EXPECT_EQ(data["Keeper"]["物品"][0].begin().key(), "名字");
    EXPECT_EQ(data["Other"]["value"], 1);
}

TEST_F(SaveSlotsTest, FieldsTheSlotLacksKeepTheirValues) {
    // An older slot: it has one of Keeper's fields, none of Other's, and a type that no component
    // here has. Only 现金 changes, from -5000 to 12, and the unknown type is ignored.
    Preferences::SetString("old", R"({"Keeper":{"现金":12},"Gone":{"x":1}})");
    keeper->Fill();
    other->value = 3;
    EXPECT_EQ(SaveSerializer::Load(SaveSlot::InPreferences("old")), SaveSerializer::LoadResult::Loaded);
    EXPECT_EQ(keeper->现金, 12);
    EXPECT_EQ(keeper->文本, "回到县城\n第一天");
    EXPECT_EQ(other->value, 3);
}

TEST_F(SaveSlotsTest, MissingSlotRestoresNothing) {
    keeper->Fill();
    EXPECT_FALSE(SaveSerializer::Exists(SaveSlot::InPreferences("data0.es3")));
    // A missing slot is an ordinary result: it is told apart from a corrupt one and logs no error.
    EXPECT_EQ(SaveSerializer::Load(SaveSlot::InPreferences("data0.es3")), SaveSerializer::LoadResult::Missing);
    EXPECT_EQ(SaveSerializer::Load(SaveSlot::InFile("data5.es3")), SaveSerializer::LoadResult::Missing);
    expectFilled(*keeper);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SaveSlotsTest, AnUnreadableSlotIsKeptAsideReportedOnceAndRestoresNothing) {
    const char* bad[] = {
        "{\"Keeper\":{\"现金\":",                      // cut off
        "[1,2]",                                        // not an object
        R"({"Keeper":5})",                              // component not an object
        R"({"Keeper":{"现金":12,"文本":3}})",           // one field of the wrong type
        R"({"Other":{"value":4},"Keeper":{"物品":[{"数量":"多"}]}})",  // wrong type deep inside
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        const char* text = bad[i];
        SCOPED_TRACE(text);
        // Cleared in each pass, so the counts of one below belong to this text alone.
        Log::ClearCapture();
        Preferences::SetString("data1.es3", text);
        keeper->Fill();
        other->value = 8;
        EXPECT_EQ(SaveSerializer::Load(SaveSlot::InPreferences("data1.es3")), SaveSerializer::LoadResult::Corrupt);
        // The fourth text has a valid 现金 of 12 ahead of its bad field, and the fifth a valid 4 for
        // Other ahead of the bad Keeper. Neither may show up, so the whole slot has to be decoded
        // before the first member is written.
        expectFilled(*keeper);
        EXPECT_EQ(other->value, 8);
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_EQ(Log::CountContaining("data1.es3"), 1);
        // The damaged text has left its slot, so the slot counts as missing from now on.
        EXPECT_FALSE(SaveSerializer::Exists(SaveSlot::InPreferences("data1.es3")));
        Restart();
        // Every damaged copy is kept, numbered as they come.
        const std::string aside = "data1.es3.corrupt" + (i == 0 ? std::string() : std::to_string(i + 1));
        // The first copy has no number: i = 0 gives "data1.es3.corrupt", i = 1 gives
        // "data1.es3.corrupt2", and i = 4 gives "data1.es3.corrupt5".
        EXPECT_EQ(Preferences::GetString(aside), text) << aside;
    }
    // The first copy still holds the first text, so later damage did not overwrite it.
    EXPECT_EQ(Preferences::GetString("data1.es3.corrupt"), bad[0]);
    EXPECT_EQ(SetAside::Take().size(), std::size(bad));
}

TEST_F(SaveSlotsTest, AnUnreadableFileIsRenamedAside) {
    ASSERT_TRUE(WriteFileAtomically(file("data3.es3"), "not json"));
    EXPECT_EQ(SaveSerializer::Load(SaveSlot::InFile("data3.es3")), SaveSerializer::LoadResult::Corrupt);
    EXPECT_FALSE(std::filesystem::exists(file("data3.es3")));
    EXPECT_EQ(*ReadWholeFile(file("data3.es3.corrupt")), "not json");
}

TEST_F(SaveSlotsTest, DeleteRemovesTheSlot) {
    for (const SaveSlot& slot : {SaveSlot::InPreferences("data0.es3"), SaveSlot::InFile("data2.es3")}) {
        SCOPED_TRACE(slot.Describe());
        ASSERT_TRUE(SaveSerializer::Save(slot));
        // True means that there was a slot to remove. After the restart the same call returns
        // false, which shows that the removal outlived the open store.
        EXPECT_TRUE(SaveSerializer::Delete(slot));
        Restart();
        EXPECT_FALSE(SaveSerializer::Exists(slot));
        EXPECT_FALSE(SaveSerializer::Delete(slot));
    }
}

// The slot is written straight from the members; its text is what the field writer's object dumps.
TEST_F(SaveSlotsTest, TheTextIsTheFieldWritersObject) {
    keeper->Fill();
    // These characters need escaping in JSON, down to the control character \x01, so the direct
    // writer has to escape just as the JSON library does.
    keeper->文本 = "引号\"与\\反斜杠\n\t\x01";
    // A very small number, for which the two writers must agree on the digits and the exponent
    // form.
    keeper->速度 = 1e-7f;
    // The ordered type keeps keys as inserted, so comparing the texts also compares the order of
    // components and fields.
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    for (SavedComponent* c : rt().ComponentsOfType<SavedComponent>(true)) {
        SaveFields writer = SaveFields::Writer(expected[c->SaveTypeName()]);
        c->DeclareSavedFields(writer);
    }
    EXPECT_EQ(SaveSerializer::CaptureText(), DumpJson(expected));
    EXPECT_EQ(SaveSerializer::Capture(), expected);
}

TEST_F(SaveSlotsTest, AFieldSavedThroughALocalIsRestored) {
    rt().BeginBuild();
    Speed* speed = GameObject::Create("speed")->AddComponent<Speed>();
    rt().EndBuild();
    const SaveSlot slot = SaveSlot::InPreferences("data1.es3");
    speed->smooth = 2.5f;
    speed->snap = 7;
    ASSERT_TRUE(SaveSerializer::Save(slot));
    speed->smooth = speed->snap = 0;
    ASSERT_EQ(SaveSerializer::Load(slot), SaveSerializer::LoadResult::Loaded);
    EXPECT_EQ(speed->smooth, 2.5f);
    EXPECT_EQ(speed->snap, 7);

    // While snapping, the saved speed is the one to restore after the snap.
    speed->snapping = true;
    // The slot holds speed 2.5 and snap 7. With snapping on, the 2.5 goes into snap first and the
    // 7 then replaces it; smooth is not written and stays 0.
    speed->smooth = speed->snap = 0;
    ASSERT_EQ(SaveSerializer::Load(slot), SaveSerializer::LoadResult::Loaded);
    EXPECT_EQ(speed->smooth, 0);
    EXPECT_EQ(speed->snap, 7);  // "snap" is declared after "speed" and wins

    // A declaration that names another field the second time through still reads the slot.
    speed->snapping = false;
    speed->smooth = speed->snap = 0;
    Preferences::SetString("data1.es3", R"({"Speed":{"speed":4,"snap":1,"later":9}})");
    ASSERT_EQ(SaveSerializer::Load(slot), SaveSerializer::LoadResult::Loaded);
    EXPECT_EQ(speed->smooth, 4);
    EXPECT_EQ(speed->snap, 1);
    speed->renamed = true;  // the decoding pass names "later", the restoring pass "snap"
    speed->snap = 0;
    ASSERT_EQ(SaveSerializer::Load(slot), SaveSerializer::LoadResult::Loaded);
    // The value 1 comes from "snap" in the restoring pass. A 9 would mean that "later" was used,
    // and a 0 that nothing was restored.
    EXPECT_EQ(speed->snap, 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A process killed inside the save, before the commit, leaves the previous slot whole.
TEST_F(SaveSlotsTest, ASaveKilledBeforeItsCommitLeavesThePreviousSlot) {
    const SaveSlot slot = SaveSlot::InPreferences("data1.es3");
    keeper->Fill();
    other->value = 7;
    ASSERT_TRUE(SaveSerializer::Save(slot));
    Restart();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // These changes stay in the child's memory. The parent still has its filled members, which
        // is why it clears them before loading.
        keeper->现金 = 1;
        keeper->物品.assign(100000, {"应季蔬菜", 9, 1});  // larger than the page cache
        other->value = 2;
        // Set after the fork, so it can stop only the child's commit.
        Preferences::SetBeforeCommitHook([] { ::kill(::getpid(), SIGKILL); });
        SaveSerializer::Save(slot);
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    Clear();
    ASSERT_EQ(SaveSerializer::Load(slot), SaveSerializer::LoadResult::Loaded);
    expectFilled(*keeper);
    EXPECT_EQ(keeper->物品.size(), 2u);
    EXPECT_EQ(other->value, 7);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SaveSlotsTest, DestroyedComponentsAreNotSaved) {
    // No frame runs in between: a destroyed object's components drop out of the capture at once.
    Destroy(other->gameObject());
    const auto data = SaveSerializer::Capture();
    EXPECT_TRUE(data.contains("Keeper"));
    EXPECT_FALSE(data.contains("Other"));
}

}  // namespace
