#pragma once
#include <string>

#include "engine/Engine.h"

// Points the save serialiser at a slot and saves or loads every saved component at once.
class save_manager : public engine::Component {
public:
    static inline engine::Ref<save_manager> _instance;
    static save_manager* Instance() { return engine::RegisteredInstance(_instance); }

    void Awake() override;
    // A slot found damaged while loading is told to the player at the first frame.
    void Start() override;

    // True when the slot reached the disk; a failure is logged and told to the player once.
    bool es3存档(const std::string& 存档序号);
    void es3读档(int 读档序号);
};
