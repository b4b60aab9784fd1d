/*
 * Watches three bubbles by object name and sends each to its own click handler. A handler walks an
 * ordered chain of story tests in which the first match wins, and falls back to the relation
 * panel, at the ad shop together with the job options. Progress is kept in the flags of
 * EventAndStoryManager, and AiweiTalkingFirstRound, set at the ad shop, also decides whether she
 * talks at the stadium. A job shift settles its effect when its button is used, except when the
 * difficult client appears: then the chosen answer brings the pay.
 */
#include "game/town/NPC_Aiwei.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/CloseCharacters.h"
#include "game/town/EventCard.h"
#include "game/town/JobPay.h"
#include "game/town/TownKit.h"

namespace {
int Favourability() { return ValueManager::Instance()->AiweiFavorability; }
}  // namespace

void NPC_Aiwei::Update() {
    npc::ShowFavourability(gameObject(), Favourability());
    NPC_Manager* npcs = NPC_Manager::Instance();
    npcs->检测射线点击气泡(activationDistance, gameObject(), kAdShop, [this] { clickAiwie_ADshop_Function(); });
    npcs->检测射线点击气泡(activationDistance, gameObject(), kStadium, [this] { clickAiwie_Stadium_Function(); });
    npcs->检测射线点击气泡(activationDistance, gameObject(), kGovernmentCenter,
                           [this] { clickAiwie_GovernmentCenter_Function(); });
}

// Story events are tested before ordinary talk, so they take precedence once favourability is high
// enough. With favourability 50, event 2 still at 0 and event 4 at 1, this click gives event 2 and
// event 4 has to wait for another.
void NPC_Aiwei::clickAiwie_ADshop_Function() {
    // The upper bound is exclusive, so the greeting sounds on about one click in three.
    if (engine::Random::Range(1, 4) == 1) AudioManager::Instance()->播放按钮音效("欢迎光临");
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    const int round = RoundManager::Instance()->Round;
    if (Favourability() >= 15 && story->Event_Aiwei_修电脑_Judger == 0) {
        npc::AdvanceTask("997001");
        // Raised here so that the event cannot start again on the next click.
        story->Event_Aiwei_修电脑_Judger = 1;
        story->NpcEvents("Event_Aiwei_2");
    } else if (Favourability() >= 45 && story->Event_Aiwei_4_Judger == 1) {
        npc::AdvanceTask("997005");
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇情感事件4");
    } else if (Favourability() >= 80 && story->Event_Aiwei_7_Judger == 1) {
        npc::AdvanceTask("997008");
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇情感事件7");
    } else if (story->AiweiTalkingFirstRound == 0) {
        // A value of 0 means they have not talked yet. The round is stored when the chain ends,
        // and the branches below compare against it.
        npc::PlayChainThen(2001001_row, [] {
            A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
            s->AiweiTalkingTimes += 1;
            s->存档NPC初始化名字();
            EventAndStoryManager::Instance()->AiweiTalkingFirstRound = RoundManager::Instance()->Round;
        });
    } else if (round == story->AiweiTalkingFirstRound) {
        npc::PlayChain(2002001_row);
    } else if (round == story->AiweiTalkingFirstRound + 1 && store->_3RoundDialogJustShow1TimesIndex == 0) {
        // Used up on the first click of the round after they met. If they met in round 3, the
        // first click in round 4 plays 2004001, and later ones play 2003001; both lead on to the
        // job.
        store->_3RoundDialogJustShow1TimesIndex += 1;
        npc::PlayChainThen(2004001_row, [this] { JobAndPanel(); });
    } else {
        npc::PlayChainThen(2003001_row, [this] { JobAndPanel(); });
    }
}

// The window has to be opened with its buttons hidden first, because PartTimeVoid only fills
// buttons in it.
void NPC_Aiwei::JobAndPanel() {
    NPC_Manager::Instance()->WINDOWS_2_Active_ButtonHide();
    PartTimeVoid(EventAndStoryManager::Instance()->RandomEvent1Time > 0 ? "高新" : "普通");
    npc::OpenRelationPanel("艾薇");
}

namespace {

// Display text only. The amounts really taken are A2, A3 and A4 in the effect strings of
// PartTimeVoid, so both places must change together.
constexpr const char* kShiftCost = "体力:-30;健康:-3;心情:-5;";

// An empty effect means the values are settled later by ClientAnswer; the pay step and both tasks
// still advance now.
void ShiftDone(int pay, const std::string& effect) {
    job::JobPayStep(pay);
    npc::AdvanceTask("999006");
    npc::AdvanceTask("34");
    if (!effect.empty()) ValueManager::Instance()->属性变更整合封装函数("WIN2", effect);
}

// One way of handling the difficult client (the card has closed): its chain with the chance
// badge, then the pay.
void ClientAnswer(DialogRow row, const char* effect) {
    // The effect is applied when the chain ends. It is captured as a bare pointer, so callers must
    // pass text that outlives the chain, as string literals do.
    npc::PlayChainThen(
        row,
        [effect] {
            EventAndStoryManager::Instance()->InAiWeiWorkingTimes += 1;
            ValueManager::Instance()->属性变更整合封装函数("WIN2", effect);
        },
        true);
}

}  // namespace

