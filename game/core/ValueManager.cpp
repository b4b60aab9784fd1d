/*
 * Changes the player's values by string key and carries the results through to rows, badges,
 * sounds, tasks and achievements. An effect string is parsed into key and amount pairs;
 * ChangeValue has the key looked up in a fixed table whose rule kind selects the arithmetic, then
 * refreshes what is displayed. Some rules call ChangeValue again with another key, so one change
 * can produce several rows and refreshes. UpdateValueText also derives the stamina and mood
 * maxima, caps the mood and tests thresholds, so code that writes the fields directly must call it
 * afterwards.
 */
#include "game/core/ValueManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using IntField = int ValueManager::*;
using FloatField = float ValueManager::*;
using RelationField = float WIN6_And_Relation_Manager::*;

// Selects the branch in 实际变更属性的函数. A new kind needs a case there, because the switch has no
// default and an unhandled kind would change nothing.
enum class KeyKind {
    CashEarning,    // cash; a gain counts as earned
    CashPlain,      // cash; never counted as earned
    Stamina,        // the stamina rule
    StaminaFloor,   // stamina, not below 0, listed
    StaminaSilent,  // stamina, not below 0, not listed
    StaminaMax,     // the stamina-maximum rule
    Health,         // the health rule
    HealthBounded,  // health within 0..100
    Mood,           // mood within 0..maxA4Value, comfortable weather
    MoodBounded,    // mood within 0..100
    Skill,          // growth formula
    Fame,           // fame, not below 0
    Personal,       // constitution, brain power, charm
    Favour,         // favourability rules
};

// The inputs of SkillGrowth as member pointers, so one constant rule can be written without an
// instance and read from the live managers at the moment of the change.
struct GrowthRule {
    IntField exponentAttribute;
    float divisor;
    FloatField base;
    RelationField relationBonus;
    FloatField careerFactor;
    IntField addend;
};

// A Skill entry needs all three pointers and a Personal entry the first two, as they are
// dereferenced without a test. The other kinds name their fields in the code.
struct KeyRule {
    KeyKind kind;
    IntField attribute = nullptr;
    IntField increment = nullptr;
    const GrowthRule* growth = nullptr;
};

// C3 acts twice here: over 30 as the exponent of the growth base, and over 300 as a flat addition
// to each gain.
const GrowthRule kGrowthB1{
    &ValueManager::currentC3Value,          30,
    &ValueManager::脑力影响美术系数,        &WIN6_And_Relation_Manager::艾薇关系阶段属性提升系数,
    &ValueManager::确定走向_B1属性影响系数, &ValueManager::currentC3Value};
const GrowthRule kGrowthB2{
    &ValueManager::currentC4Value,          20,
    &ValueManager::魅力影响行政系数,        &WIN6_And_Relation_Manager::何同学关系阶段属性提升系数,
    &ValueManager::确定走向_B2属性影响系数, &ValueManager::currentC4Value};
// Farming talent takes its addend from charm, not constitution.
const GrowthRule kGrowthB5{
    &ValueManager::currentC2Value,          30,
    &ValueManager::体质影响农才系数,        &WIN6_And_Relation_Manager::小花关系阶段属性提升系数,
    &ValueManager::确定走向_B5属性影响系数, &ValueManager::currentC4Value};

