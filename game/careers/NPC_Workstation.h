#pragma once
#include <string>

#include "engine/Engine.h"

// One desk of the studio: an empty desk opens the applicant list, an occupied one the staff panel.
class NPC_Workstation : public engine::Component {
public:
    static inline engine::Ref<NPC_Workstation> _instance;
    static NPC_Workstation* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Workstation"); }

    float activationDistance = 4;

    void Update() override;
    // Binds every applicant card's hire button to the desk named `Workstation`.
    void ChangeTalentInfoButtonFuntion(const std::string& Workstation);

    // The desk number (1..8) of an object named "NPC_Workstation1".."NPC_Workstation8", else 0.
    static int DeskOfObject(const std::string& objectName);
    // What a touch of desk 1..8 opens, by the desk's state.
    void OnTouch(int desk);

private:
    void OpenApplicants(int desk);
    void OpenStaffPanel(int desk);
};
