#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// One applicant of the studio.
struct 应聘人才Data {
    std::string 设计师级别;
    int 期望薪酬 = 0;
    int 工作能力 = 0;
    int 名声 = 0;

    应聘人才Data() = default;
    应聘人才Data(std::string _设计师级别, int _期望薪酬, int _工作能力, int _名声)
        : 设计师级别(std::move(_设计师级别)), 期望薪酬(_期望薪酬), 工作能力(_工作能力), 名声(_名声) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(应聘人才Data, 设计师级别, 期望薪酬, 工作能力, 名声)

// One desk of the studio and the designer at it. Desk k is Workstations[k - 1]; its saved keys are
// "Workstation" + k + the suffixes of kWorkstationKeys.
struct Workstation {
    int _StateIndex = 0;  // 0 no employee, 1 employee present
    int _OrderState = 0;  // 0 idle, 1 working on an order
    engine::Ref<engine::SpriteRenderer> _SpriteRenderer;
    int _TargetOrderTime = 0;
    int _CurrentOrderTime = 0;
    int _TargetOrderTime_计算后最终值 = 0;
    int _OrderGet = 0;
    std::string LevelText;
    int SalaryNum = 0;
    int ReallySalaryNum = 0;  // counted into next month's fixed charges
    int AbilityNum = 0;
    int AbilityNum_计算后最终值 = 0;
    int FameNum = 0;
    int LastSalary = 0;  // day of the month the employee was hired
    int BoolFirstSalary = 0;
    int Btn3_CD_State = 0, Btn3_CD = 0;  // squeeze
    int Btn2_CD_State = 0, Btn2_CD = 0;  // training
    int Btn1_CD_State = 0, Btn1_CD = 0;  // guide
};

// The saved fields of one desk, in declaration order: exactly one of the two members is set.
struct WorkstationKey {
    const char* suffix;
    int Workstation::*number;
    std::string Workstation::*text;
};
inline constexpr std::array<WorkstationKey, 20> kWorkstationKeys{{
    {"_StateIndex", &Workstation::_StateIndex, nullptr},
    {"_OrderState", &Workstation::_OrderState, nullptr},
    {"_TargetOrderTime", &Workstation::_TargetOrderTime, nullptr},
    {"_CurrentOrderTime", &Workstation::_CurrentOrderTime, nullptr},
    {"_TargetOrderTime_计算后最终值", &Workstation::_TargetOrderTime_计算后最终值, nullptr},
    {"_OrderGet", &Workstation::_OrderGet, nullptr},
    {"LevelText", nullptr, &Workstation::LevelText},
    {"SalaryNum", &Workstation::SalaryNum, nullptr},
    {"ReallySalaryNum", &Workstation::ReallySalaryNum, nullptr},
    {"AbilityNum", &Workstation::AbilityNum, nullptr},
    {"AbilityNum_计算后最终值", &Workstation::AbilityNum_计算后最终值, nullptr},
    {"FameNum", &Workstation::FameNum, nullptr},
    {"LastSalary", &Workstation::LastSalary, nullptr},
    {"BoolFirstSalary", &Workstation::BoolFirstSalary, nullptr},
    {"Btn3_CD_State", &Workstation::Btn3_CD_State, nullptr},
    {"Btn3_CD", &Workstation::Btn3_CD, nullptr},
    {"Btn2_CD_State", &Workstation::Btn2_CD_State, nullptr},
    {"Btn2_CD", &Workstation::Btn2_CD, nullptr},
    {"Btn1_CD_State", &Workstation::Btn1_CD_State, nullptr},
    {"Btn1_CD", &Workstation::Btn1_CD, nullptr},
}};

// What a desk looks like in the studio: its caption and its three pictures.
struct WorkstationView {
    engine::Ref<engine::Text> NPC_WorkstationText;
    std::string 无人, 有人_不工作, 有人_工作中;  // sprites
};

// The rented design studio: lease, applicants, workstations and staff.
class UiWorkingRoomManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<UiWorkingRoomManager> _instance;
    static UiWorkingRoomManager* Instance() { return engine::FindOrCreateInstance(_instance, "UiWorkingRoomManager"); }

    static constexpr int kDesks = 8;
    static constexpr const char* kLevels[3] = {"初级设计师", "中级设计师", "高级设计师"};

    // ---- Saved ----
    std::array<Workstation, kDesks> Workstations{};
    std::vector<应聘人才Data> 应聘人才DataListT;
    int 是否生成应聘人才信息 = 0;
    float 工作室家具影响系数 = 1.0f;
    int BoolRentUIWorkingRoom = 0;
    int 工作室租期 = 0;  // rounds of lease left
    int UiWorkingRoomRent = 0;
    int UiWorkingRoomRent_上期租金 = 0;
    int FirstUiWorkingRoomRent = 0;
    int ActiveUiWorkingRoomRound = 0, BoolFirstUiWorkingRoomRent = 0;
    int UiWorkingRoomFame = 0;

