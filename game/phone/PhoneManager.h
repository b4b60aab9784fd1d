#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/phone/PhoneShop.h"

// One unread dot: the app it belongs to ("微信", "新闻", "备忘录") and, for chat, the friend's dot tag.
struct 是否存在消息绿点 {
    std::string 绿点位置;
    std::string 绿点标签;
    是否存在消息绿点() = default;
    是否存在消息绿点(std::string 位置, std::string 标签)
        : 绿点位置(std::move(位置)), 绿点标签(std::move(标签)) {}
};

// One memo of the phone: its index, the text as shown and the date it was made.
struct 备忘录信息数据 {
    int 备忘录索引 = 0;
    std::string 备忘录内容;
    std::string 时间;
    备忘录信息数据() = default;
    备忘录信息数据(int 索引, std::string 内容, std::string 日期)
        : 备忘录索引(索引), 备忘录内容(std::move(内容)), 时间(std::move(日期)) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(备忘录信息数据, 备忘录索引, 备忘录内容, 时间)

// One news item as saved: its kind's tag, title, icon (a sprite path), date, detail text, and
// whether its detail page offers the sign-up button.
struct 新闻信息数据 {
    std::string 新闻tag;
    std::string 新闻标题;
    std::string 新闻图标;
    std::string 新闻时间;
    std::string 新闻内容;
    bool 是否激活按钮 = false;
    新闻信息数据() = default;
    新闻信息数据(std::string tag, std::string 标题, std::string 图标, std::string 日期, std::string 内容, bool 按钮)
        : 新闻tag(std::move(tag)),
          新闻标题(std::move(标题)),
          新闻图标(std::move(图标)),
          新闻时间(std::move(日期)),
          新闻内容(std::move(内容)),
          是否激活按钮(按钮) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(新闻信息数据, 新闻tag, 新闻标题, 新闻图标, 新闻时间, 新闻内容, 是否激活按钮)

// A friend to re-add when a game is loaded.
struct 好友列表Data {
    std::string 好友名称;
    好友列表Data() = default;
    explicit 好友列表Data(std::string 名称) : 好友名称(std::move(名称)) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(好友列表Data, 好友名称)

// One chat line as shown: whose panel, who spoke ("对方" or "你") and the text.
struct 微信对话Data {
    std::string 聊天对象;
    std::string 说话人;
    std::string 说话内容;
    微信对话Data() = default;
    微信对话Data(std::string 对象, std::string 人, std::string 内容)
        : 聊天对象(std::move(对象)), 说话人(std::move(人)), 说话内容(std::move(内容)) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(微信对话Data, 聊天对象, 说话人, 说话内容)

// One kind of news as the news table gives it; `icon` names one of the phone's news-icon fields.
struct NewsKind {
    int kind = 0;
    std::string tag, icon, title, text;
};

// The in-game phone: chats, online shop, news and memos.
class PhoneManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<PhoneManager> _instance;
    static PhoneManager* Instance() { return engine::FindOrCreateInstance(_instance, "PhoneManager"); }

    // Shell and unread dots (scene).
    engine::Ref<engine::GameObject> Btn_Phone, PhoneGreenPoint, PhonePanel;
    engine::Ref<engine::GameObject> ChatGreenPoint, DayNewsGreenPoint, NoteGreenPoint;
    engine::Ref<engine::GameObject> Icon_Message, Icon_Chat, Icon_Shop, Icon_Order, Icon_DayNews, Icon_Note;
    engine::Ref<engine::GameObject> MessageContent, Message;
    engine::Ref<engine::GameObject> Dialog_PhoneBackBtnInteraction, Dialog_ChatBackBtnInteraction;
    engine::Ref<engine::GameObject> Btn_生成订单, Btn_生成新闻;  // developer buttons
    engine::Ref<engine::GameObject> ChatMessageList;
    int Icon_MessagePointedNumber = 0;  // kept in the save only
    std::vector<是否存在消息绿点> 消息绿点ListT;

    // Screens of the phone (scene).
    engine::Ref<engine::GameObject> MessagePanel, ChatPanel, DayNewsPanel, NewsDetailsPanel, OrderPanel,
        OrderSelectStaff_Panel;
    engine::Ref<engine::GameObject> 备忘录界面, 新闻界面, 拼多多首页, 拼多多购买成功页面, 拼多多商品详情页,
        饿团外卖首页;

