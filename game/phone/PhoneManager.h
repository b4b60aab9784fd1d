#pragma once
#include <string>

#include "engine/Engine.h"

// The in-game phone: chats, online shop, news and memos.
class PhoneManager : public engine::Component {
public:
    static inline engine::Ref<PhoneManager> _instance;
    static PhoneManager* Instance() { return engine::FindOrCreateInstance(_instance, "PhoneManager"); }

    void 随机刷新商品_纵向();
    void 拼多多已购买物品到货();
    void CreateNotes(int NotesIndex);
};
