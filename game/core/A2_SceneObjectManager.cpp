/*
 * Decides which figures and objects of the scenes are visible and where they stand, and holds the
 * counters, levels and flags behind that, which are saved with the game. On start it runs one
 * large placement pass that mixes weighted random draws with saved state, job state, active tasks
 * and owned items. The storyline characters go through their own steps, where a saved key picks
 * the place and an active task overrides it. Further helpers restore character names, destroy
 * objects by tag and add ingredients.
 */
#include "game/core/A2_SceneObjectManager.h"

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::GameObject;
using ObjRef = A2_SceneObjectManager::ObjRef;

// Moves a figure along x only; y and z stay as the scene set them.
void MoveX(const ObjRef& o, float x) {
    // An unset reference is skipped, so a scene may lack the figure.
    if (!o) return;
    engine::Vector3 p = o->transform().position();
    p.x = x;
    o->transform().setPosition(p);
}

// One draw of the weighted pick; the object is shown when the draw is 1.
bool Odds(const char* weights) {
    // The chance is the share of 1s: "1;1;2;" gives 2 in 3. A malformed string draws 0 and so
    // counts as hidden.
    return A1_ScriptManager::Instance()->在传入的参数中随机一个(weights) == 1;
}

// Gives 0 for a malformed string, which is why callers check the range before using the result as
// an index.
int Pick(const char* weights) {
    return A1_ScriptManager::Instance()->在传入的参数中随机一个(weights);
}

bool TaskActive(const char* id) {
    return TaskManager::Instance()->检测是否在进行指定任务(id);
}

// Government-centre passers-by: the position draw and the x of each position.
struct GovPasserBy {
    // Pointers to members let one constant table serve the manager; the reference itself is looked
    // up on the instance at use.
    ObjRef A2_SceneObjectManager::*figure;
    ObjRef A2_SceneObjectManager::*touchable;
    const char* draw;
    // Indexed by the draw minus 1, so a draw string may hold only the numbers 1 to 4.
    float x[4];
};
// The third row draws from 1 to 3 only, so its fourth x merely fills the array.
const GovPasserBy kGovPassersBy[] = {
    {&A2_SceneObjectManager::政务中心路人甲1,
     &A2_SceneObjectManager::_NPC_政务中心路人甲1,
     "1;2;3;4;",
     {0, -0.84f, 0.84f, -1.7f}},
    {&A2_SceneObjectManager::政务中心路人甲2,
     &A2_SceneObjectManager::_NPC_政务中心路人甲2,
     "1;2;3;4;",
     {0, -0.84f, 0.84f, 1.7f}},
    {&A2_SceneObjectManager::政务中心路人甲3,
     &A2_SceneObjectManager::_NPC_政务中心路人甲3,
     "1;2;3;",
     {0, -0.84f, 0.84f, 0}},
    {&A2_SceneObjectManager::政务中心路人甲4,
     &A2_SceneObjectManager::_NPC_政务中心路人甲4,
     "1;2;3;4;",
     {0, 2.65f, 0.84f, 1.8f}},
};

// These figures use one fixed four-way draw for the position and have no separate touchable
// object.
struct HospitalPasserBy {
    ObjRef A2_SceneObjectManager::*figure;
    float x[4];
};
const HospitalPasserBy kHospitalPassersBy[] = {
    {&A2_SceneObjectManager::_NPC_医院路人甲1, {1.54f, 0.64f, -0.27f, -1.14f}},
    {&A2_SceneObjectManager::_NPC_医院路人甲2, {2.55f, 1.61f, 0.7f, -0.16f}},
    {&A2_SceneObjectManager::_NPC_医院路人甲3, {4.66f, 5.48f, 6.42f, 7.29f}},
    {&A2_SceneObjectManager::_NPC_医院路人甲4, {2.77f, 3.63f, 4.55f, 5.4f}},
};

struct Roamer {
    ObjRef A2_SceneObjectManager::*figure;
    const char* odds;
};
// Each row has its own chance: 3 in 4 for the first, 4 in 9 for the second, 4 in 10 for the third
// and 2 in 6 for the last.
const Roamer kRoamers[] = {
    {&A2_SceneObjectManager::_NPC_GrainBuyer, "1;1;1;2;"},
    {&A2_SceneObjectManager::_NPC_歇息的农民, "1;1;1;1;2;2;2;2;2;"},
    {&A2_SceneObjectManager::_NPC_写生的学生, "1;1;1;1;2;2;2;2;2;2;"},
    {&A2_SceneObjectManager::_NPC_隔壁小孩, "1;1;1;1;2;2;2;2;2;"},
    {&A2_SceneObjectManager::_NPC_老奶奶, "1;1;2;2;2;2;"},
};

