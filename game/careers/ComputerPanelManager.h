#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// One published design work.
struct PersonalUiWorkData {
    std::string ProjectName;
    std::string ProjectClass;
    int ProjectScore = 0;
    int ProjectLikes = 0;
    int ProjectAlreadyLikes = 0;
    int ProjectPrice = 0;
    int ProjectSellNum = 0;
    int ProjectAlreadySellNum = 0;
    int ProjectIncome = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PersonalUiWorkData, ProjectName, ProjectClass, ProjectScore,
                                                ProjectLikes, ProjectAlreadyLikes, ProjectPrice, ProjectSellNum,
                                                ProjectAlreadySellNum, ProjectIncome)

// One order on the commercial board.
struct 订单数据存储 {
    std::string 订单编号;
    std::string 项目类型;
    int 目标评分 = 0;
    int 交单时间 = 0;
    int 订单报酬 = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(订单数据存储, 订单编号, 项目类型, 目标评分, 交单时间, 订单报酬)

// The home computer: design career and civil-service job.
class ComputerPanelManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<ComputerPanelManager> _instance;
    static ComputerPanelManager* Instance() { return engine::FindOrCreateInstance(_instance, "ComputerPanelManager"); }

    // The highest price a work may be uploaded at; price x units is counted in 64 bits.
    static constexpr int kMaxWorkPrice = 99999;

    // ---- Design side (saved) ----
    int 是否个人项目进行中 = 0;
    std::string 个人项目名称;
    std::string 个人项目类型;
    int Score = 0;
    int Scheduled = 0;
    int targetSchedule = 0;
    int 画图消耗体力 = 20;
    int 改图消耗体力 = 20;
    int LikesToC1Rate = 30;
    int B1ToScore = 90;
    int 设计通鉴生效数量 = 0;
    float 设计通鉴效率 = 0.02f;
    int 电脑级别 = 0;  // 0 ordinary, 1 high-end
    int 手绘板级别 = 0;
    int 专业设计真彩显示器是否生效 = 0;
    float 专业设计真彩显示器影响系数 = 1.0f;
    int 设计师必备高效插件是否生效 = 0;
    int 设计师必备高效插件生效时间 = 0;
    int 设计师必备高效插件影响效果_体力消耗降低 = 0;
    int 设计师必备高效插件影响效果_进度加速 = 0;
    float 设计师必备高效插件影响效果_评分提高系数 = 1.0f;
    float 工作室员工工作能力受插件影响系数 = 1.0f;
    int 工作室员工订单进度受插件影响值 = 0;
    int All_Income = 0;
    std::vector<PersonalUiWorkData> PersonalUiWorkDataListT;
    std::vector<订单数据存储> 订单数据存储ListT;
    int ActiveOrderIndex = 0;
    int OrderedIndex = 0;
    int OrderCurrentScore = 0;
    int OrderTargetScore = 0;
    int OrderSchedule = 0;
    int targetOrderSchedule = 0;
    int OrderTime = 0;
    int OrderTargetTime = 0;
    int _OrderTargetTime = 0;
    int _OrderTargetScore = 0;
    int result_OrderIncome = 0;
    int OrderNameNum = 0;
    std::string 已接订单编号;
    int 已接订单报酬 = 0;
    std::string 已接订单类型;
    int 玩游戏体力消耗 = 0;

    // ---- Exam site (saved) ----
    int 会员持续时间 = 0;
    float 考公万事屋会员影响系数 = 1.0f;
    int 每日模拟考试次数上限 = 1;
    int 每日模拟考试次数 = 0;
    int 已掌握题量 = 0;
    int 自遗忘题量 = 0;
    float 自遗忘题量系数 = 0;
    bool 是否扣除自遗忘题量 = false;
    int 每日在线做题次数 = 0;
    int 在线做题体力消耗 = 15;
    int 每日在线做题次数上限 = 0;
    int 做题熟练度 = 0;
    int 做题熟练度上限 = 5;
    int 用于判断熟练度是否保持的值 = 0;
    int 一本通生效数量 = 0;
    int 考公题视频模拟辅助资料生效数量 = 0;
    int 乒乓球路人指导的考公学习法 = 0;
    int 考公报名冷却回合数 = 0;
    int 考公报名持续时间和笔试回合数 = 0;
    int 判断是否已报名的变量 = 0;
    int 判断是否已考试的变量 = 0;
    int 出成绩时间 = 0;
    int 是否已生成出成绩通知 = 0;
    int 是否已出考公成绩 = 0;
    int 考完试时已掌握题量 = 0;
    int 笔试成绩 = 0;
    int 面试时间 = 0;
    int 面试坐姿 = 0;
    int 面试进门细节 = 0;
    int 判断是否已面试 = 0;
    int 面试出成绩时间 = 0;
    int 面试成绩 = 0;
    int 总成绩 = 0;
    int 判断是否面试成功 = 0;
    int 入职时间 = 0;
    int 是否通知前往考试 = 0;

