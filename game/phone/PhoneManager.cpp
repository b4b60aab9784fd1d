#include "game/phone/PhoneManager.h"

void PhoneManager::随机刷新商品_纵向() {
    engine::NotBuiltYet("PhoneManager.随机刷新商品_纵向");
}

void PhoneManager::拼多多已购买物品到货() {
    engine::NotBuiltYet("PhoneManager.拼多多已购买物品到货");
}

void PhoneManager::CreateNotes(int /*NotesIndex*/) {
    engine::NotBuiltYet("PhoneManager.CreateNotes");
}

void PhoneManager::遍历清空指定消息绿点的封装函数(const std::string& /*name*/) {
    engine::NotBuiltYet("PhoneManager.遍历清空指定消息绿点的封装函数");
}

engine::GameObject* PhoneManager::FindDeepChild(engine::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (child->name == name) return child.get();
    for (const auto& child : parent->children())
        if (engine::GameObject* found = FindDeepChild(child.get(), name)) return found;
    return nullptr;
}
