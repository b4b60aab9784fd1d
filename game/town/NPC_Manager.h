#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

// The interaction framework every touchable person and object of the town stands on: the touch
// tests, the options window WINDOWS_2 with its four option buttons, conditions and weighted
// outcomes, the switching of the person colliders and the lower corners of the head-up display.
class NPC_Manager : public engine::Component {
public:
    static inline engine::Ref<NPC_Manager> _instance;
    static NPC_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Manager"); }

    using Action = std::function<void()>;
    // A check and what runs when it fails (may be empty).
    struct Condition {
        std::function<bool()> check;
        Action onFail;
    };
    using ConditionList = std::vector<Condition>;
    // Outcomes numbered from 1 by the weight string; empty entries are not numbered.
    using OutcomeList = std::vector<Action>;

    static constexpr float kInertSeconds = 0.4f;
    static constexpr int kAdButtonIndex = 7;  // child index of an option button's ad button

    engine::Ref<engine::Button> WINDOWS_2_关闭按钮;
    engine::Ref<engine::Button> WINDOWS_2_黑色渐变关闭按钮;
    engine::Ref<engine::Button> WINDOWS_2_黑色渐变关闭按钮2;

    void Start() override;
    void Update() override;

    // Standard touch test: a press this frame on `obj` (hits tagged "UI" skipped) pops its bubble,
    // and runs `callback` when the name matches and the player stands within 激活距离.
    void 检测射线点击气泡(float 激活距离, engine::GameObject* obj, const std::string& npcName, const Action& callback);
    // Only the first hit counts, so an interface element over the object blocks the press.
    void FirstHitTouchTest(float activationDistance, engine::GameObject* obj, const std::string& npcName,
                           const Action& callback);
    // The 2-D physics collider under the pointer; interface elements do not block it. Each name in
    // turn is tested against the object's name.
    void PointTouchTest(float activationDistance, engine::GameObject* obj, const std::vector<std::string>& npcNames,
                        const Action& callback);

    // Opens the options window if needed and fills one option button ("button1" .. "button4").
    void 通用NPC生成按钮函数(const std::string& 标题, const std::string& 获取按钮, const std::string& 减少的属性,
                             const std::string& 增加的属性, const std::string& 权重, ConditionList 条件,
                             OutcomeList 条件通过时执行, const std::string& 是否显示广告按钮 = "",
                             const std::string& 广告按钮文本 = "", Action 广告按钮点击事件 = nullptr);
    void ExecuteConditions(const ConditionList& conditions, const Action& onSuccess);
    void NPC事件结果权重和执行指定结果(const std::string& 结果权重, const OutcomeList& 结果委托列表);
    void CloseWindow2();
    void WINDOWS_2_Active_ButtonHide();
    void 激活win2选项时延迟激活点击事件(engine::GameObject* 按钮);
    void 修改win2广告按钮文本的函数(const std::string& 哪个按钮, const std::string& 新的文本);
    void NPC_Collider2D_SetFalse();
    void NPC_Collider2D_Settrue();
    // Walking and touching on: the player controller and every "NPC" collider enabled.
    void NPC_Collider2D_SetTrue_New();
    // Walking and touching off: the player stops, its controller and every "NPC" collider disabled.
    void NPC_Collider2D_SetFalse_New();
    void CloseWindow2_NPC();

    // The option button for "button1" .. "button4" (null, logged, for any other key).
    engine::GameObject* OptionButton(const std::string& 获取按钮) const;
    engine::GameObject* OptionButton(int index) const;  // 1 .. 4

    // Display-string rendering into an option button's labels (the window's own step 4 to 6).
    static void RenderOptionTexts(engine::GameObject* button, const std::string& 标题, const std::string& 减少的属性,
                                  const std::string& 增加的属性);

private:
    bool warnedCorners_ = false;
    void ReEvaluateColliders();
    static void PlayBubble(engine::GameObject* obj);
    static bool PlayerWithin(engine::GameObject* obj, float distance);
};
