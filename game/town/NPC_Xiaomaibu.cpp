/*
 * Sells a snack with three possible results: an ordinary one, a prize or an expired one. The first
 * touch plays an introduction before the button, later ones go straight to it. The ordinary result
 * applies its effect at once, while the other two show a card whose callbacks change the
 * attributes through Changes.
 */
#include "game/town/NPC_Xiaomaibu.h"

#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/town/EventCard.h"
#include "game/town/NPC_BuySnacks.h"
#include "game/town/TownKit.h"

void NPC_Xiaomaibu::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_小卖部", [this] { OnTouch(); });
}

namespace {

constexpr npc::StoreCounter kBought = &A2_SceneObjectManager::BuySnacksTimes;

// The cards change one attribute at a time, then show the value-change window.
void Changes(std::initializer_list<std::pair<const char*, int>> changes) {
    ValueManager* values = ValueManager::Instance();
    for (const auto& [key, amount] : changes) values->ChangeValue("WIN2", key, amount);
    // Shown once after the loop, so one window covers the whole list.
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

// Advances the two tasks tied to a purchase; all three outcomes call it, whatever the snack turns
// out to be.
void Counted() {
    npc::AdvanceTask("999027");
    npc::AdvanceTask("999012");
}

}  // namespace

void NPC_Xiaomaibu::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->学校小卖部首次对话;
    if (first != 0) {
        生成按钮的函数();
        return;
    }
    // Set before the chain starts, so another touch meanwhile does not replay the introduction.
    first = 1;
    npc::PlayChainThen(1148001_row, [self = engine::Ref<NPC_Xiaomaibu>(this)] {
        if (self) self->生成按钮的函数();
    });
}

void NPC_Xiaomaibu::生成按钮的函数() {
    engine::Ref<NPC_Xiaomaibu> self(this);
    npc::FillButton("button1",
                    {npc::WithCount("买零食\n(", kBought, "/1次)"), "现金:-15;", "健康- :;体力+ :;",
                     {npc::Require([] { return npc::Count(kBought) <= 0; }, "还是不要吃这么多零食为好,不健康"),
                      npc::CashAtLeast(15, "钱不够了")},
                     "1;1;1;1;1;2;2;2;2;3;3;3;",
                     {[] {
                          Counted();
                          npc::Count(kBought) += 1;
                          npc::Effect(";A1:-15;A2:20;A3:-1;");
                      },
                      [self] {
                          // Counted before the card opens, so the purchase is used up even while
                          // the card still waits for an answer.
                          npc::Count(kBought) += 1;
                          Counted();
                          if (self) self->零食中奖函数();
                      },
                      [self] {
                          npc::Count(kBought) += 1;
                          Counted();
                          if (self) self->零食过期函数();
                      }}});
}

void NPC_Xiaomaibu::零食中奖函数() {
    npc::ShowCard(Ui_Manager::Instance()->买零食中奖_结果图片, NPC_BuySnacks::kWinText,
                  [] { Changes({{"A1", -15}, {"A2", 30}, {"A3", -2}, {"A4", 1}}); });
}

// Both choices play a line first and change the attributes in its callback. The A1 amounts are the
// outcome's whole cash change here: settling gives 30, and reporting gives 45 on either draw,
// which differ in A2 and A4.
void NPC_Xiaomaibu::零食过期函数() {
    npc::ShowCardChoices(Ui_Manager::Instance()->买零食过期_结果图片, NPC_BuySnacks::kExpiredText,
                         {{"与店长协商私了处理",
                           [] { npc::PlayChainThen(20077_row, [] { Changes({{"A1", 30}, {"A2", 20}, {"A3", -1}}); }, true); }},
                          {"直接告到工商局！", [] {
                               if (engine::Random::Range(1, 3) == 1)
                                   npc::PlayChainThen(20079_row, [] { Changes({{"A1", 45}, {"A2", 20}, {"A3", -1}}); }, true);
                               else
                                   npc::PlayChainThen(20081_row, [] { Changes({{"A1", 45}, {"A3", -1}, {"A4", -3}}); }, true);
                           }}});
}
