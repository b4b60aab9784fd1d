#include "game/story/WIN6_And_Relation_Manager.h"

#include "game/careers/ComputerPanelManager.h"
#include "game/phone/PhoneManager.h"

void WIN6_And_Relation_Manager::ChatShowNpcBtnVoid() {
    PhoneManager* phone = PhoneManager::Instance();
    const std::string name = phone->按下的好友名称();
    if (name == "艾薇" && phone->BoolChatAiweiDailyBtnShow) phone->ShowChatBtn_Aiwei();
    else if (name == "小花" && phone->BoolChatXiaohuaDailyBtnShow) phone->ShowChatBtn_Xiaohua();
    else if (name == "何同学" && phone->BoolChatHetongxueDailyBtnShow) phone->ShowChatBtn_Hetongxue();
    else if (name == "单位领导" && ComputerPanelManager::Instance()->判断你是否已入职的变量 == 1)
        phone->ShowChatBtn_单位领导();
}

void WIN6_And_Relation_Manager::ChatVoid(const std::string& /*NpcName*/, const std::string& /*ShowPosition*/,
                                         std::function<void()> /*FollowUp*/) {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.ChatVoid");
}

void WIN6_And_Relation_Manager::DiscussVoid(const std::string& /*NpcName*/, const std::string& /*ShowPosition*/) {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.DiscussVoid");
}

void WIN6_And_Relation_Manager::PlayerBoolReation() {
    for (int r : Relation)
        if (r == 1 || r == 2) {
            PlayerCurrentRelationStatus = r;
            return;
        }
}

void WIN6_And_Relation_Manager::关系晋升的函数(const std::string& /*NpcName*/) {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.关系晋升的函数");
}

void WIN6_And_Relation_Manager::ResetNpcTimes() {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.ResetNpcTimes");
}

void WIN6_And_Relation_Manager::NPC好感度特殊效果() {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.NPC好感度特殊效果");
}

void WIN6_And_Relation_Manager::RandomNpcBoolBusyVoid() {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.RandomNpcBoolBusyVoid");
}

void WIN6_And_Relation_Manager::微信好友随机主动发微信消息给你() {
    engine::NotBuiltYet("WIN6_And_Relation_Manager.微信好友随机主动发微信消息给你");
}
