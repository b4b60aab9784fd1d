#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Component;
class Scene;

// Original -> clone, filled by Instantiate so clones can re-point references into their own tree.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* Map(const GameObject* original) const;
    Component* Map(const Component* original) const;
    template <class T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            if (auto* m = Map(static_cast<const GameObject*>(target))) ref = static_cast<T*>(m);
        } else {
            if (auto* m = Map(static_cast<const Component*>(target))) ref = static_cast<T*>(m);
        }
    }
};

// Position, scale and z rotation of an object, plus the rectangle of UI objects.
// UI objects use the same position model: the anchored position is the local x/y relative to the
// parent's centre, and the canvas root sits at the centre of the 1920x1080 reference screen.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = false);
    int childCount() const;
    Transform* GetChild(int index) const;  // null (logged) when out of range
    // Child by name, or by a path of names "a/b"; inactive children included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    float localRotationZ = 0;  // degrees

    Vector3 position() const;
    void setPosition(Vector3 world);
    Vector3 lossyScale() const;
    float rotationZ() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // RectTransform part.
    bool isRect = false;
    Vector2 sizeDelta;
    Vector2 anchoredPosition() const { return {localPosition.x, localPosition.y}; }
    void setAnchoredPosition(Vector2 p) {
        localPosition.x = p.x;
        localPosition.y = p.y;
    }

private:
    GameObject* owner_;
};
using RectTransform = Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Copy of this component for Instantiate. By default a copy of all its fields, made by the
    // class it was added as (AddComponent records how); a class that cannot be copied returns
    // null and Instantiate logs that the clone goes without it. Event members copy only the
    // listeners bound in the scene, never those added at run time.
    virtual std::unique_ptr<Component> CloneComponent() const { return copier_ ? copier_(*this) : nullptr; }
    // After a clone: re-point references that pointed into the original tree.
    virtual void OnCloned(const CloneMap&) {}

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    uint64_t creationSerial() const { return serial_; }
    bool awakeCalled() const { return awoken_; }
    bool startCalled() const { return started_; }

    // Runs fn after `seconds` of game time (or wall time), at a later frame even for 0, never after
    // this component is destroyed. Disabling the component or its object does not pause it.
    void Invoke(std::function<void()> fn, double seconds, bool unscaled = false);

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Runtime;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend GameObject* Instantiate(const GameObject*, GameObject*);
    using Copier = std::unique_ptr<Component> (*)(const Component&);
    GameObject* owner_ = nullptr;
    Copier copier_ = nullptr;
    bool enabled_ = true;
    bool destroying_ = false;  // Destroy has begun: its callbacks run, a second call is ignored
    bool tornDown_ = false;    // its disable and destroy calls have been made (or are being made)
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    // Which frame calls the class has (set by AddComponent from the class, copied by clones), so
    // a frame visits only components that asked for one.
    bool hasStart_ = true;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool inFrameList_ = false;
    uint64_t serial_ = 0;
};

// Gives a component class a copying clone: class Foo : public Cloneable<Foo> {...}.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object under `parent`, or as a root of the active scene (the scene being built).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Creates a UI object (rect transform) with a size and anchored position.
    static GameObject* CreateUI(std::string name, GameObject* parent, Vector2 anchoredPosition = {},
                                Vector2 size = {100, 100});

    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";

    bool activeSelf() const { return activeSelf_; }
    // Kept as objects are activated, reparented and destroyed.
    bool activeInHierarchy() const { return activeInHierarchy_ && IsAlive(); }
    void SetActive(bool value);
    bool isDestroyed() const { return !IsAlive(); }
    // Destroy has begun on it (or an ancestor) and its callbacks are running, or it is destroyed.
    bool isBeingDestroyed() const { return destroying_ || isDestroyed(); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const;
    GameObject* FindChild(std::string_view path) const;  // by name or "a/b", inactive included

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_copy_constructible_v<T>)
            raw->copier_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        using Base = void (Component::*)();
        raw->hasStart_ = !std::is_same_v<decltype(&T::Start), Base>;
        raw->hasUpdate_ = !std::is_same_v<decltype(&T::Update), Base>;
        raw->hasLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), Base>;
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (auto* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants depth-first; the visitor returns false to stop.
    // Inactive objects (and their subtrees) are skipped unless includeInactive.
    bool VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    // Active objects of every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false);

private:
    friend class Transform;
    friend class Runtime;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend GameObject* Instantiate(const GameObject*, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    void AttachComponent(std::unique_ptr<Component> component);
    void NotifyActivation(bool nowActive);
    // Recomputes the kept active-in-hierarchy state of this object and, where it changed, of its
    // subtree, and tells the runtime's lists about the components whose state changed.
    void UpdateActiveInHierarchy();
    void SetActiveInHierarchyTree();  // a fresh clone: its state from its parent, no lists told
    // Destroy's two passes: flag the whole tree first, so that any callback's Destroy of it is a
    // no-op; then run the callbacks (children first) and mark everything destroyed.
    void MarkTreeDestroying();
    void DestroyTree();
    static std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map, std::vector<Component*>& made);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool tornDown_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

// Destroys an object and its subtree at once: every enabled component gets its disable call and
// every component that had its creation call gets its destroy call (children before parents, in
// component order); then Refs read null and no query finds it. Memory is freed at the end of the
// frame, so code after the call keeps running. Called again on an object whose destruction is
// under way (from any of those callbacks): ignored. Null or already destroyed: logged.
void Destroy(GameObject* object);
// The same for one component.
void Destroy(Component* component);
// Deep copy appended as last child of parent (or a root of the active scene); named "<name>(Clone)".
// Every component is copied (CloneComponent); one that cannot be is logged and left out. Listeners
// added at run time are not copied, those bound in the scene are. A clone of an inactive template
// stays inactive and gets its creation call when first activated.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
