/*
 * Lets the player accept one favour from the worker and turns it into an errand. A touch first
 * checks the counter; while it is 0, one of two talks is drawn, and its end fills button1, whose
 * outcome creates the errand and sets the counter.
 */
#include "game/town/NPC_MovingBricksWorker.h"

#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/town/TownKit.h"

void NPC_MovingBricksWorker::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_搬砖的工人", [this] { OnTouch(); });
}

void NPC_MovingBricksWorker::OnTouch() {
    static constexpr npc::StoreCounter given = &A2_SceneObjectManager::搬砖工人是否可以交互;
    if (npc::Count(given) != 0) {
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("他暂时没有要帮忙的事情了");
        return;
    }
    const DialogRow row = npc::Draw("1;2;") == 2 ? 1174001_row : 1173001_row;
    npc::PlayChainThen(row, [] {
        npc::FillButton("button1", {"帮他", "体力:-5;", "魅力:10;",
                                    {npc::StaminaAtLeast(5, "没有足够的体力了")},
                                    "1;",
                                    {[] {
                                        static const char* const kErrands[] = {"19", "20", "21"};
                                        const int drawn = npc::Draw("1;2;3;");
                                        // The draw counts from 1, so 3 picks "21"; a result
                                        // outside 1 to 3 creates no errand.
                                        if (drawn >= 1 && drawn <= 3) TaskManager::Instance()->创建任务(kErrands[drawn - 1]);
                                        npc::PlayChain(1175002_row);
                                        npc::Effect("A2:-5;C4:10;");
                                        // Set on acceptance only, so hearing the request without
                                        // helping keeps the offer open.
                                        npc::Count(given) = 1;
                                    }}});
    });
}
