#pragma once

namespace game::phone {

// The online shop's pages and the takeaway page inside the phone window (built after the shell).
void BuildShopAndTakeaway();

}  // namespace game::phone
