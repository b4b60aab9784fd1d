/*
 * Builds the widgets and desks of the civil-service career at run time and hands them to the
 * managers that drive them. BuildCivilService is the single entry: it adds a shortcut, a memo and
 * the exam site to the computer window, then places the desks on the maps and makes the rules
 * window. Created objects are stored in fields of ComputerPanelManager, A2_SceneObjectManager and
 * Ui_Manager, which later fill, show or hide them. Those managers are used without a null check,
 * so their instances must exist before the build starts.
 */
#include "game/careers/CareersExamBuilder.h"

#include <functional>

#include "game/careers/BuildKit.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/NPC_Classroom.h"
#include "game/careers/NPC_Interview.h"
#include "game/careers/NPC_Shengzhicheng.h"
#include "game/careers/NPC_VacantPositions.h"
#include "game/careers/NPC_YourPositions.h"
#include "game/core/Ui_Manager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/scenes/Layout.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/TownPeople.h"

namespace game::careers {

namespace {

using namespace kit::names;

// Click handlers call this when pressed instead of capturing the pointer that was current during
// the build.
ComputerPanelManager* Computer() { return ComputerPanelManager::Instance(); }

// The score panel: the three scores and what they mean, over the site.
void BuildScorePanel(GameObject* site, ComputerPanelManager* c) {
    GameObject* panel = Panel(site, "成绩显示面板", {0, 0}, {1000, 640}, false);
    c->成绩显示面板 = panel;
    Label(panel, "Title", "本轮考试成绩", {0, 260}, {600, 60});
    const char* const captions[] = {"笔试成绩", "面试成绩", "总成绩"};
    // Entries pair with the captions by index. They point at the manager's own fields, so the loop
    // below stores each new label straight into the manager; both arrays must keep the same order.
    engine::Ref<engine::Text>* labels[] = {&c->笔试成绩文本, &c->面试成绩文本, &c->总成绩文本};
    const auto at = layout::Column(3, {0, 160}, 80);
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 p = at[static_cast<size_t>(i)];
        // Caption and value sit 150 to either side of the column's x, 300 apart. With boxes 240
        // wide, that leaves a gap of 60 between them.
        Label(panel, std::string(captions[i]) + "Caption", captions[i], {p.x - 150, p.y}, {240, 60});
        *labels[i] = Label(panel, std::string(captions[i]) + "文本", "待公示", {p.x + 150, p.y}, {240, 60});
    }
    c->成绩显示面板补充说明文本 = Label(panel, "成绩显示面板补充说明文本", "", {0, -110}, {900, 160});
    OnClick(MakeButton(panel, "Btn_CloseScores", "关闭", {0, -260}, {200, 70}),
            [] { Toggle(Computer()->成绩显示面板, false); });
}

// The exam-preparation site: membership, the tip, the mastered count, practice, mock exams,
// registration and the score query.
void BuildExamSite(GameObject* window, ComputerPanelManager* c) {
    GameObject* site = Panel(window, "考公万事屋面板", {0, -50}, {1560, 840}, false);
    c->考公万事屋面板 = site;
    Label(site, "Title", "考公万事屋", {-560, 370}, {360, 60});
    // Only the Image component is kept, because ComputerPanelManager::Update swaps its sprite
    // between the two paths stored below according to membership.
    c->会员头像 = Panel(site, "会员头像", {-200, 370}, {60, 60})->GetComponent<engine::Image>();
    c->普通头像 = "Sprites/普通头像";
    c->vip头像 = "Sprites/vip头像";
    c->会员名 = Label(site, "会员名", "普通会员168", {20, 370}, {320, 60});
    GameObject* left = Panel(site, "会员剩余时间展示", {300, 370}, {240, 60}, false);
    c->会员剩余时间展示 = left;
    // ComputerPanelManager::Update writes the remaining rounds into the first child of this panel,
    // so this label must stay ahead of anything else added here.
    Label(left, "Text", "", {0, 0}, {240, 60});
    OnClick(MakeButton(site, "Btn_Back", "返回桌面", {640, 370}, {220, 70}),
            [] { Toggle(Computer()->考公万事屋面板, false); });

    c->小贴士文本 = Label(site, "小贴士文本", "", {0, 270}, {1400, 90});
    Label(site, "MasteredCaption", "已掌握题量", {-500, 170}, {260, 60});
    c->已掌握题量文本 = Label(site, "已掌握题量文本", "0", {-300, 170}, {160, 60});
    Label(site, "ForgetCaption", "下回合会忘掉", {100, 170}, {280, 60});
    c->自遗忘题量文本 = Label(site, "自遗忘题量文本", "0", {320, 170}, {160, 60});

    OnClick(MakeButton(site, "Btn_在线做题", "在线做题", {-400, 40}, {300, 90}), [] { Computer()->在线做题按钮(); });
    c->在线做题次数文本 = Label(site, "在线做题次数文本", "", {-400, -30}, {300, 40});
    c->在线做题体力消耗文本 = Label(site, "在线做题体力消耗文本", "", {-400, -70}, {300, 50});
    OnClick(MakeButton(site, "Btn_模拟考试", "模拟考试", {400, 40}, {300, 90}), [] { Computer()->模拟考试按钮(); });
    c->模拟考试次数文本 = Label(site, "模拟考试次数文本", "", {400, -50}, {300, 50});

    c->报名考公时间文本 = Label(site, "报名考公时间文本", "", {-200, -190}, {1000, 70});
    c->考公报名按钮 = MakeButton(site, "考公报名按钮", "报名考试", {550, -190}, {240, 80});
    c->成绩查询提示文本 = Label(site, "成绩查询提示文本", "本轮考试成绩还无法查询成绩", {-200, -300}, {1000, 70});
    Button* query = MakeButton(site, "成绩查询按钮", "查询成绩", {550, -300}, {240, 80});
    // Hidden from the start but still stored in the manager, which can therefore show it once
    // there is something to query.
    query->gameObject()->SetActive(false);
    c->成绩查询按钮 = query;
    OnClick(query, [] {
        ComputerPanelManager* pc = Computer();
        // The texts are refreshed before the panel is shown, so the player does not see the scores
        // of an earlier query first.
        pc->更新成绩显示面板();
        Toggle(pc->成绩显示面板, true);
    });
    BuildScorePanel(site, c);
}

// The classroom at the senior high school and the interview desk at the government centre.
void BuildExamDesks() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    npc::Place<NPC_Classroom>(maps->HighSchool.get(), "NPC_教室", 2.0f);
    // Place can yield null, in which case the desk is neither hidden nor registered.
    if (auto* desk = npc::Place<NPC_Interview>(maps->GovernmentCenter.get(), "NPC_Interview", -7.0f, 1.0f)) {
        desk->gameObject()->SetActive(false);  // the round's placement shows it on the interview rounds
        A2_SceneObjectManager::Instance()->_NPC_Interview = desk->gameObject();
    }
}

