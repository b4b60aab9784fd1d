#pragma once
#include <string>

#include "engine/Engine.h"

// The story director: scripted events by round, random events and weather.
class EventAndStoryManager : public engine::Component {
public:
    static inline engine::Ref<EventAndStoryManager> _instance;
    static EventAndStoryManager* Instance() { return engine::FindOrCreateInstance(_instance, "EventAndStoryManager"); }

    int RandomEvent3Time = 0;   // heat wave
    int RandomEvent11Time = 0;  // comfortable weather
    engine::Ref<engine::GameObject> PlotStart;  // the intro story object
    int RandomEvent1Time = 0;
    int RandomEvent7Time = 0;   // power cut
    int RandomEvent9Time = 0;   // taxi prices up
    int RandomEvent12Time = 0;  // design contest
    int RandomEvent13Time = 0;  // rainstorm
    int RandomEvent8Time = 0;   // gifts on sale
    int RandomEvent14Time = 0;  // vegetable prices up
    int RandomEvent5Time = 0;   // a new snack on sale
    int RandomEvent2Time = 0;   // urgent hiring at the building site
    bool event_FirstTimesArriveNetBar = false;  // the net bar's manager has introduced himself
    int event12Judger = 0;      // the civil-service message answered: government centre and school open
    int event2BoolReply = 0, event6BoolReply = 0, event12BoolReply = 0;  // 1 while a message waits
    int Event_Xiaohua_1_Judger = 0, Event_Xiaohua_3_Judger = 0, Event_Xiaohua_4_Judger = 0,
        Event_Xiaohua_5_Judger = 0, Event_Xiaohua_6_Judger = 0, Event_Xiaohua_7_Judger = 0;
    int Event_Aiwei_2_Judger = 0, Event_Aiwei_3后续_Judger = 0;
    int Event_Aiwei_6_Judger_分支 = 0, Event_Aiwei_7_Judger = 0;
    int GameCompetitionStartRoundIndex = 0;  // competition start checks so far
    int GameCompetitionIndex = 0;            // 1 once the player signed up

    // Creation: the mother is the first phone friend.
    void Awake() override;
    void RandomDialogOnRoundStart();
    void 回合开始时判断何同学事件8是否执行();
    void PutOnRandomEvent();
    void ChangeWeather();
    void 判断事件是否执行();
    void 老哥借钱事件结果();
    void 任务27事件结果();
    void Event_FirstTimesArriveNetBar();
    void NpcEvents(const std::string& NpcEventKey);
    // Applies the result list of an NPC event.
    void NpcEventValueChange(const std::string& _NpcEventKey, const std::string& resultValueChangeKey);
};
