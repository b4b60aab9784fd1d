#pragma once
#include <functional>
#include <vector>

namespace engine {

// Listeners in two tiers: bound in the scene (persistent, survive RemoveAllListeners) and added
// at run time. Invoke runs a snapshot, so listeners may add or clear listeners while it runs.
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

    int AddListener(Fn fn) { return Add(std::move(fn), false); }
    int AddPersistentListener(Fn fn) { return Add(std::move(fn), true); }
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
            if (e.fn) e.fn(args...);
    }
    int RuntimeListenerCount() const {
        int n = 0;
        for (const auto& e : listeners_) n += e.persistent ? 0 : 1;
        return n;
    }
    int PersistentListenerCount() const { return static_cast<int>(listeners_.size()) - RuntimeListenerCount(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Entry {
        int id;
        bool persistent;
        Fn fn;
    };
    void CopyPersistent(const Event& other) {
        for (const auto& e : other.listeners_)
            if (e.persistent) listeners_.push_back(e);
    }
    int Add(Fn fn, bool persistent) {
        listeners_.push_back({nextId_, persistent, std::move(fn)});
        return nextId_++;
    }
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
