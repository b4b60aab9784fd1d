// The civil-service job: clock-in quota, absences and dismissal, salary, titles and promotion.
#include <algorithm>
#include <cmath>

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
std::string Num(int n) { return std::to_string(n); }

// What a title grade pays: x = (C x a + b) x c^(C / 10) + B / 10, the performance share
// min(x + 1000, cap).
struct TitleRow {
    int grade;
    const char* title;
    int basic;
    float a, b, c;
    int cap;
    int housing;
    float discount;
};
constexpr TitleRow kTitles[] = {
    {1, "初级公务员", 3800, 2, 500, 1.001f, 50000, 600, 0.3f},
    {2, "中级公务员", 5700, 4, 1300, 1.0015f, 120000, 800, 0.45f},
    {3, "高级公务员", 7000, 6, 2600, 1.002f, 300000, 1000, 0.6f},
};

}  // namespace

// Counts an absence for an employed player who did not work this round, but only while the monthly
// quota is unmet. It reads 今天是否已上班, so it must run before that flag is cleared for a new round.
void ComputerPanelManager::判断是否旷工的函数() {
    const bool employed = 判断你是否已入职的变量 == 1;
    if (employed && 今天是否已上班 == 0 && 本月已上班打卡次数 < 本月需上班打卡次数) {
        今年累积旷工次数 += 1;
        连续旷工次数 += 1;
        // Dismissal comes with the 11th absence of the year or the 6th in a row.
        if (今年累积旷工次数 > 10 || 连续旷工次数 > 5) 辞退函数();
        return;
    }
    连续旷工次数 = 0;
    if (今年累积旷工次数 >= 11) 辞退函数();
}

void ComputerPanelManager::公务员每月上班打卡次数重置() {
    // Leave taken raises the next quota: 2 leaves make it 10. It must be read before 请假次数 is
    // cleared below.
    本月需上班打卡次数 = 请假次数 + 8;
    本月已上班打卡次数 = 0;
    请假次数 = 0;
}

// Pays the stored amounts as they stand; 更新职称福利的函数 is what recalculates them.
void ComputerPanelManager::公务员发薪函数() {
    if (判断你是否已入职的变量 != 1) return;
    ValueManager::Instance()->ChangeValue("WIN2", "A1公务员薪资", 公务员月薪 + 绩效月薪 + 住房补贴);
}

void ComputerPanelManager::辞退函数() {
    DialogueSystemManagerNew::StartTree(DialogueSystemManagerNew::Instance()->全局对话Controller.get(), "辞退");
    辞退结算工资();
}

void ComputerPanelManager::辞退结算工资() {
    // Taken before the salary fields are zeroed further down; both payments depend on it.
    const int pay = 公务员月薪 + 绩效月薪 + 住房补贴;
    // The salary part is owed only for a month whose quota was complete; a quota of 0 owes nothing.
    const int worked = 本月需上班打卡次数 > 0 ? 本月已上班打卡次数 / 本月需上班打卡次数 : 0;
    ValueManager* values = ValueManager::Instance();
    values->ChangeValue("WIN2", "A1公务员薪资", worked * pay);
    values->ChangeValue("WIN2", "A1公务员辞退补贴", pay);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();

    // Bars a new exam registration while it is between 1 and 10.
    辞退计时 = 10;
    判断你是否已入职的变量 = 0;
    职称级别 = 0;
    是否升职 = false;
    今年累积旷工次数 = 连续旷工次数 = 请假次数 = 0;
    公务员月薪 = 绩效月薪 = 住房补贴 = 0;
    购房优惠百分比 = 0;
    // A dismissed player starts the exam path over, so no registration, sitting or mark may carry
    // on.
    判断是否已报名的变量 = 判断是否已考试的变量 = 判断是否已面试 = 判断是否面试成功 = 0;
    笔试成绩 = 面试成绩 = 总成绩 = 0;
    是否被辞退过 = true;
}

