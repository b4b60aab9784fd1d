#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The hospital's doctor: full health for a price that grows with the missing health and with every
// earlier visit; half the paid visits end in a check-up offer; a rewarded video can pay instead.
class NPC_Doctor1 : public engine::Component {
public:
    static inline engine::Ref<NPC_Doctor1> _instance;
    static NPC_Doctor1* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Doctor1"); }

    float activationDistance = 3.5f;
    int NeedMoney = 0;  // the price of this visit, set when the options are filled

    static constexpr int kTalkOnlyHealth = 70;  // at this health or more the doctor only talks
    static constexpr int kMaxCountedVisits = 10;
    static constexpr const char* kTreatedToast = "你的健康已经恢复,睡一觉醒来身体不适情况则会消失";

    void Update() override;
    void OnTouch();
    void CalculateNeedMoney();
    void SeeDoctor();
    void SeeDoctor免费();
    void SeeDoctorRandomEvent();

private:
    // What every treatment ends with: full health (or `health`), the row, one more visit, the toast.
    void Treat(int health, DialogRow row, bool chance, bool countVisit);
    void CheckUpChoice(bool accepted);
};
