/*
 * Compares the fields that the main scene's saved components declare with a fixed table of names.
 * The test loads the scene, has each component list its names through a NameLister, and keeps the
 * lists by type name. It then walks the table and looks up each entry, checking for a missing
 * component, a name declared twice, a name that is absent and a name that is not expected. The
 * comparison runs both ways, so adding, dropping or renaming a field has to be matched by an edit
 * of the table.
 */
#include <algorithm>
#include <map>
#include <set>

#include "GameFixture.h"

namespace {

// The saved fields of each saved component, exactly as the save slots name them. Each owner
// adds its component's list here when it lands.
const std::map<std::string, std::vector<std::string>>& ExpectedFields() {
    // Outer keys are the components' SaveTypeName values and the inner strings are their field
    // names, both letter for letter as they appear in a slot. A slot finds its values by these
    // strings, so unusual spellings belong to the format and have to stay as they are: a value
    // saved under one spelling is not found under another. The order inside a list plays no part
    // in the test below, because both sides are turned into sets. RoundManager is the shortest
    // full example, with Round, Day, Mon and Year.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"TaskManager", {"任务信息和回合数数据ListT"}},
        {"A2_SceneObjectManager",
         {"包工头首次对话", "蔬果收购商首次对话", "礼品店首次对话", "菜市首次对话", "临时商人首次对话", "首次家居商城对话", "辅导班首次对话",
          "打篮球首次对话", "打羽毛球首次对话", "学校小卖部首次对话", "气质大叔首次对话", "王婶首次对话", "教务处首次对话", "李叔首次对话",
          "前台员工首次对话", "网管首次对话", "林婉静首次对话", "垃圾回收首次对话", "便利店店长首次对话", "何同学网咖首次对话", "何同学集市首次对话",
          "是否第一次开垦", "是否第一次出售作物", "是否第一次播种", "是否第一次收获", "是否首次低心情低健康", "首次个人作品进度满了", "是否首次打开设计角",
          "是否首次在线做题", "是否首次报名考试", "是否首次前往考场", "首次体力值不足50", "首次体力值不足20", "首次提示恢复健康", "任务27奖励事件是否触发",
          "XiaohuaTalkingTimes", "AiweiTalkingTimes", "何同学TalkingTimes",
          "xiaoHua_Hospital_TakingTimes", "xiaoHua_market_TakingTimes",
          "_3RoundDialogJustShow1TimesIndex", "BoolChatFriend_xiaohua", "BoolChatFriend_aiwei",
          "BoolChatFriend_Hetongxue", "一天内只靠打工赚到的钱", "跑步机交互1次数", "跑步机交互2次数", "饿团喝奶茶次数",
          "每日工作室放松次数", "Cookingtimes", "Colatimes", "BathTimes", "WashesTimes", "PoolCleanTimes",
          "BuySnacksTimes", "撸猫次数", "MedicineTimes", "今日玩游戏次数", "休闲椅交互次数", "与小花打羽毛球次数",
          "与艾薇打羽毛球次数", "单双杠交互次数", "与何同学打球次数_共享", "旧宅农民聊天次数", "写生学生交互次数", "隔壁小孩交互次数", "大客户交互次数",
          "老奶奶交互次数", "政务中心路人甲1交互次数", "政务中心路人甲2交互次数", "政务中心路人甲3交互次数", "政务中心路人甲4交互次数", "三好学生交互次数",
          "游戏大佬交互次数", "气质大叔可交互次数", "取药年轻人是否可以交互", "搬砖工人是否可以交互", "网管每日交互次数", "林婉静每日可交互次数",
          "地摊阿姨每日交互次数", "便利店广告任务是否接取", "便利店是否要做广告", "拼多多商品是否随机", "辅导班美术课交互次数", "辅导班考公课交互次数",
          "辅导班种植课交互次数", "美术课价格", "考公辅导班价格", "种植辅导班价格", "看医生次数", "MedicineQuantity",
          "PoolTakingTimes", "政务中心兼职交互次数", "气质大叔踢球次数", "气质大叔给你买车打折", "跑步崴脚", "连续被暗肘次数",
          "连续睡前吃螺蛳粉次数", "上次吃螺蛳粉回合数", "连续吃到蟑螂次数", "是否20回合从未使用肥料", "展示升职气泡的回合计数", "农具级别",
          "MechanicalLevel", "BackpackLevel", "房子等级", "车子等级", "跑鞋等级", "手表级别", "空调级别", "床级别",
          "普通空调持有上限", "当前普通空调数量", "高级空调持有上限", "当前高级空调数量", "二级床持有上限", "当前二级床数量", "工作室家具激活数量",
          "工作室茶水桌套装持有上限", "当前工作室茶水桌套装数量", "工作室咖啡机持有上限", "当前工作室咖啡机数量", "工作室冰箱持有上限", "当前工作室冰箱数量",
          "工作室摆件架持有上限", "当前工作室摆件架数量", "是否显示动感单车", "是否显示煤气灶", "是否显示冰箱", "是否显示增压花洒", "是否已改造旧宅",
          "_NPC_GrainBuyer位置key", "小花位置key", "艾薇位置key", "何同学位置key", "何同学不在时网吧这个位置是否有人的key",
          "负债结局判定索引"}},
        {"PlanWindowsManager",
         {"schedule_1_1", "schedule_1_2", "schedule_1_3", "schedule_1_4", "schedule_1_5",
          "schedule_1_6", "schedule_1_7", "schedule_1_8", "schedule_1_9", "schedule_1_10",
          "schedule_1_11", "schedule_1_12", "schedule_2_1", "schedule_2_2", "schedule_2_3",
          "schedule_2_4", "schedule_3_1", "schedule_3_2", "schedule_4_1", "schedule_4_2",
          "schedule_4_3", "schedule_4_4", "用于判断哪条熬夜选项激活"}},
        {"ComputerPanelManager",
         {"是否个人项目进行中", "个人项目名称", "个人项目类型", "Score", "Scheduled", "targetSchedule", "画图消耗体力", "改图消耗体力",
          "LikesToC1Rate", "B1ToScore", "设计通鉴生效数量", "设计通鉴效率", "电脑级别", "手绘板级别", "专业设计真彩显示器是否生效",
          "专业设计真彩显示器影响系数", "设计师必备高效插件是否生效", "设计师必备高效插件生效时间", "设计师必备高效插件影响效果_体力消耗降低", "设计师必备高效插件影响效果_进度加速",
          "设计师必备高效插件影响效果_评分提高系数", "工作室员工工作能力受插件影响系数", "工作室员工订单进度受插件影响值", "All_Income",
          "PersonalUiWorkDataListT", "订单数据存储ListT", "ActiveOrderIndex", "OrderedIndex", "OrderCurrentScore",
          "OrderTargetScore", "OrderSchedule", "targetOrderSchedule", "OrderTime", "OrderTargetTime",
          "_OrderTargetTime", "_OrderTargetScore", "result_OrderIncome", "OrderNameNum", "已接订单编号", "已接订单报酬",
          "已接订单类型", "玩游戏体力消耗", "会员持续时间", "考公万事屋会员影响系数", "每日模拟考试次数上限", "每日模拟考试次数", "已掌握题量", "自遗忘题量",
          "自遗忘题量系数", "是否扣除自遗忘题量", "每日在线做题次数", "在线做题体力消耗", "每日在线做题次数上限", "做题熟练度", "做题熟练度上限", "用于判断熟练度是否保持的值",
          "一本通生效数量", "考公题视频模拟辅助资料生效数量", "乒乓球路人指导的考公学习法", "考公报名冷却回合数", "考公报名持续时间和笔试回合数", "判断是否已报名的变量",
          "判断是否已考试的变量", "出成绩时间", "是否已生成出成绩通知", "是否已出考公成绩", "考完试时已掌握题量", "笔试成绩", "面试时间", "面试坐姿", "面试进门细节",
          "判断是否已面试", "面试出成绩时间", "面试成绩", "总成绩", "判断是否面试成功", "入职时间", "是否通知前往考试", "判断你是否已入职的变量", "今天是否已上班",
          "本月已上班打卡次数", "本月需上班打卡次数", "请假次数", "连续旷工次数", "今年累积旷工次数", "职称级别", "是否升职", "公务员职称", "公务员月薪", "绩效月薪",
          "住房补贴", "购房优惠百分比", "当前升职称通过率", "是否提交升职申请", "辞退计时", "是否被辞退过", "林婉静是否入职"}},
        {"ItemAndShopManager", {"物品和商品信息类ListT"}},
        {"BackPackManager",
         {"CurrentBackpackQuantity", "LimitBackpackQuantity", "旧宅仓库上限", "农田仓库上限", "AcitveRenovationWarehouse",
          "已出售数量", "上次计算名声时已出售废品数量"}},
        {"CommodityManager",
         {"是否更新商品价格", "SelledGoodsNum", "LastSelledGoodsNum", "Price", "Quantity", "你本期中奖金额", "可提现金额",
          "累积买彩票次数", "G1_Price", "G2_Price", "G3_Price", "LastUpdatePriceRoundNum",
          "LastGrainBuyerActiveTrueRoundNum", "彩票中奖索引"}},
        {"JiajuFunctionManager", {"家具影响心情", "家具影响健康"}},
        {"PlantingManager",
         {"土地和作物信息数据类ListT", "PlantingType1HarverstTime", "PlantingType2HarverstTime", "PlantingType3HarverstTime",
          "HarvestCoefficient", "HarvestNum", "P4_HarvestCoefficient", "P4_HarvestNum", "土地2是否已租用",
          "P2_FirstFarmlandRentMoney", "P2_FarmlandRentMoney", "土地3是否已租用", "P3_FirstFarmlandRentMoney",
          "P3_FarmlandRentMoney", "土地4是否已租用", "土地4租期回合数", "P4_FirstFarmlandRentMoney",
          "P4_FarmlandRentMoney", "P4_FarmlandRentMoney_上个月"}},
        {"PhoneManager",
         {"好友名称DataListT", "微信对话DataListT", "新闻信息DataListT", "备忘录信息ListT", "BoolChatAiweiDailyBtnShow",
          "BoolChatXiaohuaDailyBtnShow", "BoolChatHetongxueDailyBtnShow", "Icon_MessagePointedNumber",
          "拼多多购买物品暂存类ListT", "点外卖次数",
          "动感单车拥有数量", "动感单车最大拥有数量",
          "一本通拥有数量", "一本通最大拥有数量",
          "自行车拥有数量", "自行车最大拥有数量",
          "小电驴拥有数量", "小电驴最大拥有数量",
          "设计通鉴拥有数量", "设计通鉴最大拥有数量",
          "高配电脑拥有数量", "高配电脑最大拥有数量",
          "手绘板1拥有数量", "手绘板1最大拥有数量",
          "手绘板2拥有数量", "手绘板2最大拥有数量",
          "肥料拥有数量", "肥料最大拥有数量",
          "煤气灶拥有数量", "煤气灶最大拥有数量",
          "冰箱拥有数量", "冰箱最大拥有数量",
          "专业设计真彩显示器拥有数量", "专业设计真彩显示器最大拥有数量",
          "考公题视频模拟辅助资料拥有数量", "考公题视频模拟辅助资料最大拥有数量",
          "增压花洒拥有数量", "增压花洒最大拥有数量",
          "蔬菜作物种子拥有数量", "蔬菜作物种子最大拥有数量",
          "水果作物种子拥有数量", "水果作物种子最大拥有数量",
          "粮食作物种子拥有数量", "粮食作物种子最大拥有数量",
          "设计师必备高效插件拥有数量", "设计师必备高效插件最大拥有数量",
          "软底跑鞋拥有数量", "软底跑鞋最大拥有数量",
          "专业跑鞋拥有数量", "专业跑鞋最大拥有数量",
          "手表拥有数量", "手表最大拥有数量"}},
        {"PhoneManager", {"新闻信息DataListT", "备忘录信息ListT", "Icon_MessagePointedNumber"}},
        {"EventAndStoryManager",
         {"事件判定器是否已初始化", "PlotStartJuder", "event1Judger", "event2Judger", "event3Judger", "event4Judger",
          "event5Judger", "event6Judger", "event7Judger", "event8Judger", "event9Judger", "event10Judger",
          "event11Judger", "event12Judger", "event13Judger", "event14Judger", "event15Judger",
          "event16Judger", "event17Judger", "RandomEvent1Time", "RandomEvent2Time", "RandomEvent3Time",
          "RandomEvent4Time", "RandomEvent5Time", "RandomEvent6Time", "RandomEvent7Time", "RandomEvent8Time",
          "RandomEvent9Time", "RandomEvent10Time", "RandomEvent11Time", "RandomEvent12Time",
          "RandomEvent13Time", "RandomEvent14Time", "老哥还款倒计时", "Event_Xiaohua_1_Judger",
          "Event_Xiaohua_2_Judger", "Event_Xiaohua_3_Judger", "Event_Xiaohua_4_Judger",
          "Event_Xiaohua_5_Judger", "Event_Xiaohua_6_Judger", "Event_Xiaohua_7_Judger",
          "Event_Aiwei_1_Judger", "Event_Aiwei_2_Judger", "Event_Aiwei_3_Judger", "Event_Aiwei_3后续_Judger",
          "Event_Aiwei_4_Judger", "Event_Aiwei_5_Judger", "Event_Aiwei_6_Judger", "Event_Aiwei_7_Judger",
          "Event_Aiwei_8_Judger", "Event_Aiwei_6_Judger_分支", "Event_Aiwei_体育场首次对话_Judger",
          "Event_Aiwei_政务中心首次对话_Judger", "Event_Aiwei_修电脑_Judger", "Event_Hetongxue_1_Judger",
          "Event_Hetongxue_2_Judger", "Event_Hetongxue_3_Judger", "Event_Hetongxue_4_Judger",
          "Event_Hetongxue_5_Judger", "Event_Hetongxue_8_Judger", "Event_Hetongxue_9_Judger",
          "Event_Hetongxue_9_1_Judger", "Event_Hetongxue_10_Judger", "event2BoolReply", "event6BoolReply",
          "event12BoolReply", "motherRandomMoney", "event_FirstTimesArriveNetBar", "照护爷爷次数",
          "AiweiTalkingFirstRound", "InAiWeiWorkingTimes", "GameCompetitionStartRoundIndex",
          "GameCompetitionIndex", "上次发补贴回合数"}},
        {"PhoneManager", {"备忘录信息ListT", "Icon_MessagePointedNumber"}},
        {"RoundManager", {"Round", "Day", "Mon", "Year"}},
        {"AudioManager", {"背景音乐开关状态", "音效开关状态"}},
        {"PlanWindowsManager",
         {"schedule_1_1", "schedule_1_2", "schedule_1_3", "schedule_1_4", "schedule_1_5", "schedule_1_6",
          "schedule_1_7", "schedule_1_8", "schedule_1_9", "schedule_1_10", "schedule_1_11", "schedule_1_12",
          "schedule_2_1", "schedule_2_2", "schedule_2_3", "schedule_2_4", "schedule_3_1", "schedule_3_2",
          "schedule_4_1", "schedule_4_2", "schedule_4_3", "schedule_4_4", "用于判断哪条熬夜选项激活"}},
        {"ValueManager",
         {"currentA1Value",
          "currentA2Value",
          "currentA3Value",
          "currentA4Value",
          "currentB1Value",
          "currentB2Value",
          "currentB5Value",
          "currentC1Value",
          "currentC2Value",
          "currentC3Value",
          "currentC4Value",
          "maxA2Value",
          "maxA2_MaxValue",
          "maxA2常规",
          "maxA2生病影响系数",
          "maxA3Value",
          "maxA4Value",
          "maxA4常规",
          "maxA4生病影响系数",
          "健康状态",
          "得什么病",
          "健康是否低于过60",
          "心情是否低于过60",
          "现金回合增量",
          "体力上限回合增量",
          "美术回合增量",
          "行政回合增量",
          "农才回合增量",
          "名声回合增量",
          "体质回合增量",
          "脑力回合增量",
          "魅力回合增量",
          "累积赚钱总量",
          "回合平均赚取现金",
          "确定走向_B1属性影响系数",
          "确定走向_B2属性影响系数",
          "确定走向_B5属性影响系数",
          "脑力影响美术系数",
          "魅力影响行政系数",
          "体质影响农才系数",
          "NextMonthFixedCharges",
          "房租",
          "AiweiFavorability",
          "XiaohuaFavorability",
          "HetongxueFavorability",
          "LinwanjingFavorability"}},
    };
    // The table is static, built on the first call and kept until the program ends, so the
    // reference stays valid for the callers.
    return table;
}

