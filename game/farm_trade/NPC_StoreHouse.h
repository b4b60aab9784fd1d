#pragma once
#include "engine/Engine.h"

// Both storehouses: the temporary one at the old house ("NPC_StoreHouse") and the big one at the
// leased big farmland ("NPC_BigStoreHouse"); each object answers under its own name.
class NPC_StoreHouse : public engine::Component {
public:
    float activationDistance = 4;

    void Update() override;
    void 临时仓库();
    void 大仓库();
};
