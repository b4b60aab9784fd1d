/*
 * Declares a component that other code reaches through Instance() and then treats mostly as plain
 * data: public fields with no setters, read and written in place. The fields are grouped by
 * lifetime, first scene references, then counters that last as long as the component, then values
 * meant for the save. Persistence goes through the SavedComponent overrides at the end, and
 * placement of the roaming people through one public method with private steps behind it. A
 * field's group therefore tells how long its value lives, which is the first thing to settle when
 * adding one.
 */
#pragma once
// The shared bag of world state: references to scene objects many components need, and the counters
// and flags the people and objects of the town keep between touches. Everyone reads and writes the
// fields directly; the once-per-round counters are cleared by the per-round update.
#include <string>

#include "engine/Engine.h"

class A2_SceneObjectManager : public engine::Component, public engine::SavedComponent {
public:
    // Readable directly by callers that must not create a store; AudioManager's ScenePlayer does
    // this and then falls back to a plain search. Being static inline, it is a single variable
    // shared by all translation units that include the header.
    static inline engine::Ref<A2_SceneObjectManager> _instance;
    static A2_SceneObjectManager* Instance() {
        // Can bring a store into being, so a mere query in a scene without one should look at
        // _instance instead.
        return engine::FindOrCreateInstance(_instance, "A2_SceneObjectManager");
    }

    using ObjRef = engine::Ref<engine::GameObject>;

    // ---- Scene references (never saved) ----
    ObjRef Quanju_LeftTop, Quanju_LeftDown, Quanju_RightTop, Quanju_RightDown;
    // Player can be empty, and readers have to test it. AudioManager measures ambience distance
    // from its position and mutes the audio source on its second child, so reordering the player's
    // children affects the effects toggle.
    ObjRef Player, Home, Maps, mainCamera;
    ObjRef NextRoundAnimation, PassAnimation_In, PassAnimation_Out;
    ObjRef WINDOWS_1;
    ObjRef WINDOWS_2, WINDOWS_2_Button_1, WINDOWS_2_Button_2, WINDOWS_2_Button_3, WINDOWS_2_Button_4,
        WINDOWS_2_NPC, WINDOWS_2_NPC_Button_Close;
    ObjRef WINDOWS_2_Return, WINDOWS_2_Return_ValueShowPanel, WINDOWS_2_Return_ValueChangeShow;
    ObjRef WINDOWS_4_Phone, WINDOWS_4_Phone_GreenPoint, WINDOWS_8_Shop, WINDOWS_10_NextRoundReturn;
    ObjRef 升职气泡;
    ObjRef 吃瓜群众3, 体育场跑步远景人1, 体育场跑步远景人2, 体育场跑步远景人3;
    ObjRef _NPC_Xiaohua_Hometown, _NPC_Xiaohua_market, _NPC_Xiaohua_hospital;
    ObjRef _NPC_aiwei_Adshop, _NPC_aiwei_stadium, _NPC_aiwei_governmentCenter;
    ObjRef _NPC_何同学_学校, _NPC_何同学_集市, _NPC_何同学_网咖, 乒乓球台, NetBar_顾客1_何同学位置;
    ObjRef _NPC_GrainBuyer, _NPC_歇息的农民, _NPC_写生的学生, _NPC_隔壁小孩, _NPC_大客户, _NPC_老奶奶,
        _NPC_三好学生, _NPC_游戏大佬, _NPC_气质大叔, _NPC_取药的年轻人, _NPC_搬砖工人;
    ObjRef 政务中心路人甲1, 政务中心路人甲2, 政务中心路人甲3, 政务中心路人甲4;
    // Separate references from the four on the line above, which differ only by the _NPC_ prefix.
    // Both sets have the same type, so using the wrong one still compiles.
    ObjRef _NPC_政务中心路人甲1, _NPC_政务中心路人甲2, _NPC_政务中心路人甲3, _NPC_政务中心路人甲4;
    ObjRef _NPC_医院路人甲1, _NPC_医院路人甲2, _NPC_医院路人甲3, _NPC_医院路人甲4;
    ObjRef _NPC_Interview, _NPC_空闲岗位, _NPC_你的岗位, 林婉静椅子_空;
    // _NPC_OldHome and _Npc_OldHome are two distinct members that differ only in letter case; the
    // compiler will accept either where the other was meant.
    ObjRef _NPC_OldHome, _Npc_OldHome, _NPC_FarmTools, _NPC_StoreHouse, _NPC_Planting1, _NPC_Planting2,
        _NPC_Planting3;
    ObjRef _NPC_Exercise, _NPC_Kitchen, _NPC_Refrigerator, 增压花洒, 美团顶级大餐, 专业设计真彩显示器;
    ObjRef 普通空调, 高级空调, 一级床, 二级床;
    ObjRef 工作室茶水桌套装, 工作室咖啡机, 工作室冰箱, 工作室摆件架;
    ObjRef 零级房子, 一级房子, 二级房子, 三级房子;
    // Typed to the Text component rather than to the object, so a writer can set the text without
    // a component lookup.
    engine::Ref<engine::Text> 何同学_学校_名字文本, 何同学_集市_名字文本, 何同学_网咖_名字文本,
        艾薇_广告店_名字文本, 艾薇_体育场_名字文本, 艾薇_政务中心_名字文本, 小花_老家_名字文本,
        小花_集市_名字文本, 小花_医院_名字文本;
    // Goods icons (sprite names).
    std::string 青菜商品图标, 胡萝卜商品图标, 猪肉商品图标, 普通空调商品图标, 高级空调商品图标,
        二级床商品图标, 工作室茶水桌套装商品图标, 工作室咖啡机商品图标, 工作室冰箱商品图标,
        工作室摆件架商品图标;