// The whole vocabulary of the change path: 40 keys.
const std::unordered_map<std::string, KeyRule>& KeyTable() {
    using V = ValueManager;
    // Built once, on first use. Keys sharing a cash rule change the same field and differ in the
    // name handed to the value row, so the row can tell a salary from a lottery win.
    static const std::unordered_map<std::string, KeyRule> table = {
        {"A1", {KeyKind::CashEarning}},
        {"A1完成任务", {KeyKind::CashEarning}},
        {"A1彩票", {KeyKind::CashEarning}},
        {"A1公务员薪资", {KeyKind::CashEarning}},
        {"A1员工完成订单", {KeyKind::CashEarning}},
        {"A1设计征集奖金", {KeyKind::CashEarning}},
        {"A1公务员辞退补贴", {KeyKind::CashEarning}},
        {"A1员工工资", {KeyKind::CashPlain}},
        {"A1员工首月工资", {KeyKind::CashPlain}},
        {"A1工作室退租", {KeyKind::CashPlain}},
        {"A1固定支出", {KeyKind::CashPlain}},
        {"A2", {KeyKind::Stamina}},
        {"A2E", {KeyKind::StaminaFloor}},
        {"A2心情偏低", {KeyKind::StaminaFloor}},
        {"A2高温天气", {KeyKind::StaminaFloor}},
        {"A2切换地图", {KeyKind::StaminaSilent}},
        {"A2Max", {KeyKind::StaminaMax}},
        {"A3", {KeyKind::Health}},
        {"A3E", {KeyKind::Health}},
        {"A3家具", {KeyKind::HealthBounded}},
        {"A3完成任务", {KeyKind::HealthBounded}},
        {"A4", {KeyKind::Mood}},
        {"A4F", {KeyKind::MoodBounded}},
        {"A4家具", {KeyKind::MoodBounded}},
        {"A4完成任务", {KeyKind::MoodBounded}},
        {"A4天气舒适", {KeyKind::MoodBounded}},
        {"B1", {KeyKind::Skill, &V::currentB1Value, &V::美术回合增量, &kGrowthB1}},
        {"B2", {KeyKind::Skill, &V::currentB2Value, &V::行政回合增量, &kGrowthB2}},
        {"B5", {KeyKind::Skill, &V::currentB5Value, &V::农才回合增量, &kGrowthB5}},
        {"C1", {KeyKind::Fame, &V::currentC1Value, &V::名声回合增量}},
        {"C1完成任务", {KeyKind::Fame, &V::currentC1Value, &V::名声回合增量}},
        {"C2", {KeyKind::Personal, &V::currentC2Value, &V::体质回合增量}},
        {"C2完成任务", {KeyKind::Personal, &V::currentC2Value, &V::体质回合增量}},
        {"C3", {KeyKind::Personal, &V::currentC3Value, &V::脑力回合增量}},
        {"C3完成任务", {KeyKind::Personal, &V::currentC3Value, &V::脑力回合增量}},
        {"C4", {KeyKind::Personal, &V::currentC4Value, &V::魅力回合增量}},
        {"C4完成任务", {KeyKind::Personal, &V::currentC4Value, &V::魅力回合增量}},
        {"AiweiF", {KeyKind::Favour}},
        {"XiaohuaF", {KeyKind::Favour}},
        {"HetongxueF", {KeyKind::Favour}},
    };
    return table;
}

