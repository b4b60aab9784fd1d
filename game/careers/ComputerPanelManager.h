#pragma once
#include <string>

#include "engine/Engine.h"

// The home computer: design career and civil-service job.
class ComputerPanelManager : public engine::Component {
public:
    static inline engine::Ref<ComputerPanelManager> _instance;
    static ComputerPanelManager* Instance() { return engine::FindOrCreateInstance(_instance, "ComputerPanelManager"); }

    int 笔试成绩 = 0;
    int 林婉静是否入职 = 0;
    engine::Ref<engine::GameObject> 林婉静;
    int 专业设计真彩显示器是否生效 = 0;
    engine::Ref<engine::Image> win11面板;                         // the computer's screen image
    std::string 原装win11面板, 专业设计真彩显示器win11面板;  // sprites

    int 判断你是否已入职的变量 = 0;
    int 本月已上班打卡次数 = 0;
    int 本月需上班打卡次数 = 0;
    int 今天是否已上班 = 0;
    int 今年累积旷工次数 = 0;
    int 设计师必备高效插件生效时间 = 0;
    bool 是否扣除自遗忘题量 = false;
    int 每日在线做题次数 = 0;
    int 面试时间 = 0;
    int 考公报名冷却回合数 = 0;
    int 考公报名持续时间和笔试回合数 = 0;
    int 出成绩时间 = 0;
    int 面试出成绩时间 = 0;
    int 入职时间 = 0;
    int 辞退计时 = 0;
    int 会员持续时间 = 0;
    int 电脑级别 = 0;  // 0 ordinary, 1 high-end

    void RandomCreateOrder();
    void UpdateOrderTime();
    void 判断是否旷工的函数();
    void 公务员发薪函数();
    void 公务员每月上班打卡次数重置();
    void 更新设计插件生效期间的参数();
    void 考公万事屋界面每日更新内容();
    void 申请升职结果();
    void 更新上班备忘录数据的函数();
    void 更新福利待遇显示的函数();
    void 更新设计界面的信息的函数();
    void 更新游戏大厅界面信息的函数();
};
