#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

// The game's clock: round, day, month and year, the labels that show them, and the end-of-round
// sequence that calls every subsystem once per round in a fixed order.
class RoundManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<RoundManager> _instance;
    static RoundManager* Instance() { return engine::FindOrCreateInstance(_instance, "RoundManager"); }

    int Round = 1;
    int Day = 1;
    int Mon = 8;
    int Year = 2024;

    engine::Ref<engine::Text> RoundText;
    engine::Ref<engine::Text> YearText;
    engine::Ref<engine::Text> MonAndDayText;
    engine::Ref<engine::Text> Animation_日期;
    engine::Ref<engine::Text> Animation_第几天;

    // Every step of the round sequence reports its name here before it runs (tests record the
    // order; nothing is attached in the game).
    static inline std::function<void(std::string_view)> traceHook;

    void Start() override;

    // Bound in the scene to the button that closes the round statistics.
    void NextRound();
    void UpdateDateText();
    void 回合数相关变量集中更新();
    void 租期每日更新();
    void AllCropSelfGrowth();

    // The deferred steps of NextRound, in the order they run.
    void RoundStartStep();
    void CalendarStep();
    void DateDisplay();
    void RoundClose();

    // "回县城生活的第…天" for the first day of the current round.
    std::string DayCountText() const;

    std::string SaveTypeName() const override { return "RoundManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

private:
    static void Trace(std::string_view step);
    static bool RefusedOverEnding(std::string_view step);
    // A deferred step of the sequence, dropped with this component.
};
