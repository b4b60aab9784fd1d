#include "game/core/PlayerStopMove.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/PlayerControl.h"

namespace {
constexpr float kWalkLock = 0.1f;  // seconds the player stays switched off after a stop

PlayerControl* FindPlayerControl() {
    if (engine::GameObject* player = A2_SceneObjectManager::Instance()->Player.get())
        if (auto* pc = player->GetComponent<PlayerControl>()) return pc;
    if (PlayerControl* stored = PlayerControl::_instance.get()) return stored;
    return engine::FindObjectOfType<PlayerControl>(true);
}
}  // namespace

void PlayerStopMove::_PlayerStopMove() {
    PlayerControl* pc = FindPlayerControl();
    if (!pc) {
        engine::Log::Warning("PlayerStopMove: 场景里没有玩家,跳过");
        return;
    }
    pc->isMoving = false;
    pc->targetPosition = pc->transform().position();

    DelayedExecutionManager* delayed = DelayedExecutionManager::Instance();
    if (!delayed) {
        // Without the timer there is nobody to switch walking back on, so leave it on.
        engine::Log::Error("PlayerStopMove: DelayedExecutionManager 未注册,不锁定行走");
        return;
    }
    pc->setEnabled(false);
    engine::Ref<PlayerControl> ref(pc);
    delayed->ExecuteWithDelay(
        kWalkLock,
        [ref] {
            if (PlayerControl* p = ref.get()) p->setEnabled(true);
        },
        pc);
}
