/*
 * Implements the UI controls, the layout groups, screen rectangles and the typewriter text.
 * Controls store a new value before raising their event, and the pressable ones first check
 * themselves and the canvas groups above them. A layout group measures its children, optionally
 * fits its own size to them, and places them from its top-left corner; it repeats this in
 * LateUpdate until a pass changes nothing. TypingText only counts revealed characters over time,
 * and VisibleText cuts the line to that count on request.
 */
#include "engine/UI.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Time.h"
#include "engine/Utf8.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the button's own object and goes up to the root. One enabled group that isn't
    // interactable blocks the button, whatever the groups above or below it say.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

// Returns whether the press was delivered, so false means no listener was called.
bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Slider::setValue(float v) {
    // Clamping comes before the comparison: on a 0 to 1 slider, setting 1.5 and then 1.2 raises
    // one event, with the value 1. minValue must not exceed maxValue, as std::clamp requires.
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Toggle::setIsOn(bool on) {
    // No event for an unchanged value, which also ends the recursion when a listener sets the
    // toggle to the state it already has.
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool Toggle::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    setIsOn(!isOn_);
    return true;
}

void InputField::SubmitText(const std::string& typed) {
    if (!interactable || !isActiveAndEnabled()) return;
    text = typed;
    // Both events fire even if the text is the same as before. onEndEdit reads the member again,
    // so it passes on any change a listener of the first event made to it.
    onValueChanged.Invoke(text);
    onEndEdit.Invoke(text);
}

namespace {
// Rebuild counts by object address. The pointers serve only as keys and are never followed, so an
// entry may outlast its object.
std::map<const GameObject*, int>& rebuilds() {
    static std::map<const GameObject*, int> m;
    return m;
}
}  // namespace

namespace {
// Groups inside first, so an outer group sees the sizes the inner ones fitted.
void RebuildTree(GameObject& o) {
    for (const auto& child : o.children())
        if (child->activeSelf()) RebuildTree(*child);
    for (auto* group : o.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->SetLayout();
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Transform& rect) {
    // Counted even when the object is inactive and nothing is laid out.
    ++rebuilds()[rect.gameObject()];
    if (rect.gameObject()->activeInHierarchy()) RebuildTree(*rect.gameObject());
}
// Despite being a request by name, it lays out at once, the same as the forced version.
void LayoutRebuilder::MarkLayoutForRebuild(Transform& rect) {
    ++rebuilds()[rect.gameObject()];
    if (rect.gameObject()->activeInHierarchy()) RebuildTree(*rect.gameObject());
}

// ---- Layout groups ----

Vector2 LayoutGroup::SizeOf(const Transform& t) {
    // Grid cells are their cell size; everything else its own rectangle times its scale.
    return {std::fabs(t.sizeDelta.x * t.localScale.x), std::fabs(t.sizeDelta.y * t.localScale.y)};
}

std::vector<Transform*> LayoutGroup::LaidOutChildren() const {
    std::vector<Transform*> out;
    for (const auto& child : gameObject()->children())
        if (child->activeSelf() && child->IsAlive() && !child->isBeingDestroyed())
            out.push_back(&child->transform());
    return out;
}

Vector2 LayoutGroup::InnerSize() const {
    const Vector2 size = transform().sizeDelta;
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vector2 LayoutGroup::BlockOffset(Vector2 block) const {
    const Vector2 inner = InnerSize();
    // The alignment value is read as a row-major 3 by 3 grid: the remainder picks left, centre or
    // right, the quotient top, middle or bottom. Value 5 gives fx = 1 and fy = 0.5, so a 40 by 20
    // block inside 100 by 60 starts at (60, 20). A block larger than the inner area gets a
    // negative offset.
    const int a = static_cast<int>(childAlignment);
    const float fx = static_cast<float>(a % 3) / 2, fy = static_cast<float>(a / 3) / 2;
    return {(inner.x - block.x) * fx, (inner.y - block.y) * fy};
}

// Converts from a top-left origin with y down to the parent's centre with y up. In a 200 by 100
// parent without padding, a 40 by 20 child at (10, 5) lands at (-70, 35).
void LayoutGroup::Place(Transform& child, Vector2 topLeft) const {
    const Vector2 size = transform().sizeDelta;
    const Vector2 own = SizeOf(child);
    child.setAnchoredPosition({-size.x / 2 + padding.left + topLeft.x + own.x / 2,
                               size.y / 2 - padding.top - topLeft.y - own.y / 2});
}

// Lists the values a layout depends on, plus the child positions it writes. Any new setting that
// affects layout must be added here or through AppendSettings, or LateUpdate will miss changes to
// it.
void LayoutGroup::Snapshot(std::vector<float>& out) const {
    out.clear();
    const Transform& own = transform();
    out.insert(out.end(), {own.sizeDelta.x, own.sizeDelta.y, padding.left, padding.right, padding.top,
                           padding.bottom, static_cast<float>(childAlignment)});
    const auto* fitter = GetComponent<ContentSizeFitter>();
    out.push_back(fitter && fitter->enabled() ? 1.0f : 0.0f);
    if (fitter)
        out.insert(out.end(), {static_cast<float>(fitter->horizontalFit), static_cast<float>(fitter->verticalFit)});
    AppendSettings(out);
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf() || !child->IsAlive() || child->isBeingDestroyed()) continue;
        const Transform& t = child->transform();
        // Positions are included so that a child moved by other code is noticed and put back.
        out.insert(out.end(), {t.sizeDelta.x, t.sizeDelta.y, t.localScale.x, t.localScale.y, t.localPosition.x,
                               t.localPosition.y});
    }
}

void LayoutGroup::LateUpdate() {
    // Laying out is a function of the snapshot: when the last layout moved nothing and nothing
    // changed since, another would move nothing either.
    if (settled_) {
        Snapshot(scratch_);
        if (scratch_ == laidOut_) return;
    }
    SetLayout();
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {spacing, vertical_ ? 1.0f : 0.0f});
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

void LayoutGroup::SetLayout() {
    if (!gameObject()) return;
    // Taken before anything moves, to compare with the state afterwards. After a change, one pass
    // moves things and leaves settled_ false, a second finds nothing to move and sets it, and from
    // then on LateUpdate returns early.
    Snapshot(scratch_);
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        using Fit = ContentSizeFitter::FitMode;
        const Vector2 want = PreferredSize();
        // Must come before PlaceChildren, which aligns the children within this size.
        if (fitter->horizontalFit != Fit::Unconstrained) transform().sizeDelta.x = want.x;
        if (fitter->verticalFit != Fit::Unconstrained) transform().sizeDelta.y = want.y;
    }
    PlaceChildren();
    Snapshot(laidOut_);
    settled_ = laidOut_ == scratch_;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    float along = 0, across = 0;
    const auto children = LaidOutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = SizeOf(*children[i]);
        // Spacing goes between children only: heights 30, 20 and 10 with spacing 5 make 70.
        along += (vertical_ ? s.y : s.x) + (i > 0 ? spacing : 0);
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    return vertical_ ? Vector2{across + padX, along + padY} : Vector2{along + padX, across + padY};
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const Vector2 need = PreferredSize();
    // PreferredSize includes the padding, while offsets are counted inside it, so it is taken out
    // again.
    const Vector2 block{need.x - padding.left - padding.right, need.y - padding.top - padding.bottom};
    const Vector2 start = BlockOffset(block);
    const Vector2 inner = InnerSize();
    const int a = static_cast<int>(childAlignment);
    float cursor = 0;
    for (Transform* child : children) {
        const Vector2 s = SizeOf(*child);
        Vector2 at;
        if (vertical_) {
            // Along the stacking axis the children move as one block, but across it each is
            // aligned by its own size, so narrower ones are centred or pushed to the edge
            // individually.
            at = {(inner.x - s.x) * static_cast<float>(a % 3) / 2, start.y + cursor};
            cursor += s.y + spacing;
        } else {
            at = {start.x + cursor, (inner.y - s.y) * static_cast<float>(a / 3) / 2};
            cursor += s.x + spacing;
        }
        Place(*child, at);
    }
}

// Returns at least 1, so callers can divide by it. A constraintCount below 1 counts as 1.
int GridLayoutGroup::Columns(int count) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible:
            break;
    }
    const float inner = InnerSize().x;
    // n cells have only n - 1 gaps, so one gap is added to the width before dividing: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    // With fewer children than columns the block shrinks to the cells in use, so alignment centres
    // what is really there.
    const int cols = count == 0 ? 0 : std::min(count, Columns(count));
    const int rows = cols == 0 ? 0 : (count + cols - 1) / cols;
    // Three cells of 100 with gaps of 10 span 320. Zero cells span 0, avoiding a negative gap.
    const auto span = [](int n, float cell, float gap) { return n == 0 ? 0 : n * cell + (n - 1) * gap; };
    return {span(cols, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::PlaceChildren() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int cols = std::min(count, Columns(count));
    const Vector2 need = PreferredSize();
    const Vector2 start =
        BlockOffset({need.x - padding.left - padding.right, need.y - padding.top - padding.bottom});
    for (int i = 0; i < count; ++i) {
        Transform& child = *children[static_cast<size_t>(i)];
        // Set before Place, which reads the child's size to find its centre.
        child.sizeDelta = {cellSize.x, cellSize.y};
        // Fills row by row: with 3 columns, child 4 goes to column 1 of row 1, counting from 0.
        const float x = start.x + static_cast<float>(i % cols) * (cellSize.x + spacing.x);
        const float y = start.y + static_cast<float>(i / cols) * (cellSize.y + spacing.y);
        Place(child, {x, y});
    }
}
int LayoutRebuilder::RebuildCount(const GameObject* object) {
    // find, not operator[], so that asking about an object doesn't add an entry for it.
    auto it = rebuilds().find(object);
    return it == rebuilds().end() ? 0 : it->second;
}
void LayoutRebuilder::Reset() { rebuilds().clear(); }

ScreenRect GetScreenRect(const Transform& rect) {
    const Vector3 c = rect.position();
    const Vector3 s = rect.lossyScale();
    // The rectangle is centred on the position. The absolute value keeps min below max under a
    // negative scale: width 100 at scale -2 and x = 50 spans -50 to 150. Rotation isn't taken into
    // account.
    const float hw = std::fabs(rect.sizeDelta.x * s.x) / 2, hh = std::fabs(rect.sizeDelta.y * s.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// With y up, the corners run clockwise from the bottom left.
std::array<Vector3, 4> GetWorldCorners(const Transform& rect) {
    const ScreenRect r = GetScreenRect(rect);
    const float z = rect.position().z;
    return {Vector3{r.xMin, r.yMin, z}, Vector3{r.xMin, r.yMax, z}, Vector3{r.xMax, r.yMax, z},
            Vector3{r.xMax, r.yMin, z}};
}

namespace {
// Length of the markup tag starting at text[i] (one of the tags the label understands), else 0.
size_t TagLength(std::string_view text, size_t i) {
    if (text[i] != '<') return 0;
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    // For "<color=#fff>" the part before '=' is "color" and the result is 12; "</b>" gives 4. An
    // unknown tag gives 0 and is shown as ordinary text.
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::string_view head = tag.substr(0, tag.find('='));
    if (head == "color" || head == "b" || head == "i" || head == "size" || head == "u" || head == "s")
        return close - i + 1;
    return 0;
}
// Byte count of a UTF-8 character, from its first byte: 0xE4 gives 3. A stray continuation or
// invalid byte gives 1, so the scan still moves forward.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
}  // namespace

void TypingText::StartTyping(const std::string& line) {
    line_ = line;
    // Counted without markup, to match VisibleText, which doesn't count tags as characters.
    total_ = utf8::Length(utf8::StripMarkup(line));
    revealed_ = 0;
    if (auto* t = GetComponent<Text>()) t->text = line;
}

void TypingText::ShowAll() { revealed_ = total_; }

int TypingText::visibleCharacters() const {
    // revealed_ is fractional. The small addition makes a sum such as 2.9999999999 count as 3
    // characters.
    return static_cast<int>(std::min<double>(total_, std::floor(revealed_ + 1e-9)));
}

void TypingText::Update() {
    // Uses scaled time, so typing stops while the time scale is 0. At 30 characters per second, a
    // frame of 0.1 reveals 3 more.
    if (revealed_ < total_) revealed_ = std::min<double>(total_, revealed_ + Time::deltaTime() * charactersPerSecond);
}

std::string TypingText::VisibleText() const {
    const std::string_view text = line_;
    const int visible = visibleCharacters();
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < text.size();) {
        if (const size_t tag = TagLength(text, i)) {
            out.append(text.substr(i, tag));  // tags are kept so the shown part closes its colours
            i += tag;
            continue;
        }
        // Clipped to the bytes left, in case the line ends in the middle of a character.
        const size_t cp = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (shown < visible) out.append(text.substr(i, cp));
        // The scan goes on past the visible part to pick up later tags: "<b>Hi</b>" with one
        // visible character gives "<b>H</b>".
        ++shown;
        i += cp;
    }
    return out;
}

}  // namespace engine
