/*
 * Plays short dialogue chains from an in-memory table and checks the text, name plate, lock times,
 * sound and end event that result. A chain starts at a row id through Play, moves on with presses
 * of Next and finishes at an R.END row, which closes the window and raises DialogR_EndEvent. The
 * tests follow progress through dialogIndex, which holds the id of the row to come while the
 * current line is on screen. Handlers of the end event are used up by a raise, so a test that
 * wants a second notice subscribes again.
 */
#include <string>
#include <vector>

#include "story/StoryFixture.h"

namespace {

// Id 1 occurs three times to test the lookup: under tag X, then twice under R. The main chain runs
// 1, 2, 3 and ends with 77 as its next id. Row 10 is an end row without a line before it, and row
// 30 points to 31, which the table does not have.
const char* kTable =
    "tag,speaker,text,id,next,nextOption,picture,event,result\n"
    "X,小花,不可见,1,2,,,,\n"
    "R,小花,第一行,1,2,,,,\n"
    "R,你,第二行,2,3,,,,\n"
    "R.END,不显示,,3,77,,,,\n"
    "R,小花,重复的行,1,3,,,,\n"
    "R.END,不显示,只有结束行,10,11,,,,\n"
    "R,不显示,a\\nb<red>c</red>,20,21,,,,\n"
    "R.END,不显示,,21,0,,,,\n"
    "R,小花,断了的链,30,31,,,,\n";

class DialogManagerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        UseTable(kTable);
    }
};

TEST_F(DialogManagerTest, FirstMatchWinsAndOtherTagsAreInvisible) {
    ASSERT_NE(dm->FindRow(1), nullptr);
    // Cell 2 is the text column. This value shows that the earlier X row was passed over and that
    // the later duplicate did not replace the first R row.
    EXPECT_EQ(dm->FindRow(1)->cells[2], "第一行");
    EXPECT_EQ(dm->FindRow(99), nullptr);
    Play(1);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Line(), "第一行");
    EXPECT_EQ(dm->NameText->text, "小花");
    EXPECT_EQ(dm->dialogIndex, 2);
}

TEST_F(DialogManagerTest, MarkupRewrite) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\nb<red>c</red>", "a\nb<color=red>c</color>"},
        {"<red>开</red>和<red>关", "<color=red>开</color>和<color=red>关"},
        {"没有标记", "没有标记"},
    };
    // The table holds a backslash followed by n, which must become a real line break. Opening and
    // closing tags are rewritten independently, so an unclosed <red> still turns into a colour
    // tag.
    for (const auto& c : cases) EXPECT_EQ(DialogManager::RewriteMarkup(c.in), c.out) << c.in;
    Play(20);
    EXPECT_EQ(Line(), "a\nb<color=red>c</color>");
    EXPECT_EQ(dm->Typing()->totalCharacters(), 4);  // a, the line break, b, c
}

TEST_F(DialogManagerTest, NamePlateAt1200For你205ForOthersHiddenFor不显示) {
    engine::GameObject* plate = dm->NameText->gameObject()->parent();
    // Only x may change with the speaker, so y is kept here and compared after each switch.
    const float y = plate->transform().anchoredPosition().y;
    struct Case {
        const char* speaker;
        bool shown;
        float x;
    } cases[] = {{"你", true, 1200}, {"小花", true, 205}, {"不显示", false, 205}, {"你", true, 1200}};
    // The order matters: 你 follows 不显示 to show that a hidden plate comes back at 1200. The x given
    // for the hidden case is not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speaker);
        dm->HideNameText(c.speaker);
        EXPECT_EQ(plate->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(plate->transform().anchoredPosition().x, c.x);
        }
        EXPECT_EQ(plate->transform().anchoredPosition().y, y);
    }
}

TEST_F(DialogManagerTest, OpeningLocksNextForAShortWhile) {
    Play(1);
    EXPECT_FALSE(dm->Next->interactable);
    Seconds(0.35);
    EXPECT_TRUE(dm->Next->interactable);
}

TEST_F(DialogManagerTest, NextWhileTypingRevealsAllAndLocksWithoutAdvancing) {
    Play(1);
    Seconds(0.35);
    // The table's own line is too short to be still typing after 0.35 seconds, so a long one is
    // started by hand. That leaves dialogIndex at 2, ready for the later press.
    dm->Typing()->StartTyping("一句很长很长很长很长很长很长很长很长的话");
    ASSERT_TRUE(dm->Typing()->isTyping());
    EXPECT_TRUE(dm->Next->Press());
    EXPECT_FALSE(dm->Typing()->isTyping());
    EXPECT_FALSE(dm->Next->interactable);
    EXPECT_FALSE(dm->Next->Press());  // ignored while locked
    EXPECT_EQ(dm->dialogIndex, 2);
    // Together the two waits bracket the lock after a reveal: it is still on at 0.25 seconds and
    // off by 0.35.
    Seconds(0.25);
    EXPECT_FALSE(dm->Next->interactable);
    Seconds(0.1);
    EXPECT_TRUE(dm->Next->interactable);
    EXPECT_EQ(dm->dialogIndex, 2);
    dm->Next->Press();
    EXPECT_EQ(Line(), "第二行");
    EXPECT_EQ(dm->dialogIndex, 3);
}

TEST_F(DialogManagerTest, TypingHintsAndSoundFollowTheLine) {
    Play(1);
    Frames(1);
    auto* sound = dm->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(dm->Typing()->isTyping());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(dm->TipsSkipDialog->activeSelf());
    EXPECT_FALSE(dm->TipsDialogContinue->activeSelf());
    Seconds(2);
    EXPECT_FALSE(dm->Typing()->isTyping());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(dm->TipsSkipDialog->activeSelf());
    EXPECT_TRUE(dm->TipsDialogContinue->activeSelf());
}