// The places of the storyline characters.
enum class XiaohuaAt { Hometown, Market, Hospital };
enum class AiweiAt { Adshop, Stadium, GovernmentCenter };
enum class HeAt { School, Market, NetBar };

// Order matters in the three task tables: the first active task decides the place and the search
// stops there.
const std::pair<const char*, XiaohuaAt> kXiaohuaTasks[] = {
    {"998004", XiaohuaAt::Hometown}, {"998005", XiaohuaAt::Hospital}, {"998006", XiaohuaAt::Hometown}};
// Task 34 comes last, so it counts only when none of the 997 tasks is active.
const std::pair<const char*, AiweiAt> kAiweiTasks[] = {{"997001", AiweiAt::Adshop},
                                                       {"997002", AiweiAt::Stadium},
                                                       {"997003", AiweiAt::GovernmentCenter},
                                                       {"997004", AiweiAt::Stadium},
                                                       {"997005", AiweiAt::Adshop},
                                                       {"997006", AiweiAt::Stadium},
                                                       {"997007", AiweiAt::GovernmentCenter},
                                                       {"997008", AiweiAt::Adshop},
                                                       {"34", AiweiAt::Adshop}};
const std::pair<const char*, HeAt> kHeTasks[] = {
    {"996001", HeAt::School}, {"996002", HeAt::Market}, {"996003", HeAt::Market}, {"996004", HeAt::NetBar},
    {"996005", HeAt::NetBar}, {"996006", HeAt::NetBar}, {"996007", HeAt::Market}};

}  // namespace

