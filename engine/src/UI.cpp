#include "engine/UI.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Time.h"
#include "engine/Utf8.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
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
    onValueChanged.Invoke(text);
    onEndEdit.Invoke(text);
}

namespace {
std::map<const GameObject*, int>& rebuilds() {
    static std::map<const GameObject*, int> m;
    return m;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Transform& rect) { ++rebuilds()[rect.gameObject()]; }
void LayoutRebuilder::MarkLayoutForRebuild(Transform& rect) { ++rebuilds()[rect.gameObject()]; }
int LayoutRebuilder::RebuildCount(const GameObject* object) {
    auto it = rebuilds().find(object);
    return it == rebuilds().end() ? 0 : it->second;
}
void LayoutRebuilder::Reset() { rebuilds().clear(); }

ScreenRect GetScreenRect(const Transform& rect) {
    const Vector3 c = rect.position();
    const Vector3 s = rect.lossyScale();
    const float hw = std::fabs(rect.sizeDelta.x * s.x) / 2, hh = std::fabs(rect.sizeDelta.y * s.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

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
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::string_view head = tag.substr(0, tag.find('='));
    if (head == "color" || head == "b" || head == "i" || head == "size" || head == "u" || head == "s")
        return close - i + 1;
    return 0;
}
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
    total_ = utf8::Length(utf8::StripMarkup(line));
    revealed_ = 0;
    if (auto* t = GetComponent<Text>()) t->text = line;
}

void TypingText::ShowAll() { revealed_ = total_; }

int TypingText::visibleCharacters() const {
    return static_cast<int>(std::min<double>(total_, std::floor(revealed_ + 1e-9)));
}

void TypingText::Update() {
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
        const size_t cp = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (shown < visible) out.append(text.substr(i, cp));
        ++shown;
        i += cp;
    }
    return out;
}

}  // namespace engine
