#pragma once
#include "engine/Engine.h"

// Scrolls its list to the bottom (the newest entries) 0.2 s after it opens.
class SetScrollValueToDown : public engine::Cloneable<SetScrollValueToDown> {
public:
    void OnEnable() override;
};

// Shared by the two scroll behaviours: 0.2 s after `owner` opens, its "Scrollbar Vertical" and
// its scroll view go to `value` (0 bottom, 1 top). Skipped if the list is gone by then.
void ScrollListLater(engine::Component* owner, float value);
