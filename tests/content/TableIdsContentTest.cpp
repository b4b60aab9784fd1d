// The content check of the table ids the code names: every task, achievement, item and news kind
// that a call of game/ names (a literal, a constant of the same file, or the entries of an array
// the call walks) is a row of its table in assets/. Found from the sources, never from a list of ids.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/CallScan.h"

namespace {

const std::filesystem::path kRoot = COUNTY_TOWN_SOURCE_DIR;

// The first column of a table, the header passed over when asked.
std::set<std::string> FirstColumn(const std::string& path, bool header) {
    std::set<std::string> out;
    std::istringstream in(codescan::ReadFile(kRoot / "assets" / path));
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (std::exchange(first, false) && header) continue;
        if (line.empty() || line[0] == '#') continue;
        out.insert(line.substr(0, line.find(',')));
    }
    return out;
}

std::set<std::string> NewsKinds() {
    std::set<std::string> out;
    const auto j =
        nlohmann::json::parse(codescan::ReadFile(kRoot / "assets/phone/news.json"), nullptr, false);
    if (j.is_object() && j.contains("kinds"))
        for (const auto& k : j["kinds"])
            if (k.contains("kind")) out.insert(std::to_string(k["kind"].get<int>()));
    return out;
}

struct TableCase {
    const char* what;
    std::vector<std::string> operations;  // the game's calls that look a row up by its id
    std::set<std::string> (*ids)();
};

const TableCase kTables[] = {
    {"task",
     {"创建任务", "修改任务数据并检测是否完成任务", "检测是否在进行指定任务", "检测完成或更新任务"},
     [] { return FirstColumn("tables/tasks.csv", false); }},
    {"achievement",
     {"修改成就进度并检查是否达成成就"},
     [] { return FirstColumn("tables/achievements.csv", true); }},
    {"item",
     {"背包物品增减的函数", "仓库物品增减的函数", "物品增减", "根据物品名字找到数据类中的数据"},
     [] { return FirstColumn("tables/items.csv", true); }},
    {"news kind", {"CreateNews", "新闻种类"}, NewsKinds},
};

}  // namespace

TEST(TableIdsContentTest, EveryIdTheCodeNamesIsARowOfItsTable) {
    for (const auto& table : kTables) {
        SCOPED_TRACE(table.what);
        const std::set<std::string> ids = table.ids();
        ASSERT_FALSE(ids.empty()) << "the table is empty or unreadable";
        size_t found = 0;
        for (const auto& op : table.operations)
            for (const auto& named : codescan::NamedBy(kRoot, op)) {
                ++found;
                EXPECT_TRUE(ids.count(named.id)) << named.where << ": " << op << " names " << table.what
                                                 << " \"" << named.id << "\", which its table does not hold";
            }
        EXPECT_GT(found, 0u) << "the scan found no call naming a " << table.what;
    }
}

TEST(TableIdsContentTest, TheScanResolvesLiteralsConstantsAndWalkedArrays) {
    const std::string code = R"(
constexpr int kPrize = 25;
const char* const kErrands[] = {"7", "8"};
void f() {
    g("3", 1);
    g(kPrize);
    for (const char* id : kErrands) g(id);
    g(kErrands[n - 1]);
    g(row.id);
}
)";
    EXPECT_EQ(codescan::Resolve(code, "\"3\""), std::vector<std::string>{"3"});
    EXPECT_EQ(codescan::Resolve(code, "kPrize"), std::vector<std::string>{"25"});
    EXPECT_EQ(codescan::Resolve(code, "id"), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(codescan::Resolve(code, "kErrands[n - 1]"), (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(codescan::Resolve(code, "row.id").empty());
    EXPECT_EQ(codescan::Resolve(code, "name == \"米\" ? \"WIN8粮食收购商\" : \"WIN8蔬果收购商\""),
              (std::vector<std::string>{"WIN8粮食收购商", "WIN8蔬果收购商"}));
    EXPECT_EQ(codescan::FirstArgument("g(f(a, b), c)", 1), "f(a, b)");
}
