#include <algorithm>
#include <map>
#include <set>

#include "GameFixture.h"

namespace {

// The saved fields of each saved component, exactly as the save slots name them. Each owner
// adds its component's list here when it lands.
const std::map<std::string, std::vector<std::string>>& ExpectedFields() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"TaskManager", {"任务信息和回合数数据ListT"}},
        {"RoundManager", {"Round", "Day", "Mon", "Year"}},
        {"AudioManager", {"背景音乐开关状态", "音效开关状态"}},
        {"PlanWindowsManager",
         {"schedule_1_1", "schedule_1_2", "schedule_1_3", "schedule_1_4", "schedule_1_5", "schedule_1_6",
          "schedule_1_7", "schedule_1_8", "schedule_1_9", "schedule_1_10", "schedule_1_11", "schedule_1_12",
          "schedule_2_1", "schedule_2_2", "schedule_2_3", "schedule_2_4", "schedule_3_1", "schedule_3_2",
          "schedule_4_1", "schedule_4_2", "schedule_4_3", "schedule_4_4", "用于判断哪条熬夜选项激活"}},
        {"ValueManager",
         {"currentA1Value",
          "currentA2Value",
          "currentA3Value",
          "currentA4Value",
          "currentB1Value",
          "currentB2Value",
          "currentB5Value",
          "currentC1Value",
          "currentC2Value",
          "currentC3Value",
          "currentC4Value",
          "maxA2Value",
          "maxA2_MaxValue",
          "maxA2常规",
          "maxA2生病影响系数",
          "maxA3Value",
          "maxA4Value",
          "maxA4常规",
          "maxA4生病影响系数",
          "健康状态",
          "得什么病",
          "健康是否低于过60",
          "心情是否低于过60",
          "现金回合增量",
          "体力上限回合增量",
          "美术回合增量",
          "行政回合增量",
          "农才回合增量",
          "名声回合增量",
          "体质回合增量",
          "脑力回合增量",
          "魅力回合增量",
          "累积赚钱总量",
          "回合平均赚取现金",
          "确定走向_B1属性影响系数",
          "确定走向_B2属性影响系数",
          "确定走向_B5属性影响系数",
          "脑力影响美术系数",
          "魅力影响行政系数",
          "体质影响农才系数",
          "NextMonthFixedCharges",
          "房租",
          "AiweiFavorability",
          "XiaohuaFavorability",
          "HetongxueFavorability",
          "LinwanjingFavorability"}},
    };
    return table;
}

using SavedFieldsTest = GameFixture;

TEST_F(SavedFieldsTest, EverySavedComponentDeclaresExactlyItsFields) {
    LoadMainScene();
    std::map<std::string, std::vector<std::string>> declared;
    for (auto* c : engine::FindObjectsOfType<engine::SavedComponent>(true)) {
        std::vector<std::string> names;
        auto lister = engine::SaveFields::NameLister(names);
        c->DeclareSavedFields(lister);
        declared[c->SaveTypeName()] = names;
    }
    for (const auto& [component, expected] : ExpectedFields()) {
        SCOPED_TRACE(component);
        auto it = declared.find(component);
        ASSERT_NE(it, declared.end()) << "not in the main scene as a saved component";
        const std::set<std::string> got(it->second.begin(), it->second.end());
        EXPECT_EQ(got.size(), it->second.size()) << "a field is declared twice";
        for (const auto& name : expected) EXPECT_TRUE(got.contains(name)) << "missing or misspelt: " << name;
        const std::set<std::string> want(expected.begin(), expected.end());
        for (const auto& name : got) EXPECT_TRUE(want.contains(name)) << "not a saved field: " << name;
    }
}

}  // namespace
