// The content check of the table ids the code names: every task, achievement, item and news kind
// that a call of game/ names (a literal, a constant of the same file, or the entries of an array
// the call walks) is a row of its table in assets/. Found from the sources, never from a list of ids.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/CodeScan.h"

namespace {

const std::filesystem::path kRoot = COUNTY_TOWN_SOURCE_DIR;

// The first top-level argument of the call whose "(" is at `open`, trimmed.
std::string FirstArgument(const std::string& code, size_t open) {
    std::string arg;
    int depth = 0;
    bool inString = false;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (inString) {
            arg += c;
            if (c == '\\' && i + 1 < code.size()) arg += code[++i];
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) break;
        arg += c;
    }
    const auto b = arg.find_first_not_of(" \t\n");
    const auto e = arg.find_last_not_of(" \t\n");
    return b == std::string::npos ? std::string() : arg.substr(b, e - b + 1);
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!codescan::IdentChar(c) && static_cast<unsigned char>(c) < 0x80) return false;
    return true;
}

// A literal's value: the text of "..." or the digits of an integer; empty when it is neither.
std::optional<std::string> LiteralValue(const std::string& s) {
    static const std::regex str(R"re(^"([^"\\]*)"$)re"), num(R"re(^-?\d+$)re");
    std::smatch m;
    if (std::regex_match(s, m, str)) return m[1].str();
    if (std::regex_match(s, num)) return s;
    return std::nullopt;
}

// Every literal inside the braces that follow `at`.
std::vector<std::string> LiteralsInBraces(const std::string& code, size_t at) {
    std::vector<std::string> out;
    const size_t open = code.find('{', at);
    if (open == std::string::npos) return out;
    int depth = 0;
    size_t close = open;
    for (; close < code.size(); ++close) {
        if (code[close] == '{') ++depth;
        if (code[close] == '}' && --depth == 0) break;
    }
    static const std::regex lit(R"re("([^"\\]*)"|\b(\d+)\b)re");
    const std::string body = code.substr(open, close - open);
    for (std::sregex_iterator it(body.begin(), body.end(), lit), end; it != end; ++it)
        out.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return out;
}

// What an argument names: its literal, a constant of the file, or the entries of the array a
// range-for over it walks. Empty when it comes from elsewhere (a table row, a parameter).
std::vector<std::string> Resolve(const std::string& code, const std::string& arg) {
    if (auto v = LiteralValue(arg)) return {*v};
    std::smatch m;
    // An element of an array: any of its entries.
    if (std::regex_match(arg, m, std::regex(R"re(^([A-Za-z_][A-Za-z0-9_]*)\s*\[.*\]$)re"))) {
        const std::regex array("\\b" + m[1].str() + R"re(\s*\[[^\]]*\]\s*=\s*\{)re");
        std::smatch a;
        if (std::regex_search(code, a, array)) return LiteralsInBraces(code, static_cast<size_t>(a.position(0)));
        return {};
    }
    if (!IsIdentifier(arg)) return {};
    const std::regex constant("\\b" + arg + R"re(\s*(?:=|\{)\s*("[^"\\]*"|-?\d+)\s*[;}])re");
    if (std::regex_search(code, m, constant))
        if (auto v = LiteralValue(m[1].str())) return {*v};
    const std::regex loop(R"re(for\s*\([^:;()]*\b)re" + arg + R"re(\s*:\s*([A-Za-z_][A-Za-z0-9_]*)\s*\))re");
    if (std::regex_search(code, m, loop)) {
        const std::regex array("\\b" + m[1].str() + R"re(\s*(?:\[[^\]]*\])?\s*(?:=\s*)?\{)re");
        std::smatch a;
        if (std::regex_search(code, a, array))
            return LiteralsInBraces(code, static_cast<size_t>(a.position(0)));
    }
    return {};
}

struct Named {
    std::string where;
    std::string id;
};

// Every id the calls of `operation` name in game/.
std::vector<Named> NamedBy(const std::string& operation) {
    std::vector<Named> out;
    for (const auto& [file, code] : codescan::Sources(kRoot, "game")) {
        for (size_t at = code.find(operation); at != std::string::npos; at = code.find(operation, at + 1)) {
            if (at > 0 && (codescan::IdentChar(code[at - 1]) || static_cast<unsigned char>(code[at - 1]) >= 0x80))
                continue;
            size_t open = at + operation.size();
            if (open >= code.size() || code[open] != '(') continue;
            // A declaration or definition names no id.
            const size_t lineStart = code.rfind('\n', at) + 1;
            const std::string before = code.substr(lineStart, at - lineStart);
            if (before.find("void ") != std::string::npos || before.find("bool ") != std::string::npos ||
                before.find("int ") != std::string::npos || before.find("::" + operation) != std::string::npos ||
                before.find("static ") != std::string::npos || before.find("const ") != std::string::npos)
                continue;
            const std::string arg = FirstArgument(code, open);
            for (const auto& id : Resolve(code, arg))
                out.push_back({file + ":" + std::to_string(codescan::LineOf(code, at)), id});
        }
    }
    return out;
}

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
    const auto j = nlohmann::json::parse(codescan::ReadFile(kRoot / "assets/phone/news.json"), nullptr, false);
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
    {"achievement", {"修改成就进度并检查是否达成成就"}, [] { return FirstColumn("tables/achievements.csv", true); }},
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
            for (const auto& named : NamedBy(op)) {
                ++found;
                EXPECT_TRUE(ids.count(named.id)) << named.where << ": " << op << " names " << table.what << " \""
                                                 << named.id << "\", which its table does not hold";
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
    EXPECT_EQ(Resolve(code, "\"3\""), std::vector<std::string>{"3"});
    EXPECT_EQ(Resolve(code, "kPrize"), std::vector<std::string>{"25"});
    EXPECT_EQ(Resolve(code, "id"), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(Resolve(code, "kErrands[n - 1]"), (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(Resolve(code, "row.id").empty());
    EXPECT_EQ(FirstArgument("g(f(a, b), c)", 1), "f(a, b)");
}