    // ---- Civil-service job (saved) ----
    int 判断你是否已入职的变量 = 0;
    int 今天是否已上班 = 0;
    int 本月已上班打卡次数 = 0;
    int 本月需上班打卡次数 = 0;
    int 请假次数 = 0;
    int 连续旷工次数 = 0;
    int 今年累积旷工次数 = 0;
    int 职称级别 = 0;
    bool 是否升职 = false;
    std::string 公务员职称;
    int 公务员月薪 = 0;
    int 绩效月薪 = 0;
    int 住房补贴 = 0;
    float 购房优惠百分比 = 0;
    int 当前升职称通过率 = 0;
    int 是否提交升职申请 = 0;
    int 辞退计时 = 0;
    bool 是否被辞退过 = false;
    int 林婉静是否入职 = 0;

    // ---- Scene values and references (not saved) ----
    int minEveryDaySaleNum = 1, maxEveryDaySaleNum = 3;
    engine::Ref<engine::GameObject> 林婉静;
    engine::Ref<engine::Image> win11面板;                    // the computer's screen image
    std::string 原装win11面板, 专业设计真彩显示器win11面板;  // sprites

    engine::Ref<engine::InputField> inputedText, PriceInputedText;
    engine::Ref<engine::Text> PricePlaceholderText;
    engine::Ref<engine::Text> ProjectNameText, ProjectNameText2, ProjectClassText, ScoreText, ScheduleText;
    engine::Ref<engine::Slider> ScheduleSlider;
    engine::Ref<engine::Button> Btn_Painting, Btn_Revise, Btn_Upload, Btn_ProjectType1, Btn_ProjectType2;
    engine::Ref<engine::Button> 设计界面按钮1, 设计界面按钮2;
    engine::Ref<engine::GameObject> Panel_Design, 个人设计作品面板, 商业订单设计作品面板, InputNamePanel,
        SelectProjectCalssPanel, SelectProjectClass, Panel_NewProject, Btn_NewProject, Panel_UiWork,
        UploadPricePanel, 我的作品面板;
    engine::Ref<engine::GameObject> 个人作品_登录页进度可视化, 个人作品_首页进度可视化, 个人作品_个人中心进度可视化;
    engine::Ref<engine::GameObject> MyCreationAutolayout;  // first child: the hidden work-item template
    engine::Ref<engine::Text> All_IncomeText;
    engine::Ref<engine::Text> 个人作品画图消耗体力文本, 个人作品改图消耗体力文本, 做单项目画图体力消耗文本,
        做单项目改图体力消耗文本;
    // Order board and the accepted order.
    engine::Ref<engine::GameObject> OrderPanel, OrderListAutoLayout, Panel_NullOrder, CancelOrderConfirmPanel;
    engine::Ref<engine::Scrollbar> verticalScrollBar;
    engine::Ref<engine::Text> OrderProjectNameText, OrderProjectNameText2, OrderProjectClassText, OrderCurrentScoreText,
        OrderTargetScoreText, OrderScheduleText, OrderGetText, OrderTimeText;
    engine::Ref<engine::Slider> OrderScheduleSlider;
    engine::Ref<engine::Button> Btn_OrderPainting, Btn_OrderUpload;
    engine::Ref<engine::GameObject> 订单进度登录页可视化展示, 订单进度首页可视化展示, 订单进度个人中心可视化展示;
    // Plug-in badges (text in the second child) and the game lobby.
    engine::Ref<engine::GameObject> 高效插件_个人作品面板, 高效插件_商单面板;
    engine::Ref<engine::Text> 玩游戏属性文本;
    engine::Ref<engine::GameObject> Panel_PlayGame, Panel_GameForumEntrance;
    // Panels of later pages of the window, hidden in the first frame.
    engine::Ref<engine::GameObject> Panel_OrderUiWork, Panel_Design_OrderProject, 考公万事屋面板, Panel_WeTeam,
        成绩显示面板;
    // Exam site: labels, the registration and score-query buttons (the score panel is above).
    engine::Ref<engine::Text> 小贴士文本, 已掌握题量文本, 自遗忘题量文本, 在线做题次数文本, 在线做题体力消耗文本,
        模拟考试次数文本, 报名考公时间文本, 成绩查询提示文本, 笔试成绩文本, 面试成绩文本, 总成绩文本,
        成绩显示面板补充说明文本;
    engine::Ref<engine::Button> 考公报名按钮, 成绩查询按钮;
    // Work memo (shown while employed) and the welfare label of the computer window.
    engine::Ref<engine::GameObject> 上班备忘录;
    engine::Ref<engine::Text> 今日是否已上班文本, 本月请假次数文本, 连续旷工文本, 年累积旷工文本, 发工资倒计时文本;
    engine::Ref<engine::Text> 福利待遇文本;
    // Exam-site membership display.
    engine::Ref<engine::Text> 会员名;
    engine::Ref<engine::Image> 会员头像;
    engine::Ref<engine::GameObject> 会员剩余时间展示;
    std::string 普通头像, vip头像;