void NPC_Aiwei::PartTimeVoid(const std::string& 是否高新) {
    const bool urgent = 是否高新 == "高新";
    if (!urgent && 是否高新 != "普通") return;
    // Computed while the options are built, so the wage on the button and the wage paid are the
    // same number even if C3 changes in between.
    const int pieceRate = job::PieceRateWage(ValueManager::Instance()->currentC3Value, urgent ? 80 : 50);
    const int fixed = urgent ? 180 : 100;
    // The fixed wage teaches less than piece work: C3 rises by 10 here and by 20 below, for the
    // same stamina, health and mood.
    const std::string fixedEffect = "A1:" + std::to_string(fixed) + ";A2:-30;A3:-3;A4:-5;C3:10;B1:20;";
    const std::string pieceEffect = "A1:" + std::to_string(pieceRate) + ";A2:-30;A3:-3;A4:-5;C3:20;B1:20;";
    const auto stamina = npc::StaminaAtLeast(30, "没体力了");
    engine::Ref<NPC_Aiwei> self(this);
    // The last string lists outcome numbers to draw from. "1;1;2;" holds outcome 1 twice and
    // outcome 2 once, so an ordinary shift meets the difficult client about one time in three; an
    // urgent one has a single outcome.
    npc::Option fixedShift{urgent ? "兼职设计师（急招）\n固定薪资" : "兼职设计师\n固定薪资", kShiftCost,
                           "现金:" + std::to_string(fixed) + ";脑力:10;美术+:;", {stamina}, urgent ? "1;" : "1;1;2;",
                           {[fixed, fixedEffect] { ShiftDone(fixed, fixedEffect); }}};
    // The second outcome must exist exactly when the draw list above contains a 2, hence the same
    // test on urgent.
    if (!urgent)
        fixedShift.outcomes.push_back([self] {
            // The 100 repeats the ordinary fixed wage, and the A1:100 in the client's answers
            // matches it; change them together.
            ShiftDone(100, "");  // the pay follows with the answer
            if (self) self->PartTimeRandomEvent();
        });
    npc::FillButton("button1", fixedShift);
    npc::FillButton("button2", {urgent ? "兼职设计师（急招）\n能者多拿" : "兼职设计师\n能者多拿", kShiftCost,
                                "现金+" + std::to_string(pieceRate) + "（能者多拿 :;脑力:20;美术+:;", {stamina}, "1;",
                                {[pieceRate, pieceEffect] { ShiftDone(pieceRate, pieceEffect); }}});
}

// Both answers pay 100 and take 35 stamina, 5 more than a plain shift. Redesigning costs a steady
// 4 mood for 10 C3, while explaining gives 20 C3 and gambles on the mood.
void NPC_Aiwei::PartTimeRandomEvent() {
    npc::ShowCardChoices(
        Ui_Manager::Instance()->广告店兼职_结果图片,
        "遇到了非常难缠的甲方,对你的设计指指点点,并表示不满意要求你重新设计,你打算怎么做?",
        {{"重新设计", [] { ClientAnswer(93_row, "A1:100;A2:-35;A3:-4;A4:-4;C3:10;B1:20;"); }},
         {"解释设计理念", [] {
              // An even draw of 1 or 2: on 1 the client is won over for 1 mood, otherwise it costs
              // 6.
              if (engine::Random::Range(1, 3) == 1)
                  ClientAnswer(95_row, "A1:100;A2:-35;A3:-4;A4:-1;C3:20;B1:20;");
              else
                  ClientAnswer(97_row, "A1:100;A2:-35;A3:-4;A4:-6;C3:20;B1:20;");
          }}});
}

// She stays a stranger here until the first ad shop talk has ended, since that is what makes
// AiweiTalkingFirstRound nonzero.
void NPC_Aiwei::clickAiwie_Stadium_Function() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    if (story->AiweiTalkingFirstRound == 0) {
        PlayerStopMove::Instance()->_PlayerStopMove();
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("你们不认识，她好像不想跟陌生人说话");
    } else if (story->Event_Aiwei_体育场首次对话_Judger == 0) {
        // Set before the tree starts, so the next click moves on to event 5 or the panel.
        story->Event_Aiwei_体育场首次对话_Judger = 1;
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇体育场首次对话");
    } else if (Favourability() >= 65 && story->Event_Aiwei_5_Judger == 1) {
        npc::AdvanceTask("997006");
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇情感事件5");
    } else {
        npc::OpenRelationPanel("艾薇");
    }
}

// Unlike the stadium, this place does not ask whether they have met. Event 3 is tested before
// event 6, so with favourability 60 and both flags at 1, event 3 comes first.
void NPC_Aiwei::clickAiwie_GovernmentCenter_Function() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    if (story->Event_Aiwei_政务中心首次对话_Judger == 0) {
        story->Event_Aiwei_政务中心首次对话_Judger = 1;
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇政务中心首次对话");
    } else if (Favourability() >= 45 && story->Event_Aiwei_3_Judger == 1) {
        npc::AdvanceTask("997003");
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇情感事件3");
    } else if (Favourability() >= 55 && story->Event_Aiwei_6_Judger == 1) {
        npc::AdvanceTask("997007");
        npc::StartStoryTree(&DialogueSystemManagerNew::艾薇对话Controller, "艾薇情感事件6");
    } else {
        npc::OpenRelationPanel("艾薇");
    }
}
