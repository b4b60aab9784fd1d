#pragma once
// The windows and panels of the main scene: holds every one, opens and closes those that need more
// than a visibility switch, and keeps the one rule of the whole game: while any registered window is
// open, the player cannot walk and no person or object can be touched (BoolActiveNPCcollider).
#include <array>
#include <map>
#include <string>

#include "engine/Engine.h"

// Tag carried by every row of the value-change window; its close operation destroys them by it.
inline constexpr const char* kValueRowTag = "ValueChangeRow";

class Ui_Manager : public engine::Component {
public:
    static inline engine::Ref<Ui_Manager> _instance;
    static Ui_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "Ui_Manager"); }

    static constexpr int kRegistrySlots = 100;

    // Windows and panels (set in the scene).
    engine::Ref<engine::GameObject> WINDOWS_1;      // talk window of the dialogue table
    engine::Ref<engine::GameObject> WINDOWS_1_new;  // talk window of the dialogue trees
    engine::Ref<engine::GameObject> WINDOWS_2;      // options window
    engine::Ref<engine::GameObject> WINDOWS_2_Return;
    engine::Ref<engine::GameObject> WINDOWS_2_Return_CloseBtn;  // carries the Button
    engine::Ref<engine::GameObject> WINDOWS_4_Phone;
    engine::Ref<engine::GameObject> WINDOWS_5_Backpack;
    engine::Ref<engine::GameObject> WINDOWS_6_NPC;
    engine::Ref<engine::GameObject> WINDOWS_7;
    engine::Ref<engine::Text> WINDOWS_7_Title;
    engine::Ref<engine::Button> WINDOWS_7_Options1;
    engine::Ref<engine::Button> WINDOWS_7_Options2;
    engine::Ref<engine::Button> WINDOWS_7_Options3;
    engine::Ref<engine::Text> WINDOWS_7_Options1_Text;
    engine::Ref<engine::Text> WINDOWS_7_Options2_Text;
    engine::Ref<engine::Text> WINDOWS_7_Options3_Text;
    engine::Ref<engine::GameObject> WINDOWS_8_Shop;
    engine::Ref<engine::GameObject> WINDOWS_9_Plan;
    engine::Ref<engine::GameObject> WINDOWS_10_NextRoundReturn;
    engine::Ref<engine::Image> win10_iamge;
    engine::Ref<engine::Text> win10_Text;
    std::string win10_图1, win10_图2, win10_图3, win10_图4, win10_图5;  // sleep pictures
    engine::Ref<engine::GameObject> WINDOWS_11_Computer;
    engine::Ref<engine::GameObject> WINDOWS_13_GiftBackpack;

    // Event card.
    engine::Ref<engine::GameObject> WINDOWS_14_RandomFeedback;
    engine::Ref<engine::Text> WIN14_TitleText;
    engine::Ref<engine::Image> WIN14_Image;
    engine::Ref<engine::Text> WIN14_Text;
    engine::Ref<engine::Button> WIN14_Options1;
    engine::Ref<engine::Button> WIN14_Options2;
    engine::Ref<engine::Button> WIN14_Options3;
    engine::Ref<engine::Button> WIN14_Options4;
    engine::Ref<engine::Text> WIN14_Options1_Text;
    engine::Ref<engine::Text> WIN14_Options2_Text;
    engine::Ref<engine::Text> WIN14_Options3_Text;
    engine::Ref<engine::Text> WIN14_Options4_Text;
    engine::Ref<engine::Button> WIN14_CloseBtn;
    engine::Ref<engine::Button> WIN14_ContinueBtn;
    engine::Ref<engine::GameObject> 提示_点击任意位置关闭;
    engine::Ref<engine::GameObject> 提示_点击任意继续;
    engine::Ref<engine::GameObject> WINDOWS_14_new;
    engine::Ref<engine::Text> WIN14_TitleText_new;
    engine::Ref<engine::Image> WIN14_Image_new;

    engine::Ref<engine::GameObject> WINDOWS_15_单位规定;
    engine::Ref<engine::GameObject> WINDOWS_16;
    engine::Ref<engine::Image> WIN16_Image_new;
    engine::Ref<engine::GameObject> WINDOWS_17;
    engine::Ref<engine::GameObject> WINDOWS_19;
    engine::Ref<engine::GameObject> WINDOWS_20;
    engine::Ref<engine::GameObject> WINDOWS_21;
    engine::Ref<engine::GameObject> Maps;
    engine::Ref<engine::GameObject> Panel_RecruitmentList;
    engine::Ref<engine::GameObject> Panel_Staff;
    engine::Ref<engine::GameObject> Panel_ActiveFarmland;
    engine::Ref<engine::GameObject> Panel_ActiveBigFarmland;
    engine::Ref<engine::GameObject> UserValuePanel;
    engine::Ref<engine::GameObject> NextRoundAnimation;
    engine::Ref<engine::GameObject> OutComeConfirmWindwos;
    engine::Ref<engine::GameObject> OutCome;
    engine::Ref<engine::GameObject> 通用文本介绍窗口;
    engine::Ref<engine::Text> 通用文本介绍窗口内容文本;
    engine::Ref<engine::GameObject> 首次低心情低健康提示;
    engine::Ref<engine::GameObject> 得病弹窗;
    engine::Ref<engine::Text> 得病弹窗文本;
    engine::Ref<engine::GameObject> 测试按钮面板;

    // Result pictures of the event cards (sprite names, set in the scene).
    std::string 个人作品_画图按钮_结果图片, 广告店兼职_结果图片, 维护作物_结果图片, 收获作物_高产_结果图片,
        收获作物_低产_结果图片, 买零食中奖_结果图片, 买零食过期_结果图片, 看病兼职_结果图片, 跑步_结果图片,
        撸猫_结果图片, 搬砖_肌肉拉伤结果;
    // Story pictures; the dictionary below holds them under their own field names.
    std::string 情感事件_小花_1, 情感事件_小花_2, 情感事件_小花_2_op1, 情感事件_小花_2_op2,
        情感事件_小花_2_op3, 情感事件_艾薇_身体不舒服, 情感事件_艾薇_修电脑, 情感事件_艾薇_6_分支,
        情感事件_小花_3, 情感事件_小花_3_op1, 情感事件_何同学_8;
    std::map<std::string, std::string> win14事件图片字典;  // picture key -> sprite

    // The players' chat-group link, a setting (assets/config/settings.json, key "qq_group_url").
    std::string QQ群链接;

    // Registered windows; "open" is a slot object's own active flag.
    std::array<engine::Ref<engine::GameObject>, kRegistrySlots> UiWINDWOS;

    void Awake() override;
    void Start() override;

    // The gate: walking and touching on, then off again if any registered window is open.
    void BoolActiveNPCcollider();

    void Show_WINDOWS_2_Return();
    void Close_WINDOWS_2_Return();
    void Show_WINDOWS_4_Phone();
    void Hide_WINDOWS_4();
    void Show_WINDOWS_6();
    void Hide_WINDOWS_6();
    void Show_WINDOWS_7();
    void Hide_WINDOWS_7();
    void Show_WINDOWS_8();
    void Hide_WINDOWS_8();
    void Show_WINDOWS_11();
    void Hide_WINDOWS_11();
    void Show通用文本介绍窗口();
    void Hide通用文本介绍窗口();
    void 打开窗口并修改通用文本介绍窗口内容的函数(const std::string& 通用文本介绍窗口内容);
    void Show_WINDOWS_14();
    void ResetAllwin14Option();
    void Hide_WINDOWS_14();
    void changeWin14TitleAndImage(int title, const std::string& WIN14_Image);
    void changeWin16Image(const std::string& WIN16_Image);
    void Show_WINDOWS_17();
    void Hide_WINDOWS_17();
    void Show_WINDOWS_19();
    void Hide_WINDOWS_19();
    void Show_WINDOWS_20();
    void Show_WINDOWS_21();
    void Hide_WINDOWS_20();
    void Hide_WINDOWS_21();
    void Btn_UserValuePanel();
    void 一键入QQ群();

    // Help texts in the generic text window.
    void 自遗忘题量说明();
    void 高效插件说明();
    void 网购临时卖场说明();
    void 属性说明();
    void 月支说明();
    void 健康说明();
    void 心情说明();

    // Developer test panel.
    void 是否显示测试按钮();
    void 无限金币();
    void 无限体力();
    void 无限健康();
    void 无限心情();

    // Fills UiWINDWOS from the fields (slots 32..99 stay empty).
    void BuildRegistry();
    // True when a registered window's own active flag is on.
    bool AnyRegisteredWindowOpen() const;
};
