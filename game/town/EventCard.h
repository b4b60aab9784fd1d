#pragma once
// The event card WINDOWS_14 as the town's people use it: a picture, a text, and then either the
// close button (which the card shows by itself a second after opening) or up to four choices.
#include <functional>
#include <string>
#include <vector>

namespace npc {

using CardAction = std::function<void()>;

struct CardChoice {
    std::string label;
    CardAction action;  // runs after the card has closed
};

// Opens the card with `picture` (a sprite name, usually a Ui_Manager picture field) and `text`.
// The close button loses what code attached to it before and gets `onClose`, which runs after
// the card has closed; the close set in the scene stays.
void ShowCard(const std::string& picture, const std::string& text, CardAction onClose = nullptr);

// Opens the card with choices in WIN14_Options1.. in order (at most four; more are logged and
// left out). While they show, the card offers no close button: the player has to choose.
void ShowCardChoices(const std::string& picture, const std::string& text, std::vector<CardChoice> choices);

// Closes the card (and re-checks the window gate).
void CloseCard();

// Whether the card is open.
bool CardOpen();

// The sprite names of the event-card pictures the town's people show; set once in the scene.
void SetEventCardPictures();

}  // namespace npc