    // Memos: the list parent (two fixed children first), the memo template and the saved records.
    engine::Ref<engine::GameObject> NotesLists, NotesTemplate;
    std::vector<备忘录信息数据> 备忘录信息ListT;
    // Chat app: the friend list, the panels' parent, the four templates.
    engine::Ref<engine::GameObject> FriendsListContent, FriendTemplate, ChatPanelTemplate, ChatMessageTemplate,
        ChatReplyTemplate;
    // Head pictures (sprite paths), list entries and chat panels of the seven friends.
    std::string ChatFriendHeadImage_mother, ChatFriendHeadImage_aHua, ChatFriendHeadImage_Brother,
        ChatFriendHeadImage_Aiwei, ChatFriendHeadImage_Xiaohua, ChatFriendHeadImage_入职负责人,
        ChatFriendHeadImage_Hetongxue;
    engine::Ref<engine::GameObject> ChatFriend_mother, ChatFriend_aHua, ChatFriend_Brother, ChatFriend_AiWei,
        ChatFriend_Xiaohua, ChatFriend_入职负责人, ChatFriend_Hetongxue;
    engine::Ref<engine::GameObject> ChatMessagePanel_Mother, ChatMessagePanel_aHua, ChatMessagePanel_Brother,
        ChatMessagePanel_AiWei, ChatMessagePanel_Xiaohua, ChatMessagePanel_入职负责人, ChatMessagePanel_Hetongxue;
    std::vector<好友列表Data> 好友名称DataListT;
    std::vector<微信对话Data> 微信对话DataListT;
    bool BoolChatAiweiDailyBtnShow = true, BoolChatXiaohuaDailyBtnShow = true, BoolChatHetongxueDailyBtnShow = true;
    engine::Ref<engine::GameObject> 按下的好友条目;  // the friend entry pressed last

    // News: the list parent (two fixed children first), the item template, the detail page.
    engine::Ref<engine::GameObject> NewsLists, NewsTemplate;
    engine::Ref<engine::Text> NewsDetails_Title, NewsDetails_Content, NewsDetails_TimeText;
    engine::Ref<engine::Button> Btn_NewsDetails_Btn1;
    std::vector<新闻信息数据> 新闻信息DataListT;
    // The news icons (sprite paths).
    std::string NewsIcon_Games, NewsIcon_Design, NewsIcon_MovingBricks, NewsIcon_Weather, NewsIcon_Notice,
        NewsIcon_publicStore, NewsIcon_设计角;

    // Online shop: pages, the detail page's parts and values, the shelf, the goods, pending deliveries.
    engine::Ref<engine::Image> 详情页图标;
    engine::Ref<engine::Text> 详情页商品名称, 详情页商品价格, 详情页商品介绍, 详情页商品其他趣味介绍;
    engine::Ref<engine::Button> 减少数量按钮, 增加数量按钮, 购买按钮;
    engine::Ref<engine::InputField> 详情页数量输入框文本;
    int 当前输入购买数量 = 0;
    int 当前物品单价 = 0;
    int 最大购买数量 = 0;
    int 购买当前所选商品所需总价 = 0;
    engine::Ref<engine::GameObject> 临时卖场父级;
    std::vector<拼多多商品> 拼多多商品ListT = std::vector<拼多多商品>(phone_shop::Goods().size());  // goods order
    std::vector<拼多多购买物品暂存类> 拼多多购买物品暂存类ListT;
    // The good of a key, or null.
    拼多多商品* 商品(const std::string& key);

    // Takeaway: its page, the meals ordered in the whole game, the five offers in table order.
    int 点外卖次数 = 0;
    std::vector<饿团套餐> 饿团套餐ListT = std::vector<饿团套餐>(phone_shop::TakeawayOffers().size());
    饿团套餐* 套餐(const std::string& prefix);

    std::string SaveTypeName() const override { return "PhoneManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override {
        f.Field("拼多多购买物品暂存类ListT", 拼多多购买物品暂存类ListT);
        f.Field("点外卖次数", 点外卖次数);
        const auto& goods = phone_shop::Goods();
        for (size_t i = 0; i < goods.size(); ++i) {
            f.Field(std::string(goods[i].key) + "拥有数量", 拼多多商品ListT[i].拥有数量);
            f.Field(std::string(goods[i].key) + "最大拥有数量", 拼多多商品ListT[i].最大拥有数量);
        }
        f.Field("好友名称DataListT", 好友名称DataListT);
        f.Field("微信对话DataListT", 微信对话DataListT);
        f.Field("新闻信息DataListT", 新闻信息DataListT);
        f.Field("备忘录信息ListT", 备忘录信息ListT);
        f.Field("BoolChatAiweiDailyBtnShow", BoolChatAiweiDailyBtnShow);
        f.Field("BoolChatXiaohuaDailyBtnShow", BoolChatXiaohuaDailyBtnShow);
        f.Field("BoolChatHetongxueDailyBtnShow", BoolChatHetongxueDailyBtnShow);
        f.Field("Icon_MessagePointedNumber", Icon_MessagePointedNumber);
    }

    void Awake() override;
    void Start() override;

    // Unread dots.
    void Add是否存在消息绿点Data(const std::string& _绿点位置, const std::string& _绿点标签);
    void 判断是否显示手机和图标消息绿点的封装函数(const std::string& 消息绿点位置,
                                                  engine::GameObject* 图标绿点);
    void 判断是否隐藏手机和图标绿点的封装函数(const std::string& 绿点位置, const std::string& 绿点标签,
                                              engine::GameObject* 图标绿点);
    void 遍历清空指定消息绿点的封装函数(const std::string& name);

