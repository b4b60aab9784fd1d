/*
 * Runs actions later in two independent ways: ExecuteWithDelay starts a separate timer per action,
 * while AddTaskToQueue lines actions up so that each wait begins after the previous action has
 * ended. Both check the owner when the action is due, not when it is handed in, and both run it
 * through RunGuarded. The queue is driven by ExecuteTaskQueue, with isExecuting marking that a
 * runner is active or waiting on its timer.
 */
#include "game/core/DelayedExecutionManager.h"

#include <exception>
#include <string>

namespace {

// A failing action is logged and ends only itself.
void RunGuarded(const DelayedExecutionManager::Action& action, const char* where) {
    // Containing exceptions here also protects the queue: one escaping from ExecuteTaskQueue would
    // leave isExecuting true, and no later AddTaskToQueue would start the runner again.
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(where) + " 执行失败: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(where) + " 执行失败");
    }
}

}  // namespace

void DelayedExecutionManager::Awake() {
    DelayedExecutionManager* registered = instance.get();
    if (registered && registered != this) {
        // The first manager keeps all pending work; a later copy removes itself.
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void DelayedExecutionManager::ExecuteWithDelay(float delayTime, Action callback,
                                               const engine::Object* owner) {
    DelayedExecution(delayTime, std::move(callback), owner);
}

void DelayedExecutionManager::DelayedExecution(float delayTime, Action callback,
                                               const engine::Object* owner) {
    // A default weak_ptr already reports expired, so this flag is what separates an action without
    // an owner from one whose owner is gone.
    const bool owned = owner != nullptr;
    std::weak_ptr<char> token;
    if (owner) token = owner->LivenessToken();
    engine::Runtime::Get().StartTimer(
        this, delayTime,
        [owned, token, callback = std::move(callback)] {
            if (owned && token.expired()) {
                engine::Log::Info("延迟执行: 目标已销毁, 跳过");
                return;
            }
            RunGuarded(callback, "延迟执行");
        },
        false, "DelayedExecutionManager.ExecuteWithDelay");
}

void DelayedExecutionManager::AddTaskToQueue(float delayTime, Action action, const engine::Object* owner) {
    QueuedJob job;
    job.delayTime = delayTime;
    job.action = std::move(action);
    job.owned = owner != nullptr;
    if (owner) job.owner = owner->LivenessToken();
    taskQueue.push_back(std::move(job));
    // While a runner is active the job is only appended; an action that queues another one
    // therefore does not start a nested runner.
    if (!isExecuting) ExecuteTaskQueue();
}

void DelayedExecutionManager::ExecuteTaskQueue() {
    isExecuting = true;
    // Jobs with no wait run here, one after another; a job that waits continues the queue from
    // its timer.
    while (!taskQueue.empty()) {
        // The job leaves the queue before it runs, because its action may add new jobs to the same
        // deque.
        QueuedJob job = std::move(taskQueue.front());
        taskQueue.pop_front();
        const float seconds = job.delayTime != 0 ? job.delayTime : 延迟时间;
        // Single precision, as every other timing of the game: 0.7 s is 700 ms, not 699.
        const int ms = engine::TruncToInt(seconds * 1000.0f);
        // Waits below one millisecond, and negative ones, run at once: 0.0005 s truncates to 0 ms.
        if (ms > 0) {
            engine::Runtime::Get().StartTimer(
                this, ms / 1000.0,
                [this, job = std::move(job)] {
                    FinishJob(job);
                    ExecuteTaskQueue();
                },
                true, "DelayedExecutionManager.AddTaskToQueue");
            // isExecuting stays true during the wait, so new jobs join the queue behind this one.
            return;
        }
        FinishJob(job);
    }
    isExecuting = false;
}

void DelayedExecutionManager::FinishJob(const QueuedJob& job) {
    if (job.owned && job.owner.expired()) {
        engine::Log::Info("延迟队列: 目标已销毁, 跳过");
        return;
    }
    RunGuarded(job.action, "延迟队列");
}
