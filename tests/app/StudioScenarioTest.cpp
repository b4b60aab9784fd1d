#include <gtest/gtest.h>

#include "TownScenario.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The design studio through the host, from a new game: the office building on the map, the rent
// panel, the daily board, the desks with the applicants and the staff panel, the lease phone, the
// order board's staff list and the rest corner.
class StudioScenarioTest : public TownScenario {
protected:
    StudioScenarioTest() : TownScenario("county-town-studio", 7) {}

    UiWorkingRoomManager* studio() { return UiWorkingRoomManager::Instance(); }
    ValueManager* values() { return ValueManager::Instance(); }

    // The number the screen gives the button on this object.
    int NumberOf(const engine::GameObject* control) {
        for (const auto& b : session_->Capture().buttons)
            if (b.control.get() == control) return b.number;
        return 0;
    }
    std::string PressObject(engine::GameObject* control) {
        const int n = NumberOf(control);
        EXPECT_GT(n, 0) << control->name;
        return Do("p " + std::to_string(n));
    }
    static engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
        engine::GameObject* found = nullptr;
        root->VisitTree(false, [&](const engine::GameObject& o) {
            if (o.name == name) found = const_cast<engine::GameObject*>(&o);
            return found == nullptr;
        });
        return found;
    }
    std::string Sleep() {
        Do("t 床");
        Do("p 睡觉");
        Do("p 下一步");
        Do("p 进入下一回合");
        return CloseWindows(Do("w 3"));
    }

    // A new game to the rented studio: the story opens the office building, the map's office
    // button brings the rent panel, three months are signed for; a night later the board shows.
    void RentTheStudio() {
        CloseWindows(NewGame());
        EventAndStoryManager::Instance()->Event5();  // the round's story: the office building to let
        CloseWindows(Do("w 0.5"));
        values()->currentA1Value = 20000;  // savings from the city
        values()->currentA2Value = 100;

        Do("t 门");
        std::string s = CloseWindows(ReadTalk(Do("p 写字楼")));
        ASSERT_TRUE(Has(s, "写字楼工作室招租")) << s;
        EXPECT_TRUE(Has(s, "立即支付从今天起到月末的租金3500元")) << s;
        s = Do("p 我要租下来");
        ASSERT_TRUE(Has(s, "租9个月（月租2975）")) << s;
        const int fame = values()->currentC1Value;
        s = CloseWindows(Do("p 租3个月（月租3500）"));
        ASSERT_EQ(studio()->BoolRentUIWorkingRoom, 1) << s;
        EXPECT_EQ(studio()->工作室租期, 30);
        EXPECT_EQ(values()->currentA1Value, 20000 - 3500);
        EXPECT_EQ(values()->currentC1Value, fame + 150);
        EXPECT_EQ(values()->NextMonthFixedCharges, 800 + 3500);

        s = Sleep();
        ASSERT_TRUE(Open("WINDOWS_21")) << s;
        EXPECT_TRUE(Has(s, "工作室每日看板")) << s;
        EXPECT_TRUE(Has(s, "昨日完成订单：0")) << s;
        Do("p 知道了");
        EXPECT_FALSE(Open("WINDOWS_21"));
        EXPECT_EQ(studio()->应聘人才DataListT.size(), 10u);
    }

    // Walks to desk 1 and hires the applicant of the highest ability on the list.
    void HireAtDeskOne() {
        std::string s = Travel("写字楼");
        ASSERT_TRUE(Has(s, "工位8")) << s;
        s = Do("t 工位1");
        ASSERT_TRUE(Open("Panel_RecruitmentList")) << s;
        EXPECT_TRUE(Has(s, "当前工作室总名声")) << s;
        engine::GameObject* best = nullptr;
        int bestAbility = -1;
        for (const auto& c : studio()->TalentListAutolayoutParent->children()) {
            if (c->tag != "TalentInfo") continue;
            const int a = std::stoi(Find(c.get(), "AbilityNum")->GetComponent<engine::Text>()->text);
            if (a > bestAbility) bestAbility = a, best = c.get();
        }
        ASSERT_NE(best, nullptr);
        engine::Random::Script({0});  // the applicant takes the offer
        s = PressObject(Find(best, "Btn_Get"));
        engine::Random::ClearScript();
        s = CloseWindows(s);
        ASSERT_EQ(studio()->Workstations[0]._StateIndex, 1) << s;
        EXPECT_EQ(studio()->Workstations[0].AbilityNum, bestAbility);
        EXPECT_FALSE(Open("Panel_RecruitmentList"));
        EXPECT_EQ(studio()->应聘人才DataListT.size(), 9u);
        EXPECT_EQ(values()->NextMonthFixedCharges, 800 + 3500 + studio()->Workstations[0].ReallySalaryNum);
    }
};