// The office desks by the entrance, between the interview room and the door: the vacant post and
// the player's own desk share a spot (the round's placement shows one of them); the promotion
// desk, with its bubble, stands just inside the door.
void BuildOfficeDesks() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    GameObject* gov = maps->GovernmentCenter.get();
    if (auto* vacant = npc::Place<NPC_VacantPositions>(gov, "NPC_空闲岗位", -5.3f, 0.8f)) store->_NPC_空闲岗位 = vacant->gameObject();
    if (auto* own = npc::Place<NPC_YourPositions>(gov, "NPC_你的岗位", -5.3f, 0.8f)) {
        // The vacant post stands at the same coordinates, so this desk starts hidden to keep the
        // two from overlapping. It is still registered below, which lets it be switched on later.
        own->gameObject()->SetActive(false);
        store->_NPC_你的岗位 = own->gameObject();
    }
    if (auto* promotion = npc::Place<NPC_Shengzhicheng>(gov, "NPC_升职称", -2.5f, 0.6f)) {
        // The bubble is a child of the promotion desk, so its position is an offset: 2.2 above the
        // desk's origin, wherever the desk stands.
        GameObject* bubble = GameObject::Create("升职气泡", promotion->gameObject());
        bubble->transform().localPosition = {0, 2.2f, 0};
        bubble->SetActive(false);
        store->升职气泡 = bubble;
    }
}

