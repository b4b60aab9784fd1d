#pragma once
// What the player sees, read off the loaded scenes: the head-up bar, the open windows with their
// labels and buttons, toasts, and the current place with the people and objects one can touch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace host {

// One label or button of a window, at its place on the reference screen (y up).
struct ScreenItem {
    bool isButton = false;
    std::string text;       // markup kept; empty labels are left out
    int number = 0;         // buttons one can press: 1, 2, ... over the whole screen; else 0
    engine::Vector2 screen; // centre
};

struct ShownWindow {
    std::string name;  // empty for what lies straight on the canvas
    std::vector<std::vector<ScreenItem>> rows;  // reading order: top to bottom, left to right
};

// A button or a toggle (pressed the same way).
struct ShownButton {
    engine::Ref<engine::GameObject> control;
    std::string id;    // the control's object name, for scripts
    std::string text;  // shown text, markup dropped
    engine::Vector2 screen;
    int number = 0;  // as shown: "[number]"
    bool covered = false;  // wholly under a window above: not shown, yet it keeps its number
};

struct ShownThing {
    engine::Ref<engine::GameObject> object;
    std::string id;    // the object's name, for scripts
    std::string name;  // what the player reads
    std::string texts; // what is written on it (a plot's status), markup kept; may be empty
    bool hasDistance = false;
    float distance = 0;  // from the player
};

struct BarCell {
    std::string caption;
    std::string text;
};

struct ScreenModel {
    std::string sceneName;   // the scene's id
    std::string sceneTitle;  // what the player reads for it; may be empty
    std::vector<std::vector<BarCell>> bar;  // lines of the head-up bar
    std::vector<ShownWindow> windows;
    std::vector<std::string> openWindows;  // names of every open window, wholly covered ones too
    std::vector<std::string> toasts;
    bool hasPlace = false;
    std::string placeId;
    std::string placeName;  // the place's name on the town map
    bool hasPlayer = false;
    float playerX = 0;  // where the player stands along the place
    std::vector<ShownThing> things;    // touchable, numbered from 1
    std::vector<ShownThing> bystanders;  // there, but a touch on them does nothing: not numbered
    std::vector<ShownButton> buttons;  // pressable (shown or covered), in reading order; numbered from 1 in that order
                                       // unless a numbering keeps earlier numbers (ControlNumbers)
};

ScreenModel CaptureScreen();
// Numbers of the controls on screen, kept from one screen to the next: a control keeps its number
// while it stays on the screen (under a window too); one that shows up takes the lowest number free.
class ControlNumbers {
public:
    void Apply(ScreenModel& model);
    void Clear() { numbers_.clear(); }

private:
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> numbers_;
};
// The pressable control shown as "[number]", or null.
const ShownButton* ButtonNumbered(const ScreenModel& model, int number);

// Whether a window of that object name is open on the screen (tests and scripts look by id).
bool HasWindow(const ScreenModel& model, std::string_view id);
// The input field the player types into: the last shown, usable one in drawing order, or null.
engine::InputField* TopInputField();
// The screen as text for a terminal `columns` wide (no line is wider); 0 cuts no line.
std::string RenderScreen(const ScreenModel& model, bool colour, int columns = 0);

// The player object, or null.
engine::GameObject* FindPlayer();
// True when the object counts as touchable: active, tagged for touching and holding an enabled
// 2-D collider. Whether a touch does anything is TouchDoesSomething.
bool IsTouchable(const engine::GameObject& object);
// False for a person or object the game tests for touches without any handler (only its bubble
// pops); true for every other.
bool TouchDoesSomething(const engine::GameObject& object);

}  // namespace host
