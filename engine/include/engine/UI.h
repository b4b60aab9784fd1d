#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {

// Text label; rich text with <color=...> markup allowed.
class Text : public Cloneable<Text> {
public:
    std::string text;
    Color color = Color::White();
    int fontSize = 28;
    bool raycastTarget = true;
    // Best fit: the size shrinks to fit the rectangle, never above the maximum.
    bool resizeTextForBestFit = false;
    int resizeTextMaxSize = 40;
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
    // A press as the pointer would give it: only when interactable (its own flag and every
    // CanvasGroup above it) and active and enabled.
    bool Press();
    bool IsInteractable() const;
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
    // A click as the pointer would give it: flips the toggle when interactable and active.
    bool Press();
    // Its own flag and every enabled CanvasGroup above it allow interaction.
    bool IsInteractable() const;

private:
    bool isOn_ = false;
};

class InputField : public Cloneable<InputField> {
public:
    std::string text;
    bool interactable = true;
    Event<std::string> onEndEdit;
    Event<std::string> onValueChanged;
    // What the host does when the player types into the field: sets the text and tells both listeners.
    void SubmitText(const std::string& typed);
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

// Group transparency. A non-interactable group makes the buttons below it inert; a group that does
// not block raycasts hides its subtree from the pointer hit test.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Sizes a rectangle to its content along each axis. Next to a layout group, the content is what
// the group needs for its children (padding included); the rectangle keeps its centre.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Where a block of children sits inside a group's rectangle when it is smaller than the rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its object in sibling order inside its rectangle. Runs when the
// layout is rebuilt (LayoutRebuilder), when it is enabled, and at the end of a frame in which its
// children, their sizes or its own settings changed (or its last layout moved something), so rows
// cloned into a container stack without further calls. Children's sizes are their rectangles
// (x scale).
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (and sizes the rectangle when a ContentSizeFitter asks for it).
    void SetLayout();
    // What the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

    void OnEnable() override { SetLayout(); }
    void LateUpdate() override;

protected:
    // The group's own settings, as numbers: a change to one lays the children out again.
    virtual void AppendSettings(std::vector<float>& out) const = 0;
    std::vector<Transform*> LaidOutChildren() const;
    // Offset of a block of `size` inside the inner rectangle, from its top-left, by childAlignment.
    Vector2 BlockOffset(Vector2 size) const;
    Vector2 InnerSize() const;
    virtual void PlaceChildren() = 0;
    static Vector2 SizeOf(const Transform& t);
    // Puts a child of size `size` with its top-left corner at `topLeft` (inner-rectangle coordinates).
    void Place(Transform& child, Vector2 topLeft) const;

private:
    // Everything a layout reads and writes, so a frame can tell that laying out again would
    // change nothing.
    void Snapshot(std::vector<float>& out) const;
    std::vector<float> laidOut_;  // the state the last layout left
    std::vector<float> scratch_;
    bool settled_ = false;  // the last layout found everything where it put it
};

// One column (vertical) or one row (horizontal), with `spacing` between neighbours. Children keep
// their own sizes; across the line they sit by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void PlaceChildren() override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    bool vertical_;
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(true) {}
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(false) {}
};

// Cells of one size, filled row by row from the top-left; the column count comes from the width
// (Flexible) or is fixed, or the row count is fixed.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Vector2 PreferredSize() const override;

protected:
    void PlaceChildren() override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    int Columns(int count) const;
};

// Layout rebuilds: the group on the object (and the groups below it, innermost first) lays out
// at once. Each request is also counted per object, so callers and tests can see it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(Transform& rect);
    static void MarkLayoutForRebuild(Transform& rect);
    static int RebuildCount(const GameObject* object);
    static void Reset();
};

// Screen rectangle of a UI object: centred on its position, size = sizeDelta x lossy scale.
struct ScreenRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};
ScreenRect GetScreenRect(const Transform& rect);
// World corners in the order bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> GetWorldCorners(const Transform& rect);

// Typing animation on a Text: the Text holds the whole line, the visible part grows at
// charactersPerSecond of game time. Counts skip markup tags and count one per character
// (a Chinese character is one).
class TypingText : public Cloneable<TypingText> {
public:
    float charactersPerSecond = 20;

    // Puts `line` on the Text (on this object) and starts revealing it from nothing.
    void StartTyping(const std::string& line);
    // Reveals everything at once.
    void ShowAll();
    bool isTyping() const { return visibleCharacters() < totalCharacters(); }
    int visibleCharacters() const;
    int totalCharacters() const { return total_; }
    // The revealed prefix with its markup tags (what the host draws).
    std::string VisibleText() const;
    void Update() override;

private:
    std::string line_;
    int total_ = 0;
    double revealed_ = 0;
};

}  // namespace engine
