#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"

// The player's attributes and their one change path: effect strings ("A2:-5;C4:10;") and
// single changes, each listed under its window key ("WIN2" value-change window, "WIN10" night
// summary). Also the health, illness and mood rules and the monthly fixed charges.
class ValueManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<ValueManager> _instance;
    static ValueManager* Instance() { return engine::FindOrCreateInstance(_instance, "ValueManager"); }

    // --- Attributes ---
    int currentA1Value = 0;  // cash
    int currentA2Value = 0;  // stamina
    int currentA3Value = 0;  // health
    int currentA4Value = 0;  // mood
    int currentB1Value = 0;  // art
    int currentB2Value = 0;  // administration
    int currentB5Value = 0;  // farming talent
    int currentC1Value = 0;  // fame
    int currentC2Value = 0;  // constitution
    int currentC3Value = 0;  // brain power
    int currentC4Value = 0;  // charm

    // --- Maxima ---
    int maxA2Value = 0;
    int maxA2_MaxValue = 0;
    int maxA2常规 = 0;
    float maxA2生病影响系数 = 1;
    int maxA3Value = 100;
    int maxA4Value = 100;
    int maxA4常规 = 0;
    float maxA4生病影响系数 = 1;

    // --- Illness ---
    int 健康状态 = 0;  // 0 healthy, 1 mild, 2 serious, 3 severe
    int 得什么病 = 0;  // illness code, 0 none
    bool 健康是否低于过60 = false;
    bool 心情是否低于过60 = false;

    // --- Round increments (zeroed when the round statistics close) ---
    int 现金回合增量 = 0;
    int 体力上限回合增量 = 0;
    int 美术回合增量 = 0;
    int 行政回合增量 = 0;
    int 农才回合增量 = 0;
    int 名声回合增量 = 0;
    int 体质回合增量 = 0;
    int 脑力回合增量 = 0;
    int 魅力回合增量 = 0;
    int 累积赚钱总量 = 0;
    int 回合平均赚取现金 = 0;

    // --- Growth coefficients ---
    float 确定走向_B1属性影响系数 = 1;
    float 确定走向_B2属性影响系数 = 1;
    float 确定走向_B5属性影响系数 = 1;
    float 脑力影响美术系数 = 1.003f;
    float 魅力影响行政系数 = 1.003f;
    float 体质影响农才系数 = 1.003f;

    // --- Monthly charges ---
    int NextMonthFixedCharges = 0;
    int 房租 = 0;

    // --- Favourability ---
    int AiweiFavorability = 0;
    int XiaohuaFavorability = 0;
    int HetongxueFavorability = 0;
    int LinwanjingFavorability = 0;

    // --- Presentation references set in the scene ---
    engine::Ref<engine::Text> A1ValueText, A2ValueText, A3ValueText, A4ValueText;
    engine::Ref<engine::Text> B1ValueText, B2ValueText, B5ValueText;
    engine::Ref<engine::Text> C1ValueText, C2ValueText, C3ValueText, C4ValueText;
    engine::Ref<engine::Text> NextMonthFixedChargesText;
    engine::Ref<engine::Slider> A2Slider, A3Slider, A4Slider;

    // Icons (sprite names) of the attributes and of the other value-change rows.
    std::string A1Value_Icon, A2Value_Icon, A3Value_Icon, A4Value_Icon;
    std::string B1Value_Icon, B2Value_Icon, B5Value_Icon;
    std::string C1Value_Icon, C2Value_Icon, C3Value_Icon, C4Value_Icon;
    std::string Score_Icon, WorkstationFame_Icon, StaffOrderTime_Icon, WorkstationAbilityNum_Icon;
    std::string NextMonthFixedCharges_Icon, LimitBackpackQuantity_Icon, MechanicalLevel_Icon;
    std::string FarmToolsLevel_Icon, Fertilizer_Icon, likability_Icon;
    std::string win2R_已掌握题量_Icon, win2R_食材1_Icon, win2R_食材2_Icon, win2R_食材3_Icon;

    engine::Ref<engine::GameObject> 健康过低提示;  // first child: the illness text label
    engine::Ref<engine::GameObject> 心情过低提示;  // first child: a text label
    engine::Ref<engine::GameObject> 时间过度动画;

    // Every listed row, task, achievement step and sound of the change path is reported here as
    // "row:WIN2:A2:-5", "task:13", "task:27:<cash>", "achievement:10:200", "sound:时间流逝",
    // "sound2:获得金币", "show:WINDOWS_2_Return" before it happens (tests record the order; nothing is
    // attached in the game).
    static inline std::function<void(const std::string&)> traceHook;

    // --- Lifecycle ---
    void Start() override;

    // --- The change path ---
    // Applies an effect string item by item, then opens the value-change window.
    void 属性变更整合封装函数(const std::string& 窗口位置, const std::string& 变更属性);
    // One change (window key, attribute key, signed amount), then the refresh.
    void ChangeValue(const std::string& Ui, const std::string& ValueIndex, int ChangeValueNum);
    // The key dispatch behind ChangeValue.
    void 实际变更属性的函数(const std::string& WindowsName, const std::string& ValueIndex,
                            int ChangeValueNum);
    // Lists one change under its window key.
    void 展示属性变动窗口(const std::string& _WindowsName, const std::string& 属性索引, int 变动值);
    // Refreshes maxima, texts and bars and runs the value-driven task and achievement checks.
    void UpdateValueText();
    // "A2" refills stamina, "A3" health; then the refresh.
    void ResetValue(const std::string& ValueIndex);

    // --- Value-change window rows ---
    void WIN2_ValueShow(const std::string& ValueIndex, int value);

    // --- Health, illness and mood ---
    void A3ChangeVoid(const std::string& windwos, const std::string& A3orA3E, int A3ChangeValue);
    void 判断并生效得病和心情不好的状态();
    void 得病效果生效函数(const std::string& 得病还是恢复, const std::string& 得什么病);
    void 初始化生病状态提示();

    // --- Favourability of the close characters ("AiweiF", "XiaohuaF", "HetongxueF") ---
    void 好感度变更规则(const std::string& WindowsName, const std::string& ValueIndex, int ChangeValueNum);

    // --- Monthly fixed charges ---
    void UpdateNextMonthFixedCharges();
    void SettlementNextMonthFixedCharges();

    // --- Helpers ---
    struct EffectItem {
        std::string key;
        int amount = 0;
    };
    // The items of an effect string that will be applied, in order. Blank items and items
    // without a colon are skipped; a malformed amount is logged and its item skipped.
    static std::vector<EffectItem> ParseEffectString(std::string_view 变更属性);
    // round_half_even(A / 300 + d * ((1 + r) * n * base^(C / k))) in single precision,
    // saturated to the int range.
    static int SkillGrowth(int addend, float careerFactor, float relationBonus, int amount, float base,
                           int exponentAttribute, float divisor);
    // Whether one of the five outdoor places is shown.
    static bool IsOutdoors();
    // Whether the change path knows the key (data files name keys; the content check asks).
    static bool IsAttributeKey(const std::string& key);

    std::string SaveTypeName() const override { return "ValueManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

private:
    void StaminaRule(const std::string& window, int n);
    void StaminaMaxRule(const std::string& window, int n);
    void MoodBadgeUpdate();
    void ComfortableWeatherRule(int n);
    void SetLabel(const engine::Ref<engine::Text>& label, const char* name, const std::string& text);
    void SetBar(const engine::Ref<engine::Slider>& bar, const char* name, float max, float value);
    void MissingReference(const char* name);
    static void Trace(const std::string& event);
    void CreateTask(const std::string& id);
    void AddAchievement(int id, int progress);
    void PlaySound(const std::string& clip, bool secondPlayer);
    std::set<std::string> reportedMissing_;
};
