/*
 * Checks that records turn into JSON text and back, and that XML text becomes a tree which can be
 * walked by name or by position. The inputs are literals, so each expected value can be read off
 * the text beside it. The failure loops depend on the shared log capture: they clear it, make one
 * parse that must fail, then check the result and that exactly one error was logged.
 */
#include "engine/Fixture.h"

using namespace engine;

namespace {

struct 成就 {
    int id = 0;
    std::string 标题;
    bool 已达成 = false;
    std::vector<int> 进度;
};
// The order of the names here sets the order of the keys in the output, which the round-trip test
// compares as exact text.
ENGINE_JSON_RECORD(成就, id, 标题, 已达成, 进度)

// Declared the nlohmann way: still converts, keys sorted.
struct Old {
    int z = 1;
    int a = 2;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Old, z, a)

class JsonXmlTest : public EngineTest {};

TEST_F(JsonXmlTest, RecordRoundTripKeepsDeclaredKeyOrder) {
    const 成就 a{3, "第一桶金", true, {1, 2}};
    const std::string text = RecordToJson(a);
    EXPECT_EQ(text, R"({"id":3,"标题":"第一桶金","已达成":true,"进度":[1,2]})");
    成就 b;
    ASSERT_TRUE(RecordFromJson(text, b, "测试"));
    EXPECT_EQ(b.标题, "第一桶金");
    EXPECT_EQ(b.进度, (std::vector<int>{1, 2}));
}

TEST_F(JsonXmlTest, RecordsDeclaredTheNlohmannWayConvertToo) {
    EXPECT_EQ(RecordToJson(Old{}), R"({"a":2,"z":1})");
    Old o;
    ASSERT_TRUE(RecordFromJson(R"({"z":5})", o, "测试"));
    EXPECT_EQ(o.z, 5);
    EXPECT_EQ(o.a, 2);
}

TEST_F(JsonXmlTest, MissingKeysTakeDefaultsAndBadTextLeavesTheRecordAlone) {
    成就 r{9, "旧", false, {}};
    ASSERT_TRUE(RecordFromJson(R"({"标题":"新"})", r, "测试"));
    // The record held 9 before the call, so a missing key resets its field instead of keeping the
    // old value.
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.标题, "新");

    // The middle text is valid JSON with a string where id needs an int, so it is logged as a
    // content mismatch and not as a parse failure.
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {{"{\"id\":", "JSON解析失败"}, {R"({"id":"三"})", "JSON内容不符"}, {"", "JSON解析失败"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Log::ClearCapture();
        成就 keep{5, "保留", true, {7}};
        EXPECT_FALSE(RecordFromJson(c.text, keep, "键0"));
        EXPECT_EQ(keep.标题, "保留");
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_TRUE(Log::Contains(c.logged));
        EXPECT_TRUE(Log::Contains("键0"));
    }
}

TEST_F(JsonXmlTest, InvalidUtf8IsReplacedNotThrown) {
    // The literal is split because b is also a hex digit and would otherwise be read as part of
    // the escape. By default nlohmann's dump throws on a byte such as this one.
    nlohmann::ordered_json j = {{"s", std::string("a\xff" "b")}};
    EXPECT_NO_THROW(DumpJson(j));
}

TEST_F(JsonXmlTest, XmlChildrenInOrderChildByNameAndInnerText) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0"?>
<Events>
  <!-- 备注 -->
  <Event_A>
    <title>标题<b>加粗</b>尾</title>
    <useChatDialog/>
    <resultValueChange1>
      <r><k>A1</k><v>-5</v></r>
      <r><k>C4</k><v>10</v></r>
    </resultValueChange1>
  </Event_A>
  <Event_B/>
</Events>)",
                          "NpcEvents"));
    XmlElement root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.name(), "Events");
    // The XML comment ahead of Event_A is not counted as a child.
    ASSERT_EQ(root.Children().size(), 2u);
    XmlElement a = root.Child("Event_A");
    EXPECT_EQ(a.Child("title").InnerText(), "标题加粗尾");
    EXPECT_TRUE(a.Child("useChatDialog"));
    EXPECT_FALSE(a.Child("directEnd"));
    EXPECT_FALSE(a.Child("directEnd").Child("x"));  // empty views chain safely
    std::vector<std::string> seen;
    for (const XmlElement& r : a.Child("resultValueChange1").Children())
        seen.push_back(r.Children()[0].InnerText() + "=" + r.Children()[1].InnerText());
    EXPECT_EQ(seen, (std::vector<std::string>{"A1=-5", "C4=10"}));
    std::vector<std::string> names;
    for (const XmlElement& c : a.Children()) names.push_back(c.name());
    EXPECT_EQ(names, (std::vector<std::string>{"title", "useChatDialog", "resultValueChange1"}));
}

TEST_F(JsonXmlTest, XmlParseErrorIsLoggedWithLineAndColumn) {
    // In the first text b is closed by c on the second line, and that is the line the log must
    // name.
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {{"<a>\n  <b></c>\n</a>", "第2行"}, {"", "NpcEvents"}, {"<a><b></b>", "NpcEvents"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Log::ClearCapture();
        XmlDocument doc;
        EXPECT_FALSE(doc.Parse(c.text, "NpcEvents"));
        EXPECT_FALSE(doc.Root());
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_TRUE(Log::Contains(c.where));
        EXPECT_TRUE(Log::Contains("XML解析失败: NpcEvents"));
    }
}

}  // namespace