TEST_F(DialogManagerTest, AChainOfOnlyItsEndRowOpensClosesAndRaisesOnce) {
    int raised = 0;
    dm->DialogR_EndEvent.Subscribe([&] { ++raised; });
    Play(10);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(dm->dialogIndex, 11);
    // The raise empties the handler list, which is why playing row 10 again leaves the count at 1.
    EXPECT_FALSE(dm->DialogR_EndEvent.HasHandlers());
    Play(10);
    EXPECT_EQ(raised, 1);
}

TEST_F(DialogManagerTest, HandlersRunOnceInOrderAtTheEndOfTheChain) {
    std::vector<std::string> ran;
    dm->DialogR_EndEvent.Subscribe([&] { ran.push_back("first"); });
    dm->DialogR_EndEvent.Subscribe([&] { ran.push_back("second"); });
    Play(1);
    // A handler added while the chain is already running still belongs to this chain's end and
    // runs last.
    dm->DialogR_EndEvent.Subscribe([&] { ran.push_back("after the call"); });
    ReadToEnd();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "after the call"}));
    EXPECT_EQ(dm->dialogIndex, 77);
    Play(1);
    ReadToEnd();
    EXPECT_EQ(ran.size(), 3u);
}

// A follow-up that subscribes the handler of its own next chain must not lose it.
TEST_F(DialogManagerTest, AHandlerSubscribedDuringTheRaiseWaitsForTheNextEnd) {
    std::vector<std::string> ran;
    dm->DialogR_EndEvent.Subscribe([&] {
        ran.push_back("first chain");
        dm->DialogR_EndEvent.Subscribe([&] { ran.push_back("second chain"); });
        // Starting a chain inside the raise means that closing the old window must come before the
        // handlers run; otherwise the window just opened for row 1 would be shut again.
        Play(1);
    });
    Play(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"first chain"}));
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(dm->DialogR_EndEvent.HandlerCount(), 1);
    ReadToEnd();
    EXPECT_EQ(ran, (std::vector<std::string>{"first chain", "second chain"}));
    EXPECT_FALSE(dm->DialogR_EndEvent.HasHandlers());
}

TEST_F(DialogManagerTest, AChanceChainKeepsItsBadgeToTheEnd) {
    engine::GameObject* badge = dm->ChanceMarker();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->name, "概率事件");
    Play(1, "概率事件");
    EXPECT_TRUE(badge->activeSelf());
    // Without this wait the press would be ignored by the opening lock or spent on revealing the
    // line.
    Settle();
    dm->Next->Press();
    EXPECT_EQ(Line(), "第二行");
    EXPECT_TRUE(badge->activeSelf());
    Play(20);  // a plain call hides it
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(DialogManagerTest, AMissingRowIsLoggedAndEndsLikeAnEmptyChain) {
    int raised = 0;
    dm->DialogR_EndEvent.Subscribe([&] { ++raised; });
    Play(424242);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(raised, 1);
    // No row was found to supply a next id, so the index stays at the id that was asked for.
    EXPECT_EQ(dm->dialogIndex, 424242);
    EXPECT_EQ(engine::Log::CountContaining("对话表中没有这一行: 424242"), 1);

    // A chain whose next row is missing ends there too, although the window was opened before:
    // it must not stay open with every press ignored.
    Play(30);
    // The first handler was used up by the missing row above, so it takes a new subscription to
    // bring the count to 2.
    dm->DialogR_EndEvent.Subscribe([&] { ++raised; });
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(Line(), "断了的链");
    Settle();
    dm->Next->Press();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(engine::Log::CountContaining("对话表中没有这一行: 31"), 1);
}

TEST_F(DialogManagerTest, CarriageReturnsAreStrippedAndMalformedRowsSkipped) {
    UseTable(
        "R,小花,行尾有回车,1,2\r\n"
        "R,小花,坏行号,abc,2\r\n"
        "R,小花,坏下一行,5,x\n"
        "R,小花,太短,6\n"
        "R.END,不显示,,2,0,,,Event_A,结果\r\n");
    ASSERT_NE(dm->FindRow(1), nullptr);
    EXPECT_EQ(dm->FindRow(1)->next, 2);
    EXPECT_EQ(dm->FindRow(1)->cells.back(), "2");
    ASSERT_NE(dm->FindRow(2), nullptr);
    EXPECT_EQ(dm->FindRow(2)->cells[8], "结果");
    EXPECT_EQ(dm->FindRow(5), nullptr);
    EXPECT_EQ(dm->FindRow(6), nullptr);
    // The three are the id abc, the next id x and the row with only four cells. Five cells are
    // enough, as row 1 shows.
    EXPECT_EQ(engine::Log::CountContaining("已跳过"), 3);
    EXPECT_TRUE(engine::Log::Contains("第2行"));
    // The stored raw lines must be free of carriage returns too, not just the parsed cells.
    for (const auto& row : dm->dialogrows) EXPECT_EQ(row.find('\r'), std::string::npos);
}

TEST_F(DialogManagerTest, ReadingSpeedIsSaved) {
    std::vector<std::string> names;
    auto lister = engine::SaveFields::NameLister(names);
    dm->DeclareSavedFields(lister);
    EXPECT_EQ(names, (std::vector<std::string>{"微信读字等待速度"}));
}

}  // namespace
