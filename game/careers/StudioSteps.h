#pragma once
// Small steps the studio's components share: toasts, rows, labels of cloned entries by name.
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

namespace studio {

void Toast(const std::string& text);
// Plays a chain in the talk window; `then` runs once when it ends.
void PlayRow(DialogRow row, std::function<void()> then = nullptr, const std::string& mark = "");
// Stamina through the change path ("WIN2").
void Stamina(int delta);
void ValueRow(const std::string& key, int value);
void ShowValueWindow();
void SaveData1();

// A named descendant of `root` (inactive ones included), or null.
engine::GameObject* Find(engine::GameObject* root, const std::string& name);
engine::Text* TextOf(engine::GameObject* root, const std::string& name);
void SetText(engine::GameObject* root, const std::string& name, const std::string& text);
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
std::string ReadText(engine::GameObject* root, const std::string& name);
// The integer a label holds, 0 when it holds none.
int ReadInt(engine::GameObject* root, const std::string& name);
engine::Text* TextAt(engine::GameObject* root, int index);
engine::Button* ButtonOf(engine::GameObject* root, const std::string& name);
// Replaces every handler of the button by `fn`.
void Rebind(engine::Button* button, std::function<void()> fn);

// trunc(a / 30 x salary) in single precision: the share of a month's salary for `days` days.
int DaysShare(int days, int salary);

}  // namespace studio
