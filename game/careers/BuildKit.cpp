/*
 * Reorders canvas children so that given windows end up directly below the talk window, using
 * sibling order as drawing order.
 */
#include "game/careers/BuildKit.h"

#include "game/core/Ui_Manager.h"

namespace game::careers::kit {

void StackUnderTalk(SceneContext& ctx, Ui_Manager* ui, std::initializer_list<engine::GameObject*> windows) {
    engine::GameObject* talk = ui->WINDOWS_1.get();
    // Sibling indices can be compared only under one parent, so nothing is moved unless the talk
    // window lies on the canvas. The windows passed in must lie there too.
    if (!talk || talk->parent() != ctx.canvas) return;
    auto before = [talk](engine::GameObject* w) {
        const int at = talk->transform().GetSiblingIndex();
        const int from = w->transform().GetSiblingIndex();
        // Taking out a lower sibling shifts the talk window down by one. With talk at 5, a window
        // from 2 goes to 4; one from 8 goes to 5 and pushes talk to 6.
        w->transform().SetSiblingIndex(from < at ? at - 1 : at);
    };
    // Each window lands right under the talk window, so later ones lie above earlier ones.
    for (engine::GameObject* w : windows)
        if (w) before(w);
    for (const engine::Ref<engine::GameObject>* w : {&ui->WINDOWS_2_Return, &ui->WINDOWS_14_RandomFeedback,
                                                     &ui->WINDOWS_14_new})
        if (*w && (*w)->parent() == ctx.canvas) before(w->get());
}

}  // namespace game::careers::kit
