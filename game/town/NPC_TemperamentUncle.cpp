/*
 * Runs the football games and the car discount they lead to. The first touch plays an introduction
 * and then offers a regular game; later touches choose between the regular and the discount button
 * by the total in kGames. Both buttons share Title and Conditions, so they look alike and are
 * refused alike.
 */
#include "game/town/NPC_TemperamentUncle.h"

#include "game/town/TownKit.h"

void NPC_TemperamentUncle::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_气质大叔", [this] { OnTouch(); });
}

namespace {

constexpr npc::StoreCounter kToday = &A2_SceneObjectManager::气质大叔可交互次数;
constexpr npc::StoreCounter kGames = &A2_SceneObjectManager::气质大叔踢球次数;

std::vector<npc::Condition> Conditions() {
    return {npc::CounterZero(kToday, "刚才踢过"),
            npc::StaminaAtLeast(10, "体力所剩无几咯")};
}

std::string Title() { return npc::WithCount("一起踢球\n( ", kToday, "/1 次)"); }

}  // namespace

void NPC_TemperamentUncle::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->气质大叔首次对话;
    if (first == 0) {
        first = 1;
        // The callback runs after OnTouch has returned, so it holds a Ref and checks that the
        // component still exists.
        npc::PlayChainThen(1155001_row, [self = engine::Ref<NPC_TemperamentUncle>(this)] {
            if (self) self->生成选项按钮();
        });
        return;
    }
    // Exact match, so the offer stands only at 15: playing it makes the total 16 and later touches
    // give regular games again. Right after the fifteenth game kToday is still 1, so the discount
    // button is refused until that counter is back at 0.
    if (npc::Count(kGames) == 15)
        气质大叔给你买车打折按钮生成();
    else
        生成选项按钮();
}

void NPC_TemperamentUncle::生成选项按钮() {
    // Builds an outcome callback; the effect is kept as a bare pointer, so pass string literals
    // only.
    auto game = [](const char* effect, DialogRow row) {
        return [effect, row] {
            npc::Count(kToday) = 1;
            npc::Count(kGames) += 1;
            npc::Effect(effect);
            npc::PlayChain(row);
        };
    };
    npc::FillButton("button1", {Title(), "体力:-10;", "魅力:10;", Conditions(), "1;1;1;2;2;2;3;3;3;",
                                {game("A2:-10;C4:10;C1:10;", 1156001_row), game("A2:-10;C4:10;C2:10;", 1157001_row),
                                 game("A2:-10;C4:10;C3:10;", 1158001_row)}});
}

void NPC_TemperamentUncle::气质大叔给你买车打折按钮生成() {
    // Not counted as the round's game: a regular one can follow in the same round.
    npc::FillButton("button1", {Title(), "体力:-10;", "魅力:10;", Conditions(), "1;",
                                {[] {
                                    npc::Count(kGames) += 1;
                                    npc::Effect("A2:-10;C4:10;");
                                    A2_SceneObjectManager::Instance()->气质大叔给你买车打折 = 1;
                                    npc::PlayChain(1159001_row, true);
                                }}});
}
