/*
 * Plays an introduction on the first touch. Later touches play one of two requests and offer a
 * button that creates one of three tasks, until the counter is set and a touch brings only a
 * prompt.
 */
#include "game/town/NPC_Linwanjing.h"

#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/town/TownKit.h"

void NPC_Linwanjing::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Linwanjing", [this] { OnTouch(); });
}

void NPC_Linwanjing::OnTouch() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (store->林婉静首次对话 == 0) {
        store->林婉静首次对话 = 1;
        npc::PlayChain(6001001_row);
        return;
    }
    static constexpr npc::StoreCounter given = &A2_SceneObjectManager::林婉静每日可交互次数;
    // The counter is set only in the outcome, so closing the window or failing the stamina check
    // keeps the favour on offer.
    if (npc::Count(given) != 0) {
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("她暂时没有要帮忙的事情了");
        return;
    }
    const DialogRow row = npc::Draw("1;2;") == 2 ? 6003001_row : 6002001_row;
    npc::PlayChainThen(row, [] {
        npc::FillButton("button1", {"我去处理吧", "体力:-5;", "魅力:30;行政+++:;",
                                    {npc::StaminaAtLeast(5, "身体太累了")},
                                    "1;",
                                    {[] {
                                        static const char* const kErrands[] = {"22", "23", "24"};
                                        const int drawn = npc::Draw("1;2;3;");
                                        // Draws start at 1 and the array at 0, so a 2 creates task
                                        // "23". A draw outside 1 to 3 creates no task, but the
                                        // chain and the effect still run.
                                        if (drawn >= 1 && drawn <= 3) TaskManager::Instance()->创建任务(kErrands[drawn - 1]);
                                        npc::PlayChain(6004001_row);
                                        npc::Effect("A2:-5;C4:30;B2:40;");
                                        npc::Count(given) = 1;
                                    }}});
    });
}
