/*
 * Gives the NPC classes short helpers over the button, dialogue, prompt and task managers.
 * Conditions pair a check with a refusal, options carry them to the manager through FillButton,
 * and the dialogue helpers all end in PlayChainThen. Follow-up work such as showing options is
 * passed as a callback to the dialogue.
 */
#include "game/town/NpcOptions.h"

#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/story/DialogManager.h"

namespace npc {

Condition Require(std::function<bool()> check, std::string toast) {
    return {std::move(check), [toast = std::move(toast)] { GlobalPromptManagger::Instance()->CreateGlobalPrompt(toast); }};
}

Condition RequireElseRow(std::function<bool()> check, DialogRow row) {
    return {std::move(check), [row] { PlayChain(row); }};
}

// The null refusal means a failed check has no toast or line of its own.
Condition RequireSilently(std::function<bool()> check) { return {std::move(check), nullptr}; }

void FillButton(const std::string& key, const Option& o) {
    NPC_Manager::Instance()->通用NPC生成按钮函数(o.title, key, o.cost, o.gain, o.weights, o.conditions, o.outcomes,
                                                  o.showAd ? "是" : "", o.adText, o.adAction);
}

void ShowOptions(const OptionTable& options) {
    static const char* const keys[] = {"button1", "button2", "button3", "button4"};
    for (size_t i = 0; i < options.size(); ++i) {
        // With five options the first four are filled, then the error is logged and the rest
        // dropped.
        if (i >= std::size(keys)) {
            engine::Log::Error("npc::ShowOptions: 选项多于四个,多出的不显示");
            return;
        }
        FillButton(keys[i], options[i]);
    }
}

engine::GameObject* OptionButton(int index) { return NPC_Manager::Instance()->OptionButton(index); }

void PlayChainThen(DialogRow row, Action then, bool chance) {
    DialogManager::Instance()->Play(row, std::move(then), chance ? DialogManager::kChanceMark : "");
}

void PlayChain(DialogRow row, bool chance) { PlayChainThen(row, nullptr, chance); }

void IntroOnceThenOptions(int& firstTalkFlag, DialogRow introRow, const std::function<OptionTable()>& options) {
    if (firstTalkFlag == 0) {
        firstTalkFlag = 1;
        // Captures a copy of the function, since the caller's may be gone by then, and builds the
        // table when the callback runs, so titles show the counts of that moment.
        PlayChainThen(introRow, [options] { ShowOptions(options()); });
        return;
    }
    ShowOptions(options());
}

void IntroOnceThenOptions(bool& firstTalkFlag, DialogRow introRow, const std::function<OptionTable()>& options) {
    // A bool cannot bind to the int reference, so the flag goes through a local and is copied back
    // after the call.
    int flag = firstTalkFlag ? 1 : 0;
    IntroOnceThenOptions(flag, introRow, options);
    firstTalkFlag = flag != 0;
}

void GreetingThenOptions(DialogRow greetingRow, const std::function<OptionTable()>& options) {
    PlayChainThen(greetingRow, [options] { ShowOptions(options()); });
}

void OncePerRound(int& counter, const Action& proceed, const Action& refuse) {
    if (counter == 0) {
        // Set before proceed runs, so a nested call is already refused. Any value other than 0
        // refuses, and a null refuse does nothing.
        counter = 1;
        if (proceed) proceed();
    } else if (refuse) {
        refuse();
    }
}

// Returns true when the errand was running and this touch has been used for it; callers then
// return at once, so no second chain starts over the hand-in line.
bool HandInErrand(const std::string& taskId, DialogRow handInRow) {
    TaskManager* tasks = TaskManager::Instance();
    if (!tasks->检测是否在进行指定任务(taskId)) return false;
    tasks->修改任务数据并检测是否完成任务(taskId, 1);
    PlayChain(handInRow);
    return true;
}

}  // namespace npc
