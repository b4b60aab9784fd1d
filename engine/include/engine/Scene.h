#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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

    // Components of a type (or deriving from it), in creation order. Each type queried has its
    // own list, kept as components are created and destroyed, so a query visits only its type.
    template <class T>
    std::vector<T*> ComponentsOfType(bool includeInactive) const {
        std::vector<T*> out;
        for (const auto& m : ListOf<T>().members)
            if (m.component->IsAlive() && (includeInactive || m.component->gameObject()->activeInHierarchy()))
                out.push_back(static_cast<T*>(m.cast));
        return out;
    }
    template <class T>
    T* FirstOfType(bool includeInactive) const {
        for (const auto& m : ListOf<T>().members)
            if (m.component->IsAlive() && (includeInactive || m.component->gameObject()->activeInHierarchy()))
                return static_cast<T*>(m.cast);
        return nullptr;
    }
    // The components a frame visits: active, enabled, and with a frame call still to make.
    size_t FrameListSize() const { return frameList_.size(); }
    std::vector<Scene*> LoadedScenes();

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend GameObject* Instantiate(const GameObject*, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    // One queried type's members; a destroyed member stays (read as dead) until the frame's end.
    struct TypeList {
        void* (*cast)(Component*);  // the component as the queried type, or null
        struct Member {
            Component* component;
            void* cast;
        };
        std::vector<Member> members;
    };
    // For each class of component: the lists it belongs to, worked out once per class.
    struct ClassLists {
        std::vector<TypeList*> lists;
        size_t checked = 0;  // how many of typeLists_ were tried
    };
    template <class T>
    const TypeList& ListOf() const {
        static TypeList* list = const_cast<Runtime*>(this)->AddTypeList(
            [](Component* c) -> void* { return dynamic_cast<T*>(c); });
        return *list;
    }
    TypeList* AddTypeList(void* (*cast)(Component*));
    ClassLists& ListsOfClass(Component* c);
    // Puts the component into the frame list or takes it out, by its current state.
    void RefreshFrameCall(Component* c);

    Runtime();
    void Register(Component* c);
    void Unregister(Component* c);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void FreeBuried();
    void RunTimers();
    // Visits the frame list in creation order, each component that is on it when its turn comes,
    // created before `limit`; the visit may change the list.
    template <class Fn>
    void VisitFrameList(uint64_t limit, Fn&& fn);
    void DropDead();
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
    std::vector<Component*> registry_;  // every component, in creation order; dead ones until the frame's end
    std::vector<std::unique_ptr<TypeList>> typeLists_;
    std::unordered_map<std::type_index, ClassLists> classLists_;
    std::vector<Component*> frameList_;  // in creation order
    uint64_t frameListVersion_ = 0;
    bool deadInLists_ = false;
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
    return Runtime::Get().FirstOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Get().ComponentsOfType<T>(includeInactive);
}

}  // namespace engine
