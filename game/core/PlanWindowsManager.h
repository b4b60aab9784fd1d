#pragma once
// The bedtime plan window (up to four evening activities from four tabs, each adding to nine pending
// sums and many advancing a progress bar), its confirmation with the night summary, and the round
// statistics shown after it.
#include <functional>
#include <string>

#include "engine/Engine.h"

class PlanWindowsManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<PlanWindowsManager> _instance;
    static PlanWindowsManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "PlanWindowsManager");
    }

    using PlanDelegateAction = std::function<void()>;
    // Raised by ConfirmPlan; handlers run in subscription order and are all dropped afterwards.
    engine::Event<> ConfirmPlanEvent;

    // Scene.
    engine::Ref<engine::GameObject> WINDOWS_9_Plan;
    engine::Ref<engine::GameObject> PlanOptionsParent;
    engine::Ref<engine::Button> Btn_Tabs1, Btn_Tabs2, Btn_Tabs3, Btn_Tabs4;
    engine::Ref<engine::GameObject> Tabs1_Options, Tabs2_Options, Tabs3_Options, Tabs4_Options;
    engine::Ref<engine::GameObject> SelectedIcon;
    engine::Ref<engine::GameObject> SelectedIconTemplate_1, SelectedIconTemplate_2, SelectedIconTemplate_3,
        SelectedIconTemplate_4;
    engine::Ref<engine::GameObject> ConfirmPanel;
    engine::Ref<engine::GameObject> WINDOWS_10_ValueShowPanel;

    int SelectedPlanNum = 0;
    // The evening's pending sums.
    int Plan_A3Change = 0, Plan_A4Change = 0, Plan_B1Change = 0, Plan_B2Change = 0, Plan_B5Change = 0,
        Plan_C3Change = 0, Plan_C4Change = 0, Plan_C2Change = 0, Plan_C1Change = 0;

    // Saved: which options are visible, and the progress of each option in percent.
    std::string 用于判断哪条熬夜选项激活;
    float schedule_1_1 = 0, schedule_1_2 = 0, schedule_1_3 = 0, schedule_1_4 = 0, schedule_1_5 = 0,
          schedule_1_6 = 0, schedule_1_7 = 0, schedule_1_8 = 0, schedule_1_9 = 0, schedule_1_10 = 0,
          schedule_1_11 = 0, schedule_1_12 = 0;
    float schedule_2_1 = 0, schedule_2_2 = 0, schedule_2_3 = 0, schedule_2_4 = 0;
    float schedule_3_1 = 0, schedule_3_2 = 0;
    float schedule_4_1 = 0, schedule_4_2 = 0, schedule_4_3 = 0, schedule_4_4 = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Option handlers, bound in the scene.
    void Plan1_1();
    void Plan1_2();
    void Plan1_3();
    void Plan1_4();
    void Plan1_5();
    void Plan1_6();
    void Plan1_7();
    void Plan1_8();
    void Plan1_9();
    void Plan1_10();
    void Plan1_11();
    void Plan1_12();
    void Plan2_1();
    void Plan2_2();
    void Plan2_3();
    void Plan2_4();
    void Plan3_1();
    void Plan3_2();
    void Plan4_1();
    void Plan4_2();
    void Plan4_3();
    void Plan4_4();

    // Tabs.
    void BtnInteractableControl_1();
    void BtnInteractableControl_2();
    void BtnInteractableControl_3();
    void BtnInteractableControl_4();

    void CreateSelectedIcon(engine::GameObject* iconTemplate);
    void 初始化熬夜选项();

    // Confirmation and night summary.
    void ConfirmPlan();
    void UnsubscribeAll_Plan();
    void win10InformationShow();
    void WIN10_ValueShow(const std::string& ValueIndex, int value);
    void clearValueChangeWIN10();

    // Full-bar settlement of one option each.
    void FinishBool1_1();
    void FinishBool1_2();
    void FinishBool1_3();
    void FinishBool1_5();
    void FinishBool1_6();
    void FinishBool1_7();
    void FinishBool1_9();
    void FinishBool1_10();
    void FinishBool1_11();
    void FinishBool2_1();
    void FinishBool2_2();
    void FinishBool2_3();
    void FinishBool2_4();
    void FinishBool4_3();
    void FinishBool4_4();

    // Round statistics (shown by the night summary's next button).
    void ShowRoundStatistics();

    std::string SaveTypeName() const override { return "PlanWindowsManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

private:
    void Pick(int option);
    void FinishBool(int option);
    void SetBar(int option, float value);
    void RebuildOptionState();
    void ConfirmPlanOwnHandler();
    void ShowTab(int tab);
};
