/*
 * Keeps the running tasks as records, each tied to a row in the task bar. Awake filters the task
 * table, 创建任务 looks an id up there and adds row and record after short delays, and Start rebuilds
 * rows for records already in the list. Progress goes through 修改任务数据并检测是否完成任务, which pays rewards,
 * while the round sequence calls the timeout pass. A record leaves the list the moment its task
 * ends, though a completed row stays visible for a while longer.
 */
#include "game/core/TaskManager.h"

#include <algorithm>

#include "game/SceneHelpers.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"

namespace {

using engine::GameObject;

constexpr const char* kPlaceholderText = "无任务";
// Idea tasks have ids above this number, counted from 999001.
constexpr int kIdeaBase = 999000;

// One parsed line of the task table.
struct TaskLine {
    std::string id, text, rewardText, reward;
    int target = 0, rounds = 0;
};

std::string TrimCr(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// Fields: id, text, target, reward text, reward effect string, rounds to live.
std::optional<TaskLine> ParseLine(const std::string& line) {
    // Every comma splits, so no field can contain one. Fields after the sixth are ignored.
    const auto f = engine::utf8::Split(line, ",");
    if (f.size() < 6) return std::nullopt;
    const auto target = engine::ParseInt(f[2]);
    const auto rounds = engine::ParseInt(f[5]);
    if (!target || !rounds || engine::utf8::Trim(f[0]).empty()) return std::nullopt;
    return TaskLine{engine::utf8::Trim(f[0]), f[1], f[3], engine::utf8::Trim(f[4]), *target, *rounds};
}

engine::Text* RowText(GameObject* row) {
    // A row's children are found by position: 0 holds the image, 1 the text, and 2 a holder whose
    // first child shows the rounds left. Reordering the template breaks these helpers, which
    // return null when a child is absent.
    if (!row || row->transform().childCount() < 2) return nullptr;
    return row->transform().GetChild(1)->gameObject()->GetComponent<engine::Text>();
}

engine::Text* RowRoundsText(GameObject* row) {
    if (!row || row->transform().childCount() < 3) return nullptr;
    engine::Transform* holder = row->transform().GetChild(2);
    if (holder->childCount() < 1) return nullptr;
    return holder->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

engine::Image* RowImage(GameObject* row) {
    if (!row || row->transform().childCount() < 1) return nullptr;
    return row->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

int CurrentCash() {
    ValueManager* vm = ValueManager::Instance();
    return vm ? vm->currentA1Value : 0;
}

// The bar text of a task; the cash target "27" also shows the cash against its target, when it
// has a reward text.
std::string RowLabel(const std::string& id, const std::string& text, const std::string& rewardText,
                     int target) {
    std::string out = text;
    // Appended piece by piece: a chain of `"..." + std::string` trips a false -Wrestrict in GCC 12.
    if (id == "27" && !rewardText.empty()) {
        // With 1200 in cash and a target of 5000 this adds "(1200/5000)".
        out += "(";
        out += std::to_string(CurrentCash());
        out += "/";
        out += std::to_string(target);
        out += ")";
    }
    if (!rewardText.empty()) {
        out += " <color=yellow>（";
        out += rewardText;
        out += "）</color>";
    }
    return out;
}

}  // namespace

void TaskManager::Awake() {
    任务信息按行分割后的数组.clear();
    int lineNo = 0;
    for (auto& line : engine::utf8::Split(任务信息csv文件, "\n")) {
        // Counted before blank lines are skipped, so the number in the warning matches the line in
        // the table.
        ++lineNo;
        std::string l = TrimCr(line);
        if (engine::utf8::Trim(l).empty()) continue;
        if (!ParseLine(l)) {
            engine::Log::Warning("任务表第" + std::to_string(lineNo) + "行格式错误,已跳过: " + l);
            continue;
        }
        // The line is stored as text and parsed again on use; only lines that ParseLine accepts
        // get in.
        任务信息按行分割后的数组.push_back(l);
    }
}

void TaskManager::Start() {
    if (任务栏) 任务栏->SetActive(false);
    if (任务行模板) 任务行模板->SetActive(false);
    // The call below links rows to existing records and adds none, so looping over the list here
    // is valid.
    for (const auto& r : 任务信息和回合数数据ListT) {
        if (r.任务ID.empty()) continue;
        创建任务_存档初始化(r.任务ID, r.任务内容, r.奖励文本, r.任务数量, r.目标任务数量, r.存在回合数);
    }
}

void TaskManager::创建任务(const std::string& 任务ID) {
    // A second request while the first has not filled its row yet would pass the active check.
    if (等待创建的任务ID_.contains(任务ID)) return;
    // The id stays reserved until its record exists. Each early exit below must release it, or
    // this task could not be requested again.
    等待创建的任务ID_.insert(任务ID);
    game::Later(this, 0.3f, [this, 任务ID] {
        // Tested after the delay, so it reflects tasks that began or ended in the meantime.
        if (检测是否在进行指定任务(任务ID)) {
            等待创建的任务ID_.erase(任务ID);
            return;
        }
        std::optional<TaskLine> line;
        for (const auto& l : 任务信息按行分割后的数组) {
            auto parsed = ParseLine(l);
            if (parsed && parsed->id == 任务ID) {
                line = parsed;
                break;
            }
        }
        if (!line) {
            等待创建的任务ID_.erase(任务ID);
            engine::Log::Warning("任务表中没有任务ID: " + 任务ID);
            return;
        }
        if (!任务行模板 || !任务行容器) {
            等待创建的任务ID_.erase(任务ID);
            engine::Log::Error("TaskManager: 任务行模板或任务行容器未设置");
            return;
        }
        if (任务栏 && !任务栏->activeSelf()) 任务栏->SetActive(true);
        engine::Ref<GameObject> row = engine::Instantiate(任务行模板.get(), 任务行容器.get());
        game::Later(this, 0.01f, [row] {
            if (row) row->SetActive(true);
        });
        game::Later(this, 0.01f, [this, row, l = *line] {
            等待创建的任务ID_.erase(l.id);
            // If the row was destroyed in the meantime, no record is added. The id is already
            // released, so a new request can try again.
            if (!row) return;
            任务信息和回合数数据类 record(l.id, l.text, 0, l.target, l.rounds, l.reward, l.rewardText);
            record.任务行 = row;
            任务信息和回合数数据ListT.push_back(record);
            if (auto* t = RowText(row.get())) t->text = RowLabel(l.id, l.text, l.rewardText, l.target);
            if (auto* t = RowRoundsText(row.get())) t->text = std::to_string(l.rounds);
        });
        // The new row is still inactive at this point, and the sweep passes over inactive rows.
        移除占位任务行();
    });
}

void TaskManager::修改任务数据并检测是否完成任务(const std::string& 任务ID, int 任务数量增量,
                                                 std::function<void()> 其他自定义奖励) {
    auto it = std::find_if(任务信息和回合数数据ListT.begin(), 任务信息和回合数数据ListT.end(),
                           [&](const auto& r) { return r.任务ID == 任务ID; });
    if (it == 任务信息和回合数数据ListT.end()) return;
    if (任务ID == "27") {
        // The cash target follows the current cash.
        it->任务数量 = 任务数量增量;
        // The label reads the cash from ValueManager rather than the amount passed in.
        if (auto* t = RowText(it->任务行.get()))
            t->text = RowLabel(it->任务ID, it->任务内容, it->奖励文本, it->目标任务数量);
    } else {
        // Progress adds up, so 2 and an increment of 3 give 5; a sum too large for int stops at
        // the limit instead of wrapping.
        it->任务数量 = engine::SaturatingAdd(it->任务数量, 任务数量增量);
    }
    检测完成或更新任务(任务ID, std::move(其他自定义奖励));
}

void TaskManager::检测完成或更新任务(const std::string& _任务ID, std::function<void()> 其他自定义奖励) {
    // Collected first: ending a row removes its record from the list.
    std::vector<任务信息和回合数数据类> done;
    for (const auto& r : 任务信息和回合数数据ListT)
        if (r.任务ID == _任务ID && r.任务数量 >= r.目标任务数量) done.push_back(r);
    for (const auto& r : done) {
        销毁任务单例(r.任务内容, "完成", r.任务行.get());
        // Without a row 销毁任务单例 returns at once, so the record has to be removed here.
        if (!r.任务行) 移除任务记录(r.任务内容, nullptr);
        // Paid after the record is gone: a reward that itself changes task progress cannot
        // complete this record a second time.
        if (!r.任务奖励.empty()) ValueManager::Instance()->属性变更整合封装函数("WIN2", r.任务奖励);
        if (其他自定义奖励) 其他自定义奖励();
        if (其他自定义奖励 || !r.任务奖励.empty())
            GlobalPromptManagger::Instance()->CreateGlobalPrompt("达成任务,获得任务奖励");
    }
}

bool TaskManager::检测是否在进行指定任务(const std::string& _任务ID) const {
    for (const auto& r : 任务信息和回合数数据ListT)
        if (r.任务ID == _任务ID) return true;
    return false;
}

void TaskManager::移除任务记录(const std::string& text, GameObject* row) {
    auto& list = 任务信息和回合数数据ListT;
    // The record that owns the row; without a row, the last record of that text.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (row ? it->任务行.get() == row : (!it->任务行 && it->任务内容 == text)) {
            // A reverse iterator's base lies one element further on, so next(it).base() is the
            // forward iterator to the very record that matched.
            list.erase(std::next(it).base());
            return;
        }
    }
}

void TaskManager::销毁任务单例(const std::string& _任务内容, const std::string& 完成还是超时,
                               GameObject* row) {
    if (!row) return;
    if (完成还是超时 == "完成") {
        if (auto* img = RowImage(row)) img->sprite = 完成任务打勾图标;
        if (auto* t = RowText(row)) t->color = engine::Color::Green();
        // Removed now although the row stays for 5 s, so the finished task no longer counts as
        // running and cannot be paid again.
        移除任务记录(_任务内容, row);
        engine::Ref<GameObject> ref = row;
        game::Later(this, 5.0f, [this, ref] {
            if (ref) engine::Destroy(ref.get());
            game::Later(this, 0.1f, [this] { 移除占位任务行并收起空任务栏(); });
        });
    } else if (完成还是超时 == "超时") {
        if (auto* t = RowText(row)) t->color = engine::Color::Red();
        移除任务记录(_任务内容, row);
        engine::Destroy(row);
        移除占位任务行并收起空任务栏();
    }
}

void TaskManager::检测所有任务是否超时与时间文本更新() {
    std::vector<任务信息和回合数数据类> expired;
    for (auto& r : 任务信息和回合数数据ListT) {
        // A task with 3 rounds shows 2, then 1, and expires on the third pass. A value of 0 or
        // less matches neither branch, so such a task never times out.
        if (r.存在回合数 > 1) {
            --r.存在回合数;
            if (auto* t = RowRoundsText(r.任务行.get())) t->text = std::to_string(r.存在回合数);
        } else if (r.存在回合数 == 1) {
            expired.push_back(r);
        }
    }
    // Done in a second loop because removing a record would invalidate the iteration above.
    for (const auto& r : expired) {
        if (r.任务行)
            销毁任务单例(r.任务内容, "超时", r.任务行.get());
        else
            移除任务记录(r.任务内容, nullptr);
    }
    移除占位任务行();
}

void TaskManager::生成想法() {
    RoundManager* rm = RoundManager::Instance();
    if (!rm || rm->Round < 6) return;
    int m = 0;
    for (const auto& l : 任务信息按行分割后的数组) {
        const auto f = engine::utf8::Split(l, ",");
        const auto id = f.empty() ? std::nullopt : engine::ParseInt(f[0]);
        if (id && *id > kIdeaBase) ++m;
    }
    if (m == 0) return;
    // The upper bound is exclusive, so k runs from 1 to m: with four ideas, 3 gives id 999003.
    // This relies on idea ids without gaps, as an id not in the table only logs a warning.
    const int k = engine::Random::Range(1, m + 1);
    创建任务(std::to_string(kIdeaBase + k));
}

void TaskManager::点击收起展开任务栏() {
    if (!任务栏) {
        engine::Log::Warning("TaskManager: 任务栏未设置");
        return;
    }
    任务栏->SetActive(!任务栏->activeSelf());
}

void TaskManager::创建任务_存档初始化(const std::string& _任务ID, const std::string& _任务内容,
                                      const std::string& _奖励文本, int /*_任务数量*/, int _目标任务数量,
                                      int _存在回合数) {
    if (!任务行模板 || !任务行容器) {
        engine::Log::Error("TaskManager: 任务行模板或任务行容器未设置");
        return;
    }
    engine::Ref<GameObject> row = engine::Instantiate(任务行模板.get(), 任务行容器.get());
    // Link the row to the first loaded record of this task that has none yet.
    for (auto& r : 任务信息和回合数数据ListT) {
        if (r.任务ID == _任务ID && r.任务内容 == _任务内容 && !r.任务行) {
            r.任务行 = row;
            break;
        }
    }
    // Start hid the bar first, so it is visible after loading only if at least one task was
    // restored.
    if (任务栏) 任务栏->SetActive(true);
    const std::string label = RowLabel(_任务ID, _任务内容, _奖励文本, _目标任务数量);
    game::Later(this, 0.01f, [row, label, _存在回合数] {
        if (!row) return;
        row->SetActive(true);
        if (auto* t = RowText(row.get())) t->text = label;
        if (auto* t = RowRoundsText(row.get())) t->text = std::to_string(_存在回合数);
    });
}

void TaskManager::移除占位任务行() {
    if (!任务行容器) return;
    engine::Transform& c = 任务行容器->transform();
    // Runs backwards so that removing a row does not shift the indexes still to be visited.
    for (int i = c.childCount() - 1; i >= 0; --i) {
        GameObject* row = c.GetChild(i)->gameObject();
        if (!row->activeSelf()) continue;
        GameObject* label = row->FindChild("任务文本");
        auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
        if (t && engine::utf8::Contains(t->text, kPlaceholderText)) engine::Destroy(row);
    }
}

void TaskManager::移除占位任务行并收起空任务栏() {
    移除占位任务行();
    if (任务行容器 && 任务栏 && 任务行容器->transform().childCount() == 0) 任务栏->SetActive(false);
}
