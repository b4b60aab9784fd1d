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

    void RandomDialogOnRoundStart();
    void 回合开始时判断何同学事件8是否执行();
    void PutOnRandomEvent();
    void ChangeWeather();
    void 判断事件是否执行();
    void 老哥借钱事件结果();
    void 任务27事件结果();
};
