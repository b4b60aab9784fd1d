/*
 * Offers a walk, a jog and a 3000-metre run, with costs and gains worked out from the shoe level.
 * The walk has one fixed result, while either run can end smoothly or pass to its random event.
 * That event builds four possible ends and hands them to DizzyCard, which applies one after the
 * player chooses to run on or rest. A sprain set there is read by AnkleFine and blocks both runs
 * at later attempts.
 */
#include "game/town/NPC_Run.h"

#include "game/core/Ui_Manager.h"
#include "game/town/EventCard.h"
#include "game/town/TownKit.h"

namespace {

using std::to_string;

constexpr npc::StoreCounter kSprain = &A2_SceneObjectManager::跑步崴脚;

int Shoes() { return A2_SceneObjectManager::Instance()->跑鞋等级; }

// One line of the dizziness table: the effect string, and whether the ankle goes.
struct DizzyEnd {
    std::string effect;
    bool sprain;
    DialogRow row;
};

// The dizziness card of a run: running on or resting, each with its two ends by the draw.
void DizzyCard(const DizzyEnd& onCommon, const DizzyEnd& onRare, const DizzyEnd& restRare, const DizzyEnd& restCommon) {
    // Applies the whole cost and gain of a dizzy run, since the outcome that opened the card has
    // only advanced the tasks.
    auto end = [](const DizzyEnd& e) {
        npc::Effect(e.effect);
        if (e.sprain) npc::Count(kSprain) = 2;
        npc::PlayChain(e.row, true);
    };
    // The choices capture by value because the DizzyEnd arguments are temporaries that are gone
    // once DizzyCard returns. A draw up to 85 keeps the runner well and a higher one sprains the
    // ankle; for resting, a draw up to 25 gives the rarer end.
    npc::ShowCardChoices(Ui_Manager::Instance()->跑步_结果图片, NPC_Run::kDizzyText,
                         {{"没事，继续跑", [=] { end(engine::Random::Range(1, 101) <= 85 ? onCommon : onRare); }},
                          {"休息一下", [=] { end(engine::Random::Range(1, 101) <= 25 ? restRare : restCommon); }}});
}

// Any value other than 0 refuses the run, so the 2 stored by a sprain blocks it until the counter
// is back at 0.
npc::Condition AnkleFine() {
    return npc::Require([] { return npc::Count(kSprain) == 0; }, "脚还没完全恢复,不宜跑步");
}

}  // namespace

void NPC_Run::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Run", [this] { OnTouch(); });
}

void NPC_Run::OnTouch() {
    const int L = Shoes();
    // Each shoe level saves 5 stamina: level 2 gives 15 for the jog and 25 for the run. The jog's
    // cost stays above zero only while L is below 5.
    const int jog = 25 - 5 * L, run = 35 - 5 * L;
    engine::Ref<NPC_Run> self(this);
    npc::ShowOptions({
        {"走两圈", "体力:-10;", "健康:2;体质:10;", {npc::StaminaAtLeast(10, "有点累了，不走了")},
         "1;",
         {[] {
             npc::AdvanceTask("999029");
             npc::Effect("A2:-10;A3:2;C2:10;");
             npc::PlayChain(101020_row);
         }}},
        {"适度慢跑", "体力:-" + to_string(jog) + ";心情:-2;", "健康:4;体力上限:1;体质:" + to_string(10 * L + 10) + ";",
         {AnkleFine(), npc::StaminaAtLeast(jog, "体力不支了")},
         "1;1;1;2;2;",
         {[jog, L] {
              npc::AdvanceTask("30");
              npc::AdvanceTask("999007");
              npc::Effect("A2:-" + to_string(jog) + ";A3:4;A4:-2;A2Max:1;C2:" + to_string(10 * L + 10) + ";");
              npc::PlayChain(101022_row);
          },
          [self] {
              // The tasks advance before the dizziness card opens, so the attempt counts whichever
              // choice follows.
              npc::AdvanceTask("30");
              npc::AdvanceTask("999007");
              if (self) self->ModerateRuningRandomEvent();
          }}},
        {"跑3000米", "体力:-" + to_string(run) + ";心情:-4;", "健康:6;体力上限:2;体质:" + to_string(10 * L + 20) + ";",
         {AnkleFine(), npc::StaminaAtLeast(run, "体力不支了")},
         "1;1;1;2;2;",
         {[run, L] {
              npc::AdvanceTask("30");
              npc::AdvanceTask("999031");
              npc::Effect("A2:-" + to_string(run) + ";A3:6;A4:-4;A2Max:2;C2:" + to_string(10 * L + 20) + ";");
              npc::PlayChain(101024_row);
          },
          [self] {
              npc::AdvanceTask("999031");
              npc::AdvanceTask("30");
              if (self) self->Runing3000RandomEvent();
          }}},
    });
}

void NPC_Run::ModerateRuningRandomEvent() {
    const int L = Shoes();
    // Neither string carries a separator at the join: cost ends without one and gain starts with
    // one, so the parts between must start with ";" and end without it. At level 0 the first end
    // reads "A2:-25;A3:2;A2Max:1;C2:10;".
    const std::string cost = "A2:-" + to_string(25 - 5 * L), gain = ";C2:" + to_string(7 * L + 10) + ";";
    DizzyCard({cost + ";A3:2;A2Max:1" + gain, false, 100026_row}, {cost + ";A3:2;A4:-2;A2Max:1" + gain, true, 100028_row},
              {cost + ";A3:2;A4:-2" + gain, false, 100030_row},
              {"A2:-" + to_string(20 - 5 * L) + ";A3:2;A4:-2;A2Max:1" + gain, false, 100032_row});
}

void NPC_Run::Runing3000RandomEvent() {
    const int L = Shoes();
    // Follows the jog's pattern from a base of 35. At level 1 three ends take 30 stamina, while
    // the commoner rest takes 25.
    const std::string cost = "A2:-" + to_string(35 - 5 * L), gain = ";C2:" + to_string(10 * L + 20) + ";";
    DizzyCard({cost + ";A3:5;A2Max:2" + gain, false, 100026_row}, {cost + ";A3:5;A4:-4;A2Max:2" + gain, true, 100028_row},
              {cost + ";A3:5;A4:-4;A2Max:1" + gain, false, 100030_row},
              {"A2:-" + to_string(30 - 5 * L) + ";A3:5;A4:-4;A2Max:2" + gain, false, 100032_row});
}
