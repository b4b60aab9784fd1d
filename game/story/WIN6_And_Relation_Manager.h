#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/Engine.h"

// Relationships and the relation panel.
class WIN6_And_Relation_Manager : public engine::Component {
public:
    static inline engine::Ref<WIN6_And_Relation_Manager> _instance;
    static WIN6_And_Relation_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "WIN6_And_Relation_Manager"); }

    engine::Ref<engine::Button> WIN6_Btn_Chat, WIN6_Btn_Gift, WIN6_Btn_Discuss, WIN6_Btn_Dating, WIN6_Btn_Marry;

    int 小花表白失败后冷却 = 0;
    int 艾薇表白失败后冷却 = 0;
    int 何同学死党成失败后冷却 = 0;
    int 林婉静表白失败后冷却 = 0;
    int 何同学患难之交所需金钱 = 0;
    int 小花结婚条件序号 = 0;  // which marriage condition applies, 1 or 2
    int 艾薇结婚条件序号 = 0;
    float 小花关系阶段属性提升系数 = 0;
    float 艾薇关系阶段属性提升系数 = 0;
    float 何同学关系阶段属性提升系数 = 0;

    // Per-round counters (0 or 1), busy flags (1 = busy this round) and confession state.
    int AiweiDailyTalkTimes = 0, AiweiDailyDiscussTimes = 0;
    int XiaohuaDailyTalkTimes = 0, XiaohuaDailyDiscussTimes = 0;
    int HetongxueDailyTalkTimes = 0, HetongxueDailyDiscussTimes = 0;
    int AiweiRandomBoolBusy = 0, XiaohuaRandomBoolBusy = 0, HetongxueRandomBoolBusy = 0;
    int 艾薇表白成功率 = 0, 小花表白成功率 = 0;  // percent
    int PlayerCurrentRelationStatus = 0;        // 0 = no partner
    int AiweiRelation = 0, XiaohuaRelation = 0;  // 1 after a successful confession
    std::array<int, 20> Relation{};

    // A phone friend's entry was pressed: puts that friend's action buttons up.
    void ChatShowNpcBtnVoid();
    void ChatVoid(const std::string& NpcName, const std::string& ShowPosition, std::function<void()> FollowUp);
    void DiscussVoid(const std::string& NpcName, const std::string& ShowPosition);
    void PlayerBoolReation();
    void 关系晋升的函数(const std::string& NpcName);

    void ResetNpcTimes();
    void NPC好感度特殊效果();
    void RandomNpcBoolBusyVoid();
    void 微信好友随机主动发微信消息给你();
};
