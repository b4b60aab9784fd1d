#pragma once
// A big purchase told by the global dialogue tree: the grade and the payment are settled when
// that tree itself reaches its end, never by some later talk.
#include <functional>
#include <string>

namespace npc {

// Starts the global tree at `key`; when it reaches its end, `complete` runs once if the cash
// still covers `price`, else the toast "还差点钱". A tree that does not start or is left midway
// settles nothing.
void Purchase(const std::string& key, int price, std::function<void()> complete);

}  // namespace npc
