/*
 * Reorders the canvas's children by sibling index to decide which window covers which. Capture has
 * to run first: it records the order, puts a StackedWindow on the windows and hooks the panel
 * buttons. From then on clicks reach RaiseByPlayer, while StackedWindow's OnEnable and OnDisable
 * report to WindowOpened and WindowClosed. They share raised_: while it holds no open panel, an
 * opening window moves nothing.
 */
#include "game/core/WindowStacking.h"

#include <algorithm>

namespace {

using engine::GameObject;

bool Named(const GameObject& o, const std::vector<std::string_view>& names) {
    return std::find(names.begin(), names.end(), o.name) != names.end();
}

int IndexOf(const GameObject* o) { return o->transform().GetSiblingIndex(); }

}  // namespace

void WindowStacking::Capture(const std::vector<std::string_view>& pinned, const std::vector<PanelButton>& panels) {
    order_.clear();
    pinned_.clear();
    raised_.clear();
    std::vector<GameObject*> children;
    for (const auto& c : gameObject()->children()) children.push_back(c.get());
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* o = children[i];
        // Pinned objects and buttons are recorded too, because restoring the order needs them, but
        // they get no StackedWindow and so are not sorted.
        order_.emplace_back(o);
        if (Named(*o, pinned)) {
            pinned_.emplace_back(o);
            continue;
        }
        // The screen's own buttons are no windows.
        if (o->GetComponent<engine::Button>()) continue;
        auto* w = o->AddComponent<StackedWindow>();
        w->stacking = this;
        w->rank = static_cast<int>(i);
    }
    for (const PanelButton& p : panels) {
        GameObject* button = gameObject()->FindChild(p.button);
        GameObject* panel = gameObject()->FindChild(p.panel);
        engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr;
        if (!b || !panel) {
            engine::Log::Warning("窗口层级: 画布上没有 " + std::string(b ? p.panel : p.button));
            continue;
        }
        // After the button's own handler has opened (or closed) the panel.
        engine::Ref<WindowStacking> self(this);
        engine::Ref<GameObject> target(panel);
        b->onClick.AddPersistentListener([self, target] {
            if (self && target && target->activeSelf()) self->RaiseByPlayer(target.get());
        });
    }
}

int WindowStacking::FirstPinnedIndex() const {
    // With nothing pinned this stays the child count, which makes pin - 1 in MoveBelowPinned the
    // last place.
    int at = static_cast<int>(gameObject()->children().size());
    for (const auto& p : pinned_)
        if (p && p->parent() == gameObject()) at = std::min(at, IndexOf(p.get()));
    return at;
}

int WindowStacking::TopRaisedIndex(const GameObject* except) const {
    int top = -1;
    for (const auto& p : raised_)
        if (p && p.get() != except && p->activeSelf() && p->parent() == gameObject())
            top = std::max(top, IndexOf(p.get()));
    return top;
}

void WindowStacking::MoveBelowPinned(GameObject* o) {
    const int pin = FirstPinnedIndex();
    // Taking o out from below shifts the pinned ones down by one: from 2, with the first pinned at
    // 5, it goes to 4. From above, at 7, it takes 5 and pushes the pinned one to 6.
    o->transform().SetSiblingIndex(IndexOf(o) < pin ? pin - 1 : pin);
}

// The windows between the topmost raised panel and the pinned ones take the scene's order.
void WindowStacking::SortAbove(int from) {
    const int to = FirstPinnedIndex();
    std::vector<StackedWindow*> run;
    for (int i = from; i < to; ++i) {
        GameObject* o = gameObject()->transform().GetChild(i)->gameObject();
        if (auto* w = o->GetComponent<StackedWindow>()) run.push_back(w);
    }
    std::stable_sort(run.begin(), run.end(),
                     [](const StackedWindow* a, const StackedWindow* b) { return a->rank < b->rank; });
    int at = from;
    for (StackedWindow* w : run) w->transform().SetSiblingIndex(at++);
}

void WindowStacking::RaiseByPlayer(GameObject* panel) {
    if (!panel || panel->parent() != gameObject()) return;
    MoveBelowPinned(panel);
    if (std::find(raised_.begin(), raised_.end(), engine::Ref<GameObject>(panel)) == raised_.end())
        raised_.emplace_back(panel);
}

void WindowStacking::WindowOpened(GameObject* window) {
    const int top = TopRaisedIndex(window);
    if (top < 0) return;
    if (IndexOf(window) < top) MoveBelowPinned(window);
    // The index is asked for again because the move may have lowered the raised panel: with the
    // window at 1, the panel at 4 and a pin at 6, the panel drops to 3 and sorting starts at 4.
    SortAbove(TopRaisedIndex(window) + 1);
}

void WindowStacking::WindowClosed(GameObject* window) {
    auto it = std::find(raised_.begin(), raised_.end(), engine::Ref<GameObject>(window));
    if (it == raised_.end()) return;
    raised_.erase(it);
    if (TopRaisedIndex(nullptr) >= 0) return;
    raised_.clear();
    int at = 0;
    for (const auto& o : order_)
        if (o && o->parent() == gameObject()) o->transform().SetSiblingIndex(at++);
}

bool StackedWindow::Live() const {
    // Hiding the whole canvas disables its windows as well; the activeInHierarchy test keeps that
    // from counting as closing them.
    return stacking && gameObject()->parent() == stacking->gameObject() &&
           stacking->gameObject()->activeInHierarchy() && !engine::Runtime::Get().isBuilding();
}

void StackedWindow::OnEnable() {
    if (Live()) stacking->WindowOpened(gameObject());
}

void StackedWindow::OnDisable() {
    if (Live()) stacking->WindowClosed(gameObject());
}
