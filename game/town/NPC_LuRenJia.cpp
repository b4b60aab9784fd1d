/*
 * Serves four passers-by with one handler, using two tables that hold their names and store
 * counters. Update tests the object against the four names, and a match passes its number to
 * OnTouchPasserBy, which plays a chain and offers help with three weighted outcomes.
 */
#include "game/town/NPC_LuRenJia.h"

#include "game/town/MapsSwitchManager.h"
#include "game/town/TownKit.h"

namespace {

// Runs parallel to kNames: passer-by n uses index n - 1 in both, so the two orders must match.
constexpr npc::StoreCounter kCounters[] = {
    &A2_SceneObjectManager::政务中心路人甲1交互次数, &A2_SceneObjectManager::政务中心路人甲2交互次数,
    &A2_SceneObjectManager::政务中心路人甲3交互次数, &A2_SceneObjectManager::政务中心路人甲4交互次数};
const char* const kNames[] = {"NPC_路人甲1", "NPC_路人甲2", "NPC_路人甲3", "NPC_路人甲4"};

// The outcomes count only while the government centre is the place shown.
bool AtGovernmentCenter() {
    engine::GameObject* place = MapsSwitchManager::Instance()->GovernmentCenter.get();
    return place && place->activeSelf();
}

}  // namespace

void NPC_LuRenJia::Update() { 路人甲1_4交互集合(); }

void NPC_LuRenJia::路人甲1_4交互集合() {
    NPC_Manager* npcs = NPC_Manager::Instance();
    // The object has one name, so at most one of the four tests can call back; n is captured by
    // value for that call.
    for (int n = 1; n <= 4; ++n)
        npcs->检测射线点击气泡(activationDistance, gameObject(), kNames[n - 1], [this, n] { OnTouchPasserBy(n); });
}

void NPC_LuRenJia::OnTouchPasserBy(int n) {
    const npc::StoreCounter counter = kCounters[n - 1];
    // Passer-by 1 lists charm before fame, the others fame before charm.
    const std::string help = n == 1 ? "A2:-5;B2:10;C4:10;C1:10;" : "A2:-5;B2:10;C1:10;C4:10;";
    auto counted = [counter](std::string effect, DialogRow row, bool chance) {
        // The place is checked when the outcome runs, not when the button is filled, so a pick
        // made after leaving does nothing.
        return [outcome = npc::Counted(counter, std::move(effect), row, chance)] {
            if (AtGovernmentCenter()) outcome();
        };
    };
    // The eleven entries give the outcomes 4, 3 and 4 chances in 11.
    npc::PlayChainThen(1128001_row, [counter, help, counted] {
        npc::FillButton("button1", {npc::WithCount("帮助他\n（ ", counter, "/1次 ）"), "体力:-5;", "魅力:10;",
                                    {npc::StaminaAtLeast(5, "你现在累得不想说一个字"),
                                     npc::CounterZero(counter, "刚刚才聊过")},
                                    "1;1;1;1;2;2;2;3;3;3;3;",
                                    {counted(help, 1129001_row, false), counted("A1:100;A2:-5;C4:10;", 1130001_row, true),
                                     counted("A2:-5;C4:10;", 1131001_row, false)}});
    });
}
