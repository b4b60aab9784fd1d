#include "game/core/RoundManager.h"

void RoundManager::Trace(std::string_view step) {
    if (traceHook) traceHook(step);
}

void RoundManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("Round", Round);
    f.Field("Day", Day);
    f.Field("Mon", Mon);
    f.Field("Year", Year);
}

std::string RoundManager::DayCountText() const {
    const int n = Round * 3 - 2;
    if (n < 30) return "回县城生活的第" + std::to_string(n) + "天";
    return "回县城生活的第" + std::to_string(n / 30) + "个月" + std::to_string(n % 30) + "天";
}

void RoundManager::UpdateDateText() {
    if (YearText) YearText->text = std::to_string(Year) + "年";
    if (MonAndDayText) MonAndDayText->text = std::to_string(Mon) + "月" + std::to_string(Day) + "日";
}

void RoundManager::Start() {
    if (RoundText) RoundText->text = "回合 " + std::to_string(Round);
    UpdateDateText();
    if (Animation_第几天) Animation_第几天->text = DayCountText();
    if (Animation_日期) Animation_日期->text = std::to_string(Mon) + "月" + std::to_string(Day) + "日";
}

void RoundManager::NextRound() { engine::NotBuiltYet("RoundManager.NextRound"); }
void RoundManager::RoundStartStep() { engine::NotBuiltYet("RoundManager.RoundStartStep"); }
void RoundManager::CalendarStep() { engine::NotBuiltYet("RoundManager.CalendarStep"); }
void RoundManager::DateDisplay() { engine::NotBuiltYet("RoundManager.DateDisplay"); }
void RoundManager::RoundClose() { engine::NotBuiltYet("RoundManager.RoundClose"); }
void RoundManager::回合数相关变量集中更新() { engine::NotBuiltYet("RoundManager.回合数相关变量集中更新"); }
void RoundManager::租期每日更新() { engine::NotBuiltYet("RoundManager.租期每日更新"); }
void RoundManager::AllCropSelfGrowth() { engine::NotBuiltYet("RoundManager.AllCropSelfGrowth"); }
