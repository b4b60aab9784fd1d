#include "game/story/EventAndStoryManager.h"

#include "game/phone/PhoneManager.h"

void EventAndStoryManager::Awake() {
    PhoneManager* phone = PhoneManager::Instance();
    if (!phone->ChatMessagePanel_Mother)
        phone->ChatFriend_mother = phone->AddNewFriend("老妈", "老妈好友列表消息绿点", phone->ChatFriendHeadImage_mother,
                                                       phone->ChatMessagePanel_Mother);
}

void EventAndStoryManager::RandomDialogOnRoundStart() {
    engine::NotBuiltYet("EventAndStoryManager.RandomDialogOnRoundStart");
}

void EventAndStoryManager::回合开始时判断何同学事件8是否执行() {
    engine::NotBuiltYet("EventAndStoryManager.回合开始时判断何同学事件8是否执行");
}

void EventAndStoryManager::PutOnRandomEvent() {
    engine::NotBuiltYet("EventAndStoryManager.PutOnRandomEvent");
}

void EventAndStoryManager::ChangeWeather() {
    engine::NotBuiltYet("EventAndStoryManager.ChangeWeather");
}

void EventAndStoryManager::判断事件是否执行() {
    engine::NotBuiltYet("EventAndStoryManager.判断事件是否执行");
}

void EventAndStoryManager::老哥借钱事件结果() {
    engine::NotBuiltYet("EventAndStoryManager.老哥借钱事件结果");
}

void EventAndStoryManager::任务27事件结果() {
    engine::NotBuiltYet("EventAndStoryManager.任务27事件结果");
}

void EventAndStoryManager::Event_FirstTimesArriveNetBar() {
    engine::NotBuiltYet("EventAndStoryManager.Event_FirstTimesArriveNetBar");
}

void EventAndStoryManager::NpcEvents(const std::string& /*NpcEventKey*/) {
    engine::NotBuiltYet("EventAndStoryManager.NpcEvents");
}

void EventAndStoryManager::NpcEventValueChange(const std::string& /*_NpcEventKey*/,
                                               const std::string& /*resultValueChangeKey*/) {
    engine::NotBuiltYet("EventAndStoryManager.NpcEventValueChange");
}
