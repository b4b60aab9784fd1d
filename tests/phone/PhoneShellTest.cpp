#include "core/GameFixture.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/phone/IconGreenPointManager.h"
#include "game/phone/PhoneBuilder.h"
#include "game/phone/PhoneManager.h"

namespace {

using engine::GameObject;

bool Shown(const engine::Ref<GameObject>& o) {
    return o && o->activeSelf();
}

// The phone as its builder makes it, with the shared delay service.
class PhoneShellTest : public GameFixture {
protected:
    PhoneManager* phone = nullptr;
    bool developer = false;
    GameObject *chatDot = nullptr, *newsDot = nullptr;

    void Build() {
        LoadScene([this](game::SceneContext& ctx) {
            game::core::BuildDelayedExecution();
            GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>()->调试模式 = developer;
            GameObject::Create("RoundManager")->AddComponent<RoundManager>();
            game::phone::BuildMainScene(ctx);
            phone = PhoneManager::Instance();
            chatDot = GameObject::CreateUI("ChatGreenPoint", ctx.canvas, {0, 0}, {10, 10});
            chatDot->SetActive(false);
            newsDot = GameObject::CreateUI("DayNewsGreenPoint", ctx.canvas, {0, 0}, {10, 10});
            newsDot->SetActive(false);
            phone->ChatGreenPoint = chatDot;
            phone->DayNewsGreenPoint = newsDot;
        });
        rt().Step(kFrame);
    }
    bool PhoneDot() { return Shown(phone->PhoneGreenPoint); }
    bool NewFlag() { return phone->Btn_Phone->GetComponent<engine::Animator>()->GetBool("New"); }
    int Records(const std::string& where) {
        int n = 0;
        for (const auto& r : phone->消息绿点ListT) n += r.绿点位置 == where;
        return n;
    }
    void Message(const std::string& where, const std::string& tag, GameObject* icon) {
        phone->Add是否存在消息绿点Data(where, tag);
        phone->判断是否显示手机和图标消息绿点的封装函数(where, icon);
    }
    std::vector<GameObject*> Memos() {
        std::vector<GameObject*> out;
        for (const auto& c : phone->NotesLists->children())
            if (c->name == "Notes(Clone)") out.push_back(c.get());
        return out;
    }
    static std::string MemoText(GameObject* memo) {
        return memo->transform().GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static std::string MemoDate(GameObject* memo) {
        return memo->transform().GetChild(0)->GetChild(2)->gameObject()->GetComponent<engine::Text>()->text;
    }
};

TEST_F(PhoneShellTest, DeveloperButtonsFollowTheSwitchAndScreensStartClosed) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        engine::Runtime::Reset();
        developer = on;
        LoadScene([this](game::SceneContext& ctx) {
            GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>()->调试模式 = developer;
            auto* p = GameObject::Create("PhoneManager")->AddComponent<PhoneManager>();
            p->Btn_生成订单 = GameObject::CreateUI("Btn_生成订单", ctx.canvas, {0, 0}, {1, 1});
            p->Btn_生成新闻 = GameObject::CreateUI("Btn_生成新闻", ctx.canvas, {0, 0}, {1, 1});
            p->ChatPanel = GameObject::CreateUI("ChatPanel", ctx.canvas, {0, 0}, {1, 1});
            p->备忘录界面 = GameObject::CreateUI("备忘录界面", ctx.canvas, {0, 0}, {1, 1});
        });
        phone = PhoneManager::Instance();
        EXPECT_EQ(Shown(phone->Btn_生成订单), on);
        EXPECT_EQ(Shown(phone->Btn_生成新闻), on);
        rt().Step(kFrame);
        EXPECT_FALSE(Shown(phone->ChatPanel));
        EXPECT_FALSE(Shown(phone->备忘录界面));
    }
}