// Ties each member to a text key in the save. The key is separate from the member name, so
// renaming a member must leave its string alone if existing saves are to keep their value.
void A2_SceneObjectManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("包工头首次对话", 包工头首次对话);
    f.Field("蔬果收购商首次对话", 蔬果收购商首次对话);
    f.Field("礼品店首次对话", 礼品店首次对话);
    f.Field("菜市首次对话", 菜市首次对话);
    f.Field("临时商人首次对话", 临时商人首次对话);
    f.Field("首次家居商城对话", 首次家居商城对话);
    f.Field("辅导班首次对话", 辅导班首次对话);
    f.Field("打篮球首次对话", 打篮球首次对话);
    f.Field("打羽毛球首次对话", 打羽毛球首次对话);
    f.Field("学校小卖部首次对话", 学校小卖部首次对话);
    f.Field("气质大叔首次对话", 气质大叔首次对话);
    f.Field("王婶首次对话", 王婶首次对话);
    f.Field("教务处首次对话", 教务处首次对话);
    f.Field("李叔首次对话", 李叔首次对话);
    f.Field("前台员工首次对话", 前台员工首次对话);
    f.Field("网管首次对话", 网管首次对话);
    f.Field("林婉静首次对话", 林婉静首次对话);
    f.Field("垃圾回收首次对话", 垃圾回收首次对话);
    f.Field("便利店店长首次对话", 便利店店长首次对话);
    f.Field("何同学网咖首次对话", 何同学网咖首次对话);
    f.Field("何同学集市首次对话", 何同学集市首次对话);
    f.Field("是否第一次开垦", 是否第一次开垦);
    f.Field("是否第一次出售作物", 是否第一次出售作物);
    f.Field("是否第一次播种", 是否第一次播种);
    f.Field("是否第一次收获", 是否第一次收获);
    f.Field("是否首次低心情低健康", 是否首次低心情低健康);
    f.Field("首次个人作品进度满了", 首次个人作品进度满了);
    f.Field("是否首次打开设计角", 是否首次打开设计角);
    f.Field("是否首次在线做题", 是否首次在线做题);
    f.Field("是否首次报名考试", 是否首次报名考试);
    f.Field("是否首次前往考场", 是否首次前往考场);
    f.Field("首次体力值不足50", 首次体力值不足50);
    f.Field("首次体力值不足20", 首次体力值不足20);
    f.Field("首次提示恢复健康", 首次提示恢复健康);
    f.Field("任务27奖励事件是否触发", 任务27奖励事件是否触发);
    // This counter and the two below decide more than dialogue: at 0 the character stands at a
    // fixed first place and gets no name label.
    f.Field("XiaohuaTalkingTimes", XiaohuaTalkingTimes);
    f.Field("AiweiTalkingTimes", AiweiTalkingTimes);
    f.Field("何同学TalkingTimes", 何同学TalkingTimes);
    f.Field("xiaoHua_Hospital_TakingTimes", xiaoHua_Hospital_TakingTimes);
    f.Field("xiaoHua_market_TakingTimes", xiaoHua_market_TakingTimes);
    f.Field("_3RoundDialogJustShow1TimesIndex", _3RoundDialogJustShow1TimesIndex);
    f.Field("BoolChatFriend_xiaohua", BoolChatFriend_xiaohua);
    f.Field("BoolChatFriend_aiwei", BoolChatFriend_aiwei);
    f.Field("BoolChatFriend_Hetongxue", BoolChatFriend_Hetongxue);
    f.Field("一天内只靠打工赚到的钱", 一天内只靠打工赚到的钱);
    f.Field("跑步机交互1次数", 跑步机交互1次数);
    f.Field("跑步机交互2次数", 跑步机交互2次数);
    f.Field("饿团喝奶茶次数", 饿团喝奶茶次数);
    f.Field("每日工作室放松次数", 每日工作室放松次数);
    f.Field("Cookingtimes", Cookingtimes);
    f.Field("Colatimes", Colatimes);
    f.Field("BathTimes", BathTimes);
    f.Field("WashesTimes", WashesTimes);
    f.Field("PoolCleanTimes", PoolCleanTimes);
    f.Field("BuySnacksTimes", BuySnacksTimes);
    f.Field("撸猫次数", 撸猫次数);
    f.Field("MedicineTimes", MedicineTimes);
    f.Field("今日玩游戏次数", 今日玩游戏次数);
    f.Field("休闲椅交互次数", 休闲椅交互次数);
    f.Field("与小花打羽毛球次数", 与小花打羽毛球次数);
    f.Field("与艾薇打羽毛球次数", 与艾薇打羽毛球次数);
    f.Field("单双杠交互次数", 单双杠交互次数);
    f.Field("与何同学打球次数_共享", 与何同学打球次数_共享);
    f.Field("旧宅农民聊天次数", 旧宅农民聊天次数);
    f.Field("写生学生交互次数", 写生学生交互次数);
    f.Field("隔壁小孩交互次数", 隔壁小孩交互次数);
    f.Field("大客户交互次数", 大客户交互次数);
    f.Field("老奶奶交互次数", 老奶奶交互次数);
    f.Field("政务中心路人甲1交互次数", 政务中心路人甲1交互次数);
    f.Field("政务中心路人甲2交互次数", 政务中心路人甲2交互次数);
    f.Field("政务中心路人甲3交互次数", 政务中心路人甲3交互次数);
    f.Field("政务中心路人甲4交互次数", 政务中心路人甲4交互次数);
    f.Field("三好学生交互次数", 三好学生交互次数);
    f.Field("游戏大佬交互次数", 游戏大佬交互次数);
    f.Field("气质大叔可交互次数", 气质大叔可交互次数);
    f.Field("取药年轻人是否可以交互", 取药年轻人是否可以交互);
    f.Field("搬砖工人是否可以交互", 搬砖工人是否可以交互);
    f.Field("网管每日交互次数", 网管每日交互次数);
    f.Field("林婉静每日可交互次数", 林婉静每日可交互次数);
    f.Field("地摊阿姨每日交互次数", 地摊阿姨每日交互次数);
    f.Field("便利店广告任务是否接取", 便利店广告任务是否接取);
    f.Field("便利店是否要做广告", 便利店是否要做广告);
    f.Field("拼多多商品是否随机", 拼多多商品是否随机);
    f.Field("辅导班美术课交互次数", 辅导班美术课交互次数);
    f.Field("辅导班考公课交互次数", 辅导班考公课交互次数);
    f.Field("辅导班种植课交互次数", 辅导班种植课交互次数);
    f.Field("美术课价格", 美术课价格);
    f.Field("考公辅导班价格", 考公辅导班价格);
    f.Field("种植辅导班价格", 种植辅导班价格);
    f.Field("看医生次数", 看医生次数);
    f.Field("MedicineQuantity", MedicineQuantity);
    f.Field("PoolTakingTimes", PoolTakingTimes);
    f.Field("政务中心兼职交互次数", 政务中心兼职交互次数);
    f.Field("气质大叔踢球次数", 气质大叔踢球次数);
    f.Field("气质大叔给你买车打折", 气质大叔给你买车打折);
    f.Field("跑步崴脚", 跑步崴脚);
    f.Field("连续被暗肘次数", 连续被暗肘次数);
    f.Field("连续睡前吃螺蛳粉次数", 连续睡前吃螺蛳粉次数);
    f.Field("上次吃螺蛳粉回合数", 上次吃螺蛳粉回合数);
    f.Field("连续吃到蟑螂次数", 连续吃到蟑螂次数);
    f.Field("是否20回合从未使用肥料", 是否20回合从未使用肥料);
    f.Field("展示升职气泡的回合计数", 展示升职气泡的回合计数);
    f.Field("农具级别", 农具级别);
    f.Field("MechanicalLevel", MechanicalLevel);
    f.Field("BackpackLevel", BackpackLevel);
    f.Field("房子等级", 房子等级);
    f.Field("车子等级", 车子等级);
    f.Field("跑鞋等级", 跑鞋等级);
    f.Field("手表级别", 手表级别);
    f.Field("空调级别", 空调级别);
    f.Field("床级别", 床级别);
    f.Field("普通空调持有上限", 普通空调持有上限);
    f.Field("当前普通空调数量", 当前普通空调数量);
    f.Field("高级空调持有上限", 高级空调持有上限);
    f.Field("当前高级空调数量", 当前高级空调数量);
    f.Field("二级床持有上限", 二级床持有上限);
    f.Field("当前二级床数量", 当前二级床数量);
    f.Field("工作室家具激活数量", 工作室家具激活数量);
    f.Field("工作室茶水桌套装持有上限", 工作室茶水桌套装持有上限);
    f.Field("当前工作室茶水桌套装数量", 当前工作室茶水桌套装数量);
    f.Field("工作室咖啡机持有上限", 工作室咖啡机持有上限);
    f.Field("当前工作室咖啡机数量", 当前工作室咖啡机数量);
    f.Field("工作室冰箱持有上限", 工作室冰箱持有上限);
    f.Field("当前工作室冰箱数量", 当前工作室冰箱数量);
    f.Field("工作室摆件架持有上限", 工作室摆件架持有上限);
    f.Field("当前工作室摆件架数量", 当前工作室摆件架数量);
    f.Field("是否显示动感单车", 是否显示动感单车);
    f.Field("是否显示煤气灶", 是否显示煤气灶);
    f.Field("是否显示冰箱", 是否显示冰箱);
    f.Field("是否显示增压花洒", 是否显示增压花洒);
    f.Field("是否已改造旧宅", 是否已改造旧宅);
    f.Field("_NPC_GrainBuyer位置key", _NPC_GrainBuyer位置key);
    // Holds the draw for the next placement, since PlaceXiaohua draws a new one after using the
    // old. The keys of the other two storyline characters work the same way, and 0 means nothing
    // has been drawn.
    f.Field("小花位置key", 小花位置key);
    f.Field("艾薇位置key", 艾薇位置key);
    f.Field("何同学位置key", 何同学位置key);
    // Not redrawn after use, unlike the three keys above: once drawn it stays until it is reset to
    // 0.
    f.Field("何同学不在时网吧这个位置是否有人的key", 何同学不在时网吧这个位置是否有人的key);
    f.Field("负债结局判定索引", 负债结局判定索引);
}

