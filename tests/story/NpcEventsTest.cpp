/*
 * Opens story events by key in the main scene and checks what follows: the card with its picture
 * and text, the dialog chain or phone chat it leads to, and the value changes applied at the end.
 * UseFixture swaps in a small XML resource plus the dialog rows its events point to, so a test
 * calls it before opening an event; the last test leaves it out and reads the game's own events. A
 * trace hook gathers applied changes in rows, which shows when a result lands, in what order and
 * how often. Time moves only when a test advances it, so delayed steps need an explicit wait.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

// Whitespace around texts and comments anywhere are the resource's layout, never its content.
constexpr const char* kFixture = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a comment before the root -->
<Events>
  <Event_Card>
    <title>
        人物事件
    </title>
    <!-- a comment between the children -->
    <imageKey> 情感事件_小花_1 </imageKey>
    <content>  路口那家店关门了。 </content>
    <valueChangeShowWindows>WIN2</valueChangeShowWindows>
    <directEnd/>
    <resultValueChange1>
      <e><k>A4</k><v> 3 </v></e>
      <!-- a comment inside the list -->
      <e><k>C4</k><v>-2</v></e>
      <e><k>A1</k><v>100</v></e>
    </resultValueChange1>
  </Event_Card>
  <Event_Broken>
    <valueChangeShowWindows>WIN2</valueChangeShowWindows>
    <useWin14Dialog/>
    <dialogIndex>abc</dialogIndex>
    <resultValueChange1>
      <e><k>A4</k></e>
      <e><k>C4</k><v>很多</v></e>
      <e><k></k><v>5</v></e>
      <e><k>A1</k><v>7</v></e>
    </resultValueChange1>
  </Event_Broken>
  <Event_NoTitle>
    <content>没有标题的卡片。</content>
  </Event_NoTitle>
  <Event_Chain>
    <imageKey>情感事件_小花_2</imageKey>
    <valueChangeShowWindows>WIN2</valueChangeShowWindows>
    <useWin14Dialog/>
    <dialogIndex> 930001 </dialogIndex>
    <result_op2>
      <e><k>XiaohuaF</k><v>4</v></e>
      <e><k>A4</k><v>2</v></e>
    </result_op2>
  </Event_Chain>
  <Event_Chat>
    <valueChangeShowWindows>WIN2</valueChangeShowWindows>
    <useChatDialog/>
    <ShowDialogrow_Chat_Key>艾薇</ShowDialogrow_Chat_Key>
    <dialogIndex>930101</dialogIndex>
    <resultValueChange1>
      <e><k>AiweiF</k><v>3</v></e>
    </resultValueChange1>
  </Event_Chat>
</Events>
)";

// The chains the fixture's events play: one in the card with two choices, one in 艾薇's chat.
constexpr const char* kFixtureRows =
    "R,小花,帮我看看哪件好？,930001,930002,,情感事件_小花_2,,\n"
    "R,你（生成按钮）btn1,红色那件,930002,930010,930003,,,\n"
    "R,你（生成按钮）btn2,都好看,930003,930020,,,,\n"
    "R,小花,红色显气色。,930010,930011,,,,\n"
    "R.END,不显示,,930011,0,,,,\n"
    "R,小花,油嘴滑舌。,930020,930021,,情感事件_小花_2_op3,,\n"
    "R.END,不显示,,930021,0,,,Event_Chain,result_op2\n"
    "R,艾薇,稿子一个字都没丢~,930101,930102,,,,\n"
    "R,你（生成按钮）btn1,小事一桩,930102,930103,,,,\n"
    "R,你,熟练工了。,930103,930104,,,,\n"
    "R.END,不显示,,930104,0,,,Event_Chat,resultValueChange1\n";

// The main scene with its event card and phone, the store's attributes at known values.
class NpcEventsTest : public GameFixture {
protected:
    EventAndStoryManager* story = nullptr;
    Ui_Manager* ui = nullptr;
    DialogManager* dm = nullptr;
    PhoneManager* phone = nullptr;
    ValueManager* values = nullptr;
    std::vector<std::string> rows;  // the value-change rows, in order
    // The asset root in force before the test, put back in TearDown because UseFixture redirects
    // it.
    std::string realRoot;

    // The root is saved before a test can redirect it, and the singletons are fetched once the
    // scene has loaded and run a frame. The starting values come after that, so loading cannot
    // overwrite them and the tests can expect exact sums.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Log::ClearCapture();
        realRoot = engine::Assets::Root();
        LoadMainScene();
        rt().Step(kFrame);
        story = EventAndStoryManager::Instance();
        ui = Ui_Manager::Instance();
        dm = DialogManager::Instance();
        phone = PhoneManager::Instance();
        values = ValueManager::Instance();
        values->currentA1Value = 1000;
        values->currentA4Value = 50;
        values->currentC4Value = 50;
        // The hook is static and captures this fixture, so it must not outlive the test. It keeps
        // the "row:" traces, in the form "row:WIN2:A4:3" for window, attribute and change, and
        // drops the rest.
        ValueManager::traceHook = [this](const std::string& e) {
            if (e.starts_with("row:")) rows.push_back(e);
        };
    }
    void TearDown() override {
        // Cleared before the base teardown, so nothing traced while the scene goes away reaches
        // this fixture.
        ValueManager::traceHook = nullptr;
        engine::Assets::SetRoot(realRoot);
        GameFixture::TearDown();
    }
    // Reads the events from the test's own resource (the scene is built already).
    void UseFixture(const std::string& text = kFixture) {
        std::filesystem::create_directories(dataDir + "/story");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // an event reads it. A second call replaces the file.
        std::ofstream(dataDir + "/story/NpcEvents.xml") << text;
        engine::Assets::SetRoot(dataDir);
        // The rows are appended once even if a test calls this twice, since repeating them would
        // give the same dialog indexes two entries. ReadText then parses the extended table again.
        if (dm->dialogDataFile.find(kFixtureRows) == std::string::npos) {
            dm->dialogDataFile += kFixtureRows;
            dm->ReadText();
        }
    }
    static bool Shown(GameObject* o) { return o && o->activeSelf(); }
    bool CardOpen() const { return Shown(ui->WINDOWS_14_RandomFeedback.get()); }
    // True only while both back-button covers are on. A false result may still leave one on, so a
    // test for their release has to check each cover by itself.
    bool Blocked() const {
        return Shown(phone->Dialog_PhoneBackBtnInteraction.get()) && Shown(phone->Dialog_ChatBackBtnInteraction.get());
    }
    // Returns null unless the button and all its parents are active, so a reply on a hidden panel
    // does not count as offered.
    engine::Button* Reply(GameObject* panel, const char* name) const {
        GameObject* b = PhoneManager::FindDeepChild(panel, name);
        return b && b->activeInHierarchy() ? b->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(NpcEventsTest, DirectEndCardAppliesItsResultsInOrderWhenClosed) {
    UseFixture();
    story->NpcEvents("Event_Card");
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(ui->WIN14_TitleText->text, "人物事件");
    EXPECT_EQ(ui->WIN14_Image->sprite, ui->win14事件图片字典.at("情感事件_小花_1"));
    EXPECT_EQ(ui->WIN14_Text->text, "路口那家店关门了。");
    // The close button starts hidden and is expected within the 1.1 seconds waited below.
    EXPECT_FALSE(Shown(ui->WIN14_CloseBtn->gameObject()));
    EXPECT_TRUE(rows.empty());  // nothing before the player closes the card

    Seconds(1.1);
    ASSERT_TRUE(Shown(ui->WIN14_CloseBtn->gameObject()));
    ASSERT_TRUE(ui->WIN14_CloseBtn->Press());
    EXPECT_FALSE(CardOpen());
    // The rows follow the order of the XML entries, with " 3 " read as 3. From the values set in
    // SetUp this gives 50 + 3 = 53, 50 - 2 = 48 and 1000 + 100 = 1100.
    EXPECT_EQ(rows, (std::vector<std::string>{"row:WIN2:A4:3", "row:WIN2:C4:-2", "row:WIN2:A1:100"}));
    EXPECT_EQ(values->currentA4Value, 53);
    EXPECT_EQ(values->currentC4Value, 48);
    EXPECT_EQ(values->currentA1Value, 1100);
    EXPECT_TRUE(Shown(ui->WINDOWS_2_Return.get()));

    // The next card starts without the last one's close handler.
    ui->Close_WINDOWS_2_Return();
    story->NpcEvents("Event_NoTitle");
    // An event without a title element falls back to this default heading.
    EXPECT_EQ(ui->WIN14_TitleText->text, "概率事件");
    EXPECT_EQ(ui->WIN14_Text->text, "没有标题的卡片。");
    Seconds(1.1);
    ASSERT_TRUE(ui->WIN14_CloseBtn->Press());
    EXPECT_FALSE(CardOpen());
    // Still the three rows of the first card; a leftover handler would have applied them again and
    // made six.
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(NpcEventsTest, MissingResourceEventOrResultIsLoggedAndOpensNothing) {
    UseFixture();
    struct Case {
        std::function<void()> call;
        const char* logged;
    };
    // The order matters, because the cases share one file on disk: the fourth deletes it, the
    // fifth relies on it being gone, and the sixth writes a truncated one. Deleting it after
    // earlier successful reads also shows that the resource is read afresh for each call.
    const Case cases[] = {
        {[this] { story->NpcEvents("Event_Nobody"); }, "没有这个事件: Event_Nobody"},
        {[this] { story->NpcEventValueChange("Event_Nobody", "resultValueChange1"); }, "没有这个事件: Event_Nobody"},
        {[this] { story->NpcEventValueChange("Event_Card", "resultValueChange9"); }, "没有结果 resultValueChange9"},
        {[this] {
             std::filesystem::remove(dataDir + "/story/NpcEvents.xml");
             story->NpcEvents("Event_Card");
         },
         "NpcEvents.xml not found in Resources folder!"},
        {[this] { story->NpcEventValueChange("Event_Card", "resultValueChange1"); },
         "NpcEvents.xml not found in Resources folder!"},
        {[this] {
             UseFixture("<Events><Event_Card><title>半截");
             story->NpcEvents("Event_Card");
         },
         "XML解析失败: NpcEvents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Neighbouring cases expect the same message, so without clearing, the earlier log line
        // would satisfy the later case.
        engine::Log::ClearCapture();
        c.call();
        EXPECT_TRUE(engine::Log::Contains(c.logged));
        EXPECT_FALSE(CardOpen());
        EXPECT_TRUE(rows.empty());
    }
}

TEST_F(NpcEventsTest, MalformedEntriesAndChainStartAreSkippedTheRestApplies) {
    UseFixture();
    story->NpcEventValueChange("Event_Broken", "resultValueChange1");
    EXPECT_EQ(rows, (std::vector<std::string>{"row:WIN2:A1:7"}));
    // One message for each bad entry: A4 has no value, C4 has a value that is no number, and the
    // third has an empty key. The valid A1 entry after them still applies.
    EXPECT_EQ(engine::Log::CountContaining("不是“属性键 + 整数”"), 3);

    // A chain start that is no integer: the card shows, and closes like any card.
    story->NpcEvents("Event_Broken");
    EXPECT_TRUE(engine::Log::Contains("dialogIndex 缺少或不是整数"));
    ASSERT_TRUE(CardOpen());
    Seconds(1.1);
    ASSERT_TRUE(ui->WIN14_CloseBtn->Press());
    EXPECT_FALSE(CardOpen());
}

// The path runs from 930001 to the choices at 930002 and 930003. The second choice leads to 930020
// and then to the end row 930021, which names Event_Chain and result_op2 as the result to apply.
TEST_F(NpcEventsTest, CardChainPlaysAtOnceAndItsChosenResultAppliesOnceAtTheEnd) {
    UseFixture();
    values->XiaohuaFavorability = 30;
    story->NpcEvents("Event_Chain");
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(ui->WIN14_Text->text, "【 小花 】:\n帮我看看哪件好？");
    ASSERT_TRUE(ui->WIN14_ContinueBtn->Press());
    EXPECT_TRUE(Shown(ui->WIN14_Options1->gameObject()));
    EXPECT_TRUE(Shown(ui->WIN14_Options2->gameObject()));
    Seconds(1.1);
    EXPECT_FALSE(Shown(ui->WIN14_CloseBtn->gameObject()));  // the player has to choose
    EXPECT_EQ(ui->WIN14_Options2_Text->text, "都好看");
    ASSERT_TRUE(ui->WIN14_Options2->Press());
    EXPECT_EQ(ui->WIN14_Image->sprite, ui->win14事件图片字典.at("情感事件_小花_2_op3"));
    EXPECT_TRUE(rows.empty());
    // Continuing past the last line reaches the end row, which closes the card and applies the
    // result, so 30 + 4 = 34. Until then no row may appear.
    ASSERT_TRUE(ui->WIN14_ContinueBtn->Press());
    EXPECT_FALSE(CardOpen());
    EXPECT_EQ(rows, (std::vector<std::string>{"row:WIN2:XiaohuaF:4", "row:WIN2:A4:2"}));
    EXPECT_EQ(values->XiaohuaFavorability, 34);
    // Leaves time for a delayed second application to show up.
    Seconds(2);
    EXPECT_EQ(rows.size(), 2u);  // once
}

TEST_F(NpcEventsTest, ChatCardOpensTheChatOnCloseAndFreesTheBackButtonsAtItsEnd) {
    UseFixture();
    // The friend has to exist before the event, since its chat plays on this friend's panel.
    phone->ChatFriend_AiWei = phone->AddNewFriend("艾薇", "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                                                  phone->ChatMessagePanel_AiWei);
    values->AiweiFavorability = 20;
    story->NpcEvents("Event_Chat");
    ASSERT_TRUE(CardOpen());
    EXPECT_FALSE(Shown(ui->WINDOWS_4_Phone.get()));
    Seconds(1.1);
    ASSERT_TRUE(ui->WIN14_CloseBtn->Press());
    EXPECT_FALSE(CardOpen());
    ASSERT_TRUE(Shown(ui->WINDOWS_4_Phone.get()));
    EXPECT_TRUE(Shown(phone->ChatPanel.get()));
    GameObject* panel = phone->ChatMessagePanel_AiWei.get();
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Blocked());

    // Time for the first line and its reply button to appear; the covers stay on while the chat
    // waits for the player.
    Seconds(5);
    engine::Button* reply = Reply(panel, "Button1");
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(reply->Press());
    // Long enough for the remaining line and the end row 930104, which applies the result (20 + 3
    // = 23) and lifts the covers.
    Seconds(15);
    EXPECT_FALSE(Shown(phone->Dialog_PhoneBackBtnInteraction.get()));
    EXPECT_FALSE(Shown(phone->Dialog_ChatBackBtnInteraction.get()));
    EXPECT_EQ(rows, (std::vector<std::string>{"row:WIN2:AiweiF:3"}));
    EXPECT_EQ(values->AiweiFavorability, 23);
}

// The game's own events, as its characters open them: a card, its result on closing.
TEST_F(NpcEventsTest, TheCharactersCardsApplyTheirResultsOnClose) {
    struct Case {
        const char* key;
        const char* picture;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"Event_Xiaohua_1", "情感事件_小花_1", {"row:WIN2:XiaohuaF:2", "row:WIN2:A4:3"}},
        {"Event_Xiaohua_2", "情感事件_小花_2", {"row:WIN2:XiaohuaF:3", "row:WIN2:A4:2"}},
        {"Event_Aiwei_2", "情感事件_艾薇_修电脑", {"row:WIN2:AiweiF:3", "row:WIN2:A4:2"}},
        {"Event_Aiwei_6_分支", "情感事件_艾薇_6_分支", {"row:WIN2:AiweiF:2", "row:WIN2:A4:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Rows pile up across the loop, so each case starts from an empty list.
        rows.clear();
        story->NpcEvents(c.key);
        ASSERT_TRUE(CardOpen());
        EXPECT_EQ(ui->WIN14_Image->sprite, ui->win14事件图片字典.at(c.picture));
        // The wording is not pinned, so a card's text can be edited without touching this table.
        EXPECT_FALSE(ui->WIN14_Text->text.empty());
        Seconds(1.1);
        ASSERT_TRUE(ui->WIN14_CloseBtn->Press());
        EXPECT_EQ(rows, c.rows);
        // Closes the value window that the applied WIN2 rows open, so the next card does not start
        // with it showing.
        ui->Close_WINDOWS_2_Return();
    }
}

}  // namespace