TEST_F(PhoneShellTest, DotsOverMessageSequences) {
    Build();
    // Two messages of one friend make one record; news keeps one record per item.
    Message("微信", "小花好友列表消息绿点", chatDot);
    Message("微信", "小花好友列表消息绿点", chatDot);
    EXPECT_EQ(Records("微信"), 1);
    EXPECT_TRUE(PhoneDot());
    EXPECT_TRUE(NewFlag());
    EXPECT_TRUE(chatDot->activeSelf());

    phone->判断是否隐藏手机和图标绿点的封装函数("微信", "小花好友列表消息绿点", chatDot);
    EXPECT_EQ(Records("微信"), 0);
    EXPECT_FALSE(PhoneDot());
    EXPECT_FALSE(NewFlag());
    rt().RunFor(0.25f, kFrame);
    EXPECT_FALSE(PhoneDot()) << "nothing else unread: the phone dot stays off";
    EXPECT_FALSE(chatDot->activeSelf());

    for (int i = 0; i < 3; ++i) Message("新闻", "新闻", newsDot);
    Message("微信", "老妈好友列表消息绿点", chatDot);
    EXPECT_EQ(Records("新闻"), 3);
    phone->判断是否隐藏手机和图标绿点的封装函数("新闻", "新闻", newsDot);
    EXPECT_EQ(Records("新闻"), 2);
    EXPECT_FALSE(PhoneDot());
    EXPECT_FALSE(newsDot->activeSelf());
    rt().RunFor(0.1f, kFrame);
    EXPECT_FALSE(PhoneDot()) << "before 0.2 s";
    rt().RunFor(0.15f, kFrame);
    EXPECT_TRUE(PhoneDot());
    EXPECT_TRUE(newsDot->activeSelf());
    EXPECT_TRUE(chatDot->activeSelf()) << "other apps' dots are left alone";

    // Closing the phone on the news screen reads every news item; chat records stay.
    phone->遍历清空指定消息绿点的封装函数("新闻");
    EXPECT_EQ(Records("新闻"), 0);
    EXPECT_EQ(Records("微信"), 1);
    rt().RunFor(0.25f, kFrame);
    EXPECT_FALSE(newsDot->activeSelf());
    EXPECT_TRUE(PhoneDot()) << "the unread chat keeps the phone dot";
}

TEST_F(PhoneShellTest, ADotAddedDuringTheDelayIsShownByTheRedraw) {
    Build();
    Message("备忘录", "备忘录", phone->NoteGreenPoint.get());
    phone->判断是否隐藏手机和图标绿点的封装函数("备忘录", "备忘录", phone->NoteGreenPoint.get());
    phone->Add是否存在消息绿点Data("备忘录", "备忘录");
    EXPECT_FALSE(Shown(phone->NoteGreenPoint));
    rt().RunFor(0.25f, kFrame);
    EXPECT_TRUE(Shown(phone->NoteGreenPoint));
    EXPECT_TRUE(PhoneDot());
}