void A2_SceneObjectManager::Awake() {
    game::SetShown(WINDOWS_2_Return_ValueChangeShow, false);
}

void A2_SceneObjectManager::Start() {
    // Runs a full placement with the values held at this moment, so saved fields have to be loaded
    // before Start if they are to count.
    BoolNPCActiveOrChangePositionVoid();
    game::SetShown(WINDOWS_2, false);
    for (auto* b : {&WINDOWS_2_Button_1, &WINDOWS_2_Button_2, &WINDOWS_2_Button_3, &WINDOWS_2_Button_4})
        game::SetShown(*b, false);
    存档NPC初始化名字();
}

// Sets the visibility and place of the figures and objects step by step. The random steps draw
// afresh on each call, so a second call can change the scene even when no state has changed.
void A2_SceneObjectManager::BoolNPCActiveOrChangePositionVoid() {
    ComputerPanelManager* computer = ComputerPanelManager::Instance();

    // 1. Promotion bubble.
    if (展示升职气泡的回合计数 == -4 && computer->判断你是否已入职的变量 == 1) {
        // Needs the counter at exactly -4 and the player employed; in other cases the bubble is
        // hidden and no task is created.
        TaskManager::Instance()->创建任务("40");
        game::SetShown(升职气泡, true);
    } else {
        game::SetShown(升职气泡, false);
    }
    // 2. The store wants advertising on the second outcome.
    便利店是否要做广告 = Pick("1;2;") == 2 ? 1 : 0;
    // 3.
    game::SetShown(_NPC_搬砖工人, Odds("1;2;"));
    // Each of these figures has its own draw, so they come and go independently, each with a
    // chance of 1 in 2.
    game::SetShown(_NPC_取药的年轻人, Odds("1;2;"));
    game::SetShown(_NPC_气质大叔, Odds("1;2;"));
    // 4-5. Always there until the internet café has been visited.
    const bool netBarUnvisited = MapsSwitchManager::Instance()->GoToNetbarTimes == 0;
    // Before the first visit the figure is shown whatever the draw says. Afterwards the chance is
    // 3 in 6 here and 4 in 7 for the next one.
    game::SetShown(吃瓜群众3, Odds("1;1;1;2;2;2;") || netBarUnvisited);
    game::SetShown(_NPC_游戏大佬, Odds("1;1;1;1;2;2;2;") || netBarUnvisited);
    // 6.
    game::SetShown(_NPC_三好学生, Odds("1;1;1;1;2;2;2;"));
    // 7. Government-centre passers-by.
    for (const GovPasserBy& g : kGovPassersBy) {
        // Shown in 2 of 3 cases; position and touchability are drawn only then. A hidden figure
        // keeps its x and the state of its touchable object.
        if (Odds("1;1;2;")) {
            game::SetShown(this->*g.figure, true);
            const int at = Pick(g.draw);
            // The check keeps the index inside the array; on a failed draw of 0 the figure stays
            // where it was. For the first figure a draw of 4 reads x[3] and moves it to -1.7.
            if (at >= 1 && at <= 4) MoveX(this->*g.figure, g.x[at - 1]);
            game::SetShown(this->*g.touchable, Odds("1;2;"));
        } else {
            game::SetShown(this->*g.figure, false);
        }
    }
    // 8. Hospital passers-by.
    for (const HospitalPasserBy& h : kHospitalPassersBy) {
        if (Odds("1;1;2;")) {
            game::SetShown(this->*h.figure, true);
            const int at = Pick("1;2;3;4;");
            // Same rule as above: the second figure with a draw of 3 goes to x[2], which is 0.7.
            if (at >= 1 && at <= 4) MoveX(this->*h.figure, h.x[at - 1]);
        } else {
            game::SetShown(this->*h.figure, false);
        }
    }
    // 9. Roaming people.
    for (const Roamer& r : kRoamers) game::SetShown(this->*r.figure, Odds(r.odds));
    // 10-12. Storyline characters.
    PlaceXiaohua();
    // Also decides whether 大客户 is shown, so that figure has no step of its own here.
    PlaceAiwei();
    PlaceHetongxue();
    // 13. Interview desk.
    const int interview = computer->面试时间;
    // The desk is open while the interview counter is 3, 4 or 5.
    game::SetShown(_NPC_Interview, interview >= 3 && interview <= 5);
    // The task is created only at counter 5, and a written score of exactly 75 is enough.
    if (interview == 5 && computer->笔试成绩 >= 75) TaskManager::Instance()->创建任务("35");
    // 14. Office desks.
    const bool employed = computer->判断你是否已入职的变量 == 1;
    // The two desks are opposites, so exactly one of them is meant to show.
    game::SetShown(_NPC_你的岗位, employed);
    game::SetShown(_NPC_空闲岗位, !employed);
    // 15.
    const bool linHired = computer->林婉静是否入职 == 1;
    game::SetShown(computer->林婉静, linHired);
    // The empty chair stands in for her until she is hired.
    game::SetShown(林婉静椅子_空, !linHired);
    // 16. Home objects.
    game::SetShown(_NPC_Exercise, 是否显示动感单车 == 1);
    game::SetShown(_NPC_Kitchen, 是否显示煤气灶 == 1);
    game::SetShown(_NPC_Refrigerator, 是否显示冰箱 == 1);
    // The range yields 0 or 1, so the meal appears in half of the cases.
    game::SetShown(美团顶级大餐, engine::Random::Range(0, 2) == 1);
    // 17. Air conditioner.
    if (空调级别 == 2) {
        // Both models are set in each branch because the level may have changed since the last
        // run. A level outside 0 to 2 leaves them as they are.
        game::SetShown(高级空调, true);
        game::SetShown(普通空调, false);
    } else if (空调级别 == 1) {
        game::SetShown(普通空调, true);
        game::SetShown(高级空调, false);
    } else if (空调级别 == 0) {
        game::SetShown(普通空调, false);
        game::SetShown(高级空调, false);
    }
    // 18. Bed.
    if (床级别 == 2) {
        // Only levels 1 and 2 are handled; with another value both beds keep their current state.
        game::SetShown(一级床, false);
        game::SetShown(二级床, true);
    } else if (床级别 == 1) {
        game::SetShown(一级床, true);
        game::SetShown(二级床, false);
    }
    // 19. Monitor.
    if (computer->专业设计真彩显示器是否生效 == 1) {
        // The monitor model and the desktop panel sprite switch together. The panel is checked
        // separately, because it may be unset while the model exists.
        game::SetShown(专业设计真彩显示器, true);
        if (computer->win11面板) computer->win11面板->sprite = computer->专业设计真彩显示器win11面板;
    } else if (computer->专业设计真彩显示器是否生效 == 0) {
        game::SetShown(专业设计真彩显示器, false);
        if (computer->win11面板) computer->win11面板->sprite = computer->原装win11面板;
    }
    // 20. Shower.
    if (是否显示增压花洒 == 1)
        game::SetShown(增压花洒, true);
    else if (是否显示增压花洒 == 0)
        game::SetShown(增压花洒, false);
    // 21. Studio furnishings, shown once bought.
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    // Pairs the object with the item name used for the lookup, which must match the name in the
    // item data exactly.
    const std::pair<ObjRef*, const char*> furnishings[] = {{&工作室茶水桌套装, "工作室茶水桌套装"},
                                                           {&工作室咖啡机, "工作室咖啡机"},
                                                           {&工作室冰箱, "工作室冰箱"},
                                                           {&工作室摆件架, "工作室摆件架"}};
    for (const auto& [object, itemName] : furnishings) {
        const 物品和商品信息类* item = items->根据物品名字找到数据类中的数据(itemName);
        // Shown only at a count of exactly 1; an item that is not found hides the object.
        game::SetShown(*object, item && item->物品数量 == 1);
    }
    // 22. Old house.
    game::SetShown(_Npc_OldHome, !是否已改造旧宅);
    // The old house and the storehouse exclude each other through the same flag.
    game::SetShown(_NPC_StoreHouse, 是否已改造旧宅);
}