// If low were above high, the result would be high. The mood rule therefore passes at least 0 as
// its upper limit.
int Clamp(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------

void ValueManager::Start() {
    // The exponent bases are fixed, whatever the save held.
    脑力影响美术系数 = 1.003f;
    魅力影响行政系数 = 1.003f;
    体质影响农才系数 = 1.003f;
    // Must precede the badges: it can lower the mood to its maximum, and the mood badge reads that
    // result.
    UpdateValueText();
    UpdateNextMonthFixedCharges();
    if (健康过低提示)
        健康过低提示->SetActive(currentA3Value < 60);
    else
        MissingReference("健康过低提示");
    // As the mood key writes it, so a start or load with low mood never shows an empty badge.
    MoodBadgeUpdate();
    初始化生病状态提示();
}

// --- Effect strings --------------------------------------------------------------------------

std::vector<ValueManager::EffectItem> ValueManager::ParseEffectString(std::string_view 变更属性) {
    // "A1:100;B2:5" gives (A1, 100) and (B2, 5) in that order. Keys are not checked here; an
    // unknown one is dropped later, at the table lookup.
    std::vector<EffectItem> items;
    for (const std::string& entry : engine::utf8::SplitNonEmpty(变更属性, ";")) {
        // Trim just tests for a blank entry. The key itself is kept as Split returns it, and the
        // table lookup needs an exact match.
        if (engine::utf8::Trim(entry).empty()) continue;
        const std::vector<std::string> parts = engine::utf8::Split(entry, ":");
        // An entry without a colon is passed over without a message, whereas a bad number below is
        // logged. Parts after the second are ignored.
        if (parts.size() < 2) continue;
        const auto amount = engine::ParseInt(parts[1]);
        if (!amount) {
            // Authored data at fault: report it, keep the rest of the string.
            engine::Log::Error("属性变更字符串数值错误: \"" + entry + "\" (于 \"" + std::string(变更属性) +
                               "\"), 已跳过");
            continue;
        }
        items.push_back({parts[0], *amount});
    }
    return items;
}

void ValueManager::属性变更整合封装函数(const std::string& 窗口位置, const std::string& 变更属性) {
    // Changes are applied in the order written, which matters where one depends on another: in
    // "C3:50;B1:10" the art gain is already computed with the raised C3.
    for (const EffectItem& item : ParseEffectString(变更属性)) ChangeValue(窗口位置, item.key, item.amount);
    Trace("show:WINDOWS_2_Return");
    // Comes after the whole list, because the window hides itself when it finds no rows. It is
    // called whatever 窗口位置 says; when the rows went to another window and none are left here, it
    // closes again.
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

// --- One change ------------------------------------------------------------------------------

void ValueManager::ChangeValue(const std::string& Ui, const std::string& ValueIndex, int ChangeValueNum) {
    // The time animation belongs to the plain "A2" key and to the requested cost, before any watch
    // discount: "A2" with -15 plays it, while -14 or "A2E" with -20 does not.
    if (ValueIndex == "A2" && ChangeValueNum <= -15) {
        if (时间过度动画)
            时间过度动画->SetActive(true);
        else
            MissingReference("时间过度动画");
        PlaySound("时间流逝", false);
    } else if (ChangeValueNum == 0) {
        // A zero change ends here, with no row and no refresh.
        return;
    }
    实际变更属性的函数(Ui, ValueIndex, ChangeValueNum);
    // Rules that call ChangeValue themselves have already refreshed once inside the call above;
    // this one covers the outer change.
    UpdateValueText();
}

void ValueManager::实际变更属性的函数(const std::string& WindowsName, const std::string& ValueIndex,
                                      int ChangeValueNum) {
    const auto& table = KeyTable();
    const auto it = table.find(ValueIndex);
    // An unknown key changes nothing and is not reported, though the caller still refreshes.
    // IsAttributeKey tests a key in advance.
    if (it == table.end()) return;
    const KeyRule& rule = it->second;
    const int n = ChangeValueNum;
    switch (rule.kind) {
        case KeyKind::CashEarning:
            // Cash has no lower limit, so an expense larger than the balance leaves it negative.
            // Saturation keeps a huge gain at the int limit instead of wrapping round.
            currentA1Value = engine::SaturatingAdd(currentA1Value, n);
            展示属性变动窗口(WindowsName, ValueIndex, n);
            // Losses lower the cash but not the totals: +100 followed by -30 leaves 70 more cash
            // and 100 more earned.
            if (n >= 1) {
                累积赚钱总量 = engine::SaturatingAdd(累积赚钱总量, n);
                现金回合增量 = engine::SaturatingAdd(现金回合增量, n);
                AddAchievement(10, n);
                AddAchievement(27, n);
                PlaySound("获得金币", true);
            }
            break;
        case KeyKind::CashPlain:
            // A positive amount, such as the one under "A1工作室退租", raises the cash without touching
            // the earned total, the round increment or the achievements.
            currentA1Value = engine::SaturatingAdd(currentA1Value, n);
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::Stamina:
            StaminaRule(WindowsName, n);
            break;
        case KeyKind::StaminaFloor:
            currentA2Value = std::max(0, engine::SaturatingAdd(currentA2Value, n));
            // The row shows the requested amount, not the applied one: with 5 stamina and -10, the
            // value stops at 0 and the row says -10.
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::StaminaSilent:
            currentA2Value = std::max(0, engine::SaturatingAdd(currentA2Value, n));
            break;
        case KeyKind::StaminaMax:
            StaminaMaxRule(WindowsName, n);
            break;
        case KeyKind::Health:
            A3ChangeVoid(WindowsName, ValueIndex, n);
            break;
        case KeyKind::HealthBounded:
            // The limit is a fixed 100, not maxA3Value, so a raised maximum has no effect on these
            // keys.
            currentA3Value = Clamp(engine::SaturatingAdd(currentA3Value, n), 0, 100);
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::Mood:
            currentA4Value = Clamp(engine::SaturatingAdd(currentA4Value, n), 0, std::max(0, maxA4Value));
            MoodBadgeUpdate();
            // Runs before this change's own row, so the weather bonus is listed first. Its nested
            // change updates the badge again, which keeps the badge in step with the final mood.
            ComfortableWeatherRule(n);
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::MoodBounded:
            currentA4Value = Clamp(engine::SaturatingAdd(currentA4Value, n), 0, 100);
            MoodBadgeUpdate();
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::Skill: {
            const GrowthRule& g = *rule.growth;
            // Without a relation manager the bonus is 0 and the growth formula still works.
            float relation = 0;
            if (auto* relations = WIN6_And_Relation_Manager::Instance())
                relation = relations->*(g.relationBonus);
            const int gain = SkillGrowth(this->*(g.addend), this->*(g.careerFactor), relation, n,
                                         this->*(g.base), this->*(g.exponentAttribute), g.divisor);
            // The computed gain, not n, goes to the attribute, the increment and the row. Unlike
            // fame and the personal attributes, the round increment of a skill also takes negative
            // results.
            this->*(rule.attribute) = engine::SaturatingAdd(this->*(rule.attribute), gain);
            this->*(rule.increment) = engine::SaturatingAdd(this->*(rule.increment), gain);
            展示属性变动窗口(WindowsName, ValueIndex, gain);
            break;
        }
        case KeyKind::Fame:
            currentC1Value = engine::SaturatingAdd(currentC1Value, n);
            // The floor applies to the value alone. The increment below counts gains, so a round
            // with +20 and -50 still reports 20.
            if (currentC1Value < 0) currentC1Value = 0;
            if (n >= 1) 名声回合增量 = engine::SaturatingAdd(名声回合增量, n);
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::Personal:
            // There is no floor here, so a large enough loss can make these attributes negative.
            this->*(rule.attribute) = engine::SaturatingAdd(this->*(rule.attribute), n);
            if (n >= 1) this->*(rule.increment) = engine::SaturatingAdd(this->*(rule.increment), n);
            展示属性变动窗口(WindowsName, ValueIndex, n);
            break;
        case KeyKind::Favour:
            // Favourability has its own limits and side effects, so the window name and key are
            // passed on whole.
            好感度变更规则(WindowsName, ValueIndex, n);
            break;
    }
}

void ValueManager::展示属性变动窗口(const std::string& _WindowsName, const std::string& 属性索引,
                                    int 变动值) {
    // Any other window name applies the change without a row, and no row event is traced either.
    if (_WindowsName != "WIN2" && _WindowsName != "WIN10") return;
    Trace("row:" + _WindowsName + ":" + 属性索引 + ":" + std::to_string(变动值));
    if (_WindowsName == "WIN2")
        WIN2_ValueShow(属性索引, 变动值);
    else
        PlanWindowsManager::Instance()->WIN10_ValueShow(属性索引, 变动值);
}

bool ValueManager::IsOutdoors() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    // Outdoors means that at least one of these five places has its own flag on. Places that are
    // not set are skipped. Both weather rules rely on this list.
    for (const auto* place :
         {&maps->Hometown, &maps->BuildingSite, &maps->BigFarmland, &maps->Market, &maps->Stadium})
        if (*place && (*place)->activeSelf()) return true;
    return false;
}

void ValueManager::StaminaRule(const std::string& window, int n) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // With a watch, a cost of 20 becomes 16 and a cost of 15 becomes 12, while a cost of 14 stays
    // 14. ChangeValue has already judged the animation by the undiscounted amount.
    if (n <= -15 && store->手表级别 != 0) n = engine::RoundToInt(static_cast<float>(n) * 0.8f);
    currentA2Value = std::max(0, engine::SaturatingAdd(currentA2Value, n));
    // Uses a different key on purpose of control flow: "A2高温天气" goes to the floor rule, whereas
    // "A2" would enter this method again and never end. The extra 2 is taken before the task
    // thresholds below are tested, so it can be what crosses them.
    if (EventAndStoryManager::Instance()->RandomEvent3Time >= 1 && IsOutdoors())
        ChangeValue("WIN2", "A2高温天气", -2);
    // The flags make each task a one-time event. The two tests are independent, so a fall from 60
    // to 15 creates both tasks in one call.
    if (store->首次体力值不足50 == 0 && currentA2Value <= 49) {
        store->首次体力值不足50 = 1;
        CreateTask("13");
    }
    if (store->首次体力值不足20 == 0 && currentA2Value <= 19) {
        store->首次体力值不足20 = 1;
        CreateTask("25");
    }
    // Shows the amount after the watch discount; the heat cost has its own row, added earlier.
    展示属性变动窗口(window, "A2", n);
}

