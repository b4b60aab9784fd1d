/*
 * Sells a snack through one button, in an ordinary or a new version chosen by random event 5. Both
 * share the counter BuySnacksTimes, so buying either uses up the limit. The new snack has a fixed
 * effect; the ordinary one goes on to SnackLuck, whose three outcomes settle the money themselves.
 */
#include "game/town/NPC_BuySnacks.h"

#include "game/core/AudioManager.h"
#include "game/core/Ui_Manager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/EventCard.h"
#include "game/town/TownKit.h"

namespace {

constexpr npc::StoreCounter kBought = &A2_SceneObjectManager::BuySnacksTimes;
const char* const kTooMuch = "还是不要吃这么多零食为好,不健康";

// Counts the purchase but takes no money; the caller or the outcome applies the effect.
void Bought() {
    AudioManager::Instance()->播放按钮音效("吃零食");
    npc::Count(kBought) += 1;
    npc::AdvanceTask("999012");
}

npc::Condition NotYetToday() {
    return npc::Require([] { return npc::Count(kBought) <= 0; }, kTooMuch);
}

}  // namespace

void NPC_BuySnacks::Update() {
    NPC_Manager::Instance()->FirstHitTouchTest(activationDistance, gameObject(), "NPC_BuySnacks", [this] { OnTouch(); });
}

void NPC_BuySnacks::OnTouch() {
    NPC_Manager* npcs = NPC_Manager::Instance();
    npcs->NPC_Collider2D_SetFalse();
    // Opens the window with its buttons hidden, before one of the two functions below fills
    // button1.
    npcs->WINDOWS_2_Active_ButtonHide();
    if (EventAndStoryManager::Instance()->RandomEvent5Time < 1)
        normalBuySnacksFunction();
    else
        newSnacksBuy_Function();
}

void NPC_BuySnacks::normalBuySnacksFunction() {
    npc::FillButton("button1", {npc::WithCount("买零食\n(", kBought, "/1次)"), "现金:-15;健康:-1;", "体力:20",
                                {NotYetToday(), npc::CashAtLeast(15, "钱不够了")},
                                "1;",
                                {[] {
                                    // Counted before the luck is drawn, because two outcomes
                                    // settle only after a card or a chain; the counter already
                                    // blocks a second purchase by then.
                                    Bought();
                                    SnackLuck();
                                }}});
}

void NPC_BuySnacks::newSnacksBuy_Function() {
    npc::FillButton("button1", {npc::WithCount("新品零食\n(", kBought, "/1次)"), "现金:-10;健康:-1;", "体力:28",
                                {NotYetToday(), npc::CashAtLeast(10, "钱不够了")},
                                "1;",
                                {[] {
                                    Bought();
                                    npc::Effect("A1:-10;A3:-1;A2:28;");
                                }}});
}

// The draw runs from 1 to 100: 1 to 55 is a plain snack, 56 to 85 a winning bag and 86 to 100 an
// expired one, so 55, 30 and 15 percent.
void NPC_BuySnacks::SnackLuck() {
    const int r = engine::Random::Range(1, 101);
    if (r <= 55)
        npc::Effect("A1:-15;A3:-1;A2:20;");
    else if (r <= 85)
        WinningBag();
    else
        ExpiredSnack();
}

// Compared with a plain snack it gives 30 stamina instead of 20 and 1 mood, but costs 2 health
// instead of 1.
void NPC_BuySnacks::WinningBag() {
    // Paid only when the card closes.
    npc::ShowCard(Ui_Manager::Instance()->买零食中奖_结果图片, kWinText, [] { npc::Effect("A1:-15;A2:30;A3:-2;A4:1;"); });
}

void NPC_BuySnacks::ExpiredSnack() {
    // The expired snack costs nothing: the shop pays up either way.
    npc::ShowCardChoices(Ui_Manager::Instance()->买零食过期_结果图片, kExpiredText,
                         {{"与店长协商私了处理",
                           [] { npc::PlayChainThen(20077_row, [] { npc::Effect("A1:30;A2:20;A3:-1;"); }, true); }},
                          {"直接告到工商局！", [] {
                               // An even chance. Reporting brings 45 cash either way, against 30
                               // for settling privately, but on the losing draw there is no
                               // stamina and 3 mood is lost.
                               if (engine::Random::Range(1, 3) == 1)
                                   npc::PlayChainThen(20079_row, [] { npc::Effect("A1:45;A2:20;A3:-1;"); }, true);
                               else
                                   npc::PlayChainThen(20081_row, [] { npc::Effect("A1:45;A3:-1;A4:-3;"); }, true);
                           }}});
}
