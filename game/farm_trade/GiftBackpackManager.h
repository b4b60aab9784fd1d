#pragma once
#include <string>

#include "engine/Engine.h"

// The gift bag.
class GiftBackpackManager : public engine::Component {
public:
    static inline engine::Ref<GiftBackpackManager> _instance;
    static GiftBackpackManager* Instance() { return engine::FindOrCreateInstance(_instance, "GiftBackpackManager"); }

    int ReceivingGiftPersonIndex = 0;  // who the gift bag gives to: 1 艾薇, 2 小花, 3 何同学

    // Icons (sprites) of the four bought gifts and the two hand-made ones.
    std::string Gifts1_Icon, Gifts2_Icon, Gifts3_Icon, Gifts4_Icon, Gifts_other1_Icon, Gifts_other2_Icon;

    engine::Ref<engine::GameObject> GiftsDetailed, CloseBtn;  // the gift detail panel and its closer

    void 更新礼物详情信息(const std::string& 物品名称);
};
