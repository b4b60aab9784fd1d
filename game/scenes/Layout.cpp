/*
 * Builds common UI pieces under a parent object and works out evenly spaced positions for them.
 * The makers create an object, add its components and return the part a caller goes on to
 * configure; Column and Row create nothing and just return coordinates to pass on as `pos`.
 */
#include "game/scenes/Layout.h"

namespace game::layout {

using engine::GameObject;
using engine::Vector2;

GameObject* Panel(GameObject* parent, std::string name, Vector2 pos, Vector2 size, bool active) {
    GameObject* o = GameObject::CreateUI(std::move(name), parent, pos, size);
    o->AddComponent<engine::Image>();
    if (!active) o->SetActive(false);
    return o;
}

engine::VerticalLayoutGroup* StackRows(GameObject* container, float spacing, float padding) {
    auto* group = container->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->padding = {padding, padding, padding, padding};
    group->childAlignment = engine::TextAnchor::UpperCenter;
    return group;
}

// The padding is a fixed 10 on each side, unlike StackRows, where the caller chooses it.
engine::GridLayoutGroup* GridCells(GameObject* container, engine::Vector2 cell, engine::Vector2 spacing) {
    auto* grid = container->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->padding = {10, 10, 10, 10};
    return grid;
}

engine::Text* Label(GameObject* parent, std::string name, std::string text, Vector2 pos, Vector2 size) {
    GameObject* o = GameObject::CreateUI(std::move(name), parent, pos, size);
    auto* t = o->AddComponent<engine::Text>();
    t->text = std::move(text);
    return t;
}

// The label fills the whole button, and its object name "Text" is what ButtonLabel searches for,
// so the two must change together.
engine::Button* MakeButton(GameObject* parent, std::string name, std::string label, Vector2 pos, Vector2 size) {
    GameObject* o = GameObject::CreateUI(std::move(name), parent, pos, size);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    Label(o, "Text", std::move(label), {0, 0}, size);
    return b;
}

engine::Text* ButtonLabel(engine::Button* button) {
    if (!button) return nullptr;
    GameObject* t = button->gameObject()->FindChild("Text");
    return t ? t->GetComponent<engine::Text>() : nullptr;
}

// Goes downwards because y grows upwards: top.y 300, spacing 100 and count 3 give 300, 200, 100. A
// count of zero or less gives an empty list.
std::vector<Vector2> Column(int count, Vector2 top, float spacing) {
    std::vector<Vector2> out;
    for (int i = 0; i < count; ++i) out.push_back({top.x, top.y - spacing * static_cast<float>(i)});
    return out;
}

// Half the total width lies left of the centre: count 3, centre.x 960 and spacing 200 start at 960
// - 200 * 2 / 2 = 760, giving 760, 960, 1160.
std::vector<Vector2> Row(int count, Vector2 centre, float spacing) {
    std::vector<Vector2> out;
    const float start = centre.x - spacing * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) out.push_back({start + spacing * static_cast<float>(i), centre.y});
    return out;
}

}  // namespace game::layout
