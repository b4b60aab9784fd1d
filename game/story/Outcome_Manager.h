#pragma once
#include <string>

#include "engine/Engine.h"

// The three endings of a game: health, bankruptcy and the ranked standard ending.
class Outcome_Manager : public engine::Component {
public:
    static inline engine::Ref<Outcome_Manager> _instance;
    static Outcome_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "Outcome_Manager"); }

    // Set once an ending has begun; the round close reads it so it never saves or opens a story
    // step over the ending. Not saved: an ended game is never resumed.
    bool 是否已开始结局 = false;

    void OutCome1();
    void OutCome2();
    void OutCome标准通关(const std::string& 结婚对象);
};
