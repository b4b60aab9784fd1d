/*
 * A touch first checks the given counter and shows a prompt if the favour is already done.
 * Otherwise one of two opening talks plays and fills a button whose handler creates a random
 * errand, plays the reply, applies the cost and reward, and closes the favour.
 */
#include "game/town/NPC_GetMedicinePeople.h"

#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/town/TownKit.h"

void NPC_GetMedicinePeople::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_取药年轻人", [this] { OnTouch(); });
}

void NPC_GetMedicinePeople::OnTouch() {
    static constexpr npc::StoreCounter given = &A2_SceneObjectManager::取药年轻人是否可以交互;
    if (npc::Count(given) != 0) {
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("他暂时没有要帮忙的事情了");
        return;
    }
    const DialogRow row = npc::Draw("1;2;") == 2 ? 9162001_row : 1162001_row;
    npc::PlayChainThen(row, [] {
        // No stamina condition: the favour is done at any stamina.
        npc::FillButton("button1", {"帮他", "体力:-5;", "魅力:10;", {npc::RequireSilently([] { return true; })}, "1;",
                                    {[] {
                                        static const char* const kErrands[] = {"15", "16", "17"};
                                        const int drawn = npc::Draw("1;2;3;");
                                        // The range test protects the array index, and the draw
                                        // counts from 1: a draw of 2 reads index 1 and creates
                                        // task 16.
                                        if (drawn >= 1 && drawn <= 3) TaskManager::Instance()->创建任务(kErrands[drawn - 1]);
                                        npc::PlayChain(1163002_row);
                                        npc::Effect("A2:-5;C4:10;");
                                        // Marked only when the favour is accepted, so touching him
                                        // and leaving keeps it available.
                                        npc::Count(given) = 1;
                                    }}});
    });
}