void A2_SceneObjectManager::PlaceXiaohua() {
    // Before the first talk she waits in her hometown at x -5. The early return means that neither
    // the key nor a task can move her.
    if (XiaohuaTalkingTimes == 0) {
        game::SetShown(_NPC_Xiaohua_Hometown, true);
        game::SetShown(_NPC_Xiaohua_market, false);
        game::SetShown(_NPC_Xiaohua_hospital, false);
        MoveX(_NPC_Xiaohua_Hometown, -5);
        return;
    }
    // Shows her in one place, hides the other two figures and draws the key for the next run.
    auto place = [this](XiaohuaAt at) {
        game::SetShown(_NPC_Xiaohua_Hometown, at == XiaohuaAt::Hometown);
        game::SetShown(_NPC_Xiaohua_market, at == XiaohuaAt::Market);
        game::SetShown(_NPC_Xiaohua_hospital, at == XiaohuaAt::Hospital);
        小花位置key = engine::Random::Range(1, 4);
        // The hometown has two spots, -5 and 1.6, with equal chance.
        if (at == XiaohuaAt::Hometown)
            MoveX(_NPC_Xiaohua_Hometown, engine::Random::Range(0, 2) == 0 ? -5.0f : 1.6f);
    };
    // 0 means no key yet. The draw gives 1 to 3, that is hometown, hospital or market.
    if (小花位置key == 0) 小花位置key = engine::Random::Range(1, 4);
    if (小花位置key == 3)
        place(XiaohuaAt::Market);
    else if (小花位置key == 2)
        place(XiaohuaAt::Hospital);
    else if (小花位置key == 1)
        place(XiaohuaAt::Hometown);
    // Runs after the key so that an active task has the last word. It calls place() again, which
    // draws the key anew.
    for (const auto& [task, at] : kXiaohuaTasks) {
        if (!TaskActive(task)) continue;
        place(at);
        break;
    }
}

