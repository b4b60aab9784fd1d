#include "game/story/WIN6_And_Relation_Manager.h"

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
