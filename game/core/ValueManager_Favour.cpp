// The favourability of the three close characters: caps until the key step, the bottleneck toast,
// the stage promotion, the hint task of the next story event, the row, the phone friendship.
#include <algorithm>
#include <vector>

#include "game/core/AudioManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

using S = EventAndStoryManager;
using W = WIN6_And_Relation_Manager;

constexpr const char* kWall = "你们似乎被无形的墙隔开了,好感度永远无法进一步提高";

// A hint task: given while F is at least `gate` (a failed gate ends the step) and at least
// `also` (this row only), when the story flag holds `value`.
struct Hint {
    int gate;
    int also;
    int S::*judger;
    int value;
    const char* task;
};

// One row per character. Member pointers name the fields and calls that differ, so 好感度变更规则 can run
// the same steps for each of them.
struct FavourRule {
    const char* key;
    int ValueManager::*favour;
    const char* name;
    int W::*relation;  // null: capped by 何同学's own flag instead
    bool promoteBeforeHints;
    // Picks the toast when the cap applies: kWall if true, otherwise bottleneck.
    bool (*walled)(const S&);
    const char* bottleneck;
    void (W::*addFriend)();
    // Sorted by rising gate, since the loop stops at the first gate above F; a row out of order
    // could hide the ones after it.
    std::vector<Hint> hints;
};

const std::vector<FavourRule>& Rules() {
    // Built once on the first call and shared by later ones.
    static const std::vector<FavourRule> rules = {
        {"AiweiF",
         &ValueManager::AiweiFavorability,
         "艾薇",
         &W::AiweiRelation,
         true,
         [](const S& s) { return s.Event_Aiwei_5_Judger == 2 && s.Event_Aiwei_7_Judger == 0; },
         "你们的关系处于一种微妙的状态 (好感度瓶颈期间)",
         &W::AddAiweiChatFriends,
         {{15, 0, &S::Event_Aiwei_修电脑_Judger, 0, "997001"},
          {25, 0, &S::Event_Aiwei_2_Judger, 0, "997002"},
          {45, 0, &S::Event_Aiwei_3_Judger, 1, "997003"},
          {45, 65, &S::Event_Aiwei_3后续_Judger, 1, "997004"},
          {45, 0, &S::Event_Aiwei_4_Judger, 1, "997005"},
          {45, 65, &S::Event_Aiwei_5_Judger, 1, "997006"},
          {45, 55, &S::Event_Aiwei_6_Judger, 1, "997007"},
          {45, 80, &S::Event_Aiwei_7_Judger, 1, "997008"}}},
        {"XiaohuaF",
         &ValueManager::XiaohuaFavorability,
         "小花",
         &W::XiaohuaRelation,
         false,
         [](const S& s) {
             return (s.Event_Xiaohua_4_Judger == 2 || s.Event_Xiaohua_5_Judger == 2 ||
                     s.Event_Xiaohua_6_Judger == 2) &&
                    s.Event_Xiaohua_7_Judger == 0;
         },
         "你们的关系处于一种微妙的状态 (好感度瓶颈期间)",
         &W::AddXiaohuaChatFriends,
         {{25, 0, &S::Event_Xiaohua_2_Judger, 0, "998001"},
          {40, 0, &S::Event_Xiaohua_3_Judger, 0, "998002"},
          {55, 0, &S::Event_Xiaohua_4_Judger, 1, "998003"},
          {65, 0, &S::Event_Xiaohua_5_Judger, 1, "998004"},
          {65, 0, &S::Event_Xiaohua_6_Judger, 1, "998005"},
          {95, 0, &S::Event_Xiaohua_7_Judger, 1, "998006"}}},
        {"HetongxueF",
         &ValueManager::HetongxueFavorability,
         "何同学",
         nullptr,
         false,
         [](const S& s) { return s.Event_Hetongxue_9_1_Judger == 1; },
         "你们的关系到了瓶颈(关键事件未触发)",
         &W::AddHetongxueChatFriends,
         {{10, 0, &S::Event_Hetongxue_1_Judger, 0, "996001"},
          {25, 0, &S::Event_Hetongxue_2_Judger, 1, "996002"},
          {25, 0, &S::Event_Hetongxue_3_Judger, 1, "996003"},
          {40, 0, &S::Event_Hetongxue_4_Judger, 1, "996004"},
          {40, 0, &S::Event_Hetongxue_5_Judger, 1, "996005"},
          {65, 0, &S::Event_Hetongxue_8_Judger, 1, "996008"},
          {65, 0, &S::Event_Hetongxue_9_Judger, 1, "996006"},
          {80, 0, &S::Event_Hetongxue_10_Judger, 1, "996007"}}},
    };
    return rules;
}

}  // namespace

// Applies one favourability change in a fixed order: add, cap, hints and promotion, then the row
// and the friend call. An unknown key is logged and returns before anything is changed.
void ValueManager::好感度变更规则(const std::string& WindowsName, const std::string& ValueIndex,
                                  int ChangeValueNum) {
    const FavourRule* rule = nullptr;
    for (const FavourRule& r : Rules())
        if (ValueIndex == r.key) rule = &r;
    if (!rule) {
        engine::Log::Error("ValueManager.好感度变更规则: 不是好感度的键 " + ValueIndex);
        return;
    }
    AudioManager::Instance()->播放按钮音效("获得奖励");
    S* story = S::Instance();
    W* relations = W::Instance();
    int& F = this->*rule->favour;
    F = engine::SaturatingAdd(F, ChangeValueNum);

    // 70 itself passes without a toast; 68 + 5 gives 73, which falls back to 70 and shows one.
    auto capAt70 = [&] {
        F = 70;
        GlobalPromptManagger::Instance()->CreateGlobalPrompt(rule->walled(*story) ? kWall : rule->bottleneck);
    };
    // A non-zero relation raises the limit from 70 to 99, so 95 + 10 ends at 99. The relation is
    // read before the promotion call, so a stage gained during this call counts from the next
    // change.
    if (rule->relation) {
        if (relations->*rule->relation != 0)
            F = std::min(F, 99);
        else if (F >= 71)
            capAt70();
    } else {
        // The cap holds while this flag is 0, so the last hint, which needs F at 80 and the flag
        // at 1, can still be reached.
        if (F >= 71 && story->Event_Hetongxue_10_Judger == 0) capAt70();
        F = std::min(F, 99);
    }

    if (rule->promoteBeforeHints) relations->关系晋升的函数(rule->name);
    TaskManager* tasks = TaskManager::Instance();
    for (const Hint& h : rule->hints) {
        if (F < h.gate) break;
        // With F at 60, 艾薇's rows with a gate of 45 are all looked at, but those with 65 or 80 in
        // `also` are passed over while the 55 one may fire. Nothing here records a given hint, so
        // a later change asks for the task again while the flag is unchanged.
        if (F >= h.also && story->*h.judger == h.value) tasks->创建任务(h.task);
    }
    if (!rule->promoteBeforeHints) relations->关系晋升的函数(rule->name);
    // The row gets the requested amount, not the capped one: 68 + 5 stores 70 and lists 5.
    展示属性变动窗口(WindowsName, ValueIndex, ChangeValueNum);
    (relations->*rule->addFriend)();
}