void ValueManager::StaminaMaxRule(const std::string& window, int n) {
    maxA2常规 = engine::SaturatingAdd(maxA2常规, n);
    体力上限回合增量 = engine::SaturatingAdd(体力上限回合增量, n);
    展示属性变动窗口(window, "A2Max", n);
    // Reaching the cap exactly also continues below and shows the prompt.
    if (maxA2常规 < maxA2_MaxValue) return;
    // Takes the part above the cap back out of the round increment. With a cap of 200, a base of
    // 195 and +10, the base reaches 205, the increment drops from 10 to 5 and the base is set to
    // 200. The row already added still says 10.
    体力上限回合增量 -= maxA2常规 - maxA2_MaxValue;
    // The first case arises when the cap itself is under 100; the base then becomes 100 instead of
    // the cap.
    maxA2常规 = maxA2常规 < 100 ? 100 : maxA2_MaxValue;
    GlobalPromptManagger::Instance()->CreateGlobalPrompt("最大体力值已达上限");
}

void ValueManager::MoodBadgeUpdate() {
    if (!心情过低提示) {
        MissingReference("心情过低提示");
        return;
    }
    // Hidden first, so a recovered mood leaves it off. Below the threshold it is shown even if its
    // text is missing.
    心情过低提示->SetActive(false);
    if (currentA4Value > 59) return;
    心情过低提示->SetActive(true);
    // The label is expected on the first child, so a child placed before it in the scene would be
    // searched instead.
    engine::Transform* first =
        心情过低提示->transform().childCount() > 0 ? 心情过低提示->transform().GetChild(0) : nullptr;
    engine::Text* label = first ? first->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        MissingReference("心情过低提示/文本");
        return;
    }
    // Integer division makes steps of ten: mood 59 gives 2, 45 gives 3 and 0 gives 7.
    label->text =
        "心情偏低:降低健康时额外降低<color=red>" + std::to_string(7 - currentA4Value / 10) + "</color>点";
}