    // ---- Counters not saved (reset only by a new scene) ----
    int 剩余青菜 = 0, 剩余胡萝卜 = 0, 剩余猪肉 = 0;
    int FertilizerQuantity = 0, 蔬菜作物种子数量 = 0, 水果作物种子数量 = 0, 粮食作物种子数量 = 0;
    int 连续被划伤次数 = 0;
    int 一天内拾取闪光次数 = 0;

    // ---- Saved fields ----
    // First-talk flags.
    int 包工头首次对话 = 0, 蔬果收购商首次对话 = 0, 礼品店首次对话 = 0, 菜市首次对话 = 0,
        临时商人首次对话 = 0, 首次家居商城对话 = 0, 辅导班首次对话 = 0, 打篮球首次对话 = 0,
        打羽毛球首次对话 = 0, 学校小卖部首次对话 = 0, 气质大叔首次对话 = 0, 王婶首次对话 = 0,
        教务处首次对话 = 0, 李叔首次对话 = 0, 前台员工首次对话 = 0, 网管首次对话 = 0, 林婉静首次对话 = 0,
        垃圾回收首次对话 = 0;
    int 便利店店长首次对话 = 0;
    bool 何同学网咖首次对话 = false, 何同学集市首次对话 = false;
    int 是否第一次开垦 = 0, 是否第一次出售作物 = 0;
    int 是否第一次播种 = 0, 是否第一次收获 = 0, 是否首次低心情低健康 = 0;
    int 首次个人作品进度满了 = 0, 是否首次打开设计角 = 0, 是否首次在线做题 = 0, 是否首次报名考试 = 0,
        是否首次前往考场 = 0;
    int 首次体力值不足50 = 0, 首次体力值不足20 = 0, 首次提示恢复健康 = 0;
    bool 任务27奖励事件是否触发 = false;
    // Storyline characters.
    int XiaohuaTalkingTimes = 0, AiweiTalkingTimes = 0, 何同学TalkingTimes = 0;
    // Independent of XiaohuaTalkingTimes: raising one of these counters leaves the others where
    // they are.
    int xiaoHua_Hospital_TakingTimes = 0, xiaoHua_market_TakingTimes = 0;
    int _3RoundDialogJustShow1TimesIndex = 0;
    bool BoolChatFriend_xiaohua = false, BoolChatFriend_aiwei = false, BoolChatFriend_Hetongxue = false;
    // Once-per-round counters (cleared by the per-round update).
    int 一天内只靠打工赚到的钱 = 0;
    int 跑步机交互1次数 = 0, 跑步机交互2次数 = 0;
    int 饿团喝奶茶次数 = 0;
    int 每日工作室放松次数 = 0, Cookingtimes = 0, Colatimes = 0, BathTimes = 0, WashesTimes = 0,
        PoolCleanTimes = 0, BuySnacksTimes = 0, 撸猫次数 = 0, MedicineTimes = 0, 今日玩游戏次数 = 0,
        休闲椅交互次数 = 0;
    int 与小花打羽毛球次数 = 0, 与艾薇打羽毛球次数 = 0, 单双杠交互次数 = 0, 与何同学打球次数_共享 = 0,
        旧宅农民聊天次数 = 0, 写生学生交互次数 = 0, 隔壁小孩交互次数 = 0, 大客户交互次数 = 0,
        老奶奶交互次数 = 0, 政务中心路人甲1交互次数 = 0, 政务中心路人甲2交互次数 = 0,
        政务中心路人甲3交互次数 = 0, 政务中心路人甲4交互次数 = 0, 三好学生交互次数 = 0, 游戏大佬交互次数 = 0;
    int 气质大叔可交互次数 = 0, 取药年轻人是否可以交互 = 0, 搬砖工人是否可以交互 = 0, 网管每日交互次数 = 0,
        林婉静每日可交互次数 = 0, 地摊阿姨每日交互次数 = 0;
    int 便利店广告任务是否接取 = 0;
    int 便利店是否要做广告 = 0;
    bool 拼多多商品是否随机 = false;
    // Tutoring school.
    int 辅导班美术课交互次数 = 0, 辅导班考公课交互次数 = 0, 辅导班种植课交互次数 = 0, 美术课价格 = 0,
        考公辅导班价格 = 0, 种植辅导班价格 = 0;
    int 看医生次数 = 0;
    int MedicineQuantity = 0;
    int PoolTakingTimes = 0, 政务中心兼职交互次数 = 0, 气质大叔踢球次数 = 0;
    int 气质大叔给你买车打折 = 0;
    int 跑步崴脚 = 0;
    int 连续被暗肘次数 = 0;
    int 连续睡前吃螺蛳粉次数 = 0, 上次吃螺蛳粉回合数 = 0;
    int 连续吃到蟑螂次数 = 0;
    bool 是否20回合从未使用肥料 = false;
    int 展示升职气泡的回合计数 = 0;
    // Levels and holdings.
    int 农具级别 = 0, MechanicalLevel = 0, BackpackLevel = 0;
    int 房子等级 = 0, 车子等级 = 0, 跑鞋等级 = 0, 手表级别 = 0;
    int 空调级别 = 0, 床级别 = 0;
    // The members are unrelated ints as far as the class is concerned. Code that raises 当前普通空调数量
    // has to compare it with 普通空调持有上限 itself, and likewise for the other pairs.
    int 普通空调持有上限 = 0, 当前普通空调数量 = 0, 高级空调持有上限 = 0, 当前高级空调数量 = 0,
        二级床持有上限 = 0, 当前二级床数量 = 0;
    int 工作室家具激活数量 = 0;
    int 工作室茶水桌套装持有上限 = 0, 当前工作室茶水桌套装数量 = 0, 工作室咖啡机持有上限 = 0,
        当前工作室咖啡机数量 = 0, 工作室冰箱持有上限 = 0, 当前工作室冰箱数量 = 0, 工作室摆件架持有上限 = 0,
        当前工作室摆件架数量 = 0;
    int 是否显示动感单车 = 0, 是否显示煤气灶 = 0, 是否显示冰箱 = 0, 是否显示增压花洒 = 0;
    bool 是否已改造旧宅 = false;
    // Position keys of the placement; 0 = not drawn yet.
    int _NPC_GrainBuyer位置key = 0, 小花位置key = 0, 艾薇位置key = 0, 何同学位置key = 0,
        何同学不在时网吧这个位置是否有人的key = 0;
    int 负债结局判定索引 = 0;

    void Awake() override;
    void Start() override;

    // Which roaming people are present and where they stand (first frame and every round).
    void BoolNPCActiveOrChangePositionVoid();
    void 重置npc位置key避免存档初始化出问题的函数();
    void 存档NPC初始化名字();
    void DestroySceneObject(const std::string& Tag);
    void DestroySceneObjectWithTagFromParent(const std::string& Tag, engine::GameObject* parent);
    void 食材数量增加(const std::string& 食材名称, int 增加数量);

    // A fixed literal, not derived from the class, so renaming the class leaves this string as it
    // was.
    std::string SaveTypeName() const override { return "A2_SceneObjectManager"; }
    // C++ cannot enumerate members by itself, so declaring a field under the saved heading is not
    // enough to have it saved; it has to be named to the SaveFields object as well.
    void DeclareSavedFields(engine::SaveFields& f) override;

private:
    // Steps 10 to 12 of the placement: the storyline characters.
    void PlaceXiaohua();
    void PlaceAiwei();
    void PlaceHetongxue();
};
