#include "engine/UI.h"

#include <algorithm>

namespace engine {

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Slider::setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

}  // namespace engine
