#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {

// Text label; rich text with <color=...> markup allowed.
class Text : public Cloneable<Text> {
public:
    std::string text;
    Color color = Color::White();
    int fontSize = 28;
};

// Picture by sprite name, tint colour and fill amount (for progress bars drawn as fills).
class Image : public Cloneable<Image> {
public:
    std::string sprite;
    Color color = Color::White();
    float fillAmount = 1;
    bool raycastTarget = true;
};

class Button : public Cloneable<Button> {
public:
    bool interactable = true;
    Event<> onClick;
    // A press as the pointer would give it: only when interactable and active and enabled.
    bool Press();
};

class Slider : public Cloneable<Slider> {
public:
    float minValue = 0, maxValue = 1;
    float value() const { return value_; }
    void setValue(float v);
    bool interactable = true;
    Event<float> onValueChanged;

private:
    float value_ = 0;
};

class Toggle : public Cloneable<Toggle> {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    bool interactable = true;
    Event<bool> onValueChanged;

private:
    bool isOn_ = false;
};

class InputField : public Cloneable<InputField> {
public:
    std::string text;
    bool interactable = true;
    Event<std::string> onEndEdit;
    Event<std::string> onValueChanged;
};

class Scrollbar : public Cloneable<Scrollbar> {
public:
    float value = 0;
};

// Scroll view: normalised vertical position, 1 = top, 0 = bottom.
class ScrollRect : public Cloneable<ScrollRect> {
public:
    float verticalNormalizedPosition = 1;
    Ref<GameObject> content;
    void OnCloned(const CloneMap& map) override { map.Remap(content); }
};

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
