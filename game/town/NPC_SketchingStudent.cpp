/*
 * Offers one chat button when the bubble is touched. Update registers OnTouch, and the button's
 * conditions check stamina and the same counter that the outcomes receive.
 */
#include "game/town/NPC_SketchingStudent.h"

#include "game/town/TownKit.h"

void NPC_SketchingStudent::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_写生的学生", [this] { OnTouch(); });
}

void NPC_SketchingStudent::OnTouch() {
    static constexpr npc::StoreCounter counter = &A2_SceneObjectManager::写生学生交互次数;
    // The weights name outcome 1 twice, outcome 2 three times and outcome 3 four times, so their
    // numbers must follow the order of the outcome list.
    npc::FillButton("button1", {npc::WithCount("搭话\n（ ", counter, "/1次 ）"), "体力:-5;", "魅力:10;",
                                {npc::StaminaAtLeast(5, "你现在累得不想说一个字"), npc::CounterZero(counter, "刚刚才聊过")},
                                "1;1;2;2;2;3;3;3;3;",
                                {npc::Counted(counter, "A2:-5;C4:10;", 1113001_row),
                                 npc::Counted(counter, "A2:-5;C4:10;", 1114001_row, true, "自己手绘的画"),
                                 npc::Counted(counter, "A2:-5;B1:20;C4:10;", 1115001_row)}});
}