void ValueManager::ComfortableWeatherRule(int n) {
    // Only losses are softened, which also stops the bonus from triggering itself. The bonus key
    // uses the bounded rule, which does not come back here.
    if (n >= 0) return;
    if (EventAndStoryManager::Instance()->RandomEvent11Time < 1 || !IsOutdoors()) return;
    // A loss of 1 is returned in full and a larger one by 2, so -5 ends as -3.
    ChangeValue("WIN2", "A4天气舒适", n <= -2 ? 2 : 1);
}

int ValueManager::SkillGrowth(int addend, float careerFactor, float relationBonus, int amount, float base,
                              int exponentAttribute, float divisor) {
    // The attribute raises the gain exponentially, but slowly. With base 1.003, attribute 3000 and
    // divisor 30 the exponent is 100 and the factor about 1.349.
    const float power = std::pow(base, static_cast<float>(exponentAttribute) / divisor);
    const float scaled = (1.0f + relationBonus) * static_cast<float>(amount) * power;
    // Continuing with amount 10, no relation bonus, career factor 1 and addend 3000: 10 + 13.49 =
    // 23.49, rounded to 23. The addend part does not depend on the amount, so many small changes
    // earn more than one large change of the same sum.
    const float sum = static_cast<float>(addend) / 300.0f + careerFactor * scaled;
    // A very large attribute can push the result past the int range: saturate.
    return engine::RoundToInt(static_cast<double>(sum));
}

// --- Refresh ---------------------------------------------------------------------------------

bool ValueManager::IsAttributeKey(const std::string& key) { return KeyTable().count(key) > 0; }

// The hook is optional. Callers trace before they act, so events raised inside an action follow
// the one that caused them.
void ValueManager::Trace(const std::string& event) {
    if (traceHook) traceHook(event);
}

void ValueManager::CreateTask(const std::string& id) {
    Trace("task:" + id);
    TaskManager::Instance()->创建任务(id);
}

void ValueManager::AddAchievement(int id, int progress) {
    Trace("achievement:" + std::to_string(id) + ":" + std::to_string(progress));
    AchievementManagement::Instance()->修改成就进度并检查是否达成成就(id, progress);
}

void ValueManager::PlaySound(const std::string& clip, bool secondPlayer) {
    Trace((secondPlayer ? "sound2:" : "sound:") + clip);
    if (secondPlayer)
        AudioManager::Instance()->播放按钮音效2(clip);
    else
        AudioManager::Instance()->播放按钮音效(clip);
}

void ValueManager::MissingReference(const char* name) {
    // insert reports true the first time a name is added, so a missing reference is logged once
    // although the labels are refreshed after every change.
    if (reportedMissing_.insert(name).second)
        engine::Log::Warning(std::string("ValueManager: 缺少场景引用 ") + name);
}

