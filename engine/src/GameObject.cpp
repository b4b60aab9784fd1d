/*
 * Keeps the tree of game objects: transforms, activation, component callbacks, cloning and
 * destruction. An object is owned by a unique_ptr in its parent's children or, for a root, in its
 * scene's roots; the raw pointers handed out here own nothing. Each object caches whether it is
 * active in the hierarchy. A change first refreshes that cache through the subtree and then runs
 * callbacks, with awoken_ and enableNotified_ making sure that Awake runs once and OnDisable
 * follows an OnEnable. While the Runtime is building, activation callbacks are left to its own
 * pass. Destroyed objects are torn down, taken out of their list and handed to Runtime::Bury.
 */
#include "engine/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"

namespace engine {

// ---- CloneMap ----
GameObject* CloneMap::Map(const GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? nullptr : it->second;
}
Component* CloneMap::Map(const Component* original) const {
    auto it = components.find(original);
    return it == components.end() ? nullptr : it->second;
}

// ---- Transform ----
Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("子物体索引越界: " + owner_->name + " [" + std::to_string(index) + "]");
        return nullptr;
    }
    return &owner_->children_[static_cast<size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    // Segment by segment, without copying the path: scene builders look children up by the
    // thousand.
    const GameObject* current = owner_;
    // For "Panel/Title" the first round has slash = 5 and part "Panel", then start becomes 6 and
    // the second round takes "Title" and ends, as no slash is left.
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        const GameObject* next = nullptr;
        // The first sibling with the name wins and there is no backtracking: if two are called
        // Panel and just the second has a Title, the path fails. Inactive children match too.
        for (const auto& c : current->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(&current->transform_);
}

namespace {
// Gives the list whose unique_ptr owns the object, with const cast away so callers can reorder it
// or take the object out. Null when there is neither a parent nor a scene.
std::vector<std::unique_ptr<GameObject>>* siblingList(GameObject* o) {
    if (o->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o->parent()->children());
    if (o->scene()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o->scene()->roots());
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto* list = siblingList(owner_);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted with the object already removed: in A B C D, moving A
// to 2 leaves B C D and inserts at 2, giving B C A D. Out-of-range values are clamped, which
// SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    auto* list = siblingList(owner_);
    if (!list) return;
    const int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto moved = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(moved));
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

namespace {
Vector3 rotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const double r = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Applies scale, then rotation, then offset, then the same for each ancestor. With scale 2,
// rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    p = rotateZ(p, localRotationZ) + localPosition;
    if (const Transform* up = parent()) return up->TransformPoint(p);
    return p;
}

// Undoes TransformPoint in reverse order, starting from the root: with the same values (5, 2)
// becomes (0, 2), then (2, 0), then (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent() ? parent()->InverseTransformPoint(world) : world;
    p = rotateZ(p - localPosition, -localRotationZ);
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vector3 Transform::position() const {
    if (const Transform* up = parent()) return up->TransformPoint(localPosition);
    return localPosition;
}

void Transform::setPosition(Vector3 world) {
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    // Plain per-axis product that leaves rotation out, so it is an approximation when a rotated
    // child sits under an unevenly scaled parent.
    for (const Transform* up = parent(); up; up = up->parent())
        s = {s.x * up->localScale.x, s.y * up->localScale.y, s.z * up->localScale.z};
    return s;
}

float Transform::rotationZ() const {
    float r = localRotationZ;
    // Angles are summed without wrapping, so 270 under 180 gives 450.
    for (const Transform* up = parent(); up; up = up->parent()) r += up->localRotationZ;
    return r;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = owner_;
    if (self->isDestroyed()) return;
    // Starts at newParent itself, so parenting an object to itself is refused as well. A cycle
    // would cut the subtree off from its scene and make the upward walks endless.
    for (Transform* t = newParent; t; t = t->parent())
        if (t == this) {
            Log::Error("不能把物体挂到自己的子物体下: " + self->name);
            return;
        }
    // Has to be read before the move, as it depends on the old ancestors.
    const Vector3 world = position();
    const bool wasActive = self->activeInHierarchy();
    std::unique_ptr<GameObject> owned;
    auto* list = siblingList(self);
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->get() == self) {
            owned = std::move(*it);
            list->erase(it);
            break;
        }
    if (!owned) return;
    if (newParent) {
        self->parent_ = newParent->owner_;
        // Roots carry the scene pointer; a child is cleared here and finds its scene by walking
        // up.
        self->scene_ = nullptr;
        newParent->owner_->children_.push_back(std::move(owned));
    } else {
        Scene* scene = Runtime::Get().activeScene();
        self->parent_ = nullptr;
        self->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    // Keeps the position alone: rotation and scale stay local and may look different under the new
    // parent.
    if (worldPositionStays) setPosition(world);
    self->UpdateActiveInHierarchy();
    const bool nowActive = self->activeInHierarchy();
    if (wasActive != nowActive) self->NotifyActivation(nowActive);
}

// ---- Component ----
Component::Component(const Component& other)
    : Object(other),
      copier_(other.copier_),
      enabled_(other.enabled_),
      hasStart_(other.hasStart_),
      hasUpdate_(other.hasUpdate_),
      hasLateUpdate_(other.hasLateUpdate_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_) Runtime::Get().RefreshFrameCall(this);
    if (destroying_) return;
    // With the object inactive or the scene being built, just the flag changes; NotifyActivation
    // or the build's pass deals with the callbacks later.
    if (!owner_ || !owner_->activeInHierarchy() || Runtime::Get().isBuilding()) return;
    if (value) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Checked again because Awake may have disabled the component, or switched it off and on
        // so that a nested call already ran OnEnable.
        if (!enableNotified_ && enabled_) {
            enableNotified_ = true;
            OnEnable();
        }
    } else if (enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

void Component::Invoke(std::function<void()> fn, double seconds, bool unscaled) {
    Runtime::Get().StartTimer(this, seconds, std::move(fn), unscaled);
}

// ---- GameObject ----
GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string n, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(n));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = Runtime::Get().activeScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return raw;
}

