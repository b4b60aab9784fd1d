/*
 * Runs the frame loop of one process-wide Runtime, which owns the scenes, the component registry,
 * the timers and the memory of destroyed objects. Register gives each component a rising serial,
 * and that serial orders the Start, Update and LateUpdate passes. Step advances time, runs hooks
 * and passes with the timers between Update and LateUpdate, then frees what was buried and
 * performs a requested scene change last. Scene builders run between BeginBuild and EndBuild,
 * which holds back Awake until the whole scene exists.
 */
#include <algorithm>

#include "Services.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SetAside.h"
#include "engine/Time.h"

namespace engine {

// The services receive this instance as an argument because Get() is still initialising its static
// here, and calling it again from inside would re-enter that initialisation.
Runtime::Runtime() : active_(std::make_unique<Scene>("")) { detail::InstallEngineServices(*this); }

Runtime& Runtime::Get() {
    static Runtime* rt = new Runtime();  // lives to process end; Reset() empties it
    return *rt;
}

// Order matters: objects are destroyed first, while the registry and lists they unregister from
// are intact, then freed, and the bookkeeping is cleared last. Registered scenes and hooks are
// dropped too, so callers must register scenes again.
void Runtime::Reset() {
    Runtime& rt = Get();
    rt.building_ = 0;
    rt.pendingScene_.clear();
    rt.UnloadActive();
    for (auto& root : rt.persistent_.roots_)
        if (root->IsAlive()) {
            root->MarkTreeDestroying();
            root->DestroyTree();
        }
    for (auto& root : rt.persistent_.roots_) rt.buriedObjects_.push_back(std::move(root));
    rt.persistent_.roots_.clear();
    rt.FreeBuried();
    rt.active_ = std::make_unique<Scene>("");
    rt.timers_.clear();
    rt.registry_.clear();
    for (auto& list : rt.typeLists_) list->members.clear();  // the lists stay: queries hold them
    rt.frameList_.clear();
    // Tells any visit in progress that its index into the frame list is stale.
    ++rt.frameListVersion_;
    rt.deadInLists_ = false;
    rt.pendingAwake_.clear();
    rt.builders_.clear();
    rt.hooks_.clear();
    // hooks_ was just emptied, so without this call input, pointer events and triggers would no
    // longer run in Step.
    detail::InstallEngineServices(rt);
    Time::Reset();
    Random::ClearScript();
    Log::ClearCapture();
    SetAside::Clear();
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(name, std::move(builder));
}

bool Runtime::HasScene(const std::string& name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](const auto& p) { return p.first == name; });
}

std::vector<std::string> Runtime::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& p : builders_) out.push_back(p.first);
    return out;
}

// Only records the name; Step makes the change at the end of the frame. A second call in the same
// frame replaces the first, and an unknown name leaves an earlier request in place.
void Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("场景不存在: " + name);
        return;
    }
    pendingScene_ = name;
}

// Changes the scene before returning, so the old scene's objects are already freed when the caller
// continues. Code running inside one of those objects should use LoadScene instead.
bool Runtime::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("场景不存在: " + name);
        return false;
    }
    DoLoadScene(name);
    return true;
}

const std::string& Runtime::activeSceneName() const { return active_->name(); }

std::vector<Scene*> Runtime::LoadedScenes() { return {active_.get(), &persistent_}; }

void Runtime::UnloadActive() {
    for (auto& root : active_->roots_)
        if (root->IsAlive()) {
            root->MarkTreeDestroying();
            root->DestroyTree();
        }
    for (auto& root : active_->roots_) buriedObjects_.push_back(std::move(root));
    active_->roots_.clear();
}

void Runtime::DoLoadScene(const std::string& requested) {
    const std::string name = requested;  // may alias pendingScene_
    pendingScene_.clear();
    UnloadActive();
    FreeBuried();
    active_ = std::make_unique<Scene>(name);
    // A copy, so that the running builder survives builders_ being changed or reallocated if it
    // registers scenes itself.
    SceneBuilder builder;
    for (auto& [n, b] : builders_)
        if (n == name) builder = b;
    BeginBuild();
    builder(*active_);
    EndBuild();
    Log::Info("场景已加载: " + name);
}

// Builds can nest: building_ counts the depth, and only the outermost one starts a fresh pending
// list.
void Runtime::BeginBuild() {
    if (building_++ == 0) pendingAwake_.clear();
}

void Runtime::EndBuild() {
    // With two nested builds the inner call takes building_ from 2 to 1 and returns; the outer one
    // reaches 0 and wakes everything. A call at depth 0, for example after Reset, does nothing.
    if (building_ == 0 || --building_ > 0) return;
    AwakenPending();
}

