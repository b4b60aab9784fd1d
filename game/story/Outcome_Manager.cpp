#include "game/story/Outcome_Manager.h"

void Outcome_Manager::OutCome1() { engine::NotBuiltYet("Outcome_Manager.OutCome1"); }
void Outcome_Manager::OutCome2() { engine::NotBuiltYet("Outcome_Manager.OutCome2"); }
void Outcome_Manager::OutCome标准通关(const std::string& /*结婚对象*/) {
    engine::NotBuiltYet("Outcome_Manager.OutCome标准通关");
}
