/*
 * A touch turns the kWorkouts table into a panel with one option per entry, each guarded by a
 * stamina minimum and its own counter. Choosing one marks the counter, applies the effect string
 * and plays one of two dialogue rows.
 */
#include "game/town/NPC_Exercise.h"

#include "game/town/TownKit.h"

namespace {

struct Workout {
    const char* title;
    npc::StoreCounter counter;
    const char* titleEnd;
    const char* cost;
    const char* gain;
    // The minimum repeats the stamina cost in the cost label and in effect, so the three must
    // change together.
    int stamina;
    const char* tired;
    const char* effect;
    DialogRow rows[2];
};
const Workout kWorkouts[] = {
    {"适度锻炼\n(", &A2_SceneObjectManager::跑步机交互1次数, "/1次)", "体力:-15;心情:-2;",
     "健康:3;最大体力:2;体质:20;", 15, "没体力了", "A2:-15;A3:3;A4:-2;C2:20;A2Max:2;", {20023_row, 20025_row}},
    {"耐力锻炼\n(", &A2_SceneObjectManager::跑步机交互2次数, "/1次))", "体力:-25;心情:-4;",
     "健康:5;最大体力:4;体质:30;", 25, "不行了,太累了", "A2:-25;A3:5;A4:-4;C2:30;A2Max:4;", {20027_row, 20028_row}},
};

}  // namespace

void NPC_Exercise::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Exercise", [this] { OnTouch(); });
}

void NPC_Exercise::OnTouch() {
    npc::OptionTable options;
    // The handlers keep a reference to w after this function returns, which holds because
    // kWorkouts has static lifetime.
    for (const Workout& w : kWorkouts)
        options.push_back({npc::WithCount(w.title, w.counter, w.titleEnd), w.cost, w.gain,
                           {npc::StaminaAtLeast(w.stamina, w.tired), npc::CounterZero(w.counter, "刚锻炼过了")}, "1;",
                           {[&w] {
                               npc::Count(w.counter) = 1;
                               npc::Effect(w.effect);
                               // A draw of 2 plays the second row, anything else the first.
                               npc::PlayChain(w.rows[npc::Draw("1;2;") == 2 ? 1 : 0]);
                           }}});
    npc::ShowOptions(options);
}