    // ---- Lease and daily board (scene) ----
    engine::Ref<engine::Text> UiWorkingRoomFameText;
    engine::Ref<engine::GameObject> Panel_ActiveUiWorkingRoom;
    // The studio's buttons on the town map: travel, and the office building before it is rented.
    engine::Ref<engine::GameObject> MapsBtn_GoUiWorkingRoom, MapsBtn_UiWorkingRoomBeforeActive;
    engine::Ref<engine::Text> WIN21忙碌中员工文本, WIN21无所事事员工文本, WIN21昨日完成订单文本, WIN21昨日收入文本;
    int 总员工数量 = 0, 忙碌中员工数量 = 0, 无所事事员工数量 = 0;
    int 昨日完成订单数量 = 0, 昨日收入 = 0;

    // ---- Applicants (scene) ----
    engine::Ref<engine::GameObject> 应聘人才信息模板;  // hidden card the applicant cards are cloned from
    engine::Ref<engine::GameObject> TalentListAutolayoutParent;
    engine::Ref<engine::GameObject> Panel_RecruitmentList;
    engine::Ref<engine::Scrollbar> Panel_RecruitmentList_verticalScrollBar;
    std::string 初级设计师图标, 中级设计师图标, 高级设计师图标;

    // ---- Staff panel, order selection and desk views (scene) ----
    engine::Ref<engine::GameObject> 高效插件_员工面板;  // plug-in badge of the staff panel (text in its third child)
    engine::Ref<engine::GameObject> Panel_Staff, ConfirmDismissal, Idle, Doing;
    engine::Ref<engine::Button> Panel_Staff_Btn1, Panel_Staff_Btn2, Panel_Staff_Btn3, Panel_Staff_Btn4;
    engine::Ref<engine::GameObject> OrderSelectStaff_Panel;
    engine::Ref<engine::GameObject> 员工选择模板, 员工选择列表;  // staff-entry template and its container
    std::array<WorkstationView, kDesks> WorkstationViews{};

    std::string SaveTypeName() const override { return "UiWorkingRoomManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Start() override;
    void Update() override;

    // Desk 1..8 for "Workstation1".."Workstation8", else 0.
    static int DeskNumber(const std::string& WorkstationName);
    static std::string DeskName(int desk) { return "Workstation" + std::to_string(desk); }
    // The desk of that name, or null for any other name.
    Workstation* Desk(const std::string& WorkstationName);

    // ---- Lease and daily board ----
    void MapBtn_Active_Click();
    void 确认租用工作室(int index);
    void 工作室到期自动退租();
    void 更新工作室每日看板的函数();
    void ChangeUiWorkingRoomFameText();

    // ---- Applicants, staff and salaries ----
    void RandomCreateTalentinfo(int num);
    void 生成一个应聘人才();
    void Add应聘人才Data(const std::string& _设计师级别, int _期望薪酬, int _工作能力, int _名声);
    void 初始化工作室人才招聘列表();
    void ResetPanel_RecruitmentListVerticalScrollBarPosition();
    void 设计师高效插件生效更新员工工作能力和订单目标进度降低();
    void Staff_SkillsTrainingVoid(const std::string& WorkstationName);
    void AllStaffFirstSalaryToSecond();
    void SalarySettlement(const std::string& WorkstationName);
    // Removes the first applicant record with that salary, ability and fame (the level is not compared).
    bool RemoveApplicantRecord(int salary, int ability, int fame);
    // The salary a leaving employee is owed for this month, in single precision, truncated.
    int SalaryOwed(const Workstation& d) const;
    std::string LevelIcon(const std::string& level) const;

    // ---- Staff orders and desk views ----
    // One entry of the staff-selection list for the desk; the board fills in the order.
    engine::GameObject* 添加员工选择条目(const std::string& WorkstationName);
    void WorkstationEveryDayeUpdate();
    void StaffDoOrder(const std::string& WorkstationName);
    void UpdateStaffDoOrderState(const std::string& WorkstationName);
    void UpdateAllWorkstationStateSprite();
    void UpdateBtn1CDText(const std::string& WorkstationName);
    void UpdateBtn2CDText(const std::string& WorkstationName);
    void UpdateBtn3CDText(const std::string& WorkstationName);
    // Empties the staff-selection list and hides it.
    void CloseOrderSelectStaff();

private:
    void 付钱租用(int index);
    void AssignOrder(int desk, engine::GameObject* entry);
};