TEST_F(StudioScenarioTest, NewGameRentsTheStudioHiresAndUsesTheLeasePhone) {
    RentTheStudio();
    HireAtDeskOne();

    // The lease phone: a free renewal, then the termination window left before it counts down.
    std::string s = Do("t 物业电话");
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    EXPECT_TRUE(Has(s, "87天(29回合)")) << s;
    s = Do("p 续租");
    ASSERT_TRUE(Has(s, "每次延长为3个月,每月租金保持不变")) << s;
    s = ReadTalk(Do("p 确认续租"));
    EXPECT_EQ(studio()->工作室租期, 59);
    // The countdown is shown as it runs, not only where it ends.
    const host::CommandOutcome terminate = session_->Execute("p 退租");
    s = session_->Screen();
    EXPECT_TRUE(Has(s, "违约退租需支付1个月租金(3500元)")) << s;
    std::string seen;
    for (const auto& screen : terminate.meanwhile) seen += screen;
    EXPECT_TRUE(Has(seen + s, "确认退租(4秒)")) << seen << s;
    s = Do("w 5.2");  // the confirmation counts down first
    EXPECT_TRUE(Has(s, "确认退租")) << s;
    EXPECT_FALSE(Has(s, "秒)")) << s;
    s = Do("p 取消");
    EXPECT_FALSE(Open("WINDOWS_7")) << s;
    Do("p 关闭");
    EXPECT_FALSE(Open("WINDOWS_2"));
    EXPECT_EQ(studio()->BoolRentUIWorkingRoom, 1);

    // The next round's board counts the new designer as idle; the saved game keeps the desk.
    s = Travel("家");
    s = Sleep();
    EXPECT_TRUE(Has(s, "无所事事员工：1")) << s;
    Do("p 知道了");
    EXPECT_EQ(studio()->应聘人才DataListT.size(), 10u);
    const std::string level = studio()->Workstations[0].LevelText;
    const int salary = studio()->Workstations[0].SalaryNum;

    // Quit and continue: the lease, the designer and the applicants' cards come back.
    EXPECT_TRUE(session_->Execute("quit").quit);
    session_.reset();
    engine::Runtime::Reset();
    host::SessionOptions o;
    o.dataDir = dataDir_;
    o.seed = 7;
    session_ = std::make_unique<host::Session>(o);
    std::string error;
    ASSERT_TRUE(session_->Start(&error)) << error;
    Do("p 继续游戏");
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");
    EXPECT_EQ(studio()->BoolRentUIWorkingRoom, 1);
    EXPECT_EQ(studio()->工作室租期, 58);
    EXPECT_EQ(studio()->Workstations[0]._StateIndex, 1);
    EXPECT_EQ(studio()->Workstations[0].LevelText, level);
    EXPECT_EQ(studio()->Workstations[0].SalaryNum, salary);
    EXPECT_EQ(studio()->应聘人才DataListT.size(), 10u);
    size_t cards = 0;
    for (const auto& c : studio()->TalentListAutolayoutParent->children()) cards += c->tag == "TalentInfo";
    EXPECT_EQ(cards, 10u);
}

