/*
 * Offers badminton against strangers and, with enough favour, against two named partners. OnTouch
 * plays an introduction the first time, then 生成按钮函数 fills one button per available opponent.
 * Matches against strangers are limited by stamina alone; each partner also has a counter that
 * admits one match until it is 0 again. Every match advances task 999026, won or lost.
 */
#include "game/town/NPC_Yumaoqiu.h"

#include "game/core/ValueManager.h"
#include "game/town/TownKit.h"

void NPC_Yumaoqiu::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_羽毛球", [this] { OnTouch(); });
}

void NPC_Yumaoqiu::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->打羽毛球首次对话;
    if (first != 0) {
        生成按钮函数();
        return;
    }
    first = 1;
    npc::PlayChainThen(1147001_row, [self = engine::Ref<NPC_Yumaoqiu>(this)] {
        if (self) self->生成按钮函数();
    });
}

void NPC_Yumaoqiu::生成按钮函数() {
    ValueManager* values = ValueManager::Instance();
    // True when there is enough stamina, despite the name: 15 passes and 14 is refused, matching
    // the cost of 15. It reads the value when called, not when the button is filled.
    const auto tired = [] { return ValueManager::Instance()->currentA2Value > 14; };
    // The weights name the win six times and the loss four times.
    npc::FillButton("button1", {"打羽毛球（与路人）", "体力:-15;", "健康:3;体质:20;名声:10;魅力:10;",
                                {npc::Require(tired, "体力不足")},
                                "1;1;1;1;1;1;2;2;2;2;",
                                {[] {
                                     npc::AdvanceTask("999026");
                                     npc::Effect("A2:-15;A3:3;C2:20;C1:10;C4:10;");
                                     npc::PlayChain(1060001_row);
                                 },
                                 [] {
                                     npc::AdvanceTask("999026");
                                     npc::Effect("A2:-15;A3:3;C2:20;A4:-3;");
                                     npc::PlayChain(1061001_row, true);
                                 }}});
    struct Partner {
        const char* button;
        const char* name;
        npc::StoreCounter counter;
        const char* favour;
        DialogRow win, lose;
        const char* weights;
    };
    // The rows stand in the same order as shown below, which is read by the same index; a new
    // partner needs an entry in both and a higher loop bound.
    const Partner partners[] = {
        {"button2", "小花", &A2_SceneObjectManager::与小花打羽毛球次数, "XiaohuaF:1;", 1062001_row, 1063001_row,
         "1;1;1;1;1;1;1;1;2;2;"},
        {"button3", "艾薇", &A2_SceneObjectManager::与艾薇打羽毛球次数, "AiweiF:1;", 1064001_row, 1065001_row,
         "1;1;1;1;1;1;1;1;2;2;;"},
    };
    // Favour 5 is the first value that shows a partner. With 小花 at 4 and 艾薇 at 5, button1 and
    // button3 are filled and button2 is left out.
    const bool shown[] = {values->XiaohuaFavorability > 4, values->AiweiFavorability > 4};
    for (int i = 0; i < 2; ++i) {
        if (!shown[i]) continue;
        // Copied because partners is local and the callbacks run after this method returns; each
        // captures its own p.
        const Partner p = partners[i];
        // Slot 3 keeps its number when slot 2 is absent (filling slot 1 hid the others).
        npc::FillButton(p.button, {npc::WithCount(std::string("打羽毛球（与") + p.name + "）\n(", p.counter, "/1次)"),
                                   "体力:-15;", "健康:3;体质:20;魅力:10;",
                                   {npc::Require(tired, "你感觉体力不是很充足"), npc::CounterZero(p.counter, "下次再邀请她吧")},
                                   p.weights,
                                   {[p] {
                                        npc::AdvanceTask("999026");
                                        npc::Count(p.counter) += 1;
                                        // Only a win adds the partner's favour, one point through
                                        // the string in her row.
                                        npc::Effect(std::string("A2:-15;A3:3;C2:20;C4:10;") + p.favour);
                                        npc::PlayChain(p.win);
                                    },
                                    [p] {
                                        npc::AdvanceTask("999026");
                                        npc::Count(p.counter) += 1;
                                        npc::Effect("A4:-3;");
                                        npc::PlayChain(p.lose, true);
                                    }}});
    }
}