void A2_SceneObjectManager::PlaceAiwei() {
    // Hidden before the early return, so 大客户 does not appear before the first talk with her.
    game::SetShown(_NPC_大客户, false);
    if (AiweiTalkingTimes == 0) {
        game::SetShown(_NPC_aiwei_Adshop, true);
        game::SetShown(_NPC_aiwei_stadium, false);
        game::SetShown(_NPC_aiwei_governmentCenter, false);
        return;
    }
    // Changes only her three figures. The random event uses it because place() would also draw a
    // new key and a new chance for 大客户.
    auto showOnly = [this](AiweiAt at) {
        game::SetShown(_NPC_aiwei_Adshop, at == AiweiAt::Adshop);
        game::SetShown(_NPC_aiwei_stadium, at == AiweiAt::Stadium);
        game::SetShown(_NPC_aiwei_governmentCenter, at == AiweiAt::GovernmentCenter);
    };
    auto place = [&](AiweiAt at) {
        showOnly(at);
        // Replaces the key for the next run; the choice below works on the copy taken before this
        // call.
        艾薇位置key = engine::Random::Range(1, 101);
        // 大客户 can appear only while she is at the ad shop, and then in half of the cases.
        if (at == AiweiAt::Adshop)
            game::SetShown(_NPC_大客户, Odds("1;2;"));
        else
            game::SetShown(_NPC_大客户, false);
    };
    if (艾薇位置key == 0) 艾薇位置key = engine::Random::Range(1, 101);
    const int key = 艾薇位置key;
    // Keys 1 to 60 mean the ad shop, 61 to 80 the stadium and 81 to 100 the government centre, so
    // the chances are 60, 20 and 20 percent.
    if (key >= 1 && key <= 60) {
        place(AiweiAt::Adshop);
    } else if (key >= 61 && key <= 100) {
        // A key of 75 gives the stadium. If the random event then brings her back to the ad shop,
        // 大客户 remains hidden as place() left it.
        place(key <= 80 ? AiweiAt::Stadium : AiweiAt::GovernmentCenter);
        // While random event 1 runs she stays at the ad shop.
        if (EventAndStoryManager::Instance()->RandomEvent1Time >= 1) showOnly(AiweiAt::Adshop);
    }
    // Comes last, so an active task overrides both the key and the random event.
    for (const auto& [task, at] : kAiweiTasks) {
        if (!TaskActive(task)) continue;
        place(at);
        break;
    }
}

