#pragma once
#include "engine/Engine.h"

// The bookshelf at home: three study books, as often as stamina allows.
class NPC_Book : public engine::Component {
public:
    static inline engine::Ref<NPC_Book> _instance;
    static NPC_Book* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Book"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