using SavedFieldsTest = GameFixture;

// Gathers first and compares afterwards, so that the result does not depend on the order in which
// the scene hands out its components. Most checks are EXPECTs and let the test go on, which means
// one run lists all the wrong names of the components it reaches. A component that is not found
// ends the test, since there would be no list to compare.
TEST_F(SavedFieldsTest, EverySavedComponentDeclaresExactlyItsFields) {
    LoadMainScene();
    // Type name to declared names, in the same shape as the expected table, so that the two can be
    // matched by key.
    std::map<std::string, std::vector<std::string>> declared;
    for (auto* c : engine::FindObjectsOfType<engine::SavedComponent>(true)) {
        // A fresh list for each component. The lister is tied to it and fills it during
        // DeclareSavedFields, so the names have to be read after that call.
        std::vector<std::string> names;
        auto lister = engine::SaveFields::NameLister(names);
        // The same declaration serves for writing a slot and for listing names, depending on the
        // SaveFields object passed in. What is checked here is therefore the list that saving
        // uses, not a copy of it.
        c->DeclareSavedFields(lister);
        // Stored by type name, so if two components share one, the later list replaces the
        // earlier.
        declared[c->SaveTypeName()] = names;
    }
    // The table leads the walk, so a component is checked once its list has been entered there.
    // Being a map, it is visited in the sorted order of its keys, and failures appear in that
    // order and not in the order written above.
    for (const auto& [component, expected] : ExpectedFields()) {
        SCOPED_TRACE(component);
        auto it = declared.find(component);
        // This must be an ASSERT: the lines below read through the iterator, which is not allowed
        // when it equals end().
        ASSERT_NE(it, declared.end()) << "not in the main scene as a saved component";
        // A set drops repeats, so comparing its size with that of the list reveals them. If
        // RoundManager declared Round, Day, Day and Year, the set would hold 3 names against 4 in
        // the list, and Mon would then be reported as missing by the next check.
        const std::set<std::string> got(it->second.begin(), it->second.end());
        EXPECT_EQ(got.size(), it->second.size()) << "a field is declared twice";
        // First direction: each name in the table must be declared. A misspelt field fails here
        // under its expected name.
        for (const auto& name : expected) EXPECT_TRUE(got.contains(name)) << "missing or misspelt: " << name;
        const std::set<std::string> want(expected.begin(), expected.end());
        // Second direction: each declared name must be in the table. A field renamed from Mon to
        // Month therefore gives two messages, Mon as missing above and Month as not a saved field
        // here, while a newly added field gives only this one.
        for (const auto& name : got) EXPECT_TRUE(want.contains(name)) << "not a saved field: " << name;
    }
}

}  // namespace