void A2_SceneObjectManager::PlaceHetongxue() {
    // Until the first talk he stands at the school without the table tennis table, and the keys
    // are not used.
    if (何同学TalkingTimes == 0) {
        game::SetShown(_NPC_何同学_学校, true);
        game::SetShown(乒乓球台, false);
        game::SetShown(_NPC_何同学_网咖, false);
        game::SetShown(_NPC_何同学_集市, false);
        return;
    }
    if (何同学不在时网吧这个位置是否有人的key == 0)
        何同学不在时网吧这个位置是否有人的key = engine::Random::Range(1, 101);
    // A key of 40 or less puts another guest in his seat at the internet café. This has to precede
    // place(), which removes the guest when he is there himself.
    if (何同学不在时网吧这个位置是否有人的key >= 1 && 何同学不在时网吧这个位置是否有人的key <= 40)
        game::SetShown(NetBar_顾客1_何同学位置, true);
    auto place = [this](HeAt at) {
        game::SetShown(_NPC_何同学_学校, at == HeAt::School);
        game::SetShown(_NPC_何同学_集市, at == HeAt::Market);
        game::SetShown(_NPC_何同学_网咖, at == HeAt::NetBar);
        // The table is shown exactly when he is not at the school.
        game::SetShown(乒乓球台, at != HeAt::School);
        // He and the guest share this seat, so the guest has to go.
        if (at == HeAt::NetBar) game::SetShown(NetBar_顾客1_何同学位置, false);
        何同学位置key = engine::Random::Range(1, 101);
    };
    if (何同学位置key == 0) 何同学位置key = engine::Random::Range(1, 101);
    const int key = 何同学位置key;
    // Chances are 40 percent school, 30 market and 30 internet café; a key of 55, for instance,
    // sends him to the market.
    if (key >= 1 && key <= 40)
        place(HeAt::School);
    else if (key >= 41 && key <= 70)
        place(HeAt::Market);
    else if (key >= 71 && key <= 100)
        place(HeAt::NetBar);
    // An active task moves him once more after the key has been applied.
    for (const auto& [task, at] : kHeTasks) {
        if (!TaskActive(task)) continue;
        place(at);
        break;
    }
}

