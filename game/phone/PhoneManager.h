#pragma once
#include <string>

#include "engine/Engine.h"

// The in-game phone: chats, online shop, news and memos.
class PhoneManager : public engine::Component {
public:
    static inline engine::Ref<PhoneManager> _instance;
    static PhoneManager* Instance() { return engine::FindOrCreateInstance(_instance, "PhoneManager"); }

    // Screens of the phone (scene).
    engine::Ref<engine::GameObject> MessagePanel, ChatPanel, DayNewsPanel, NewsDetailsPanel, OrderPanel,
        OrderSelectStaff_Panel;
    engine::Ref<engine::GameObject> 备忘录界面, 新闻界面, 拼多多首页, 拼多多购买成功页面, 拼多多商品详情页, 饿团外卖首页;

    void 遍历清空指定消息绿点的封装函数(const std::string& name);

    void 随机刷新商品_纵向();
    void 拼多多已购买物品到货();
    void CreateNotes(int NotesIndex);

    // The first descendant named `name`: a direct child first, otherwise depth-first through
    // each child's subtree in child order; null when there is none.
    static engine::GameObject* FindDeepChild(engine::GameObject* parent, const std::string& name);
};