TEST_F(PhoneShellTest, PressedFriendDotIsHiddenInPlaceNotDestroyed) {
    Build();
    GameObject* entry = GameObject::CreateUI("Friend(Clone)", nullptr, {0, 0}, {1, 1});
    for (const char* name : {"头像", "名字", "最后一句"}) GameObject::CreateUI(name, entry, {0, 0}, {1, 1});
    GameObject* dot = GameObject::CreateUI("绿点", entry, {0, 0}, {1, 1});
    dot->tag = "小花好友列表消息绿点";
    IconGreenPointManager::Instance()->DestroyGreenPoint("小花好友列表消息绿点");
    rt().Step(kFrame);
    ASSERT_EQ(entry->transform().childCount(), 4) << "the dot keeps its place as the fourth child";
    EXPECT_EQ(entry->transform().GetChild(3)->gameObject(), dot);
    EXPECT_FALSE(dot->activeSelf());
    // The next message of that friend shows it again.
    entry->transform().GetChild(3)->gameObject()->SetActive(true);
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(PhoneShellTest, LoadedGameShowsNoDots) {
    Build();
    phone->Add备忘录信息(1, "老家土地该定期维护啦", "2024年8月1日");
    engine::Runtime::Reset();
    Build();
    EXPECT_TRUE(phone->消息绿点ListT.empty());
    EXPECT_FALSE(PhoneDot());
    EXPECT_FALSE(Shown(phone->NoteGreenPoint));
}

TEST_F(PhoneShellTest, MemoGetsItsTextDateRecordAndDot) {
    Build();
    RoundManager* rm = RoundManager::Instance();
    rm->Year = 2025;
    rm->Mon = 3;
    rm->Day = 9;
    phone->CreateNotes(9);
    EXPECT_EQ(Records("备忘录"), 1);
    EXPECT_TRUE(Shown(phone->NoteGreenPoint));
    EXPECT_TRUE(PhoneDot());
    EXPECT_TRUE(phone->备忘录信息ListT.empty()) << "the record follows after 0.01 s";
    rt().RunFor(0.05f, kFrame);
    auto memos = Memos();
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_TRUE(memos[0]->activeSelf());
    EXPECT_TRUE(memos[0]->transform().GetChild(1)->gameObject()->activeSelf()) << "its own dot";
    EXPECT_EQ(MemoText(memos[0]), "网购的<color=red>沐砚高级手绘板</color>到货咯");
    EXPECT_EQ(MemoDate(memos[0]), "2025年3月9日");
    ASSERT_EQ(phone->备忘录信息ListT.size(), 1u);
    EXPECT_EQ(phone->备忘录信息ListT[0].备忘录索引, 9);
    EXPECT_EQ(phone->备忘录信息ListT[0].时间, "2025年3月9日");

    // Pressing it twice reads one memo only.
    Ui_Manager::Instance()->WINDOWS_4_Phone->SetActive(true);
    phone->备忘录界面->SetActive(true);
    phone->CreateNotes(1);
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(Records("备忘录"), 2);
    ASSERT_TRUE(memos[0]->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(memos[0]->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(Records("备忘录"), 1);
}

TEST_F(PhoneShellTest, MemoTextsAreTheGameOnes) {
    const struct {
        int index;
        const char* text;
    } cases[] = {
        {1, "老家土地该定期维护啦"},
        {3, "网购的《一本通》考公辅助教材已到咯,这下<color=red>\"在线做题\"</color>应该收获更大了"},
        {23, "今天,大农田已经到期自动退租了"},
        {991, "大农田的土地该定期维护啦"},
    };
    for (const auto& c : cases) {
        const std::string* t = PhoneManager::备忘录文本(c.index);
        ASSERT_NE(t, nullptr) << c.index;
        EXPECT_EQ(*t, c.text);
    }
    for (int i = 1; i <= 23; ++i) EXPECT_NE(PhoneManager::备忘录文本(i), nullptr) << i;
    EXPECT_EQ(PhoneManager::备忘录文本(24), nullptr);
}

TEST_F(PhoneShellTest, UnknownMemoIndexKeepsTheTemplateText) {
    Build();
    phone->CreateNotes(500);
    rt().RunFor(0.05f, kFrame);
    ASSERT_EQ(phone->备忘录信息ListT.size(), 1u);
    EXPECT_EQ(phone->备忘录信息ListT[0].备忘录内容, "");
    EXPECT_EQ(phone->备忘录信息ListT[0].备忘录索引, 500);
    EXPECT_EQ(Memos().size(), 1u);
}

TEST_F(PhoneShellTest, ListKeepsThirteenMemosTrimmingTheOldestWithItsRecord) {
    Build();
    RoundManager* rm = RoundManager::Instance();
    for (int i = 1; i <= 13; ++i) {
        rm->Day = i;
        phone->CreateNotes(i);
        rt().RunFor(0.05f, kFrame);
    }
    ASSERT_EQ(phone->NotesLists->transform().childCount(), 15);
    ASSERT_EQ(phone->备忘录信息ListT.size(), 13u);
    rm->Day = 20;
    phone->CreateNotes(23);
    rt().RunFor(0.05f, kFrame);
    auto memos = Memos();
    ASSERT_EQ(memos.size(), 13u);
    ASSERT_EQ(phone->备忘录信息ListT.size(), 13u);
    EXPECT_EQ(phone->备忘录信息ListT.front().备忘录索引, 2) << "memo 1 went with its record";
    EXPECT_EQ(phone->备忘录信息ListT.back().备忘录索引, 23);
    EXPECT_EQ(MemoText(memos.front()), *PhoneManager::备忘录文本(2));
    EXPECT_EQ(MemoText(memos.back()), *PhoneManager::备忘录文本(23));
    EXPECT_EQ(phone->NotesLists->transform().GetChild(0)->gameObject()->name, "备忘录标题");
}

TEST_F(PhoneShellTest, SavedMemosComeBackInOrderWithoutDots) {
    Build();
    RoundManager* rm = RoundManager::Instance();
    for (int i : {16, 17, 2}) {
        phone->CreateNotes(i);
        rt().RunFor(0.05f, kFrame);
    }
    nlohmann::ordered_json saved;
    auto writer = engine::SaveFields::Writer(saved);
    phone->DeclareSavedFields(writer);
    (void)rm;

    engine::Runtime::Reset();
    LoadScene([&saved](game::SceneContext& ctx) {
        game::core::BuildDelayedExecution();
        GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
        game::phone::BuildMainScene(ctx);
        auto reader = engine::SaveFields::Reader(saved, "PhoneManager");
        PhoneManager::Instance()->DeclareSavedFields(reader);
    });
    phone = PhoneManager::Instance();
    rt().RunFor(0.2f, kFrame);
    auto memos = Memos();
    ASSERT_EQ(memos.size(), 3u);
    const int order[] = {16, 17, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MemoText(memos[i]), *PhoneManager::备忘录文本(order[i]));
        EXPECT_EQ(MemoDate(memos[i]), phone->备忘录信息ListT[i].时间);
        EXPECT_TRUE(memos[i]->activeSelf());
    }
    EXPECT_EQ(phone->备忘录信息ListT.size(), 3u) << "a rebuilt memo adds no record";
    EXPECT_TRUE(phone->消息绿点ListT.empty());
    EXPECT_FALSE(Shown(phone->NoteGreenPoint));
}

}  // namespace
