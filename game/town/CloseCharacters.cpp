/*
 * Connects the dialogue trees to the game state of the close characters. Trees know fields and
 * actions only by string, so RegisterCharacterTreeBindings pairs each string with a getter and
 * setter or with a call into a manager singleton. Two tables supply most of the pairs, one for
 * story fields and one for relationship fields. The remaining functions are small helpers that
 * open the relation panel, start a tree and write a favourability number into a label. No state is
 * kept here; values are read from and written to the managers.
 */
#include "game/town/CloseCharacters.h"

#include <utility>

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace npc {

void OpenRelationPanel(const std::string& name) {
    Ui_Manager::Instance()->Show_WINDOWS_6();
    WIN6_And_Relation_Manager::Instance()->Update_WIN6_Info(name);
}

// The caller picks the tree by passing a pointer to one of the manager's Controller members, so
// one function serves them all. StartTree gets the raw pointer from get(), and the manager keeps
// the controller. The member pointer must not be null, since it is applied unchecked.
void StartStoryTree(DialogueSystemManagerNew::Controller DialogueSystemManagerNew::*controller, const std::string& key) {
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    DialogueSystemManagerNew::StartTree((trees->*controller).get(), key);
}

void ShowFavourability(engine::GameObject* self, int favourability) {
    engine::GameObject* label = PhoneManager::FindDeepChild(self, "好感度文本");
    // An object without this label is left as it is, and so is a label without a Text component.
    if (!label) return;
    if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(favourability);
}

namespace {

using Story = EventAndStoryManager;
using Relations = WIN6_And_Relation_Manager;

// Every story judger by the name the trees use.
constexpr std::pair<const char*, int Story::*> kJudgers[] = {
    {"Event_Xiaohua_1_Judger", &Story::Event_Xiaohua_1_Judger},
    {"Event_Xiaohua_2_Judger", &Story::Event_Xiaohua_2_Judger},
    {"Event_Xiaohua_3_Judger", &Story::Event_Xiaohua_3_Judger},
    {"Event_Xiaohua_4_Judger", &Story::Event_Xiaohua_4_Judger},
    {"Event_Xiaohua_5_Judger", &Story::Event_Xiaohua_5_Judger},
    {"Event_Xiaohua_6_Judger", &Story::Event_Xiaohua_6_Judger},
    {"Event_Xiaohua_7_Judger", &Story::Event_Xiaohua_7_Judger},
    {"Event_Aiwei_2_Judger", &Story::Event_Aiwei_2_Judger},
    {"Event_Aiwei_3_Judger", &Story::Event_Aiwei_3_Judger},
    {"Event_Aiwei_3后续_Judger", &Story::Event_Aiwei_3后续_Judger},
    {"Event_Aiwei_4_Judger", &Story::Event_Aiwei_4_Judger},
    {"Event_Aiwei_5_Judger", &Story::Event_Aiwei_5_Judger},
    {"Event_Aiwei_6_Judger", &Story::Event_Aiwei_6_Judger},
    {"Event_Aiwei_7_Judger", &Story::Event_Aiwei_7_Judger},
    {"Event_Aiwei_6_Judger_分支", &Story::Event_Aiwei_6_Judger_分支},
    {"Event_Aiwei_修电脑_Judger", &Story::Event_Aiwei_修电脑_Judger},
    {"Event_Aiwei_体育场首次对话_Judger", &Story::Event_Aiwei_体育场首次对话_Judger},
    {"Event_Aiwei_政务中心首次对话_Judger", &Story::Event_Aiwei_政务中心首次对话_Judger},
    {"Event_Hetongxue_1_Judger", &Story::Event_Hetongxue_1_Judger},
    {"Event_Hetongxue_2_Judger", &Story::Event_Hetongxue_2_Judger},
    {"Event_Hetongxue_3_Judger", &Story::Event_Hetongxue_3_Judger},
    {"Event_Hetongxue_4_Judger", &Story::Event_Hetongxue_4_Judger},
    {"Event_Hetongxue_5_Judger", &Story::Event_Hetongxue_5_Judger},
    {"Event_Hetongxue_8_Judger", &Story::Event_Hetongxue_8_Judger},
    {"Event_Hetongxue_9_Judger", &Story::Event_Hetongxue_9_Judger},
    {"Event_Hetongxue_9_1_Judger", &Story::Event_Hetongxue_9_1_Judger},
    {"Event_Hetongxue_10_Judger", &Story::Event_Hetongxue_10_Judger},
};

// What the trees settle about the relationships: confession odds, marriage conditions, the
// sum 何同学 needs; the relation states only to read.
constexpr std::pair<const char*, int Relations::*> kRelationFields[] = {
    {"小花表白成功率", &Relations::小花表白成功率},
    {"艾薇表白成功率", &Relations::艾薇表白成功率},
    {"小花结婚条件序号", &Relations::小花结婚条件序号},
    {"艾薇结婚条件序号", &Relations::艾薇结婚条件序号},
    {"何同学患难之交所需金钱", &Relations::何同学患难之交所需金钱},
    {"XiaohuaRelation", &Relations::XiaohuaRelation},
    {"AiweiRelation", &Relations::AiweiRelation},
    {"PlayerCurrentRelationStatus", &Relations::PlayerCurrentRelationStatus},
};

}  // namespace

// The strings registered here are the ones trees look up, so renaming one means changing the trees
// that use it too.
void RegisterCharacterTreeBindings(engine::TreeBindings& bindings) {
    // Lambdas copy the member pointer by name: the fuzz build's clang 14 cannot capture a
    // structured binding.
    for (const auto& judger : kJudgers) {
        const auto field = judger.second;
        // The singleton is fetched inside the lambdas, on each read or write, not at registration.
        // A tree that sets "Event_Xiaohua_1_Judger" to 1 overwrites that int on the story manager
        // directly, with no range check.
        bindings.AddIntField(
            judger.first, [field] { return Story::Instance()->*field; },
            [field](int v) { Story::Instance()->*field = v; });
    }
    // This needs its own loop because a pointer to a Relations member is a different type from a
    // pointer to a Story member. Another int field of that manager needs just a new row in
    // kRelationFields.
    for (const auto& relation : kRelationFields) {
        const auto field = relation.second;
        bindings.AddIntField(
            relation.first, [field] { return Relations::Instance()->*field; },
            [field](int v) { Relations::Instance()->*field = v; });
    }
    // This counter belongs to a third manager, so it fits neither table and is bound by hand.
    bindings.AddIntField(
        "何同学TalkingTimes", [] { return A2_SceneObjectManager::Instance()->何同学TalkingTimes; },
        [](int v) { A2_SceneObjectManager::Instance()->何同学TalkingTimes = v; });
    bindings.AddMethod("存档NPC初始化名字", [] { A2_SceneObjectManager::Instance()->存档NPC初始化名字(); });
    // The tree supplies just the task id; the second argument is fixed at 1 for every call made
    // through this binding.
    bindings.AddMethodString("推进任务", [](const std::string& id) {
        TaskManager::Instance()->修改任务数据并检测是否完成任务(id, 1);
    });
    bindings.AddMethod("开始婚礼音乐切换协程", [] { AudioManager::Instance()->开始婚礼音乐切换协程(); });
}

}  // namespace npc
