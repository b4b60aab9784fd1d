#include "game/core/SetScrollValueToDown.h"

#include "game/core/DelayedExecutionManager.h"
#include "game/phone/PhoneManager.h"

void ScrollListLater(engine::Component* owner, float value) {
    DelayedExecutionManager* delayed = DelayedExecutionManager::Instance();
    if (!delayed) {
        engine::Log::Error("滚动列表: 没有已注册的 DelayedExecutionManager");
        return;
    }
    engine::Ref<engine::Component> ref(owner);
    delayed->ExecuteWithDelay(
        0.2f,
        [ref, value] {
            engine::GameObject* list = ref->gameObject();
            if (engine::GameObject* bar = PhoneManager::FindDeepChild(list, "Scrollbar Vertical")) {
                if (auto* scrollbar = bar->GetComponent<engine::Scrollbar>()) scrollbar->value = value;
            } else {
                engine::Log::Warning("滚动列表: " + list->name + " 下没有 Scrollbar Vertical");
            }
            if (auto* scroll = list->GetComponent<engine::ScrollRect>())
                scroll->verticalNormalizedPosition = value;
        },
        owner);
}

void SetScrollValueToDown::OnEnable() {
    ScrollListLater(this, 0);
}