    // Memos.
    void CreateNotes(int NotesIndex);
    void CreateNotes_初始化(int NotesIndex, const std::string& _新闻内容, const std::string& _新闻时间);
    void 备忘录存档初始化();
    void Add备忘录信息(int _备忘录索引, const std::string& _备忘录内容, const std::string& _时间);
    // The text of a memo index, or null for an index outside the table.
    static const std::string* 备忘录文本(int NotesIndex);

    // Chat app.
    void Add好友名称Data(const std::string& _好友名称);
    void Add微信对话Data(const std::string& _聊天对象, const std::string& _说话人, const std::string& _说话内容);
    engine::GameObject* AddNewFriend(const std::string& Friends_Name, const std::string& FriendsGreenPointTag,
                                     const std::string& HeadImage, engine::Ref<engine::GameObject>& ChatMessagePanel);
    engine::GameObject* CreateChatMessagePanel(const std::string& Friends_Name);
    void CreateChatMessage(engine::GameObject* Parent_GreenPoint, const std::string& FriendsGreenPointTag,
                           const std::string& HeadImage, engine::GameObject* ChatMessagePanel,
                           const std::string& MessageContentText);
    void CreateChatMessage_初始化(engine::GameObject* Parent_GreenPoint, const std::string& HeadImage,
                                 engine::GameObject* ChatMessagePanel, const std::string& MessageContentText);
    void CreateChatMessage_Reply(engine::GameObject* ChatMessagePanel, const std::string& MessageContentText);
    void CreateChatMessage_Reply_初始化(engine::GameObject* ChatMessagePanel, const std::string& MessageContentText);
    void 微信消息存档初始化整合函数(const std::string& 聊天对象, const std::string& 说话人, const std::string& 对话内容);
    void ChatDialogReply(const std::string& NpcName, const std::string& DialogContent, int btnDialog,
                         const std::string& Btn);
    void ChatDialogReply_读类(const std::string& NpcName, const std::string& DialogContent, int btnDialog,
                             const std::string& Btn);
    void HideChatPanelBtn(engine::GameObject* ChatMessagePanel);
    void closeAllChatMessagePanel();
    void ShowChatBtn_Aiwei();
    void ShowChatBtn_Xiaohua();
    void ShowChatBtn_Hetongxue();
    void ShowChatBtn_单位领导();
    // The name on the entry pressed last, empty when there is none.
    std::string 按下的好友名称() const;

    // News.
    void CreateNews(int NewsIndex);
    void 新闻信息初始化(const std::string& _新闻tag, const std::string& _新闻标题, const std::string& _新闻图片,
                        const std::string& _新闻时间, const std::string& _新闻内容, bool _是否激活按钮);
    void Add新闻信息数据(const std::string& _新闻tag, const std::string& _新闻标题, const std::string& _新闻图片,
                         const std::string& _新闻时间, const std::string& _新闻内容, bool _是否激活按钮);
    // The news kinds of the news table, or null for a kind without content.
    static const NewsKind* 新闻种类(int NewsIndex);
    // The sprite of a news-icon field name ("NewsIcon_Games" ...), empty for an unknown name.
    std::string NewsIconSprite(const std::string& field) const;

    // Online shop.
    void 刷新拼多多首页商品信息和状态();
    void 刷新拼多多商品详情页信息(const std::string& 商品名);
    void 更改购买数量(int 每次变更数量);
    void 拼多多购买物品手动输入数量();
    void 打开拼多多页面滑动条置顶();
    void Add拼多多购买物品暂存信息(const std::string& _物品名称, int _物品数量);
    void 随机刷新商品_纵向();
    void 拼多多已购买物品到货();

    // Takeaway.
    void 刷新饿团首页信息();
    void 饿团购买外卖(const std::string& 外卖名);
    void 饿团购买奶茶(const std::string& 奶茶名);

    // The first descendant named `name`: a direct child first, otherwise depth-first through
    // each child's subtree in child order; null when there is none.
    static engine::GameObject* FindDeepChild(engine::GameObject* parent, const std::string& name);

private:
    void BuyShownGood(const std::string& key);
    void Deliver(const phone_shop::Good& good, int n);
    饿团套餐* Orderable(const std::string& name, bool milkTea, const phone_shop::Takeaway*& offer);
    void AfterMeal();
    void SetPhoneDot(bool shown);
    void RestoreChats();
    void PressFriendEntry(engine::GameObject* entry, const std::string& tag, engine::GameObject* panel);
    void PlaceBubble(engine::GameObject* templ, engine::GameObject* panel, const std::string& head,
                     const std::string& text);
    void ScrollToEnd(engine::GameObject* panel);
    void ShowPalButtons(int pal);
    void DailyChat(int pal);
    void InterestTalk(int pal);
    void Confess(int pal);
    void TryConfession(int pal);
    // True (with the reason as a toast) when a confession to this pal may no longer be made.
    bool ConfessionRefused(int pal);
    void RequestLeave();
    void ShowNewsDetails(const std::string& title, const std::string& text, const std::string& date, bool signUp);
};
