/*
 * Checks the text and form widgets: how TypingText counts and reveals the characters of a Text
 * label, how value widgets limit and report changes, and how layout rebuilds and corners are told.
 * The typing tests start a line, step the runtime by fixed times and compare the visible part with
 * the whole. Markup has to stay out of the counts yet stay balanced in the visible text.
 */
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {

class TextWidgetsTest : public EngineTest {
protected:
    TypingText* typing = nullptr;
    Text* label = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* o = GameObject::CreateUI("Line", nullptr, {}, {800, 200});
        label = o->AddComponent<Text>();
        typing = o->AddComponent<TypingText>();
        // At 10 characters a second, one step of 0.1 s reveals exactly one character.
        typing->charactersPerSecond = 10;
    }
};

TEST_F(TextWidgetsTest, TypingCountsSkipMarkupAndCountOnePerChineseCharacter) {
    struct Case {
        std::string line;
        int total;
    };
    // Tags count nothing but a line break counts as one: two lines of three characters give 3 + 1
    // + 3 = 7.
    const Case cases[] = {
        {"你好", 2},
        {"<color=red>危险</color>！", 3},
        {"abc", 3},
        {"第一行\n第二行", 7},
        {"<b>粗</b><i>斜</i><size=40>大</size>", 3},
        {"a<b", 3},  // a lone bracket is text
        {"", 0},
    };
    for (const auto& c : cases) {
        typing->StartTyping(c.line);
        EXPECT_EQ(label->text, c.line);
        EXPECT_EQ(typing->totalCharacters(), c.total) << c.line;
        EXPECT_EQ(typing->visibleCharacters(), 0) << c.line;
        // An empty line has nothing to reveal, so it is finished as soon as it starts.
        EXPECT_EQ(typing->isTyping(), c.total > 0) << c.line;
        typing->ShowAll();
        EXPECT_EQ(typing->visibleCharacters(), c.total) << c.line;
        EXPECT_FALSE(typing->isTyping());
        EXPECT_EQ(typing->VisibleText(), c.line);
    }
}

TEST_F(TextWidgetsTest, TypingRevealsAtItsSpeedKeepingTags) {
    typing->StartTyping("<color=red>县城</color>生活");
    rt().Step(0.1f);  // Start
    EXPECT_EQ(typing->visibleCharacters(), 1);
    // The cut falls inside the tag pair, so the closing tag is supplied at once.
    EXPECT_EQ(typing->VisibleText(), "<color=red>县</color>");
    rt().RunFor(0.2, 0.1f);
    EXPECT_EQ(typing->visibleCharacters(), 3);
    EXPECT_EQ(typing->VisibleText(), "<color=red>县城</color>生");
    EXPECT_TRUE(typing->isTyping());
    // Five more characters would fall due, but one is left of the four.
    rt().RunFor(0.5, 0.1f);
    EXPECT_EQ(typing->visibleCharacters(), 4) << "never past the end";
    EXPECT_FALSE(typing->isTyping());

    // A new line starts over.
    typing->StartTyping("再见");
    EXPECT_TRUE(typing->isTyping());
    EXPECT_EQ(typing->VisibleText(), "");
}

TEST_F(TextWidgetsTest, ValueWidgetsClampNotifyAndRespectInteractable) {
    auto* o = GameObject::CreateUI("Form", nullptr);
    auto* slider = o->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->setValue(4);
    // 40 is clamped to maxValue, so listeners hear 10. The next call sets 10 again, which changes
    // nothing and reports nothing: two reports from three calls.
    slider->setValue(40);
    slider->setValue(10);
    EXPECT_EQ(values, (std::vector<float>{4, 10}));

    auto* toggle = o->AddComponent<Toggle>();
    int flips = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++flips; });
    EXPECT_TRUE(toggle->Press());
    EXPECT_TRUE(toggle->isOn());
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Press());
    EXPECT_EQ(flips, 1);

    auto* field = o->AddComponent<InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](std::string t) { ended = t; });
    field->SubmitText("小明");
    EXPECT_EQ(field->text, "小明");
    EXPECT_EQ(ended, "小明");
}

TEST_F(TextWidgetsTest, LayoutRebuildsAreRecordedAndCornersFollowTheRect) {
    auto* canvas = GameObject::CreateUI("Canvas", nullptr, {960, 540}, {1920, 1080});
    auto* list = GameObject::CreateUI("List", canvas, {100, -50}, {400, 300});
    list->transform().localScale = {0.5f, 1, 1};
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->transform());
    LayoutRebuilder::MarkLayoutForRebuild(list->transform());
    // The immediate and the marked rebuild both count, and only for the list, not for its parent.
    EXPECT_EQ(LayoutRebuilder::RebuildCount(list), 2);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(canvas), 0);
    const auto c = GetWorldCorners(list->transform());
    // The corners run from bottom left to top left, top right and bottom right. Scale 0.5 makes
    // the width 400 x 0.5 = 200, so x lies 100 either side of 960 + 100; the height stays 300.
    EXPECT_EQ(c[0], (Vector3{960 + 100 - 100, 540 - 50 - 150, 0}));
    EXPECT_EQ(c[2], (Vector3{960 + 100 + 100, 540 - 50 + 150, 0}));
    EXPECT_EQ(c[1].x, c[0].x);
    EXPECT_EQ(c[1].y, c[2].y);
    EXPECT_EQ(c[3].x, c[2].x);
    EXPECT_EQ(c[3].y, c[0].y);
}

}  // namespace
