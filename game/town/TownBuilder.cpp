#include "game/town/TownBuilder.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"
#include "game/town/NPC_Manager.h"

namespace game::town {

namespace {

using engine::GameObject;
using engine::Vector2;

// --- Options window ---------------------------------------------------------------------------
// WINDOWS_2: a dark full-screen backdrop (a close button), the window panel with its close button
// and a second, small close button "返回" under the options, and four option buttons top to
// bottom. Children of an option button by index: 0 "TitleText", 1 "ReduceText", 2 "AddText",
// 3 "消耗" with its three cost labels, 4 to 6 decoration, 7 the ad button (its child 0 the label).
GameObject* BuildOptionButton(GameObject* window, int index, Vector2 pos) {
    GameObject* b = layout::Panel(window, "WINDOWS_2_Button_" + std::to_string(index), pos, {900, 130});
    b->AddComponent<engine::Button>();
    layout::Label(b, "TitleText", "", {-230, 0}, {420, 110});
    layout::Label(b, "ReduceText", "", {200, 25}, {380, 40});
    layout::Label(b, "AddText", "", {200, -25}, {380, 40});
    GameObject* costs = GameObject::CreateUI("消耗", b, {200, 0}, {380, 40});
    layout::Label(costs, "体力消耗文本", "", {-130, 0}, {120, 40});
    layout::Label(costs, "现金消耗文本", "", {0, 0}, {120, 40});
    layout::Label(costs, "其他消耗文本", "", {130, 0}, {120, 40});
    costs->SetActive(false);
    GameObject::CreateUI("选项底纹", b, {0, 0}, {900, 130});
    GameObject::CreateUI("选项分隔线", b, {0, -64}, {900, 2});
    GameObject::CreateUI("选项角标", b, {-440, 55}, {20, 20});
    GameObject* ad = layout::Panel(b, "广告按钮", {380, 0}, {130, 100}, false);
    ad->AddComponent<engine::Button>();
    layout::Label(ad, "Text", "", {0, 0}, {130, 100});
    return b;
}

void BuildOptionsWindow(SceneContext& ctx, NPC_Manager& npc) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    GameObject* window = GameObject::CreateUI("WINDOWS_2", ctx.canvas, {0, 0}, {layout::kScreenWidth, layout::kScreenHeight});
    engine::Ref<NPC_Manager> ref(&npc);
    auto bindClose = [ref](engine::Button* b) {
        b->onClick.AddPersistentListener([ref] {
            if (ref) ref->CloseWindow2();
        });
        return b;
    };

    GameObject* backdrop = layout::Panel(window, "黑色渐变", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight});
    backdrop->GetComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    npc.WINDOWS_2_黑色渐变关闭按钮 = bindClose(backdrop->AddComponent<engine::Button>());

    GameObject* panel = layout::Panel(window, "选项面板", {0, -40}, {1000, 760});
    npc.WINDOWS_2_关闭按钮 = bindClose(layout::MakeButton(panel, "WINDOWS_2_关闭按钮", "关闭", {440, 340}, {100, 60}));
    const auto slots = layout::Column(4, {0, 240}, 150);
    engine::Ref<GameObject>* fields[] = {&store->WINDOWS_2_Button_1, &store->WINDOWS_2_Button_2,
                                         &store->WINDOWS_2_Button_3, &store->WINDOWS_2_Button_4};
    for (int i = 0; i < 4; ++i) *fields[i] = BuildOptionButton(panel, i + 1, slots[static_cast<size_t>(i)]);
    npc.WINDOWS_2_黑色渐变关闭按钮2 =
        bindClose(layout::MakeButton(panel, "WINDOWS_2_黑色渐变关闭按钮2", "返回", {0, -340}, {200, 60}));

    window->SetActive(false);
    store->WINDOWS_2 = window;
    Ui_Manager::Instance()->WINDOWS_2 = window;
}

// The older person window with its close button (label child "Text (Legacy)").
void BuildPersonWindow(SceneContext& ctx) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    GameObject* window = layout::Panel(ctx.canvas, "WINDOWS_2_NPC", {0, -40}, {1000, 600}, false);
    GameObject* close = layout::Panel(window, "WINDOWS_2_NPC_Button_Close", {0, -240}, {300, 80});
    close->AddComponent<engine::Button>();
    layout::Label(close, "Text (Legacy)", "啥也不干", {0, 0}, {300, 80});
    store->WINDOWS_2_NPC = window;
    store->WINDOWS_2_NPC_Button_Close = close;
}

// The two lower corner groups of the head-up display, when no one else has placed them.
void BuildLowerCorners(SceneContext& ctx) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (!store->Quanju_LeftDown) store->Quanju_LeftDown = GameObject::CreateUI("Quanju_LeftDown", ctx.canvas, {-760, -440}, {400, 200});
    if (!store->Quanju_RightDown)
        store->Quanju_RightDown = GameObject::CreateUI("Quanju_RightDown", ctx.canvas, {760, -440}, {400, 200});
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    auto* npc = GameObject::Create("NPC_Manager")->AddComponent<NPC_Manager>();
    BuildOptionsWindow(ctx, *npc);
    BuildPersonWindow(ctx);
    BuildLowerCorners(ctx);
}

}  // namespace game::town
