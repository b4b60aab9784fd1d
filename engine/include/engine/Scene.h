#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend GameObject* Instantiate(const GameObject*, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// The world: loaded scenes, the component registry, timers and the frame loop.
// One per process; tests call Reset() between cases.
class Runtime {
public:
    static Runtime& Get();
    // Destroys every object, timer and registered scene; time, randomness script and log capture too.
    static void Reset();

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;  // in registration order
    void LoadScene(const std::string& name);       // at the end of the current frame
    bool LoadSceneNow(const std::string& name);     // immediately (start-up, tests)
    const std::string& activeSceneName() const;
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return persistent_; }
    bool isBuilding() const { return building_ > 0; }
    bool hasPendingSceneLoad() const { return !pendingScene_.empty(); }
    // Builds objects into the active scene outside the frame loop (fixtures): creation calls
    // are held until the outermost build ends, then run in creation order.
    void BeginBuild();
    void EndBuild();

    // Frame loop.
    void Step(float dt);
    void StepFrames(int frames, float dt);
    void RunFor(double seconds, float dt = 1.0f / 60.0f);

    // Timers: run after `seconds` of game (or wall) time, and never in the frame that started them
    // (a delay of 0 runs in the next frame); never if `owner` has been destroyed. An owner that is
    // only inactive or disabled does not pause them. Equal due times run in the order started. A
    // null owner means unowned.
    uint64_t StartTimer(const Object* owner, double seconds, std::function<void()> fn, bool unscaled = false,
                        std::string label = {});
    void CancelTimer(uint64_t id);
    size_t PendingTimerCount() const { return timers_.size(); }
    // Whether a timer is still waiting whose owner is alive and not passed over by `skip` (given
    // the owner, or null for unowned timers). Lets a frame runner tell when the game has settled.
    bool HasPendingTimer(const std::function<bool(const Object* owner)>& skip = {}) const;

    // Hooks for engine services (input, physics) at fixed points of the frame.
    enum class Phase { BeforeUpdate, AfterUpdate, EndOfFrame };
    void AddFrameHook(Phase phase, std::function<void()> hook);

    // Component registry in creation order.
    template <class T>
    std::vector<T*> ComponentsOfType(bool includeInactive) const {
        std::vector<T*> out;
        for (Component* c : registry_) {
            if (!c || !c->IsAlive()) continue;
            auto* t = dynamic_cast<T*>(c);
            if (!t) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            out.push_back(t);
        }
        return out;
    }
    std::vector<Scene*> LoadedScenes();

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend GameObject* Instantiate(const GameObject*, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    Runtime();
    void Register(Component* c);
    void Unregister(Component* c);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void FreeBuried();
    void RunTimers();
    void AwakenPending();
    void UnloadActive();
    void DoLoadScene(const std::string& name);

    struct Timer {
        uint64_t id;
        double due;
        bool unscaled;
        bool owned;
        std::weak_ptr<char> owner;
        const Object* ownerObject = nullptr;  // read only while `owner` is alive
        std::function<void()> fn;
        std::string label;
        int64_t frame = 0;  // frame count when started
    };

    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pendingScene_;
    int building_ = 0;
    std::vector<Component*> registry_;
    std::vector<Component*> pendingAwake_;
    std::vector<std::unique_ptr<GameObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    std::vector<Timer> timers_;
    uint64_t nextTimerId_ = 1;
    uint64_t nextSerial_ = 1;
    std::map<Phase, std::vector<std::function<void()>>> hooks_;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = Runtime::Get().ComponentsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Get().ComponentsOfType<T>(includeInactive);
}

}  // namespace engine