    std::string SaveTypeName() const override { return "ComputerPanelManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- Personal design works ----
    void Btn_InputProjectName_Next();
    void Btn_SelectClass(const std::string& Class);
    void Btn_Painting_Click();
    void Btn_Revise_Click();
    void Btn_Upload_Click();
    void DelectProject();
    void 打开UI设计面板();
    void Btn_ProjectType1Void();
    void Btn_ProjectType2Void();
    void AddPersonalUiWorkData(const std::string& name, const std::string& cls, int score, int likes,
                               int alreadyLikes, int price, int sellNum, int alreadySellNum, int income);
    void NewCreationData();
    void CreatePersonalUiWorkDataLooK();
    void UpdateSaleAndIncome();
    void All_IncomeWithdraw(float 提现倍数);
    // The score one drawing or revising adds, for a uniform draw `r` and a size label.
    int ScoreGain(int r, const std::string& projectClass) const;

    // ---- Order board ----
    void OpenOrderPanel();
    void Order_Btn_Painting_Click();
    void Order_Btn_Revise_Click();
    void Btn_OrderUpload_Click();
    void Btn_CancelOrder();
    void ResetPhoneOrderVerticalScrollBarPosition();
    void Add订单数据存储(const std::string& _订单编号, const std::string& _项目类型, int _目标评分, int _交单时间,
                         int _订单报酬);
    void 遍历并初始化设计角订单();
    // Take-it-yourself and give-to-staff actions of a board item.
    void TakeOrder(engine::GameObject* item, const 订单数据存储& order);
    void GiveOrderToStaff(engine::GameObject* item, const 订单数据存储& order);

    // ---- Equipment and game lobby ----
    void Btn_PlayGameClick();

    // ---- Round pipeline and computer-window steps ----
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
    void 打开做单界面();

    // ---- Exam site ----
    void 做题熟练度更新_模块函数(const std::string& 加或减);
    void 考公万事屋面板数据更新的函数();
    void 更新面板报名信息和报名按钮功能();
    void 报考按钮_模块函数(const std::string& 模式);
    void 在线做题按钮();
    void 做题结果(int 答案);
    void 模拟考试按钮();
    void 模拟考试结果(int 答案);
    void 出考公成绩();
    void 面试成绩结算();
    void 更新成绩显示面板();
    // What the site shows after a load: the round's own steps already ran before the save.
    void 考公万事屋界面显示刷新();

    // ---- Civil-service job ----
    void 入职负责人微信联系();
    void 辞退函数();
    void 辞退结算工资();
    void 更新职称福利的函数();
    void 计算升职通过率();
    // The per-frame step of a granted promotion; only an employed player rises a grade.
    void 应用升职();

private:
    // Shared tail of drawing and revising: the score gain, the inspiration roll and the unlock.
    void AddScoreAndInspire(int drawMin, int drawMax, int cost, const char* inspiredText, const DialogRow rows[3]);
    void SetPricePlaceholder();
    // Generates one new board order into a freshly cloned item.
    void GenerateOrder(engine::GameObject* item);
    void BindOrderItem(engine::GameObject* item, const 订单数据存储& order);
    void ShowOrderProgress();
    void AddOrderScore(int drawMin, int drawMaxExclusive);
    void RemoveOrderRecord(const std::string& number);
    void ShowProgressPictures();
    // The names the exam and job trees call and set.
    static void RegisterTreeBindings(engine::TreeBindings& bindings);
    void NewsOncePerDay(int kind, const std::string& title);
    std::vector<std::string> newsSent_;  // "title|date" of the exam news sent in this scene
    void RefreshForgetAmount();
    void RefreshPracticeCost();
};