// 0 lies outside the ranges the draws give, so the next placement of each storyline character who
// has been talked to draws a fresh key instead of using the stored one.
void A2_SceneObjectManager::重置npc位置key避免存档初始化出问题的函数() {
    何同学不在时网吧这个位置是否有人的key = 0;
    _NPC_GrainBuyer位置key = 0;
    小花位置key = 0;
    艾薇位置key = 0;
    何同学位置key = 0;
}

// Writes the real names on the labels of characters already talked to; the others keep the text
// set in the scene. Each character has three labels, one per place.
void A2_SceneObjectManager::存档NPC初始化名字() {
    // Takes pointers to the references, so no copies are made and an unset label is skipped.
    auto name = [](std::initializer_list<engine::Ref<engine::Text>*> labels, const char* text) {
        for (auto* l : labels)
            if (*l) (*l)->text = text;
    };
    if (何同学TalkingTimes > 0)
        name({&何同学_学校_名字文本, &何同学_集市_名字文本, &何同学_网咖_名字文本}, "何同学");
    if (XiaohuaTalkingTimes > 0)
        name({&小花_老家_名字文本, &小花_集市_名字文本, &小花_医院_名字文本}, "小花");
    if (AiweiTalkingTimes > 0)
        name({&艾薇_广告店_名字文本, &艾薇_体育场_名字文本, &艾薇_政务中心_名字文本}, "艾薇");
}

// Searches by tag without regard to a parent; use DestroySceneObjectWithTagFromParent to limit the
// effect to one container.
void A2_SceneObjectManager::DestroySceneObject(const std::string& Tag) {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(Tag, true)) engine::Destroy(o);
}

// Looks at direct children only, so tagged objects deeper down stay. A null parent is logged and
// nothing is destroyed.
void A2_SceneObjectManager::DestroySceneObjectWithTagFromParent(const std::string& Tag, GameObject* parent) {
    if (!parent) {
        engine::Log::Error("A2_SceneObjectManager.DestroySceneObjectWithTagFromParent: 父物体为空");
        return;
    }
    // Filled before anything is destroyed, so that the list of children is not walked while it may
    // change.
    std::vector<GameObject*> doomed;
    for (const auto& child : parent->children())
        if (child->tag == Tag && !child->isDestroyed()) doomed.push_back(child.get());
    for (GameObject* o : doomed) engine::Destroy(o);
}

// Adds to one of three stocks by its name. Another name returns early, so no change is displayed
// for it.
void A2_SceneObjectManager::食材数量增加(const std::string& 食材名称, int 增加数量) {
    if (食材名称 == "食材1")
        剩余青菜 += 增加数量;
    else if (食材名称 == "食材2")
        剩余胡萝卜 += 增加数量;
    else if (食材名称 == "食材3")
        剩余猪肉 += 增加数量;
    else
        return;
    // Records the change to display first, then opens the window that goes with it.
    ValueManager::Instance()->WIN2_ValueShow(食材名称, 增加数量);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}
