/*
 * Holds the delayed scroll that both list behaviours start from OnEnable, so it repeats whenever a
 * list is enabled again.
 */
#include "game/core/SetScrollValueToDown.h"

#include "game/SceneHelpers.h"
#include "game/phone/PhoneManager.h"

void ScrollListLater(engine::Component* owner, float value) {
    engine::Ref<engine::Component> ref(owner);
    game::Later(owner, 0.2f, [ref, value] {
        engine::GameObject* list = ref->gameObject();
        if (engine::GameObject* bar = PhoneManager::FindDeepChild(list, "Scrollbar Vertical")) {
            if (auto* scrollbar = bar->GetComponent<engine::Scrollbar>()) scrollbar->value = value;
        } else {
            engine::Log::Warning("滚动列表: " + list->name + " 下没有 Scrollbar Vertical");
        }
        // Set apart from the scrollbar, so a list without the bar logs a warning and still
        // scrolls.
        if (auto* scroll = list->GetComponent<engine::ScrollRect>())
            scroll->verticalNormalizedPosition = value;
    });
}

void SetScrollValueToDown::OnEnable() {
    ScrollListLater(this, 0);
}