void Runtime::AwakenPending() {
    // Everything the build made, in creation order: each component's creation call and, right
    // after it, its enable call (so a later component's Awake sees earlier ones enabled).
    auto made = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Once the list is moved out, Unregister can no longer null its entries, so each one is held
    // through a Ref and checked just before use: an Awake may destroy a component further down.
    std::vector<Ref<Component>> refs(made.begin(), made.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
        // Set before the call, so that code reached from Awake sees this component as already
        // awoken.
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed, disabled or deactivated the component, or already caused its
        // enable call, so all of it is checked again.
        if (c->IsAlive() && c->enabled_ && !c->enableNotified_ && c->owner_->activeInHierarchy()) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
}

// Creates the list behind one type query. cast returns the component's address as the queried
// type, or null when it is of another type.
Runtime::TypeList* Runtime::AddTypeList(void* (*cast)(Component*)) {
    typeLists_.push_back(std::make_unique<TypeList>());
    TypeList* list = typeLists_.back().get();
    list->cast = cast;
    // The one scan of the registry this type ever needs; from now on registration keeps it.
    for (Component* c : registry_)
        if (c->IsAlive()) ListsOfClass(c);
    // The pass above only records which classes belong to the new list; this one fills it. The
    // cast pointer is stored beside the component because the two addresses can differ under
    // multiple inheritance.
    for (Component* c : registry_)
        if (c->IsAlive())
            if (void* t = cast(c)) list->members.push_back({c, t});
    return list;
}

// Remembers per concrete class which type lists it belongs to, so registering a component doesn't
// try every cast. The component must be fully constructed, since typeid names the final class only
// from then on.
Runtime::ClassLists& Runtime::ListsOfClass(Component* c) {
    // checked is how many lists this class has been tried against: if it stands at 3 and two lists
    // were added, only indices 3 and 4 are tried.
    ClassLists& entry = classLists_[std::type_index(typeid(*c))];
    // Lists added since this class was last seen are tried once, with this component standing for
    // its class.
    for (; entry.checked < typeLists_.size(); ++entry.checked)
        if (typeLists_[entry.checked]->cast(c)) entry.lists.push_back(typeLists_[entry.checked].get());
    return entry;
}

void Runtime::Register(Component* c) {
    // Rising serials keep registry_ in creation order by plain appending, and they are the sort
    // key of frameList_.
    c->serial_ = nextSerial_++;
    registry_.push_back(c);
    for (TypeList* list : ListsOfClass(c).lists) list->members.push_back({c, list->cast(c)});
    if (building_ > 0) pendingAwake_.push_back(c);
    RefreshFrameCall(c);
}

void Runtime::Unregister(Component* c) {
    // The registry and the type lists drop it at the frame's end (it reads as dead until then).
    deadInLists_ = true;
    // Nulled and not erased, so the creation order of the rest stands; AwakenPending skips null
    // entries.
    if (!pendingAwake_.empty())
        std::replace(pendingAwake_.begin(), pendingAwake_.end(), c, static_cast<Component*>(nullptr));
    // The frame list, unlike the registry, drops the component at once, provided it already reads
    // as dead here.
    RefreshFrameCall(c);
}

namespace {
bool earlier(const Component* a, uint64_t serial) { return a->creationSerial() < serial; }
}  // namespace

// Keeps frameList_ equal to the set of components that need a frame call, with inFrameList_
// mirroring membership. It must run after any change to the conditions below; running it when
// nothing changed costs only the comparison. A component not yet started qualifies even without
// Update, so that the Start pass reaches it once.
void Runtime::RefreshFrameCall(Component* c) {
    const bool wanted = c->IsAlive() && c->enabled_ && c->owner_ && c->owner_->activeInHierarchy() &&
                        (!c->started_ || c->hasUpdate_ || c->hasLateUpdate_);
    if (wanted == c->inFrameList_) return;
    c->inFrameList_ = wanted;
    ++frameListVersion_;
    auto at = std::lower_bound(frameList_.begin(), frameList_.end(), c->serial_, earlier);
    if (wanted)
        frameList_.insert(at, c);
    else if (at != frameList_.end() && *at == c)
        frameList_.erase(at);
}

template <class Fn>
void Runtime::VisitFrameList(uint64_t limit, Fn&& fn) {
    // By creation serial, so a change to the list during a visit (a component enabled, disabled,
    // destroyed or activated) is seen at once, as a walk over the whole registry would see it.
    uint64_t last = 0;
    size_t i = 0;
    uint64_t version = frameListVersion_;
    while (true) {
        if (version != frameListVersion_) {
            version = frameListVersion_;
            // Finds the first component after the last one visited. If the list is 3, 7, 9 and 7
            // removes itself, i was already 2 and would skip 9; searching for serial 8 puts it
            // back at 1.
            i = static_cast<size_t>(std::lower_bound(frameList_.begin(), frameList_.end(), last + 1, earlier) -
                                    frameList_.begin());
        }
        if (i >= frameList_.size()) return;
        Component* c = frameList_[i++];
        // The list is sorted by serial, so the first one at or past the limit ends the visit.
        if (c->serial_ >= limit) return;
        last = c->serial_;
        fn(c);
    }
}

void Runtime::DropDead() {
    if (!deadInLists_) return;
    deadInLists_ = false;
    std::erase_if(registry_, [](const Component* c) { return !c->IsAlive(); });
    for (auto& list : typeLists_)
        std::erase_if(list->members, [](const TypeList::Member& m) { return !m.component->IsAlive(); });
}

// Takes ownership of a destroyed object and keeps its memory until FreeBuried, so a method that
// destroys its own object can still finish.
void Runtime::Bury(std::unique_ptr<GameObject> object) { buriedObjects_.push_back(std::move(object)); }
void Runtime::Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

void Runtime::FreeBuried() {
    DropDead();  // before the memory goes
    while (!buriedObjects_.empty() || !buriedComponents_.empty()) {
        // Destructors may bury more objects. Working on local vectors lets Bury append to the
        // members meanwhile, and the loop repeats until nothing new arrives.
        auto objects = std::move(buriedObjects_);
        auto components = std::move(buriedComponents_);
        buriedObjects_.clear();
        buriedComponents_.clear();
        objects.clear();
        components.clear();
    }
}

// Queues fn to run once after the delay, measured in scaled or unscaled time. A negative delay
// counts as 0. A null owner means the timer depends on no object; otherwise it is dropped if the
// owner has died by the time it is due.
uint64_t Runtime::StartTimer(const Object* owner, double seconds, std::function<void()> fn, bool unscaled,
                             std::string label) {
    Timer t;
    t.id = nextTimerId_++;
    t.unscaled = unscaled;
    t.due = (unscaled ? Time::unscaledTime() : Time::time()) + (seconds > 0 ? seconds : 0);
    t.frame = Time::frameCount();
    t.owned = owner != nullptr;
    if (owner) t.owner = owner->LivenessToken();
    t.ownerObject = owner;
    t.fn = std::move(fn);
    t.label = std::move(label);
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

bool Runtime::HasPendingTimer(const std::function<bool(const Object*)>& skip) const {
    for (const Timer& t : timers_) {
        if (t.owned && t.owner.expired()) continue;
        // skip lets the caller ignore timers by owner; it receives null for a timer without one.
        if (skip && skip(t.owned ? t.ownerObject : nullptr)) continue;
        return true;
    }
    return false;
}

// An unknown id is ignored, and so is a timer cancelling itself, because RunTimers removes it from
// the list before calling it.
void Runtime::CancelTimer(uint64_t id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Runtime::RunTimers() {
    // A timer started during this frame (in an update, a press, or another timer) waits for a
    // later frame, even with a delay of 0.
    const int64_t frame = Time::frameCount();
    while (true) {
        // One timer is chosen per round, earliest due first and lowest id on a tie: at time 2,
        // timers due at 1.5 and 1.2 run as 1.2, then 1.5. The search restarts each round because a
        // callback may add or cancel timers.
        const double now = Time::time(), nowWall = Time::unscaledTime();
        auto best = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->frame >= frame) continue;
            if (it->due > (it->unscaled ? nowWall : now)) continue;
            if (best == timers_.end() || it->due < best->due || (it->due == best->due && it->id < best->id)) best = it;
        }
        if (best == timers_.end()) return;
        // Taken out before the call, since fn may start a timer and reallocate timers_ under the
        // iterator.
        Timer t = std::move(*best);
        timers_.erase(best);
        if (t.owned && t.owner.expired()) {
            if (!t.label.empty()) Log::Info("定时调用的对象已销毁, 跳过: " + t.label);
            continue;
        }
        if (t.fn) t.fn();
    }
}

void Runtime::AddFrameHook(Phase phase, std::function<void()> hook) { hooks_[phase].push_back(std::move(hook)); }

void Runtime::Step(float dt) {
    Time::Advance(dt);
    for (auto& h : hooks_[Phase::BeforeUpdate]) h();
    // Components created during the frame wait for the next one.
    const uint64_t limit = nextSerial_;
    // A separate pass, so that every component due to start has run Start before the first Update
    // of the frame.
    VisitFrameList(limit, [this](Component* c) {
        if (c->started_) return;
        c->started_ = true;
        if (c->hasStart_) c->Start();
        RefreshFrameCall(c);  // one with no Update or LateUpdate leaves the list
    });
    VisitFrameList(limit, [](Component* c) {
        // A component enabled by another's Update may be below the limit yet not started; it waits
        // for the next frame's Start pass.
        if (c->started_ && c->hasUpdate_) c->Update();
    });
    for (auto& h : hooks_[Phase::AfterUpdate]) h();
    RunTimers();
    VisitFrameList(limit, [](Component* c) {
        if (c->started_ && c->hasLateUpdate_) c->LateUpdate();
    });
    for (auto& h : hooks_[Phase::EndOfFrame]) h();
    FreeBuried();
    // Last in the frame, when no component method or timer called by this Step is still running,
    // so freeing the old scene pulls nothing from under them.
    if (!pendingScene_.empty()) DoLoadScene(pendingScene_);
}

void Runtime::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// Measured in unscaled time, so it ends even at a time scale of 0. dt must be above zero or the
// loop never finishes. The small tolerance keeps a rounding error just short of the end from
// costing an extra frame.
void Runtime::RunFor(double seconds, float dt) {
    const double end = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < end) Step(dt);
}

}  // namespace engine