GameObject* GameObject::CreateUI(std::string n, GameObject* parent, Vector2 anchoredPosition, Vector2 size) {
    GameObject* o = Create(std::move(n), parent);
    o->layer = "UI";
    o->transform_.isRect = true;
    o->transform_.setAnchoredPosition(anchoredPosition);
    o->transform_.sizeDelta = size;
    return o;
}

// Refreshes the cache without running callbacks; callers do that through NotifyActivation. It can
// stop at an unchanged object because the cached state below depends on nothing else that has
// changed.
void GameObject::UpdateActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime& rt = Runtime::Get();
    for (const auto& c : components_) rt.RefreshFrameCall(c.get());
    for (const auto& child : children_) child->UpdateActiveInHierarchy();
}

// For new clones, whose cached values were never computed: visits the whole tree without the early
// stop, and does not tell the Runtime, as Instantiate registers the components afterwards.
void GameObject::SetActiveInHierarchyTree() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (const auto& child : children_) child->SetActiveInHierarchyTree();
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? t->gameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || isBeingDestroyed()) return;
    // Under an inactive parent nothing below really changes state, so the flag is stored and no
    // callbacks run.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = value;
    UpdateActiveInHierarchy();
    if (parentActive) NotifyActivation(value);
}

void GameObject::NotifyActivation(bool nowActive) {
    if (Runtime::Get().isBuilding()) return;  // the build's creation pass handles it
    // Pre-order walk of the objects whose active state really changed.
    std::vector<Component*> comps;
    if (nowActive) {
        // Inactive descendants stay as they were, so the walk skips them.
        VisitTree(false, [&](const GameObject& o) {
            for (const auto& c : o.components_) comps.push_back(c.get());
            return true;
        });
        // Callbacks may destroy objects or change the lists being walked, so the components are
        // gathered first, held as Refs and checked one by one.
        std::vector<Ref<Component>> refs(comps.begin(), comps.end());
        for (auto& r : refs) {
            Component* c = r.get();
            if (!c || !c->owner_->activeInHierarchy()) continue;
            // Awake runs once in the component's life, even when it is disabled; OnEnable also
            // needs enabled_.
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have destroyed, disabled or already enabled the component, so each
            // condition is tested afresh.
            if (c->IsAlive() && c->enabled_ && !c->enableNotified_ && c->owner_->activeInHierarchy()) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
        }
    } else {
        // The subtree is already inactive, so collect including inactive objects.
        VisitTree(true, [&](const GameObject& o) {
            for (const auto& c : o.components_) comps.push_back(c.get());
            return true;
        });
        std::vector<Ref<Component>> refs(comps.begin(), comps.end());
        for (auto& r : refs) {
            Component* c = r.get();
            // Components that got no OnEnable, such as disabled ones, get no OnDisable either.
            if (c && c->enableNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
        }
    }
}

// False from visit ends the whole walk and is passed up; a skipped inactive subtree returns true
// so that its siblings are still visited.
bool GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (size_t i = 0; i < children_.size(); ++i) {
        const GameObject* c = children_[i].get();
        if (!includeInactive && !c->activeSelf_) continue;
        if (!c->VisitTree(includeInactive, visit)) return false;
    }
    return true;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Owner and list entry are set before Awake, so the callback can already reach its object and
    // the other components.
    components_.push_back(std::move(component));
    Runtime& rt = Runtime::Get();
    rt.Register(raw);
    if (rt.isBuilding()) return;
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->IsAlive() && raw->enabled_ && activeInHierarchy() && !raw->enableNotified_) {
            raw->enableNotified_ = true;
            raw->OnEnable();
        }
    }
}

