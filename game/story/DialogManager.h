#pragma once
#include <string>

#include "engine/Engine.h"

// The dialogue-table runner: talk window, phone chats and the event card.
class DialogManager : public engine::Component {
public:
    static inline engine::Ref<DialogManager> _instance;
    static DialogManager* Instance() { return engine::FindOrCreateInstance(_instance, "DialogManager"); }

    int dialogIndex = 0;  // the row the next Showdialogrow_R plays
    // Raised once when a chain's end row is reached; its handlers are dropped after it.
    engine::Event<> DialogR_EndEvent;

    void Showdialogrow_R(const std::string& 是否概率事件 = "");
};