// Recalculates the pay from the current stats. A grade without a row, such as 0, leaves the
// previous values in place.
void ComputerPanelManager::更新职称福利的函数() {
    const TitleRow* row = nullptr;
    for (const TitleRow& r : kTitles)
        if (r.grade == 职称级别) row = &r;
    if (!row) return;
    const ValueManager* values = ValueManager::Instance();
    const int C = values->currentC4Value;
    const int B = values->currentB2Value;
    // C / 10 and B / 10 are whole-number divisions. For grade 1 with C = 100 and B = 200: 700 x
    // 1.001^10 + 20 is about 727, so the performance share is 1727.
    const float x = (static_cast<float>(C) * row->a + row->b) * std::pow(row->c, static_cast<float>(C / 10)) +
                    static_cast<float>(B / 10);
    const int share = engine::SaturatingAdd(engine::RoundToInt(x), 1000);
    公务员职称 = row->title;
    公务员月薪 = row->basic;
    绩效月薪 = std::max(0, std::min(share, row->cap));
    住房补贴 = row->housing;
    购房优惠百分比 = row->discount;
}

void ComputerPanelManager::更新福利待遇显示的函数() {
    if (判断你是否已入职的变量 != 1) {
        SetText(福利待遇文本, "当前未考入编制，不享受福利待遇");
        return;
    }
    // Showing the benefits also refreshes the amounts that 公务员发薪函数 pays, so this call does more
    // than prepare the text.
    更新职称福利的函数();
    SetText(福利待遇文本, "<color=red>" + 公务员职称 + "待遇：</color>\n基础月薪：" + Num(公务员月薪) +
                              "元\n绩效分摊月薪：" + Num(绩效月薪) + "元\n住房补贴：" + Num(住房补贴) +
                              "元\n购房优惠：" + engine::FormatFloat(购房优惠百分比 * 100.0f) + "%");
}

void ComputerPanelManager::更新上班备忘录数据的函数() {
    const bool employed = 判断你是否已入职的变量 == 1;
    game::SetShown(上班备忘录, employed);
    if (!employed) return;
    SetText(今日是否已上班文本, 今天是否已上班 == 1 ? "今日是否已上班：是" : "今日是否已上班：<color=red>否");
    SetText(本月请假次数文本, "本月请假次数：" + Num(请假次数) + "次");
    SetText(连续旷工文本, "连续旷工：" + Num(连续旷工次数) + "回合");
    SetText(年累积旷工文本, "年累积旷工：" + Num(今年累积旷工次数) + "回合");
    // Rounds of three days, rounded down: day 1 shows 10, day 28 shows 1.
    SetText(发工资倒计时文本, "发工资倒计时：" + Num((31 - RoundManager::Instance()->Day) / 3) + "回合");
}

// The sum of the three stats as a percentage of the grade's divisor: 2500 at grade 1 gives 50.
// Other grades keep the stored rate.
void ComputerPanelManager::计算升职通过率() {
    int divisor = 0;
    if (职称级别 == 1) divisor = 5000;
    if (职称级别 == 2) divisor = 10000;
    if (divisor == 0) return;
    const ValueManager* v = ValueManager::Instance();
    // The first operand is widened so that the sum and the multiplication by 100 are done in 64
    // bits.
    const long long sum = static_cast<long long>(v->currentB2Value) + v->currentC4Value + v->currentC1Value;
    当前升职称通过率 = static_cast<int>(std::clamp<long long>(sum * 100 / divisor, 0, 100));
}

// Decides a pending application once the bubble counter is at -1. Success only sets 是否升职; 应用升职
// then raises the grade.
void ComputerPanelManager::申请升职结果() {
    if (是否提交升职申请 != 1 || A2_SceneObjectManager::Instance()->展示升职气泡的回合计数 != -1) return;
    // An application left over from a job that has ended is void.
    if (判断你是否已入职的变量 != 1) {
        是否提交升职申请 = 0;
        return;
    }
    // Draws 1 to 100, so a rate of 0 cannot succeed and a rate of 100 cannot fail.
    const int n = engine::Random::Range(1, 101);
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    if (n <= 当前升职称通过率) {
        是否升职 = true;
        DialogueSystemManagerNew::StartTree(trees->政务中心工作对话树Controller.get(), "升职成功");
    } else {
        DialogueSystemManagerNew::StartTree(trees->政务中心工作对话树Controller.get(), "升职失败");
    }
    是否提交升职申请 = 0;
}

void ComputerPanelManager::应用升职() {
    if (!是否升职) return;
    if (判断你是否已入职的变量 != 1) {
        是否升职 = false;  // no title without the job
        return;
    }
    if (职称级别 > 2) return;  // the highest grade keeps a granted promotion and changes nothing
    // The grade must rise before the benefits are refreshed, or they would be worked out for the
    // old title. Clearing the flag afterwards limits one grant to one grade, as this runs every
    // frame.
    ++职称级别;
    更新福利待遇显示的函数();
    是否升职 = false;
}
