#include "core/ToastTexts.h"
#include "core/GameFixture.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/phone/PhoneBuilder.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

// The phone as its builder makes it, with the delay and toast services; optionally restored from
// a saved PhoneManager slot before its first frame.
class PhoneNewsTest : public GameFixture {
protected:
    PhoneManager* phone = nullptr;

    void Build(const nlohmann::ordered_json* saved = nullptr) {
        LoadScene([saved](game::SceneContext& ctx) {
            game::core::BuildDelayedExecution();
            game::core::BuildGlobalPrompt(ctx);
            GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
            GameObject::Create("RoundManager")->AddComponent<RoundManager>();
            game::phone::BuildMainScene(ctx);
            if (saved) {
                auto reader = engine::SaveFields::Reader(*saved, "PhoneManager");
                PhoneManager::Instance()->DeclareSavedFields(reader);
            }
        });
        phone = PhoneManager::Instance();
        rt().Step(kFrame);
    }
    nlohmann::ordered_json Saved() {
        nlohmann::ordered_json saved;
        auto writer = engine::SaveFields::Writer(saved);
        phone->DeclareSavedFields(writer);
        return saved;
    }
    void SetDay(int day) {
        RoundManager* rm = RoundManager::Instance();
        rm->Year = 2024;
        rm->Mon = 8;
        rm->Day = day;
    }
    void News(int kind) {
        phone->CreateNews(kind);
        rt().RunFor(0.05f, kFrame);
    }
    std::vector<GameObject*> Items() {
        std::vector<GameObject*> out;
        for (const auto& c : phone->NewsLists->children())
            if (c->name == "News(Clone)") out.push_back(c.get());
        return out;
    }
    static std::string Label(GameObject* item, int child) {
        return item->transform().GetChild(child)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static std::string Icon(GameObject* item) {
        return item->transform().GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite;
    }
    static bool OwnDot(GameObject* item) {
        for (const auto& c : item->children())
            if (c->tag == "未定义消息绿点" && c->activeSelf()) return true;
        return false;
    }
    int NewsRecords() {
        int n = 0;
        for (const auto& r : phone->消息绿点ListT) n += r.绿点位置 == "新闻";
        return n;
    }
    std::vector<std::string> Toasts() {
        return ToastTexts();
    }
    bool SignUpShown() { return phone->Btn_NewsDetails_Btn1->gameObject()->activeSelf(); }
    void OpenNewsScreen() {
        Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
        phone->Icon_DayNews->GetComponent<engine::Button>()->Press();
    }
};

TEST_F(PhoneNewsTest, EveryKindGetsItsTagIconTitleAndRecord) {
    const struct {
        int kind;
        const char* tag;
        const char* icon;
        const char* title;
    } cases[] = {
        {1, "线下赛报名新闻", "Phone/NewsIcon_Games", "《英雄农药》 线下赛即将举行，欢迎广大玩家参与，一展身手！"},
        {2, "线下赛开启新闻", "Phone/NewsIcon_Games", "《英雄农药》 全球选手选拔线下赛正式开始！"},
        {3, "广告店找人新闻", "Phone/NewsIcon_Design", "广告店紧急招工"},
        {4, "工地人手紧缺新闻", "Phone/NewsIcon_MovingBricks", "强降雨导致工地停工,现需赶工,急招人手"},
        {5, "高温警报新闻", "Phone/NewsIcon_Weather", "近日天气异常，户外持续高温"},
        {6, "停水通知新闻", "Phone/NewsIcon_Notice", "自来水系统检修通知"},
        {7, "便利店活动通知新闻", "Phone/NewsIcon_publicStore", "便利店新品促销"},
        {9, "停电通知新闻", "Phone/NewsIcon_Notice", "电线维护,停电通知"},
        {10, "礼品店活动通知新闻", "Phone/NewsIcon_publicStore", "老顾客回馈!全场8折!"},
        {11, "汽油涨价通知新闻", "Phone/NewsIcon_Notice", "近期汽油价格波动通知"},
        {12, "天气通知新闻", "Phone/NewsIcon_Weather", "天朗气清,宜户外运动"},
        {13, "设计角活动新闻", "Phone/NewsIcon_设计角", "UI设计角-优秀设计征集活动"},
        {14, "大暴雨天气通知新闻", "Phone/NewsIcon_Weather", "天气预报-大暴雨"},
        {15, "考公开始通知", "Phone/NewsIcon_Notice", "全国公务员考试,笔试今天正式开始"},
        {16, "考公出成绩通知", "Phone/NewsIcon_Notice", "本次公务员笔试阶段结束"},
        {17, "面试成绩公示通知", "Phone/NewsIcon_Notice", "公务员考试总成绩公示"},
        {18, "考公报名通知", "Phone/NewsIcon_Notice", "公务员考试-报名正式开始"},
    };
    Build();
    SetDay(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(engine::Resources::LoadSprite(c.icon), nullptr);
        const size_t before = phone->新闻信息DataListT.size();
        News(c.kind);
        GameObject* item = Items().back();
        EXPECT_EQ(item->tag, c.tag);
        EXPECT_EQ(Icon(item), c.icon);
        EXPECT_EQ(Label(item, 1), c.title);
        EXPECT_EQ(Label(item, 3), "2024年8月5日");
        EXPECT_TRUE(OwnDot(item));
        ASSERT_EQ(phone->新闻信息DataListT.size(), before + 1);
        const auto& r = phone->新闻信息DataListT.back();
        EXPECT_EQ(r.新闻tag, c.tag);
        EXPECT_EQ(r.新闻图标, c.icon);
        EXPECT_EQ(r.新闻时间, "2024年8月5日");
        EXPECT_EQ(r.新闻内容, PhoneManager::新闻种类(c.kind)->text);
        EXPECT_EQ(r.是否激活按钮, c.kind == 1);
        // Keep the list short of its limit.
        if (Items().size() >= 12) {
            for (GameObject* i : Items()) engine::Destroy(i);
            phone->新闻信息DataListT.clear();
        }
    }
    EXPECT_EQ(PhoneManager::新闻种类(6)->text,
              "因一些意外故障,自来水系统需要进行检修,下一回合将停水,请大家做好准备\n"
              "<color=red>（无法洗澡和洗漱）</color>");
    EXPECT_EQ(NewsRecords(), 17);
    EXPECT_TRUE(phone->DayNewsGreenPoint->activeSelf());
    EXPECT_TRUE(phone->PhoneGreenPoint->activeSelf());
}

// Every kind the table holds names an icon field the phone fills and a sprite that exists.
TEST_F(PhoneNewsTest, EveryTableKindHasALoadableIcon) {
    Build();
    int kinds = 0;
    for (int kind = -1; kind <= 40; ++kind) {
        const NewsKind* k = PhoneManager::新闻种类(kind);
        if (!k) continue;
        ++kinds;
        SCOPED_TRACE(kind);
        const std::string sprite = phone->NewsIconSprite(k->icon);
        ASSERT_FALSE(sprite.empty()) << k->icon;
        EXPECT_NE(engine::Resources::LoadSprite(sprite), nullptr);
        EXPECT_FALSE(k->tag.empty());
        EXPECT_FALSE(k->title.empty());
        EXPECT_FALSE(k->text.empty());
    }
    EXPECT_EQ(kinds, 17);
}

TEST_F(PhoneNewsTest, KindsWithoutContentLeaveABareDatedItem) {
    Build();
    SetDay(9);
    for (int kind : {8, 0, 19, -3}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(PhoneManager::新闻种类(kind), nullptr);
        News(kind);
        GameObject* item = Items().back();
        EXPECT_TRUE(item->activeSelf());
        EXPECT_EQ(Label(item, 3), "2024年8月9日");
        EXPECT_EQ(Label(item, 1), "");
        EXPECT_EQ(item->tag, "Untagged");
    }
    EXPECT_TRUE(phone->新闻信息DataListT.empty());
    EXPECT_EQ(NewsRecords(), 0);
    EXPECT_FALSE(phone->DayNewsGreenPoint->activeSelf());
}

TEST_F(PhoneNewsTest, RecordAndContentFollowAfterAHundredthOfASecond) {
    Build();
    phone->CreateNews(5);
    GameObject* item = Items().back();
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(phone->新闻信息DataListT.empty());
    EXPECT_EQ(NewsRecords(), 0);
    rt().Step(0.005f);
    EXPECT_TRUE(phone->新闻信息DataListT.empty()) << "not before 0.01 s";
    rt().RunFor(0.02f, kFrame);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(phone->新闻信息DataListT.size(), 1u);
    EXPECT_EQ(NewsRecords(), 1);
}

TEST_F(PhoneNewsTest, SixteenChildrenTrimTheOldestItemWithItsRecord) {
    Build();
    for (int day = 1; day <= 13; ++day) {
        SetDay(day);
        News(3 + day % 4);
    }
    ASSERT_EQ(phone->NewsLists->transform().childCount(), 15);
    const std::string secondTitle = phone->新闻信息DataListT[1].新闻标题;
    SetDay(20);
    News(18);
    auto items = Items();
    ASSERT_EQ(items.size(), 13u);
    ASSERT_EQ(phone->新闻信息DataListT.size(), 13u);
    EXPECT_EQ(phone->新闻信息DataListT.front().新闻时间, "2024年8月2日");
    EXPECT_EQ(phone->新闻信息DataListT.front().新闻标题, secondTitle);
    EXPECT_EQ(Label(items.front(), 3), "2024年8月2日");
    EXPECT_EQ(phone->新闻信息DataListT.back().新闻tag, "考公报名通知");
    EXPECT_EQ(phone->NewsLists->transform().GetChild(0)->gameObject()->name, "新闻标题");
    // Items stack down the list in creation order.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_LT(items[i]->transform().anchoredPosition().y, items[i - 1]->transform().anchoredPosition().y);
}

TEST_F(PhoneNewsTest, TrimmingRemovesTheNewestMatchingRecordAndABareOldestItemToo) {
    Build();
    SetDay(3);
    News(8);  // bare: no record to match
    for (int i = 0; i < 12; ++i) News(6);  // twelve equal titles and dates
    ASSERT_EQ(phone->NewsLists->transform().childCount(), 15);
    phone->新闻信息DataListT.front().新闻内容 = "最早的一条";
    News(9);
    EXPECT_EQ(Items().size(), 13u) << "the bare oldest item goes although no record matches";
    EXPECT_EQ(phone->新闻信息DataListT.size(), 13u);

    News(10);
    EXPECT_EQ(Items().size(), 13u);
    ASSERT_EQ(phone->新闻信息DataListT.size(), 13u);
    EXPECT_EQ(phone->新闻信息DataListT.front().新闻内容, "最早的一条")
        << "the search runs from the end: the newest equal record goes";
    EXPECT_EQ(phone->新闻信息DataListT[11].新闻tag, "停电通知新闻");
    EXPECT_EQ(phone->新闻信息DataListT[12].新闻tag, "礼品店活动通知新闻");
}

TEST_F(PhoneNewsTest, OpeningAnItemShowsItsDetailsAndReadsItOnce) {
    Build();
    SetDay(7);
    News(12);
    News(13);
    ASSERT_EQ(NewsRecords(), 2);
    OpenNewsScreen();
    GameObject* item = Items().front();
    ASSERT_TRUE(item->GetComponent<engine::Button>()->Press());
    rt().Step(kFrame);
    EXPECT_FALSE(OwnDot(item));
    EXPECT_TRUE(phone->NewsDetailsPanel->activeSelf());
    EXPECT_EQ(phone->NewsDetails_Title->text, "天朗气清,宜户外运动");
    EXPECT_EQ(phone->NewsDetails_Content->text, PhoneManager::新闻种类(12)->text);
    EXPECT_EQ(phone->NewsDetails_TimeText->text, "2024年8月7日");
    EXPECT_FALSE(SignUpShown());
    EXPECT_EQ(NewsRecords(), 1);
    ASSERT_TRUE(item->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(NewsRecords(), 1) << "the other item stays unread";
    rt().RunFor(0.25f, kFrame);
    EXPECT_TRUE(phone->DayNewsGreenPoint->activeSelf());
    EXPECT_TRUE(OwnDot(Items().back()));

    // Closing the phone on the news screen reads the rest.
    Ui_Manager::Instance()->Hide_WINDOWS_4();
    rt().RunFor(0.25f, kFrame);
    EXPECT_EQ(NewsRecords(), 0);
    EXPECT_FALSE(OwnDot(Items().back()));
    EXPECT_FALSE(phone->DayNewsGreenPoint->activeSelf());
    EXPECT_FALSE(phone->PhoneGreenPoint->activeSelf());
}

TEST_F(PhoneNewsTest, SignUpTwiceToastsTheSecondTime) {
    Build();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    story->GameCompetitionStartRoundIndex = 4;
    News(1);
    EXPECT_EQ(story->GameCompetitionStartRoundIndex, 0);
    OpenNewsScreen();
    ASSERT_TRUE(Items().front()->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(SignUpShown());
    EXPECT_EQ(engine::utf8::Contains(phone->Btn_NewsDetails_Btn1->gameObject()->transform().GetChild(0)
                                         ->gameObject()->GetComponent<engine::Text>()->text,
                                     "我要报名参加线下赛"),
              true);
    // Opening it again must not stack a second sign-up action.
    ASSERT_TRUE(Items().front()->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(phone->Btn_NewsDetails_Btn1->Press());
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(story->GameCompetitionIndex, 1);
    EXPECT_TRUE(Toasts().empty());
    ASSERT_TRUE(phone->Btn_NewsDetails_Btn1->Press());
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"你已报名,记得准时到线下网咖参加比赛"});
    EXPECT_EQ(story->GameCompetitionIndex, 1);
}

TEST_F(PhoneNewsTest, LoadRebuildsItemsInOrderWithoutDots) {
    Build();
    const int kinds[] = {2, 1, 15, 8, 7};
    for (int i = 0; i < 5; ++i) {
        SetDay(i + 1);
        News(kinds[i]);
    }
    const auto saved = Saved();
    const auto records = phone->新闻信息DataListT;
    ASSERT_EQ(records.size(), 4u);

    engine::Runtime::Reset();
    Build(&saved);
    rt().RunFor(0.05f, kFrame);
    auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(items[i]->activeSelf());
        EXPECT_EQ(items[i]->tag, records[i].新闻tag);
        EXPECT_EQ(Label(items[i], 1), records[i].新闻标题);
        EXPECT_EQ(Label(items[i], 3), records[i].新闻时间);
        EXPECT_EQ(Icon(items[i]), records[i].新闻图标);
        EXPECT_FALSE(OwnDot(items[i]));
    }
    EXPECT_EQ(phone->新闻信息DataListT.size(), 4u) << "a rebuilt item adds no record";
    EXPECT_TRUE(phone->消息绿点ListT.empty());
    EXPECT_FALSE(phone->DayNewsGreenPoint->activeSelf());
    EXPECT_FALSE(phone->PhoneGreenPoint->activeSelf());

    // The saved registration item offers the sign-up again; the start item does not.
    OpenNewsScreen();
    ASSERT_TRUE(items[1]->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(SignUpShown());
    EXPECT_EQ(phone->NewsDetails_Content->text, records[1].新闻内容);
    ASSERT_TRUE(items[0]->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(SignUpShown());
    EXPECT_EQ(phone->NewsDetails_TimeText->text, "2024年8月1日");
}

// Only the registration item restarts the competition check when it is rebuilt.
TEST_F(PhoneNewsTest, RebuildingResetsTheCompetitionCheckOnlyForTheRegistrationItem) {
    const struct {
        std::vector<int> kinds;
        int after;
    } cases[] = {{{2, 5, 15}, 2}, {{2, 1, 5}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        engine::Runtime::Reset();
        Build();
        for (int kind : c.kinds) News(kind);
        const auto saved = Saved();
        engine::Runtime::Reset();
        LoadScene([&saved](game::SceneContext& ctx) {
            game::core::BuildDelayedExecution();
            GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
            GameObject::Create("RoundManager")->AddComponent<RoundManager>();
            GameObject::Create("EventAndStoryManager")->AddComponent<EventAndStoryManager>()
                ->GameCompetitionStartRoundIndex = 2;
            game::phone::BuildMainScene(ctx);
            auto reader = engine::SaveFields::Reader(saved, "PhoneManager");
            PhoneManager::Instance()->DeclareSavedFields(reader);
        });
        rt().RunFor(0.05f, kFrame);
        phone = PhoneManager::Instance();
        EXPECT_EQ(Items().size(), 3u);
        EXPECT_EQ(EventAndStoryManager::Instance()->GameCompetitionStartRoundIndex, c.after);
    }
}

}  // namespace
