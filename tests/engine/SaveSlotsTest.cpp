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
    int 不保存 = 0;
    std::string SaveTypeName() const override { return "Keeper"; }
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

class Other : public Component, public SavedComponent {
public:
    int value = 1;
    std::string SaveTypeName() const override { return "Other"; }
    void DeclareSavedFields(SaveFields& f) override { f.Field("value", value); }
};

class SaveSlotsTest : public DataDirTest {
protected:
    Keeper* keeper = nullptr;
    Other* other = nullptr;
    void SetUp() override {
        DataDirTest::SetUp();
        rt().BeginBuild();
        keeper = GameObject::Create("keeper")->AddComponent<Keeper>();
        auto* hidden = GameObject::Create("hidden");
        other = hidden->AddComponent<Other>();
        hidden->SetActive(false);  // inactive objects are saved too
        rt().EndBuild();
    }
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
    ASSERT_EQ(k.物品.size(), 2u);
    EXPECT_EQ(k.物品[1].名字, "满满一袋大米");
    EXPECT_EQ(k.物品[0].价格, 2.5f);
    EXPECT_EQ(k.单个.价格, 0.1f);
}

TEST_F(SaveSlotsTest, RoundTripInPreferencesAndInAFile) {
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
    ASSERT_TRUE(data.contains("Keeper"));
    EXPECT_EQ(data["Keeper"]["现金"], -5000);
    EXPECT_EQ(data["Keeper"]["物品"][0]["名字"], "应季蔬菜");
    EXPECT_FALSE(data["Keeper"].contains("不保存"));
    EXPECT_EQ(data["Keeper"].begin().key(), "现金");  // declaration order
    EXPECT_EQ(data["Keeper"]["物品"][0].begin().key(), "名字");
    EXPECT_EQ(data["Other"]["value"], 1);
}

TEST_F(SaveSlotsTest, FieldsTheSlotLacksKeepTheirValues) {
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
        Log::ClearCapture();
        Preferences::SetString("data1.es3", text);
        keeper->Fill();
        other->value = 8;
        EXPECT_EQ(SaveSerializer::Load(SaveSlot::InPreferences("data1.es3")), SaveSerializer::LoadResult::Corrupt);
        expectFilled(*keeper);
        EXPECT_EQ(other->value, 8);
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_EQ(Log::CountContaining("data1.es3"), 1);
        EXPECT_FALSE(SaveSerializer::Exists(SaveSlot::InPreferences("data1.es3")));
        Restart();
        // Every damaged copy is kept, numbered as they come.
        const std::string aside = "data1.es3.corrupt" + (i == 0 ? std::string() : std::to_string(i + 1));
        EXPECT_EQ(Preferences::GetString(aside), text) << aside;
    }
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
        EXPECT_TRUE(SaveSerializer::Delete(slot));
        Restart();
        EXPECT_FALSE(SaveSerializer::Exists(slot));
        EXPECT_FALSE(SaveSerializer::Delete(slot));
    }
}

TEST_F(SaveSlotsTest, DestroyedComponentsAreNotSaved) {
    Destroy(other->gameObject());
    const auto data = SaveSerializer::Capture();
    EXPECT_TRUE(data.contains("Keeper"));
    EXPECT_FALSE(data.contains("Other"));
}

}  // namespace
