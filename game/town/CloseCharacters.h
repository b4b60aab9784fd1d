#pragma once
// What the three close characters (小花, 艾薇, 何同学) share: their relation panel, their story
// trees, the favourability over their heads and the names their trees may call or set.
#include <string>

#include "engine/Engine.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace npc {

// The relation panel for "小花", "艾薇" or "何同学".
void OpenRelationPanel(const std::string& name);

// Starts one of the character's story trees by its key.
void StartStoryTree(DialogueSystemManagerNew::Controller DialogueSystemManagerNew::*controller, const std::string& key);

// The label "好感度文本" somewhere below `self` shows `favourability`.
void ShowFavourability(engine::GameObject* self, int favourability);

// The judgers, relation fields and steps the characters' trees (and the arrival trees) use.
void RegisterCharacterTreeBindings(engine::TreeBindings& bindings);

}  // namespace npc
