#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "engine/Engine.h"

// Runs game steps later: one-shot timers on scaled game time, and a queue of actions run one
// after another, each after its own wall-clock wait. Lives from the first scene to the end.
class DelayedExecutionManager : public engine::Component {
public:
    using Action = std::function<void()>;

    // The registered manager; only registration sets it.
    static inline engine::Ref<DelayedExecutionManager> instance;
    static DelayedExecutionManager* Instance() { return engine::RegisteredInstance(instance); }

    // One queued action with the delay it was queued with.
    struct QueuedJob {
        float delayTime = 0;
        Action action;
        bool owned = false;
        std::weak_ptr<char> owner;
    };

    std::deque<QueuedJob> taskQueue;
    bool isExecuting = false;
    float 延迟时间 = 0;  // wait of a queued job whose own delay is 0

    void Awake() override;

    // Runs callback once after delayTime seconds of game time, at a later frame even for 0.
    // With an owner, the action is skipped (and logged) once that owner is gone.
    void ExecuteWithDelay(float delayTime, Action callback, const engine::Object* owner = nullptr);
    // The timer routine behind ExecuteWithDelay.
    void DelayedExecution(float delayTime, Action callback, const engine::Object* owner = nullptr);
    // Appends an action to the queue and starts the runner when it is idle.
    void AddTaskToQueue(float delayTime, Action action, const engine::Object* owner = nullptr);
    // The queue runner; started by AddTaskToQueue only.
    void ExecuteTaskQueue();

private:
    void FinishJob(const QueuedJob& job);
};
