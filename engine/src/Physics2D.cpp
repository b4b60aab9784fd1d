#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Scene.h"

namespace engine {
namespace {
struct Contact {
    Ref<Collider2D> a, b;
};
std::vector<Contact>& contacts() {
    static std::vector<Contact> c;
    return c;
}

void Report(Collider2D& self, Collider2D& other, bool enter) {
    // Receivers may destroy things; take the list first and re-check each before the call.
    std::vector<Ref<Component>> receivers;
    for (const auto& comp : self.gameObject()->components())
        if (dynamic_cast<TriggerReceiver*>(comp.get())) receivers.emplace_back(comp.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<TriggerReceiver*>(c);
        if (enter)
            receiver->OnTriggerEnter2D(other);
        else
            receiver->OnTriggerExit2D(other);
    }
}
}  // namespace

bool Collider2D::OverlapPoint(Vector2 world) const { return isLive() && bounds().Contains(world); }

Rect2D BoxCollider2D::bounds() const {
    const Vector3 p = transform().position();
    const Vector3 s = transform().lossyScale();
    const float cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
    const float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : FindObjectsOfType<Collider2D>())
        if (c->OverlapPoint(world)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Collider2D* l, Collider2D* r) {
        return l->transform().position().z < r->transform().position().z;
    });
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    auto all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

void Physics2D::StepTriggers() {
    std::vector<Collider2D*> live;
    for (Collider2D* c : FindObjectsOfType<Collider2D>())
        if (c->isLive()) live.push_back(c);

    std::vector<Contact> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider2D* a = live[i];
            Collider2D* b = live[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject()) continue;
            if (a->bounds().Overlaps(b->bounds())) now.push_back({a, b});
        }

    auto same = [](const Contact& x, const Contact& y) { return x.a.get() == y.a.get() && x.b.get() == y.b.get(); };
    std::vector<Contact> previous = std::move(contacts());
    contacts() = now;

    // Exits first: a pair that stopped touching (or lost a collider) leaves before new pairs enter.
    for (const Contact& old : previous) {
        if (std::any_of(now.begin(), now.end(), [&](const Contact& n) { return same(n, old); })) continue;
        Collider2D* a = old.a.get();
        Collider2D* b = old.b.get();
        if (!a || !b) continue;
        Report(*a, *b, false);
        if (old.a.get() && old.b.get()) Report(*old.b.get(), *old.a.get(), false);
    }
    for (const Contact& n : now) {
        if (std::any_of(previous.begin(), previous.end(), [&](const Contact& p) { return same(p, n); })) continue;
        if (!n.a.get() || !n.b.get()) continue;
        Report(*n.a.get(), *n.b.get(), true);
        if (n.a.get() && n.b.get()) Report(*n.b.get(), *n.a.get(), true);
    }
}

void Physics2D::Reset() { contacts().clear(); }

}  // namespace engine
