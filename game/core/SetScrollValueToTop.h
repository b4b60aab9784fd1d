#pragma once
#include "engine/Engine.h"

// Scrolls its list to the top 0.2 s after it opens.
class SetScrollValueToTop : public engine::Cloneable<SetScrollValueToTop> {
public:
    void OnEnable() override;
};
