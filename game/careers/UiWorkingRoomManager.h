#pragma once
#include <string>

#include "engine/Engine.h"

// The rented design studio: lease, applicants, workstations and staff.
class UiWorkingRoomManager : public engine::Component {
public:
    static inline engine::Ref<UiWorkingRoomManager> _instance;
    static UiWorkingRoomManager* Instance() { return engine::FindOrCreateInstance(_instance, "UiWorkingRoomManager"); }

    int 是否生成应聘人才信息 = 0;
    int BoolRentUIWorkingRoom = 0;
    // The studio's buttons on the town map: travel, and the office building before it is rented.
    engine::Ref<engine::GameObject> MapsBtn_GoUiWorkingRoom, MapsBtn_UiWorkingRoomBeforeActive;
    engine::Ref<engine::GameObject> 高效插件_员工面板;  // plug-in badge of the staff panel (text in its third child)
    int 工作室租期 = 0;  // rounds left of the studio lease
    int UiWorkingRoomRent = 0;
    // Monthly salaries paid at the eight workstations.
    int Workstation1ReallySalaryNum = 0, Workstation2ReallySalaryNum = 0, Workstation3ReallySalaryNum = 0,
        Workstation4ReallySalaryNum = 0, Workstation5ReallySalaryNum = 0, Workstation6ReallySalaryNum = 0,
        Workstation7ReallySalaryNum = 0, Workstation8ReallySalaryNum = 0;

    void RandomCreateTalentinfo(int num);
    void WorkstationEveryDayeUpdate();
    void 更新工作室每日看板的函数();
    void AllStaffFirstSalaryToSecond();
    void 设计师高效插件生效更新员工工作能力和订单目标进度降低();
    void 工作室到期自动退租();
};
