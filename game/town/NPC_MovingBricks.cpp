/*
 * Offers brick carrying for a day wage or by the piece and settles the job the player picks. A
 * touch leads through a first meeting, a drawn greeting or directly to MovingBricksVoid, which
 * works out both pays and fills the options window. The two buttons share three endings: paid at
 * once, paid after a talk, or a strain card from muscleStrain that pays on closing. The pay
 * travels by value through these callbacks, so refilling the window cannot change a job already
 * offered.
 */
#include "game/town/NPC_MovingBricks.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/EventCard.h"
#include "game/town/JobPay.h"
#include "game/town/TownKit.h"

namespace {

std::string Cash(int pay) { return "A1:" + std::to_string(pay) + ";"; }

void Apply(const std::string& effect) { ValueManager::Instance()->属性变更整合封装函数("WIN2", effect); }

}  // namespace

void NPC_MovingBricks::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_MovingBricks",
                                              [this] { OnTouch(); });
}

void NPC_MovingBricks::OnTouch() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    engine::Ref<NPC_MovingBricks> self(this);
    auto options = [self] {
        if (self) self->MovingBricksVoid();
    };
    if (store->包工头首次对话 == 0) {
        // Set before the talk starts, so the introduction does not repeat even if the chain is not
        // played to its end.
        store->包工头首次对话 = 1;
        npc::PlayChainThen(kIntroRow, options);
        return;
    }
    if (engine::Random::Range(1, 3) == 1) {
        MovingBricksVoid();
        return;
    }
    npc::PlayChainThen(engine::Random::Range(1, 3) == 2 ? kGreetingRow2 : kGreetingRow1, options);
}

void NPC_MovingBricks::MovingBricksVoid() {
    const bool urgent = EventAndStoryManager::Instance()->RandomEvent2Time >= 1;
    const int c2 = ValueManager::Instance()->currentC2Value;
    日薪制收益 = urgent ? 240 : 140;
    计件制收益 = job::PieceRateWage(c2, urgent ? 120 : 70);
    const std::string suffix = urgent ? "-紧急招工" : "";

    engine::Ref<NPC_MovingBricks> self(this);
    // The three ways a brick job ends, for one pay and its talk row; the job counts at the press.
    auto outcomes = [self](int pay, DialogRow talkRow) {
        // Wraps an ending so that the job step and task 999011 come before its own effect; a
        // strained job therefore counts before its card is closed.
        auto counted = [pay](const npc::Action& rest) {
            return [pay, rest] {
                job::JobPayStep(pay);
                TaskManager::Instance()->修改任务数据并检测是否完成任务("999011", 1);
                rest();
            };
        };
        return std::vector<npc::Action>{
            counted([pay] { Apply(Cash(pay) + "A2:-35;A3:-4;A4:-7;C2:20;"); }),
            counted([self, pay] {
                // If the component is gone, the card and its pay are skipped, though the job has
                // already been counted.
                if (self) self->muscleStrain(pay);
            }),
            counted([pay, talkRow] {
                npc::PlayChainThen(talkRow, [pay] { Apply(Cash(pay) + "A2:-30;A3:-4;A4:-5;C2:20;"); }, true);
            }),
        };
    };
    const auto enoughStamina = npc::StaminaAtLeast(35, "没有足够的体力了");
    npc::ShowOptions({
        {"搬砖-日薪制" + suffix, "体力:-35;健康:-4;心情--:;", "现金:" + std::to_string(日薪制收益) + ";体质:20;",
         {enoughStamina}, "1;1;2;3;", outcomes(日薪制收益, kDayWageTalkRow)},
        {"搬砖-计件制" + suffix, "体力:-35;健康:-4;心情--:;",
         "现金+" + std::to_string(计件制收益) + "(能者多得) :;体质:20;", {enoughStamina}, "1;1;2;3;",
         outcomes(计件制收益, kPieceRateTalkRow)},
    });
}

void NPC_MovingBricks::muscleStrain(int 现金) {
    npc::ShowCard(Ui_Manager::Instance()->搬砖_肌肉拉伤结果, kStrainText, [现金] {
        // Health (A3) falls by 7 instead of the usual 4, the extra 3 that kStrainText announces. A
        // pay of 240 gives "A1:240;A2:-40;A3:-7;A4:-7;C2:20;".
        Apply(Cash(现金) + "A2:-40;A3:-7;A4:-7;C2:20;");
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    });
}
