// Each character's story played the way a player plays it, from the first meeting to the step
// before the confession or the sworn friendship (and, for the romances, the family talk after
// it): the favourability reached, the place arrived at or the person touched, the options taken.
// After every step the same trigger must not play the same event again, and the next event must
// start from where the last one left off.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "town/CloseCharactersFixture.h"

namespace {

struct Step {
    const char* trigger;  // a person to touch ("NPC_..."), else a place to arrive at
    int favour;           // the favourability reached by then
    const char* tree;     // the tree that starts; "" when a talk or a card comes instead
    std::vector<int> choices{};
    std::vector<std::pair<const char*, int>> after{};
    std::function<void()> before{};
};
struct StoryPath {
    const char* name;
    int ValueManager::*favour;
    std::vector<Step> steps;
};
std::ostream& operator<<(std::ostream& os, const StoryPath& p) { return os << p.name; }

template <class... Parts>
std::vector<Step> Join(Parts... parts) {
    std::vector<Step> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

// ---- 小花 ----
const char* X(int n) {
    static const char* const names[] = {"", "Event_Xiaohua_1_Judger", "Event_Xiaohua_2_Judger", "Event_Xiaohua_3_Judger",
                                        "Event_Xiaohua_4_Judger", "Event_Xiaohua_5_Judger", "Event_Xiaohua_6_Judger",
                                        "Event_Xiaohua_7_Judger"};
    return names[n];
}
const std::vector<Step> kXiaohuaStart = {
    {"NPC_XiaoHua_Hometown", 0, ""},
    {"Hometown", 40, "小花情感事件3", {}, {{X(3), 1}, {X(5), 1}}},
};
const std::vector<Step> kXiaohuaKeyAt5 = {
    {"Hometown", 65, "小花情感事件5", {0}, {{X(5), 2}, {X(7), 1}, {X(6), 1}, {"小花表白成功率", 60}}},
    {"Hospital", 65, "小花情感事件6", {}, {{X(6), 2}, {X(4), 1}, {"小花表白成功率", 90}}},
    {"Market", 55, "小花情感事件4", {}, {{X(4), 2}, {X(7), 1}}},
    {"Hometown", 95, "小花情感事件7", {0}, {{X(7), 2}, {"小花结婚条件序号", 1}}},
};
const std::vector<Step> kXiaohuaKeyAt6 = {
    {"Hometown", 65, "小花情感事件5", {1}, {{X(5), 3}, {X(6), 1}, {X(7), 0}}},
    {"Hospital", 65, "小花情感事件6", {0}, {{X(6), 2}, {X(7), 1}, {X(4), 1}, {"小花表白成功率", 60}}},
    {"Market", 55, "小花情感事件4", {}, {{X(4), 2}, {"小花表白成功率", 90}}},
    {"Hometown", 95, "小花情感事件7", {1}, {{X(7), 2}, {"小花结婚条件序号", 2}}},
};
const std::vector<Step> kXiaohuaKeyAt4 = {
    {"Hometown", 65, "小花情感事件5", {1}, {{X(5), 3}}},
    {"Hospital", 65, "小花情感事件6", {1}, {{X(6), 3}, {X(4), 1}, {X(7), 0}}},
    {"Market", 55, "小花情感事件4", {0}, {{X(4), 2}, {X(7), 1}, {"小花表白成功率", 60}}},
};
const std::vector<Step> kXiaohuaWall = {
    {"Hometown", 65, "小花情感事件5", {1}, {{X(5), 3}}},
    {"Hospital", 65, "小花情感事件6", {1}, {{X(6), 3}}},
    {"Market", 55, "小花情感事件4", {1, 1}, {{X(4), 2}, {X(7), 0}, {"小花表白成功率", 0}}},
};

// ---- 艾薇 ----
const char* A(const char* n) {
    static std::vector<std::string> kept;
    kept.push_back(std::string("Event_Aiwei_") + n + "_Judger");
    return kept.back().c_str();
}
const char* kBranch = "Event_Aiwei_6_Judger_分支";
const std::vector<Step> kAiweiStart = {
    {"NPC_Aiwei_adShop", 0, ""},
    {"NPC_Aiwei_governmentCenter", 0, "艾薇政务中心首次对话", {}, {{A("政务中心首次对话"), 1}}},
    {"NPC_Aiwei_Stadium", 0, "艾薇体育场首次对话", {}, {{A("体育场首次对话"), 1}}},
    {"Stadium", 25, "艾薇情感事件2", {}, {{A("2"), 1}, {A("3"), 1}}},
    {"NPC_Aiwei_governmentCenter", 45, "艾薇情感事件3", {}, {{A("3"), 2}, {A("4"), 1}}},
    {"NPC_Aiwei_adShop", 45, "", {}, {{A("修电脑"), 1}}},  // her computer first
    {"NPC_Aiwei_adShop", 45, "艾薇情感事件4", {}, {{A("4"), 2}, {A("6"), 1}}},
};
const std::vector<Step> kAiweiRouteE6 = {
    {"NPC_Aiwei_governmentCenter", 55, "艾薇情感事件6", {0}, {{A("6"), 2}, {kBranch, 1}, {A("3后续"), 1}, {"艾薇表白成功率", 60}}},
    {"Stadium", 65, "艾薇情感事件3后续", {}, {{A("3后续"), 2}, {A("5"), 1}}},
    {"NPC_Aiwei_Stadium", 65, "艾薇情感事件5", {}, {{A("5"), 2}, {A("7"), 1}, {"艾薇表白成功率", 90}}},
    {"NPC_Aiwei_adShop", 80, "艾薇情感事件7", {1}, {{A("7"), 2}, {"艾薇结婚条件序号", 2}}},
};
const std::vector<Step> kAiweiRouteE5 = {
    {"NPC_Aiwei_governmentCenter", 55, "艾薇情感事件6", {1}, {{A("6"), 2}, {kBranch, 0}, {A("3后续"), 1}}},
    {"Stadium", 65, "艾薇情感事件3后续", {}, {{A("5"), 1}}},
    {"NPC_Aiwei_Stadium", 65, "艾薇情感事件5", {0}, {{A("5"), 2}, {A("7"), 1}, {"艾薇表白成功率", 60}}},
    {"NPC_Aiwei_adShop", 80, "艾薇情感事件7", {0}, {{A("7"), 2}, {"艾薇结婚条件序号", 1}}},
};
const std::vector<Step> kAiweiWall = {
    {"NPC_Aiwei_governmentCenter", 55, "艾薇情感事件6", {1}, {{kBranch, 0}}},
    {"Stadium", 65, "艾薇情感事件3后续", {}, {{A("5"), 1}}},
    {"NPC_Aiwei_Stadium", 65, "艾薇情感事件5", {1, 1}, {{A("5"), 2}, {A("7"), 0}, {"艾薇表白成功率", 0}}},
};

// ---- 何同学 ----
const char* H(const char* n) {
    static std::vector<std::string> kept;
    kept.push_back(std::string("Event_Hetongxue_") + n + "_Judger");
    return kept.back().c_str();
}
const std::vector<Step> kHetongxueStart = {
    {"NPC_何同学", 0, "何同学首次交互", {}, {{"何同学TalkingTimes", 1}}},
    {"NPC_何同学", 10, "何同学剧情事件1", {}, {{H("1"), 1}, {H("2"), 1}}},
    {"NPC_何同学_集市", 10, "何同学首次交互_集市"},
    {"NPC_何同学_集市", 25, "何同学剧情事件2", {}, {{H("2"), 2}, {H("3"), 1}}},
    {"NPC_何同学_集市", 25, "何同学剧情事件3", {}, {{H("3"), 2}, {H("4"), 1}}},
    {"NPC_何同学_网吧", 25, "何同学首次交互_网吧"},
    {"NPC_何同学_网吧", 40, "何同学剧情事件4", {}, {{H("4"), 2}, {H("5"), 1}}},
    {"NPC_何同学_网吧", 40, "何同学剧情事件5", {}, {{H("5"), 2}, {H("9"), 1}}},
};
const std::vector<Step> kHetongxueAccept = {
    {"NPC_何同学_网吧", 65, "何同学剧情事件9", {0}, {{H("9"), 2}, {H("8"), 1}, {H("9_1"), 0}}},
    // His good news reached the phone (the story director's event 8).
    {"NPC_何同学_集市", 80, "何同学剧情事件10", {}, {{H("10"), 2}, {"何同学患难之交所需金钱", 150000}},
     [] { EventAndStoryManager::Instance()->Event_Hetongxue_10_Judger = 1; }},
};
const std::vector<Step> kHetongxueWall = {
    {"NPC_何同学_网吧", 65, "何同学剧情事件9", {1, 1}, {{H("9"), 2}, {H("8"), 0}, {H("9_1"), 1}}},
};

const StoryPath kPaths[] = {
    {"XiaohuaKeyAtEvent5", &ValueManager::XiaohuaFavorability, Join(kXiaohuaStart, kXiaohuaKeyAt5)},
    {"XiaohuaKeyAtEvent6", &ValueManager::XiaohuaFavorability, Join(kXiaohuaStart, kXiaohuaKeyAt6)},
    {"XiaohuaKeyAtEvent4", &ValueManager::XiaohuaFavorability, Join(kXiaohuaStart, kXiaohuaKeyAt4)},
    {"XiaohuaWall", &ValueManager::XiaohuaFavorability, Join(kXiaohuaStart, kXiaohuaWall)},
    {"AiweiKeyAtEvent6", &ValueManager::AiweiFavorability, Join(kAiweiStart, kAiweiRouteE6)},
    {"AiweiKeyAtEvent5", &ValueManager::AiweiFavorability, Join(kAiweiStart, kAiweiRouteE5)},
    {"AiweiWall", &ValueManager::AiweiFavorability, Join(kAiweiStart, kAiweiWall)},
    {"HetongxueEncouraged", &ValueManager::HetongxueFavorability, Join(kHetongxueStart, kHetongxueAccept)},
    {"HetongxueWall", &ValueManager::HetongxueFavorability, Join(kHetongxueStart, kHetongxueWall)},
};

class CloseCharacterStoriesTest : public CloseCharactersFixture, public ::testing::WithParamInterface<StoryPath> {
protected:
    engine::GameObject* PlaceNamed(const std::string& name) const {
        for (const auto& row : MapsSwitchManager::kPlaces)
            if (name == row.name) return (maps->*row.place).get();
        return nullptr;
    }
    // Takes the map to `place` (by way of home when already there), as a trip does.
    void Arrive(const std::string& place) {
        engine::GameObject* target = PlaceNamed(place);
        ASSERT_NE(target, nullptr) << place;
        values->currentA2Value = 100;
        if (maps->CurrentPlace() == target) {
            maps->Travel(target, maps->Home.get(), 0);
            Seconds(3);
            Settle();
        }
        maps->Travel(maps->CurrentPlace(), target, 0);
        Seconds(3);
    }
    void Trigger(const Step& s) {
        if (std::string(s.trigger).rfind("NPC_", 0) == 0)
            TouchAsPlayer(s.trigger);
        else
            Arrive(s.trigger);
    }
    // Quits whatever tree the trigger started without reading it.
    void Quit() {
        for (auto c : {&DialogueSystemManagerNew::小花对话Controller, &DialogueSystemManagerNew::艾薇对话Controller,
                       &DialogueSystemManagerNew::何同学对话Controller})
            if ((trees->*c)->isRunning()) (trees->*c)->Stop();
        Frames(1);
        Settle();
    }
};

TEST_P(CloseCharacterStoriesTest, EveryStepPlaysOnceAndLeadsOn) {
    const StoryPath& path = GetParam();
    int index = 0;
    for (const Step& s : path.steps) {
        SCOPED_TRACE(std::to_string(index++) + " " + s.trigger + " " + s.tree);
        if (s.before) s.before();
        values->*path.favour = s.favour;
        Trigger(s);
        if (*s.tree) {
            ASSERT_EQ(RunningTree(), s.tree) << "没有接上";
            ReadTree(s.choices);
        }
        Settle();
        for (const auto& [field, value] : s.after) EXPECT_EQ(Field(field), value) << field;
        if (*s.tree) {
            // The same trigger again, at the same favourability: not the same event.
            values->*path.favour = s.favour;
            Trigger(s);
            EXPECT_NE(RunningTree(), s.tree) << "又放了一遍";
            Quit();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, CloseCharacterStoriesTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

class CloseCharacterTreesTest : public CloseCharactersFixture {};

// 小花's event 5 started by a touch (not by the arrival, which advances its hint) still ends
// her hint task, so the placement no longer keeps her at home town.
TEST_F(CloseCharacterTreesTest, XiaohuaEvent5ByTouchEndsItsHintTask) {
    store->XiaohuaTalkingTimes = 1;
    story->Event_Xiaohua_2_Judger = 1;
    story->Event_Xiaohua_5_Judger = 1;
    values->XiaohuaFavorability = 66;
    TakeTask("998004");
    ASSERT_EQ(TaskProgress("998004"), 0);
    TouchAsPlayer("NPC_XiaoHua_Hometown");
    ASSERT_EQ(RunningTree(), "小花情感事件5");
    ReadTree({0});
    Settle();
    EXPECT_EQ(TaskProgress("998004"), -1);
}

// Leaving a tree in the middle writes nothing, so the same event plays again next time.
TEST_F(CloseCharacterTreesTest, QuittingInTheMiddleReplaysTheEvent) {
    store->何同学TalkingTimes = 1;
    store->何同学集市首次对话 = true;
    story->Event_Hetongxue_2_Judger = 1;
    values->HetongxueFavorability = 30;
    TouchAsPlayer("NPC_何同学_集市");
    ASSERT_EQ(RunningTree(), "何同学剧情事件2");
    Seconds(0.5);
    trees->win1Parts.next->Press();
    Seconds(0.5);
    trees->win1Parts.next->Press();
    trees->何同学对话Controller->Stop();
    Frames(1);
    EXPECT_EQ(story->Event_Hetongxue_2_Judger, 1);
    EXPECT_EQ(story->Event_Hetongxue_3_Judger, 0);
    Settle();
    TouchAsPlayer("NPC_何同学_集市");
    EXPECT_EQ(RunningTree(), "何同学剧情事件2");
}

}  // namespace
