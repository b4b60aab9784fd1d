#pragma once
#include <string_view>
#include <vector>

#include "engine/Engine.h"

// Keeps the canvas's drawn order once the scene has stacked its windows (what a window opens lies
// above it). The panels of the screen's own buttons can be opened by the player over any window,
// so a panel opened by its button goes above whatever is up at that moment, and what opens while
// it is up goes above it, in the scene's order among themselves. When the last such panel closes,
// the scene's order comes back. The pinned windows (endings, transitions, toasts) stay on top.
// Opened by the game itself (the story opens the phone), a panel keeps its place.
class WindowStacking : public engine::Component {
public:
    struct PanelButton {
        std::string_view button, panel;
    };
    // Records the canvas's order, marks its windows and hooks the panels' buttons; the canvas is
    // this component's object.
    void Capture(const std::vector<std::string_view>& pinned, const std::vector<PanelButton>& panels);

    void RaiseByPlayer(engine::GameObject* panel);
    void WindowOpened(engine::GameObject* window);
    void WindowClosed(engine::GameObject* window);

private:
    std::vector<engine::Ref<engine::GameObject>> order_;  // the scene's order
    std::vector<engine::Ref<engine::GameObject>> pinned_;
    std::vector<engine::Ref<engine::GameObject>> raised_;  // raised by the player and not closed since

    int FirstPinnedIndex() const;
    int TopRaisedIndex(const engine::GameObject* except) const;
    void MoveBelowPinned(engine::GameObject* o);
    void SortAbove(int from);
};

// On each window of the canvas: tells the canvas's WindowStacking when it opens and closes.
class StackedWindow : public engine::Component {
public:
    engine::Ref<WindowStacking> stacking;
    int rank = 0;  // position in the scene's order

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Live() const;
};
