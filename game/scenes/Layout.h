#pragma once
// Small layout helpers the subsystem builders share. Coordinates are on the 1920x1080 reference
// canvas: the canvas root sits at the screen centre (960, 540), children are placed relative to
// their parent's centre, y grows upwards.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace game::layout {

constexpr float kScreenWidth = 1920;
constexpr float kScreenHeight = 1080;

// A panel or window: a UI object with an Image background.
engine::GameObject* Panel(engine::GameObject* parent, std::string name, engine::Vector2 pos, engine::Vector2 size,
                          bool active = true);
// A text label.
engine::Text* Label(engine::GameObject* parent, std::string name, std::string text, engine::Vector2 pos,
                    engine::Vector2 size = {300, 60});
// A button with a child "Text" label.
engine::Button* MakeButton(engine::GameObject* parent, std::string name, std::string label, engine::Vector2 pos,
                           engine::Vector2 size = {240, 80});
// The label of a button made by MakeButton (its child "Text"), or null.
engine::Text* ButtonLabel(engine::Button* button);
// Makes `container` stack its shown children top down in sibling order, `spacing` apart and
// centred across (rows cloned into it land one under the other).
engine::VerticalLayoutGroup* StackRows(engine::GameObject* container, float spacing, float padding = 0);
// Makes `container` lay its shown children out as cells of `cell`, row by row from the top left.
engine::GridLayoutGroup* GridCells(engine::GameObject* container, engine::Vector2 cell,
                                   engine::Vector2 spacing);
// Positions of `count` items in a column from `top`, `spacing` apart.
std::vector<engine::Vector2> Column(int count, engine::Vector2 top, float spacing);
// Positions of `count` items in a row centred on `centre`, `spacing` apart.
std::vector<engine::Vector2> Row(int count, engine::Vector2 centre, float spacing);

}  // namespace game::layout
