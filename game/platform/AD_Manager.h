#pragma once
#include <string>

#include "engine/Engine.h"

// The rewarded-video offers available this round.
class AD_Manager : public engine::Component {
public:
    static inline engine::Ref<AD_Manager> _instance;
    static AD_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "AD_Manager"); }

    int 看回体力广告次数 = 0;
    bool 是否显示回体力广告按钮 = false;
    int 拼多多看广告次数 = 0;
    bool 是否显示拼多多广告按钮 = false;
    std::string 是否双倍收获作物 = "否";
    // Set by a watched video for the plot's larger harvest; the plots apply and clear them.
    bool 是否获得双倍作物奖励_土地1 = false, 是否获得双倍作物奖励_土地2 = false, 是否获得双倍作物奖励_土地3 = false,
         是否获得双倍作物奖励_土地4 = false;
    float 广告作物收获倍数 = 1.5f;
    std::string 是否免治疗费 = "否";
    // Set by a watched free-treatment video; the next frame runs the doctor's free treatment.
    bool 是否获得免费治疗奖励 = false;
    bool 是否显示垃圾回收站广告按钮 = false;
    engine::Ref<engine::GameObject> 回收站广告按钮;  // scrap-price ad button of the shop window

    void Update() override;

};
