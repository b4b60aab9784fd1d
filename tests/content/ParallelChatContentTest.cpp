#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/CodeScan.h"
#include "engine/Engine.h"

namespace {

// A parallel chat fetches its rows in one walk down the table and plays them by consecutive ids, so a
// chain it plays must stand in ascending table order, each row's next id must be its own id + 1 (up
// to the final end row, whose next is the start again: every step fetches anew from there), and
// every row must be reachable from the start through the play order, the replies (an option's id + 1)
// and the next options.
struct Row {
    bool isEnd = false;
    int id = 0, next = 0, index = 0;
    std::string speaker, nextOption;
};
using Rows = std::map<int, Row>;

Rows Parse(const std::string& text) {
    Rows rows;
    int index = 0;
    for (const auto& line : engine::utf8::Split(text, "\n")) {
        const auto c = engine::utf8::Split(line, ",");
        if (c.size() < 6 || (c[0] != "R" && c[0] != "R.END")) continue;
        const auto id = engine::ParseInt(c[3]);
        const auto next = engine::ParseInt(c[4]);
        if (!id || !next) continue;
        rows.emplace(*id, Row{c[0] == "R.END", *id, *next, index++, c[1], c[5]});
    }
    return rows;
}

std::vector<std::string> LayoutFaults(const Rows& rows, int start) {
    std::vector<std::string> faults;
    std::set<int> chain;
    int previousIndex = -1;
    for (int at = start;;) {
        auto it = rows.find(at);
        if (it == rows.end()) {
            faults.push_back("缺少行 " + std::to_string(at));
            break;
        }
        const Row& r = it->second;
        if (r.index <= previousIndex)
            faults.push_back(std::to_string(at) + " 不在上一行之后(表内顺序要递增)");
        previousIndex = r.index;
        chain.insert(at);
        if (r.next != at + 1) {
            if (!r.isEnd) faults.push_back(std::to_string(at) + " 的下一行不是 " + std::to_string(at + 1));
            // Each later step fetches again from where the last fetch stopped: the end row leads
            // back to the start, or the chat never gets past its first line.
            if (r.isEnd && r.next != start)
                faults.push_back("结束行 " + std::to_string(at) + " 的下一行不是开头 " +
                                 std::to_string(start));
            break;
        }
        at = r.next;
    }
    std::set<int> reached;
    std::vector<int> todo{start};
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        if (!chain.count(at) || !reached.insert(at).second) continue;
        const Row& r = rows.at(at);
        if (r.isEnd) continue;
        todo.push_back(at + 1);
        if (r.speaker.find("你（生成按钮）") != std::string::npos)
            if (auto o = engine::ParseInt(r.nextOption)) {
                if (!chain.count(*o))
                    faults.push_back(std::to_string(at) + " 的下一个选项 " + std::to_string(*o) +
                                     " 不在这段对话里");
                todo.push_back(*o);
            }
    }
    for (int id : chain)
        if (!reached.count(id)) faults.push_back(std::to_string(id) + " 播放时走不到");
    return faults;
}

constexpr const char* kGood =
    "R,小花,今天好热,800001,800002,,,,\n"
    "R,你（生成按钮）btn1,去吃冰,800002,800003,800005,,,\n"
    "R,小花,好呀,800003,800004,,,,\n"
    "R.END,不显示,,800004,800005,,,,\n"
    "R,你（生成按钮）btn2,在家,800005,800006,,,,\n"
    "R,小花,懒,800006,800007,,,,\n"
    "R.END,不显示,,800007,800001,,,,\n";

TEST(ParallelChatContentTest, TheLayoutRuleCatchesWhatAFetchWouldMiss) {
    EXPECT_TRUE(LayoutFaults(Parse(kGood), 800001).empty());
    const struct {
        const char* what;
        std::string table;
    } bad[] = {
        {"out of table order",
         "R,小花,a,800002,800003,,,,\nR,小花,b,800001,800002,,,,\nR.END,不显示,,800003,0,,,,\n"},
        {"a gap in the ids", "R,小花,a,800001,800003,,,,\nR.END,不显示,,800003,0,,,,\n"},
        {"a row no play reaches",
         "R,小花,a,800001,800002,,,,\nR.END,不显示,,800002,800003,,,,\nR,小花,b,800003,800004,,,,\n"
         "R.END,不显示,,800004,0,,,,\n"},
        {"a missing row", "R,小花,a,800001,800002,,,,\n"},
        {"an end row that does not lead back to the start",
         "R,小花,a,800001,800002,,,,\nR,你（生成按钮）btn1,b,800002,800003,,,,\nR.END,不显示,,800003,0,,,,"
         "\n"},
    };
    for (const auto& b : bad) EXPECT_FALSE(LayoutFaults(Parse(b.table), 800001).empty()) << b.what;
}

// Every parallel chat the code starts (`StartParallelChat(..., <id>_row)`) is laid out that way.
TEST(ParallelChatContentTest, EveryParallelChatTheCodeStartsIsLaidOutForItsFetch) {
    const auto text = engine::Assets::LoadText("tables/dialogue.csv");
    ASSERT_TRUE(text);
    const Rows rows = Parse(*text);
    const std::string call = "StartParallelChat(";
    for (const auto& [file, code] : codescan::Sources(COUNTY_TOWN_SOURCE_DIR, "game")) {
        if (file.starts_with("game/story/DialogManager.")) continue;  // the presenter itself
        for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + call.size())) {
            const size_t end = code.find(')', at);
            const auto literals = codescan::RowLiterals(code.substr(at, end - at + 1));
            if (literals.empty()) {
                ADD_FAILURE() << file << ":" << codescan::LineOf(code, at)
                              << ": 并行对话要用 <行号>_row 开始";
                continue;
            }
            for (const auto& f : LayoutFaults(rows, literals.front().first))
                ADD_FAILURE() << file << ":" << codescan::LineOf(code, at) << ": " << f;
        }
    }
}

}  // namespace
