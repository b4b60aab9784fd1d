#pragma once
#include <string>

#include "engine/Engine.h"

// The rewarded-video offers: what a watched video earns, when each offer shows, and the reward,
// applied in the frame after the video between two saves.
class AD_Manager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<AD_Manager> _instance;
    static AD_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "AD_Manager"); }

    // Stamina offer.
    int 广告回体力 = 0;  // set in the first frame
    int 看回体力广告次数 = 0;
    bool 是否获得回体力广告奖励 = false;
    engine::Ref<engine::GameObject> 回体力看广告按钮;
    bool 是否显示回体力广告按钮 = false;
    engine::Ref<engine::Text> 回体力广告按钮文本;
    // Online-shop cash offer; the amount grows by 100 with each use.
    int 广告拼多多得现金 = 0;
    int 拼多多看广告次数 = 0;
    bool 是否获得拼多多广告奖励 = false;
    engine::Ref<engine::GameObject> 拼多多看广告按钮;
    bool 是否显示拼多多广告按钮 = false;
    engine::Ref<engine::Text> 拼多多广告按钮文本;
    // Exam-site membership.
    bool 是否获得考公万事屋广告奖励 = false;
    // Better scrap prices, offered in the scrap buyer's shop window.
    engine::Ref<engine::GameObject> 回收站广告按钮;
    bool 是否获得垃圾回收站双倍价格奖励 = false;
    bool 是否显示垃圾回收站广告按钮 = false;
    // Larger harvest: "是" when offered this round; the plots apply and clear their four flags.
    std::string 是否双倍收获作物 = "否";
    bool 是否获得双倍作物奖励_土地1 = false, 是否获得双倍作物奖励_土地2 = false, 是否获得双倍作物奖励_土地3 = false,
         是否获得双倍作物奖励_土地4 = false;
    float 广告作物收获倍数 = 1.5f;
    // Free treatment at the hospital: "是" when offered this round.
    std::string 是否免治疗费 = "否";
    bool 是否获得免费治疗奖励 = false;
    // The design income paid out at one and a half times.
    bool 是否获得提现双倍奖励 = false;

    std::string SaveTypeName() const override { return "AD_Manager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Start() override;
    void Update() override;

    // The offers' buttons.
    void 广告回体力的函数();
    void 拼多多广告的函数();
    void 考公万事屋会员广告();
    void 垃圾回收站价格翻倍广告();
    void 双倍提现广告();
    // Per-frame display of the stamina and cash buttons.
    void 是否显示回体力广告按钮的函数();
    void 是否显示拼多多广告按钮的函数();

private:
    // Asks for a video; a successful one raises `flag`.
    void Offer(const char* purpose, bool AD_Manager::*flag);
    void ApplyRewards();
};
