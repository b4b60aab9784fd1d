// The content check of the NPC events resource. What it must hold is found from the code and the
// dialogue table, never from a list kept here:
// - every event key the code opens (`NpcEvents("...")` in game/) is an event of the resource;
// - every dialogue end row naming an event and a result (columns 7 and 8) names a result list
//   the resource holds;
// - each event is complete for what it asks: its picture is one of the event card's, a chain it
//   plays starts at a row of the table, a chat goes to one of the chat persons, and every result
//   entry is an attribute key of the change path with an integer.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "content/CodeScan.h"
#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "engine/Xml.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

class NpcEventsContentTest : public GameFixture {
protected:
    engine::XmlDocument doc;
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        const auto text = engine::Assets::LoadText(EventAndStoryManager::Instance()->NpcEventsResource);
        ASSERT_TRUE(text) << "缺少 NPC 事件资源";
        ASSERT_TRUE(doc.Parse(*text, "NpcEvents"));
    }
    engine::XmlElement Event(const std::string& key) const { return doc.Root().Child(key); }
};

TEST_F(NpcEventsContentTest, EveryEventTheCodeOpensExists) {
    const std::regex call(R"(NpcEvents\s*\(\s*"([^"]+)\")");
    int named = 0;
    for (const auto& [file, code] : codescan::Sources(COUNTY_TOWN_SOURCE_DIR, "game"))
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator();
             ++it) {
            ++named;
            EXPECT_TRUE(Event((*it)[1].str()))
                << "NPC 事件资源缺少 " << (*it)[1].str() << " (" << file << ")";
        }
    EXPECT_GT(named, 0) << "扫描没有找到任何 NpcEvents 调用";
}

TEST_F(NpcEventsContentTest, EveryResultAnEndRowNamesExists) {
    const auto table = engine::Assets::LoadText("tables/dialogue.csv");
    ASSERT_TRUE(table);
    for (const std::string& line : engine::utf8::Split(*table, "\n")) {
        const auto cells = engine::utf8::Split(line, ",");
        if (cells.size() < 9 || cells[0] != "R.END" || cells[8].empty()) continue;
        SCOPED_TRACE(line);
        const engine::XmlElement event = Event(cells[7]);
        ASSERT_TRUE(event) << "NPC 事件资源缺少 " << cells[7];
        EXPECT_TRUE(event.Child(cells[8])) << cells[7] << " 缺少结果 " << cells[8];
    }
}

TEST_F(NpcEventsContentTest, EachEventIsCompleteForWhatItAsks) {
    const Ui_Manager* ui = Ui_Manager::Instance();
    const DialogManager* dm = DialogManager::Instance();
    const std::set<std::string> persons(std::begin(EventAndStoryManager::kNpcEventChatPersons),
                                        std::end(EventAndStoryManager::kNpcEventChatPersons));
    const std::set<std::string> known = {
        "title",          "imageKey",    "content",   "useChatDialog",         "ShowDialogrow_Chat_Key",
        "useWin14Dialog", "dialogIndex", "directEnd", "valueChangeShowWindows"};
    ASSERT_FALSE(doc.Root().Children().empty());
    for (const engine::XmlElement& event : doc.Root().Children()) {
        const std::string key = event.name();
        SCOPED_TRACE(key);
        if (const auto picture = event.Child("imageKey")) {
            EXPECT_TRUE(ui->win14事件图片字典.count(Trim(picture.InnerText())))
                << "没有这张事件图: " << picture.InnerText();
        }
        const bool chat = static_cast<bool>(event.Child("useChatDialog"));
        if (chat || event.Child("useWin14Dialog")) {
            const auto row = engine::ParseInt(Trim(event.Child("dialogIndex").InnerText()));
            ASSERT_TRUE(row) << "dialogIndex 缺少或不是整数";
            EXPECT_TRUE(dm->FindRow(*row)) << "对话表缺少 " << *row;
        }
        if (chat) {
            EXPECT_TRUE(persons.count(Trim(event.Child("ShowDialogrow_Chat_Key").InnerText())));
        }
        if (event.Child("directEnd")) {
            EXPECT_TRUE(event.Child("resultValueChange1"));
        }
        int lists = 0;
        for (const engine::XmlElement& child : event.Children()) {
            if (known.count(child.name())) continue;
            ++lists;
            for (const engine::XmlElement& entry : child.Children()) {
                const auto parts = entry.Children();
                ASSERT_EQ(parts.size(), 2u) << child.name() << " 的一项应有属性键和整数";
                EXPECT_TRUE(ValueManager::IsAttributeKey(Trim(parts[0].InnerText())))
                    << child.name() << ": 不认识的属性键 " << parts[0].InnerText();
                EXPECT_TRUE(engine::ParseInt(Trim(parts[1].InnerText()))) << child.name() << ": 不是整数";
            }
        }
        if (lists) {
            EXPECT_EQ(Trim(event.Child("valueChangeShowWindows").InnerText()), "WIN2");
        }
    }
}

}  // namespace
