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
    // Live colliders in registry (creation) order, each with its box worked out once.
    struct Live {
        Collider2D* collider;
        Rect2D box;
    };
    std::vector<Live> live;
    bool anyTrigger = false;
    for (Collider2D* c : Runtime::Get().ComponentsOfType<Collider2D>(false)) {
        if (!c->enabled()) continue;
        const Rect2D box = c->bounds();
        // A box that is not a number overlaps nothing, and would break the sort below.
        if (std::isnan(box.xMin) || std::isnan(box.xMax) || std::isnan(box.yMin) || std::isnan(box.yMax)) continue;
        live.push_back({c, box});
        anyTrigger = anyTrigger || c->isTrigger;
    }

    // Pairs with a trigger in them, found by a sweep along x (the town is a strip), as indices
    // into `live` with the earlier collider first.
    std::vector<std::pair<size_t, size_t>> pairs;
    if (anyTrigger) {
        std::vector<size_t> byLeft(live.size());
        for (size_t i = 0; i < live.size(); ++i) byLeft[i] = i;
        std::stable_sort(byLeft.begin(), byLeft.end(),
                         [&](size_t l, size_t r) { return live[l].box.xMin < live[r].box.xMin; });
        std::vector<size_t> open;  // boxes whose x range may still reach the next one
        for (size_t k : byLeft) {
            const Live& next = live[k];
            std::erase_if(open, [&](size_t o) { return live[o].box.xMax <= next.box.xMin; });
            for (size_t o : open) {
                const Live& other = live[o];
                if (!next.collider->isTrigger && !other.collider->isTrigger) continue;
                if (next.collider->gameObject() == other.collider->gameObject()) continue;
                if (next.box.Overlaps(other.box)) pairs.emplace_back(std::min(o, k), std::max(o, k));
            }
            open.push_back(k);
        }
        // Reports go in the order pairs of the registry come: by the first collider, then the second.
        std::sort(pairs.begin(), pairs.end());
    }
    std::vector<Contact> now;
    now.reserve(pairs.size());
    for (const auto& [i, j] : pairs) now.push_back({live[i].collider, live[j].collider});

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
