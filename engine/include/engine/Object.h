#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The liveness token is shared with Refs; it is
// reset the moment the object is destroyed, even though the memory lives to the frame's end.
class Object {
public:
    Object() : alive_(std::make_shared<char>(1)) {}
    Object(const Object&) : alive_(std::make_shared<char>(1)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    bool IsAlive() const { return alive_ != nullptr; }
    std::weak_ptr<char> LivenessToken() const { return alive_; }

    // Engine use: Destroy() calls it; Refs read null from then on.
    void MarkDestroyed() { alive_.reset(); }

private:
    std::shared_ptr<char> alive_;
};

// A checked weak handle: reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->LivenessToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
