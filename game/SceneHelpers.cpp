/*
 * Carries out small scene operations that tolerate missing objects: each checks its reference
 * first, and on a miss logs the caller's place and returns without acting. Delayed steps go to the
 * shared manager when there is one and to the owner's own timer otherwise.
 */
#include "game/SceneHelpers.h"

#include <filesystem>
#include <string>

#include "game/core/DelayedExecutionManager.h"

namespace game {
namespace {
std::string Place(const CodePlace& where) {
    return std::filesystem::path(where.file).filename().string() + ":" + std::to_string(where.line);
}
}  // namespace

void SetShown(engine::GameObject* object, bool shown, CodePlace where) {
    if (!object) {
        engine::Log::Info(std::string("要") + (shown ? "显示" : "隐藏") + "的物体缺失, 跳过 (" +
                          Place(where) + ")");
        return;
    }
    object->SetActive(shown);
}

engine::GameObject* ChildAt(engine::GameObject* parent, int index, CodePlace where) {
    if (!parent) {
        engine::Log::Info("找子物体时父物体缺失 (" + Place(where) + ")");
        return nullptr;
    }
    // Valid indices run from 0 to childCount - 1, so a parent without children rejects each index.
    if (index < 0 || index >= parent->transform().childCount()) {
        engine::Log::Info(parent->name + " 没有第 " + std::to_string(index) + " 个子物体 (" + Place(where) +
                          ")");
        return nullptr;
    }
    return parent->transform().GetChild(index)->gameObject();
}

void Later(engine::Component* owner, float seconds, std::function<void()> step, CodePlace where) {
    if (!owner) {
        engine::Log::Error("延迟步骤没有所属组件, 跳过 (" + Place(where) + ")");
        return;
    }
    if (DelayedExecutionManager* delayed = DelayedExecutionManager::Instance()) {
        // The step is moved only in this branch, which returns; the fallback below therefore still
        // holds it intact.
        delayed->ExecuteWithDelay(seconds, std::move(step), owner);
        return;
    }
    engine::Log::Error("DelayedExecutionManager 未注册, 延迟步骤改由 " + owner->gameObject()->name +
                       " 自己计时 (" + Place(where) + ")");
    owner->Invoke(std::move(step), seconds);
}

}  // namespace game
