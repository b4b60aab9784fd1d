#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

class ValueManager;

// Relationships: the stages of the three close characters and the bonus each stage grants, the
// relation panel and its buttons, chats and interest discussions, and the per-round effects.
class WIN6_And_Relation_Manager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<WIN6_And_Relation_Manager> _instance;
    static WIN6_And_Relation_Manager* Instance() {
        return engine::FindOrCreateInstance(_instance, "WIN6_And_Relation_Manager");
    }

    // ---- Scene ----
    engine::Ref<engine::GameObject> WINDOWS_6, BlankClick;
    engine::Ref<engine::Image> NpcHeadImage;
    engine::Ref<engine::Text> NpcNameText, FavorabilityLevelText, FavorabilityNum;
    // Child 0 of each is its caption, child 1 its count.
    engine::Ref<engine::Button> WIN6_Btn_Chat, WIN6_Btn_Gift, WIN6_Btn_Discuss, WIN6_Btn_Dating,
        WIN6_Btn_Marry;
    std::string AiweiHeadSprite, XiaohuaHeadSprite, HetongxueHeadSprite, LinwanjingHeadSprite;
    engine::Ref<engine::Image> 晋升角色头像;
    engine::Ref<engine::Text> 晋升角色名字, 原关系文本, 新关系文本, 关系效果文本;

    // ---- Saved ----
    std::array<int, 20> Relation{};       // 0 艾薇, 1 小花, 2 何同学
    int PlayerCurrentRelationStatus = 0;  // 0 single, 1 confessed, 2 married
    int AiweiRelation = 0, 艾薇当前关系阶段 = 0;
    std::string 艾薇当前关系文本;
    int 艾薇表白成功率 = 0, 艾薇表白失败后冷却 = 0, 艾薇结婚条件序号 = 0, AiweiRandomBoolBusy = 0;
    int XiaohuaRelation = 0, 小花当前关系阶段 = 0;
    std::string 小花当前关系文本;
    int 小花表白成功率 = 0, 小花表白失败后冷却 = 0, 小花结婚条件序号 = 0, XiaohuaRandomBoolBusy = 0;
    int HetongxueRelation = 0, 何同学当前关系阶段 = 0;
    std::string 何同学当前关系文本;
    int 何同学死党成功率 = 0, 何同学死党成失败后冷却 = 0, 何同学患难之交所需金钱 = 0,
        HetongxueRandomBoolBusy = 0;
    int LinwanjingRelation = 0, LinwanjingRandomBoolBusy = 0, 林婉静当前关系阶段 = 0, 林婉静表白成功率 = 0,
        林婉静表白失败后冷却 = 0, 林婉静结婚条件序号 = 0;
    int AiweiDailyTalkTimes = 0, AiweiDailyDiscussTimes = 0, AiweiDailyGiftTimes = 0,
        AiweiDailyDatingTimes = 0;
    int XiaohuaDailyTalkTimes = 0, XiaohuaDailyDiscussTimes = 0, XiaohuaDailyGiftTimes = 0,
        XiaohuaDailyDatingTimes = 0;
    int HetongxueDailyTalkTimes = 0, HetongxueDailyDiscussTimes = 0, HetongxueDailyGiftTimes = 0,
        HetongxueDailyDatingTimes = 0;
    int LinwanjingDailyTalkTimes = 0, LinwanjingDailyDiscussTimes = 0, LinwanjingDailyGiftTimes = 0,
        LinwanjingDailyDatingTimes = 0;
    float 小花关系阶段属性提升系数 = 0;
    float 艾薇关系阶段属性提升系数 = 0;
    float 何同学关系阶段属性提升系数 = 0;

    // One close character: where its state lives and what its panel and texts say.
    struct Character {
        const char* name;
        int ValueManager::*favour;
        const char* effectKey;
        bool male;
        const char* bonusName;  // the attribute its stages lift
        std::string WIN6_And_Relation_Manager::*headSprite;
        int giftReceiver;
        int WIN6_And_Relation_Manager::*relation;
        int WIN6_And_Relation_Manager::*stage;
        std::string WIN6_And_Relation_Manager::*stageName;
        float WIN6_And_Relation_Manager::*bonus;
        int WIN6_And_Relation_Manager::*busy;
        int WIN6_And_Relation_Manager::*talk;
        int WIN6_And_Relation_Manager::*discuss;
        int WIN6_And_Relation_Manager::*gift;
        int WIN6_And_Relation_Manager::*dating;
        std::array<DialogRow, 8> chatChains;
        std::vector<DialogRow> discussChains;
        const char* busyToast;
        const char* dateKey;
    };
    static const std::vector<Character>& Characters();
    static const Character* Find(const std::string& name);
    static const char* StageName(bool male, int stage);
    int& Favour(const Character& c) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A phone friend's entry was pressed: puts that friend's action buttons up.
    void ChatShowNpcBtnVoid();
    void Update_WIN6_Info(const std::string& NPCname);
    void ChatVoid(const std::string& NPCname, const std::string& ShowPosition,
                  std::function<void()> 显示微信面板对话按钮的委托 = nullptr);
    void DiscussVoid(const std::string& NPCname, const std::string& ShowPosition);
    void 关系晋升的函数(const std::string& 角色);
    void 更新好感度文本();
    void PlayerBoolReation();

    void ResetNpcTimes();
    void NPC好感度特殊效果();
    void RandomNpcBoolBusyVoid();

    // The button handlers of the panel.
    void OnChat(const std::string& name);
    void OnDiscuss(const std::string& name);
    void OnGift(const std::string& name);
    void OnDating(const std::string& name);
    // The last step: marriage (小花, 艾薇) or the sworn friendship (何同学).
    void OnMarry(const std::string& name);
    void OnSwornFriendship(bool storyDone);

    // Marriage conditions, by each character's condition number.
    bool 小花结婚条件();
    bool 艾薇结婚条件();

    // Phone friendship of the close characters.
    void AddAiweiChatFriends();
    void AddXiaohuaChatFriends();
    void AddHetongxueChatFriends();
    void UpdateChatRelation();
    static std::string updateChatFriendsFavorability(const std::string& 性别, int _Favorability);
    void 微信好友随机主动发微信消息给你();

    std::string SaveTypeName() const override { return "WIN6_And_Relation_Manager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

private:
    bool Busy(const Character& c, bool dateButton);
    // The day's counts of the character the panel shows.
    void ShowPanelCounts(const Character& c);
    const Character* panelFor_ = nullptr;
    void AddChatFriend(int which);
    void ConfirmLastStep(const std::string& title, const std::string& stay, std::function<void()> confirm);
    void PlayChain(const std::string& NPCname, DialogRow chain, const std::string& ShowPosition,
                   std::function<void()> atEnd);
};
