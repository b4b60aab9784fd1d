/*
 * Shows a toast by cloning an inactive template inside the scene's prompt container, then
 * activating and labelling the clone through DelayedExecutionManager. If the container, template
 * or manager is missing, the message goes to the error log instead.
 */
#include "game/core/GlobalPromptManagger.h"

#include "game/core/DelayedExecutionManager.h"

void GlobalPromptManagger::提示已另存的损坏存档() {
    // The container is checked before Take, so the list is not consumed in a scene that cannot
    // show the message.
    if (!engine::SetAside::Any() || !engine::GameObject::Find(kContainerName)) return;
    std::string where;
    for (const std::string& w : engine::SetAside::Take()) where += (where.empty() ? "" : "、") + w;
    CreateGlobalPrompt("有存档损坏了，已原样另存为：" + where + "。其余存档没有被覆盖。");
}

void GlobalPromptManagger::CreateGlobalPrompt(const std::string& _Text) {
    engine::GameObject* container = engine::GameObject::Find(kContainerName);
    if (!container) {
        engine::Log::Error(std::string("GlobalPromptManagger: 场景中没有 ") + kContainerName +
                           ", 提示未显示: " + _Text);
        return;
    }
    engine::GameObject* templ = container->FindChild(kTemplateName);
    if (!templ) {
        engine::Log::Error(std::string("GlobalPromptManagger: 找不到提示模板 ") + kTemplateName +
                           ", 提示未显示: " + _Text);
        return;
    }
    // Checked before cloning, because without the manager nothing would ever activate the clone.
    DelayedExecutionManager* delayed = DelayedExecutionManager::Instance();
    if (!delayed) {
        engine::Log::Error("GlobalPromptManagger: 没有已注册的 DelayedExecutionManager, 提示未显示: " +
                           _Text);
        return;
    }
    // The clone stays inactive like the template and goes last, over older toasts.
    engine::GameObject* toast = engine::Instantiate(templ, container);
    // The toast is also passed as owner of both delayed actions, so they are skipped if it is
    // destroyed first and never dereference a dead reference.
    engine::Ref<engine::GameObject> toastRef(toast);
    // Equal delays run in order: the clone is active before its label is looked up.
    delayed->ExecuteWithDelay(
        0.01f, [toastRef] { toastRef->SetActive(true); }, toast);
    delayed->ExecuteWithDelay(
        0.01f,
        [toastRef, _Text] {
            if (auto* label = toastRef->GetComponentInChildren<engine::Text>()) label->text = _Text;
        },
        toast);
}
