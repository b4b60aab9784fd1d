#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Listeners in two tiers: bound in the scene (persistent, survive RemoveAllListeners) and added
// at run time. Invoke runs a snapshot, so listeners may add or clear listeners while it runs.
// A listener can be tied to an owner, as timers are: it never runs once the owner is destroyed
// (not even later in the snapshot that was running) and is dropped.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy (a cloned component's event) keeps only the listeners bound in the scene.
    Event(const Event& other) : nextId_(other.nextId_) { CopyPersistent(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            listeners_.clear();
            nextId_ = other.nextId_;
            CopyPersistent(other);
        }
        return *this;
    }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    int AddListener(Fn fn) { return Add(std::move(fn), false, nullptr); }
    int AddListener(const Object* owner, Fn fn) { return Add(std::move(fn), false, owner); }
    int AddPersistentListener(Fn fn) { return Add(std::move(fn), true, nullptr); }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Clears the run-time tier only.
    void RemoveAllListeners() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.persistent; });
    }
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& e : snapshot)
            if (e.fn && !e.Gone()) e.fn(args...);
    }
    // Counts leave out listeners whose owner is gone.
    int RuntimeListenerCount() const {
        int n = 0;
        for (const auto& e : listeners_) n += e.persistent || e.Gone() ? 0 : 1;
        return n;
    }
    int PersistentListenerCount() const {
        int n = 0;
        for (const auto& e : listeners_) n += e.persistent ? 1 : 0;
        return n;
    }
    int ListenerCount() const { return RuntimeListenerCount() + PersistentListenerCount(); }

private:
    struct Entry {
        int id = 0;
        bool persistent = false;
        Fn fn;
        bool owned = false;
        std::weak_ptr<char> owner;
        bool Gone() const { return owned && owner.expired(); }
    };
    void CopyPersistent(const Event& other) {
        for (const auto& e : other.listeners_)
            if (e.persistent) listeners_.push_back(e);
    }
    int Add(Fn fn, bool persistent, const Object* owner) {
        std::erase_if(listeners_, [](const Entry& e) { return e.Gone(); });
        Entry e;
        e.id = nextId_;
        e.persistent = persistent;
        e.fn = std::move(fn);
        if (owner) {
            e.owned = true;
            e.owner = owner->LivenessToken();
        }
        listeners_.push_back(std::move(e));
        return nextId_++;
    }
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