TEST_F(StudioScenarioTest, StaffTakeAnOrderGetTrainedPushedAndLetGoAndTheRestCorner) {
    RentTheStudio();
    HireAtDeskOne();
    const Workstation& desk = studio()->Workstations[0];

    // The staff panel: training.
    std::string s = Do("t 工位1");
    ASSERT_TRUE(Open("Panel_Staff")) << s;
    EXPECT_TRUE(Has(s, "工位1")) << s;
    EXPECT_TRUE(Has(s, "当前可培训")) << s;
    const int before = desk.AbilityNum;
    engine::Random::Script({50, 5});
    s = CloseWindows(Do("p 培训"));
    engine::Random::ClearScript();
    EXPECT_GT(desk.AbilityNum, before);
    EXPECT_TRUE(Has(s, "2回合后可培训")) << s;
    Do("p 关闭");
    EXPECT_FALSE(Open("Panel_Staff"));

    // The order board on the home computer hands the easiest order to the designer.
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    pc->ActiveOrderIndex = 1;  // the board opens once the works have a name
    Travel("家");
    Do("t 普通电脑");
    Do("p 设计软件");
    Do("p 商业订单");
    s = Do("p 接单平台");
    ASSERT_TRUE(pc->OrderPanel->activeSelf()) << s;
    engine::GameObject* easiest = nullptr;
    int lowest = 1 << 30;
    for (const auto& c : pc->OrderListAutoLayout->children()) {
        if (c->tag != "UiOrder") continue;
        const int target = std::stoi(Find(c.get(), "OrderTargetScore")->GetComponent<engine::Text>()->text);
        if (target < lowest) lowest = target, easiest = c.get();
    }
    ASSERT_NE(easiest, nullptr);
    ASSERT_GE(desk.AbilityNum_计算后最终值, lowest) << "the seed's board and applicants";
    const int reward = std::stoi(Find(easiest, "OrderGet")->GetComponent<engine::Text>()->text);
    s = PressObject(Find(easiest, "Btn_StaffOrder"));
    s = Do("w 0.1");
    ASSERT_TRUE(studio()->OrderSelectStaff_Panel->activeSelf()) << s;
    EXPECT_TRUE(Open("OrderSelectStaff_Panel")) << s;
    EXPECT_TRUE(Has(s, "工位1: ")) << s;
    s = Do("p 交给他");
    EXPECT_TRUE(Has(s, "订单安排成功")) << s;
    EXPECT_EQ(desk._OrderState, 1);
    EXPECT_EQ(desk._OrderGet, reward);
    EXPECT_EQ(pc->订单数据存储ListT.size(), 14u);
    Do("p 返回");
    Do("p 返回桌面");
    Do("p 关机");

    // Back at the studio: the order shows on the staff panel; guide, then squeeze.
    Travel("写字楼");
    s = Do("t 工位1");
    EXPECT_TRUE(Has(s, "订单进度")) << s;
    EXPECT_TRUE(Has(s, "当前可指导")) << s;
    s = CloseWindows(Do("p 指导"));
    EXPECT_EQ(desk.Btn1_CD_State, 1);
    if (desk._OrderState == 1) {
        s = CloseWindows(Do("p 压榨"));
        EXPECT_EQ(desk.Btn3_CD_State, 1);
    }
    if (Open("Panel_Staff")) Do("p 关闭");

    // The rest corner.
    const int stamina = values()->currentA2Value;
    s = Do("t 休息区");
    ASSERT_TRUE(Has(s, "放松一下")) << s;
    s = Choose("放松一下");
    EXPECT_EQ(values()->currentA2Value, std::min(stamina + 15, 100));
    EXPECT_EQ(A2_SceneObjectManager::Instance()->每日工作室放松次数, 1);
    s = Do("t 休息区");
    s = Do("p 放松一下");
    EXPECT_TRUE(Has(s, "刚休息过了")) << s;

    // Nights until the order is in: the board counts it.
    const int cash = values()->currentA1Value;
    bool delivered = false;
    for (int night = 0; night < 4 && !delivered; ++night) {
        values()->currentA2Value = 100;
        Travel("家");
        s = Sleep();
        delivered = Has(s, "昨日完成订单：1");
        if (Open("WINDOWS_21")) Do("p 知道了");
    }
    EXPECT_TRUE(delivered) << s;
    EXPECT_EQ(desk._OrderState, 0);
    EXPECT_GE(values()->currentA1Value, cash + reward - 800);

    // Letting the designer go pays the days worked.
    Travel("写字楼");
    s = Do("t 工位1");
    s = Do("p 辞退");
    ASSERT_TRUE(Has(s, "这个月的工资要结清")) << s;
    s = CloseWindows(Do("p 确认辞退"));
    EXPECT_EQ(desk._StateIndex, 0);
    EXPECT_FALSE(Open("Panel_Staff")) << s;
    EXPECT_EQ(values()->NextMonthFixedCharges, 800 + 3500);
}

}  // namespace