void ValueManager::SetLabel(const engine::Ref<engine::Text>& label, const char* name,
                            const std::string& text) {
    if (label)
        label->text = text;
    else
        MissingReference(name);
}

void ValueManager::SetBar(const engine::Ref<engine::Slider>& bar, const char* name, float max, float value) {
    if (!bar) {
        MissingReference(name);
        return;
    }
    // The maximum goes first, so the new value is not measured against the old range.
    bar->maxValue = max;
    bar->setValue(value);
}

void ValueManager::UpdateValueText() {
    SetLabel(A1ValueText, "A1ValueText", std::to_string(currentA1Value));
    Trace("task:27:" + std::to_string(currentA1Value));
    // Task 27 is given the current cash itself, not the latest change, and gets it at every
    // refresh. The lambda defers the story result to the task code, which receives it as the extra
    // reward.
    TaskManager::Instance()->修改任务数据并检测是否完成任务(
        "27", currentA1Value, [] { EventAndStoryManager::Instance()->任务27事件结果(); });

    // Derived anew each time, so a lasting change must go to maxA2常规 or the illness factor: 100
    // with a factor of 0.8 gives 80. The current stamina is not cut to the new maximum, so the
    // label can read 100/80.
    maxA2Value = engine::RoundToInt(static_cast<double>(maxA2生病影响系数 * static_cast<float>(maxA2常规)));
    SetBar(A2Slider, "A2Slider", static_cast<float>(maxA2Value), static_cast<float>(currentA2Value));
    SetLabel(A2ValueText, "A2ValueText", std::to_string(currentA2Value) + "/" + std::to_string(maxA2Value));

    SetBar(A3Slider, "A3Slider", static_cast<float>(maxA3Value), static_cast<float>(currentA3Value));
    SetLabel(A3ValueText, "A3ValueText", std::to_string(currentA3Value));
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // Creates both health tasks once, the first time health is seen at 79 or lower, whichever path
    // changed it.
    if (currentA3Value <= 79 && store->首次提示恢复健康 == 0) {
        store->首次提示恢复健康 = 1;
        CreateTask("30");
        CreateTask("41");
    }

    maxA4Value = engine::RoundToInt(static_cast<double>(maxA4生病影响系数 * static_cast<float>(maxA4常规)));
    // Mood, unlike stamina, is cut to its maximum. This must follow the line above and precede the
    // bar and label, or they would show a value beyond the range.
    if (currentA4Value >= maxA4Value) currentA4Value = maxA4Value;
    SetBar(A4Slider, "A4Slider", static_cast<float>(maxA4Value), static_cast<float>(currentA4Value));
    SetLabel(A4ValueText, "A4ValueText", std::to_string(currentA4Value));

    SetLabel(B1ValueText, "B1ValueText", std::to_string(currentB1Value));
    SetLabel(B2ValueText, "B2ValueText", std::to_string(currentB2Value));
    SetLabel(B5ValueText, "B5ValueText", std::to_string(currentB5Value));
    SetLabel(C1ValueText, "C1ValueText", std::to_string(currentC1Value));
    SetLabel(C2ValueText, "C2ValueText", std::to_string(currentC2Value));
    SetLabel(C3ValueText, "C3ValueText", std::to_string(currentC3Value));
    SetLabel(C4ValueText, "C4ValueText", std::to_string(currentC4Value));

    const int round = RoundManager::Instance()->Round;
    // All seven values must reach 5000 together. These checks keep no memory here, so while a
    // condition holds its achievement is reported again at each refresh.
    if (currentB1Value >= 5000 && currentB2Value >= 5000 && currentB5Value >= 5000 &&
        currentC1Value >= 5000 && currentC2Value >= 5000 && currentC3Value >= 5000 && currentC4Value >= 5000)
        AddAchievement(12, 1);
    if (currentC1Value >= 8000) AddAchievement(13, 1);
    if (currentC3Value >= 8000) AddAchievement(14, 1);
    if (currentC2Value >= 8000) AddAchievement(15, 1);
    if (currentC4Value >= 8000) AddAchievement(16, 1);
    // Set before the test that follows, so health falling below 60 in round 30 blocks the
    // achievement in the same refresh. The flag is saved and later recovery does not clear it
    // here.
    if (currentA3Value < 60) 健康是否低于过60 = true;
    if (round >= 30 && !健康是否低于过60) AddAchievement(19, 1);
    // Round 30 satisfies this test and the previous one, so both achievements can be reported in
    // the same round.
    if (round <= 30 && 累积赚钱总量 >= 300000) AddAchievement(23, 1);
    if (currentA4Value < 60) 心情是否低于过60 = true;
    if (round >= 20 && !心情是否低于过60) AddAchievement(28, 1);
    if (round <= 20 && (currentB1Value >= 6666 || currentB2Value >= 6666 || currentB5Value >= 6666))
        AddAchievement(30, 1);
}

