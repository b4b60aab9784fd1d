#pragma once
// Small helpers the farm-site people share.
#include <string>

namespace farm_site {

// Stops the player and tells that the big farmland is not leased; true when it is leased.
bool RequireLease();
void Toast(const std::string& text);
int Cash();
int Stamina();

}  // namespace farm_site
