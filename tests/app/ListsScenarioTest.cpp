// Lists filled from templates, as the player sees them in the host: one line per entry.
#include <sstream>

#include "GameHost.h"
#include "game/core/TaskManager.h"

namespace {

class ListsScenarioTest : public GameHost {
protected:
    // The lines of `screen` that contain `part`.
    static std::vector<std::string> LinesWith(const std::string& screen, std::string_view part) {
        // A line is kept once however often it holds the part, so a result of size 1 means one
        // line, not one occurrence.
        std::vector<std::string> out;
        std::istringstream in(screen);
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(ListsScenarioTest, AchievementListShowsEachEntryOnItsOwnLine) {
    Start(120);
    Do("p 新游戏");
    const std::string s = Do("p 成就");
    struct Entry {
        const char* title;
        const char* condition;
    } entries[] = {{"读书破万卷", "在家读书学习累计50次(0/50)"},
                   {"第一桶金", "累计赚到10000元(0/10000)"},
                   {"妈妈的小棉袄", "隐藏"}};
    for (const Entry& e : entries) {
        const auto lines = LinesWith(s, e.title);
        // Fatal on a mismatch, since the checks below read lines[0], which an empty result does
        // not have.
        ASSERT_EQ(lines.size(), 1u) << e.title << "\n" << s;
        EXPECT_TRUE(Has(lines[0], e.condition)) << "title and condition share a line: " << lines[0];
        // Both sides must agree: the line found for 第一桶金 contains that title, while the lines for
        // 读书破万卷 and 妈妈的小棉袄 must not, which fails if neighbouring entries run together.
        EXPECT_EQ(lines[0].find("第一桶金") != std::string::npos, std::string(e.title) == "第一桶金")
            << "one achievement a line: " << lines[0];
    }
}

TEST_F(ListsScenarioTest, TaskBarShowsOneLinePerTask) {
    Start(120);
    Do("p 新游戏");
    TaskManager* tasks = TaskManager::Instance();
    // The tasks are created directly on the manager, not by a host command, so the session is
    // settled before its screen is read.
    for (const char* id : {"0", "6", "9"}) tasks->创建任务(id);
    session->Settle();
    const std::string s = session->Screen();
    for (const char* text : {"回老家旧宅看看", "在电脑上画几幅个人作品", "去政务中心做几次兼职"}) {
        const auto lines = LinesWith(s, text);
        ASSERT_EQ(lines.size(), 1u) << text << "\n" << s;
        // Compared by content through string_view, because comparing two const char* would compare
        // addresses.
        for (const char* other : {"回老家旧宅看看", "在电脑上画几幅个人作品", "去政务中心做几次兼职"})
            if (std::string_view(other) != text) {
                EXPECT_FALSE(Has(lines[0], other)) << lines[0];
            }
    }
}

}  // namespace