void ValueManager::ResetValue(const std::string& ValueIndex) {
    // Fills up to the maximum from the last refresh. If the base or illness factor was changed
    // since then, call UpdateValueText first, because the call below recomputes the maximum after
    // the stamina is set. Keys other than "A2" and "A3" just refresh.
    if (ValueIndex == "A2")
        currentA2Value = maxA2Value;
    else if (ValueIndex == "A3")
        currentA3Value = maxA3Value;
    UpdateValueText();
}

// --- Save ------------------------------------------------------------------------------------

void ValueManager::DeclareSavedFields(engine::SaveFields& f) {
    // Each string is the name its value has in the save, so renaming a member is harmless while
    // the string stays, but changing the string cuts the link to existing saves.
    f.Field("currentA1Value", currentA1Value);
    f.Field("currentA2Value", currentA2Value);
    f.Field("currentA3Value", currentA3Value);
    f.Field("currentA4Value", currentA4Value);
    f.Field("currentB1Value", currentB1Value);
    f.Field("currentB2Value", currentB2Value);
    f.Field("currentB5Value", currentB5Value);
    f.Field("currentC1Value", currentC1Value);
    f.Field("currentC2Value", currentC2Value);
    f.Field("currentC3Value", currentC3Value);
    f.Field("currentC4Value", currentC4Value);
    f.Field("maxA2Value", maxA2Value);
    f.Field("maxA2_MaxValue", maxA2_MaxValue);
    f.Field("maxA2常规", maxA2常规);
    f.Field("maxA2生病影响系数", maxA2生病影响系数);
    // Unlike the stamina and mood maxima, which the refresh derives from their saved bases and
    // factors, this one has no source to be rebuilt from.
    f.Field("maxA3Value", maxA3Value);
    f.Field("maxA4Value", maxA4Value);
    f.Field("maxA4常规", maxA4常规);
    f.Field("maxA4生病影响系数", maxA4生病影响系数);
    f.Field("健康状态", 健康状态);
    f.Field("得什么病", 得什么病);
    f.Field("健康是否低于过60", 健康是否低于过60);
    f.Field("心情是否低于过60", 心情是否低于过60);
    f.Field("现金回合增量", 现金回合增量);
    f.Field("体力上限回合增量", 体力上限回合增量);
    f.Field("美术回合增量", 美术回合增量);
    f.Field("行政回合增量", 行政回合增量);
    f.Field("农才回合增量", 农才回合增量);
    f.Field("名声回合增量", 名声回合增量);
    f.Field("体质回合增量", 体质回合增量);
    f.Field("脑力回合增量", 脑力回合增量);
    f.Field("魅力回合增量", 魅力回合增量);
    f.Field("累积赚钱总量", 累积赚钱总量);
    f.Field("回合平均赚取现金", 回合平均赚取现金);
    f.Field("确定走向_B1属性影响系数", 确定走向_B1属性影响系数);
    f.Field("确定走向_B2属性影响系数", 确定走向_B2属性影响系数);
    f.Field("确定走向_B5属性影响系数", 确定走向_B5属性影响系数);
    // These three bases are saved, yet Start sets them to 1.003 again, so tuning them means
    // changing Start.
    f.Field("脑力影响美术系数", 脑力影响美术系数);
    f.Field("魅力影响行政系数", 魅力影响行政系数);
    f.Field("体质影响农才系数", 体质影响农才系数);
    f.Field("NextMonthFixedCharges", NextMonthFixedCharges);
    f.Field("房租", 房租);
    f.Field("AiweiFavorability", AiweiFavorability);
    f.Field("XiaohuaFavorability", XiaohuaFavorability);
    f.Field("HetongxueFavorability", HetongxueFavorability);
    f.Field("LinwanjingFavorability", LinwanjingFavorability);
}