// The work-rules window the own desk opens.
void BuildWorkRules(SceneContext& ctx) {
    GameObject* window = Panel(ctx.canvas, "WINDOWS_15_单位规定", {0, 0}, {1100, 760}, false);
    Ui_Manager::Instance()->WINDOWS_15_单位规定 = window;
    Label(window, "Title", "单位规定", {0, 320}, {400, 70});
    // The figures in this text are plain literals. The 8 check-ins repeat the quota that
    // BuildCivilService gives the manager, so a change to one needs the same change to the other.
    Label(window, "Text",
          "1. 每月需上班打卡8回合，每回合最多打卡一次，打满当月次数后可以休息。\n"
          "2. 有急事可以在微信上向单位领导请假，每月一次，请假当回合算作已上班，少打的一次顺延到下个月。\n"
          "3. 该上班的回合既没打卡也没请假，记为旷工：连续旷工6回合，或一年累计旷工11回合，单位将予以辞退。\n"
          "4. 每月初发放基础月薪、绩效和住房补贴，职称越高待遇越好。\n"
          "5. 每5回合可以在【升职称】处提交一次升职申请，通过率看行政、魅力和声望。",
          {0, 20}, {1000, 520});
    OnClick(MakeButton(window, "Btn_CloseRules", "知道了", {0, -310}, {240, 80}), [] {
        Ui_Manager* ui = Ui_Manager::Instance();
        Toggle(ui->WINDOWS_15_单位规定, false);
        ui->BoolActiveNPCcollider();
    });
}

// The work memo and the welfare label on the computer's desktop.
void BuildMemoAndWelfare(GameObject* desk, ComputerPanelManager* c) {
    GameObject* memo = Panel(desk, "上班备忘录", {-450, -180}, {560, 360}, false);
    c->上班备忘录 = memo;
    Label(memo, "Title", "上班备忘录", {0, 140}, {400, 60});
    // Paired by index with the object names below; the loop writes through these pointers into the
    // manager's fields.
    engine::Ref<engine::Text>* labels[] = {&c->今日是否已上班文本, &c->本月请假次数文本, &c->连续旷工文本,
                                           &c->年累积旷工文本, &c->发工资倒计时文本};
    const char* const names[] = {"今日是否已上班文本", "本月请假次数文本", "连续旷工文本", "年累积旷工文本",
                                 "发工资倒计时文本"};
    const auto at = layout::Column(5, {0, 70}, 55);
    for (int i = 0; i < 5; ++i) *labels[i] = Label(memo, names[i], "", at[static_cast<size_t>(i)], {520, 50});
    c->福利待遇文本 = Label(desk, "福利待遇文本", "当前未考入编制，不享受福利待遇", {350, -180}, {700, 360});
}

}  // namespace

void BuildCivilService(SceneContext& ctx, GameObject* computerWindow) {
    ComputerPanelManager* c = Computer();
    // Without a computer window only the computer part is skipped. The desks, the rules window and
    // the monthly quota further down are still set up.
    if (!computerWindow) {
        engine::Log::Error("CareersExamBuilder: 没有电脑窗口, 考公万事屋未建");
    } else {
        // If the desktop is not found, the shortcut and the memo are left out, yet the exam site
        // is built all the same.
        if (GameObject* desk = computerWindow->FindChild("桌面")) {
            OnClick(MakeButton(desk, "Btn_考公万事屋", "考公万事屋", {-450, 320}), [] {
                ComputerPanelManager* pc = Computer();
                Toggle(pc->考公万事屋面板, true);
                pc->考公万事屋面板数据更新的函数();
            });
            BuildMemoAndWelfare(desk, c);
        }
        BuildExamSite(computerWindow, c);
    }
    BuildExamDesks();
    BuildOfficeDesks();
    BuildWorkRules(ctx);
    // A new civil servant's first month asks the full quota.
    c->本月需上班打卡次数 = 8;
}

}  // namespace game::careers