// Flags the whole subtree before the first callback, so that Destroy called from a callback on
// part of it returns early and setEnabled runs no further callbacks.
void GameObject::MarkTreeDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& c : children_) c->MarkTreeDestroying();
}

// Children are torn down before the object's own components. Nothing is taken out of the lists
// here: Destroy removes the top object and the rest goes with it.
void GameObject::DestroyTree() {
    if (tornDown_) return;  // already under way further up the stack
    tornDown_ = true;
    destroying_ = true;
    // By index: a callback may add children or components, which go the same way.
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->IsAlive()) {
            // Marked here too, since a child added by a callback missed the first marking.
            child->MarkTreeDestroying();
            child->DestroyTree();
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive() || c->tornDown_) continue;
        c->destroying_ = c->tornDown_ = true;
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();  // a component that never woke has nothing to tidy
        // Marked after the callbacks, so the component still counts as alive while they run.
        c->MarkDestroyed();
        Runtime::Get().Unregister(c);
    }
    MarkDestroyed();
}

namespace {
GameObject* findActive(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view n) {
    for (const auto& root : list) {
        GameObject* found = nullptr;
        root->VisitTree(false, [&](const GameObject& o) {
            if (o.name == n) found = const_cast<GameObject*>(&o);
            // Returning false on the first match stops the walk, so the earliest object in
            // pre-order wins.
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view n) {
    for (Scene* s : Runtime::Get().LoadedScenes())
        if (GameObject* g = findActive(s->roots(), n)) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t, bool includeInactive) {
    std::vector<GameObject*> out;
    for (Scene* s : Runtime::Get().LoadedScenes())
        for (const auto& root : s->roots())
            root->VisitTree(includeInactive, [&](const GameObject& o) {
                if (o.tag == t) out.push_back(const_cast<GameObject*>(&o));
                return true;
            });
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    auto all = FindGameObjectsWithTag(t, false);
    return all.empty() ? nullptr : all.front();
}

// ---- Destroy / Instantiate ----
namespace {
std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangled name is allocated with malloc and must go to free, which accepts null; on
    // failure the raw name is used.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return out;
}
}  // namespace

void Destroy(GameObject* object) {
    if (!object || object->isDestroyed()) {
        Log::Warning("销毁了一个不存在的物体");
        return;
    }
    if (object->destroying_) return;  // called again from one of its own callbacks
    Runtime& rt = Runtime::Get();
    object->MarkTreeDestroying();
    object->DestroyTree();
    // Looked up after the callbacks, because they may have changed the list.
    auto* list = siblingList(object);
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->get() == object) {
            auto owned = std::move(*it);
            list->erase(it);
            // Ownership passes to the Runtime rather than ending here, as the call may come from a
            // method of this very object.
            rt.Bury(std::move(owned));
            return;
        }
}

void Destroy(Component* component) {
    if (!component || !component->IsAlive()) {
        Log::Warning("销毁了一个不存在的组件");
        return;
    }
    if (component->destroying_) return;  // called again from its own callbacks, or its object goes
    // tornDown_ makes DestroyTree skip this component if one of its callbacks destroys the owner.
    component->destroying_ = component->tornDown_ = true;
    if (component->enableNotified_) {
        component->enableNotified_ = false;
        component->OnDisable();
    }
    if (component->awoken_) component->OnDestroy();
    component->MarkDestroyed();
    Runtime& rt = Runtime::Get();
    rt.Unregister(component);
    GameObject* owner = component->owner_;
    for (auto it = owner->components_.begin(); it != owner->components_.end(); ++it)
        if (it->get() == component) {
            auto owned = std::move(*it);
            owner->components_.erase(it);
            rt.Bury(std::move(owned));
            return;
        }
}

// Copies the subtree without registering or waking anything. map links originals to copies, and
// made lists the new components with a parent's ahead of its children's; Instantiate uses both
// once the tree is complete.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& src, CloneMap& map,
                                              std::vector<Component*>& made) {
    auto copy = std::make_unique<GameObject>(src.name);
    copy->tag = src.tag;
    copy->layer = src.layer;
    copy->activeSelf_ = src.activeSelf_;
    const Transform& st = src.transform_;
    Transform& ct = copy->transform_;
    ct.localPosition = st.localPosition;
    ct.localScale = st.localScale;
    ct.localRotationZ = st.localRotationZ;
    ct.isRect = st.isRect;
    ct.sizeDelta = st.sizeDelta;
    map.objects[&src] = copy.get();
    for (const auto& c : src.components_) {
        if (!c->IsAlive()) continue;
        auto cc = c->CloneComponent();
        // A component that cannot be copied is left out with a warning, and CloneMap then gives
        // null for it.
        if (!cc) {
            Log::Warning("克隆 " + src.name + " 时没有复制组件 " + TypeName(*c) + " (它不能复制)");
            continue;
        }
        cc->owner_ = copy.get();
        map.components[c.get()] = cc.get();
        made.push_back(cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : src.children_) {
        auto cc = CloneTree(*child, map, made);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->isDestroyed()) {
        Log::Error("克隆的模板不存在");
        return nullptr;
    }
    if (parent && parent->isDestroyed()) {
        Log::Error("克隆的父物体已销毁: " + original->name);
        return nullptr;
    }
    Runtime& rt = Runtime::Get();
    CloneMap map;
    std::vector<Component*> made;
    // The copy is finished before it is attached, so parent may lie inside original without the
    // copy growing into itself.
    auto copy = GameObject::CloneTree(*original, map, made);
    copy->name = original->name + "(Clone)";
    GameObject* raw = copy.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        raw->scene_ = rt.activeScene();
        rt.activeScene()->roots_.push_back(std::move(copy));
    }
    // The active state depends on the new parent, so this comes after attaching.
    raw->SetActiveInHierarchyTree();
    for (Component* c : made) rt.Register(c);
    // Each component can redirect its references to the copies through map here, before
    // NotifyActivation runs the first Awake.
    for (Component* c : made) c->OnCloned(map);
    if (rt.isBuilding()) return raw;
    if (raw->activeInHierarchy()) raw->NotifyActivation(true);
    return raw;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->isDestroyed()) return;
    // Works on the root: for a child, its whole tree moves to the persistent scene. Changing the
    // root's scene_ is enough, as descendants look it up through the root.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Runtime& rt = Runtime::Get();
    Scene* from = root->scene_;
    Scene* to = &rt.persistentScene();
    if (from == to || !from) return;
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it)
        if (it->get() == root) {
            auto owned = std::move(*it);
            from->roots_.erase(it);
            root->scene_ = to;
            to->roots_.push_back(std::move(owned));
            return;
        }
}

}  // namespace engine
