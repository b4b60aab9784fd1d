#pragma once
// The small authoring kit the town's people and objects are written with: an option is a row
// of a table (title, cost and gain texts, conditions with their refusals, weight string,
// outcomes as steps), and a few helpers cover the usual ways a touch starts.
#include <functional>
#include <string>
#include <vector>

#include "game/story/DialogRow.h"
#include "game/town/NPC_Manager.h"

namespace npc {

using Action = NPC_Manager::Action;
using Condition = NPC_Manager::Condition;

// One option of the options window.
struct Option {
    std::string title{};
    std::string cost{};  // display only: the outcome's effect string changes the attributes
    std::string gain{};  // display only
    std::vector<Condition> conditions{};
    std::string weights = "1;";
    std::vector<Action> outcomes{};  // numbered from 1 by the weights; empty steps are not numbered
    bool showAd = false;
    std::string adText{};
    Action adAction{};
};
using OptionTable = std::vector<Option>;

// A condition whose refusal is a toast.
Condition Require(std::function<bool()> check, std::string toast);
// A condition whose refusal is a dialogue row in the talk window.
Condition RequireElseRow(std::function<bool()> check, DialogRow row);
// A condition with no refusal: the option then silently does nothing.
Condition RequireSilently(std::function<bool()> check);

// Fills "button1", "button2", ... in table order (at most four; more are logged and left out).
void ShowOptions(const OptionTable& options);
// Fills one button by hand; `key` is "button1" .. "button4".
void FillButton(const std::string& key, const Option& option);
// Direct access to one option button (1 .. 4) for callers that set it up themselves.
engine::GameObject* OptionButton(int index);

// Plays a dialogue chain in the talk window and runs `then` once when it ends.
void PlayChainThen(DialogRow row, Action then, bool chance = false);
// Plays a chain with nothing after it.
void PlayChain(DialogRow row, bool chance = false);

// The usual starts of a touch handler.
// The options at once.
inline void OptionsAtOnce(const OptionTable& options) { ShowOptions(options); }
// On the first touch of a game: set the first-talk flag, play the introduction, offer the options
// when it ends; later touches offer them at once.
void IntroOnceThenOptions(int& firstTalkFlag, DialogRow introRow, const std::function<OptionTable()>& options);
void IntroOnceThenOptions(bool& firstTalkFlag, DialogRow introRow, const std::function<OptionTable()>& options);
// A greeting row every time, then the options.
void GreetingThenOptions(DialogRow greetingRow, const std::function<OptionTable()>& options);
// Once per round: while the counter is 0 it becomes 1 and `proceed` runs; afterwards `refuse`.
void OncePerRound(int& counter, const Action& proceed, const Action& refuse);
// An errand handed in first: when the task is in progress it advances by 1, the row plays and
// true is returned; otherwise nothing happens and false is returned.
bool HandInErrand(const std::string& taskId, DialogRow handInRow);

}  // namespace npc
