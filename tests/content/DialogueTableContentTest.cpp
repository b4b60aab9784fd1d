// The content check of the dialogue table and the dialogue trees. What the code names is found
// from the code itself, never from a list kept here:
// - Rows: code plays a row only through a `<digits>_row` literal (game/story/DialogRow.h). The
//   check scans every source under game/ (comments skipped) for those literals and fails on a row
//   the table lacks; every chain of the table must reach its end row. Writing a presenter's
//   `dialogIndex...` field anywhere but in DialogManager itself fails too, so no row slips past.
//   To add a row: write `12345_row` where the code plays it and put the chain in
//   assets/tables/dialogue.csv.
// - Trees: every file under assets/trees loads against the bindings the game registers when its
//   main scene starts (each component adds the names it offers in its creation call, e.g.
//   Outcome_Manager::Awake). A node calling or setting a name nobody registered, a wrong argument
//   or a broken link rejects the entries that reach it and fails here with file, entry and node.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/CodeScan.h"
#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace {

constexpr const char* kTable = "tables/dialogue.csv";
constexpr int kColumns = 9;

struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
    bool isEnd = false;
    int id = 0, next = 0;
};

// The table as the content check sees it; format faults are collected, not thrown.
struct Table {
    std::vector<TableRow> rows;
    std::map<int, const TableRow*> byId;
    std::vector<std::string> faults;
};

Table ReadTable() {
    Table t;
    const auto text = engine::Assets::LoadText(kTable);
    if (!text) {
        t.faults.push_back("缺少对话表");
        return t;
    }
    const auto lines = engine::utf8::Split(*text, "\n");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string where = std::string(kTable) + " 第" + std::to_string(i + 1) + "行: ";
        if (lines[i].find('\r') != std::string::npos) t.faults.push_back(where + "含有回车符");
        TableRow r;
        r.line = static_cast<int>(i + 1);
        r.cells = engine::utf8::Split(lines[i], ",");
        if (r.cells[0] != "R" && r.cells[0] != "R.END") continue;
        r.isEnd = r.cells[0] == "R.END";
        if (static_cast<int>(r.cells.size()) != kColumns) {
            t.faults.push_back(where + "应有" + std::to_string(kColumns) + "列, 实有" +
                               std::to_string(r.cells.size()) + "列 (格内不能有逗号)");
            continue;
        }
        const auto id = engine::ParseInt(r.cells[3]);
        const auto next = engine::ParseInt(r.cells[4]);
        if (!id || !next) {
            t.faults.push_back(where + "行号或下一行号不是整数");
            continue;
        }
        r.id = *id;
        r.next = *next;
        t.rows.push_back(std::move(r));
    }
    for (const TableRow& r : t.rows)
        if (!t.byId.emplace(r.id, &r).second)
            t.faults.push_back(std::string(kTable) + " 第" + std::to_string(r.line) + "行: 行号重复 " +
                               std::to_string(r.id));
    return t;
}

bool IsOptionRow(const TableRow& r) {
    return r.cells[1].find("你（生成按钮）") != std::string::npos;
}

// The rows a row leads to: its next row and, for an option row, the next option of the choice.
std::vector<int> Successors(const TableRow& r) {
    std::vector<int> out;
    if (r.isEnd) return out;
    out.push_back(r.next);
    if (IsOptionRow(r))
        if (auto o = engine::ParseInt(r.cells[5])) out.push_back(*o);
    return out;
}

class DialogueTableContentTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(DialogueTableContentTest, RowsAreWellFormed) {
    const Table t = ReadTable();
    for (const auto& f : t.faults) ADD_FAILURE() << f;
    EXPECT_FALSE(t.rows.empty());
    for (const TableRow& r : t.rows) {
        if (!IsOptionRow(r)) continue;
        SCOPED_TRACE("第" + std::to_string(r.line) + "行");
        int slots = 0;
        for (const char* slot : {"btn1", "btn2", "btn3", "btn4"})
            slots += r.cells[1].find(slot) != std::string::npos;
        EXPECT_EQ(slots, 1) << "选项行要写明一个按钮位 btn1 到 btn4";
        if (!r.cells[5].empty()) {
            const auto o = engine::ParseInt(r.cells[5]);
            ASSERT_TRUE(o) << "下一个选项不是整数";
            ASSERT_TRUE(t.byId.count(*o)) << "下一个选项不存在: " << *o;
            EXPECT_TRUE(IsOptionRow(*t.byId.at(*o))) << "下一个选项不是选项行: " << *o;
        }
    }
}

TEST_F(DialogueTableContentTest, EveryRowTheCodeNamesExists) {
    const Table t = ReadTable();
    int named = 0;
    for (const auto& [file, code] : codescan::Sources(COUNTY_TOWN_SOURCE_DIR, "game")) {
        for (const auto& [id, line] : codescan::RowLiterals(code)) {
            ++named;
            EXPECT_TRUE(t.byId.count(id)) << "对话表缺少 " << id << " (" << file << ":" << line << ")";
        }
        if (file.starts_with("game/story/DialogManager.")) continue;  // the presenter itself
        for (int line : codescan::RowIndexWrites(code))
            ADD_FAILURE() << file << ":" << line
                          << ": 直接写了 dialogIndex; 用 DialogManager::Play(<行号>_row) 播放";
    }
    EXPECT_GT(named, 0) << "扫描没有找到任何 _row 行号";
}

// The scan itself: literals in code count, those in comments do not; presenter index writes are found.
TEST(CodeScanTest, FindsRowLiteralsAndIndexWritesOutsideComments) {
    const std::string code = codescan::StripComments(
        "Play(20071_row); // 99_row\n"
        "/* 98_row */ auto r = x ? 1208001_row : 29_row;\n"
        "const char* s = \"// not a comment\"; Play(5_row);\n"
        "int a1_row = 3; f(x.7_row); dm->dialogIndex = 4; if (dm->dialogIndex == 4) {}\n"
        "dm->dialogIndex获取表内容_小花 = 7; dialogIndexes.clear();\n");
    EXPECT_EQ(codescan::RowLiterals(code),
              (std::vector<std::pair<int, int>>{{20071, 1}, {1208001, 2}, {29, 2}, {5, 3}}));
    EXPECT_EQ(codescan::RowIndexWrites(code), (std::vector<int>{4, 5}));
}

// The gift effects of the item table name the row each receiver answers with.
TEST_F(DialogueTableContentTest, EveryRowAGiftEffectNamesExists) {
    const Table t = ReadTable();
    const auto effects = codescan::ColumnCells(engine::Assets::FullPath("tables/items.csv"), "礼物效果");
    ASSERT_TRUE(effects) << "items.csv 没有 礼物效果 列";
    int named = 0;
    for (const auto& effect : *effects) {
        for (const auto& entry : engine::utf8::SplitNonEmpty(effect.text, ";")) {
            const auto fields = engine::utf8::Split(entry, ":");
            ASSERT_EQ(fields.size(), 4u) << "items.csv 第" << effect.line << "行: " << entry;
            const auto row = engine::ParseInt(fields[3]);
            ASSERT_TRUE(row) << "items.csv 第" << effect.line << "行: " << entry;
            ++named;
            EXPECT_TRUE(t.byId.count(*row)) << "对话表缺少 " << *row << " (items.csv 第" << effect.line << "行)";
        }
    }
    EXPECT_GT(named, 0);
}

TEST_F(DialogueTableContentTest, EveryChainReachesItsEndRow) {
    const Table t = ReadTable();
    for (const TableRow& start : t.rows) {
        // Walk every path from this row; each must meet an end row, never a gap or a loop.
        std::set<int> seen{start.id};
        std::vector<int> work{start.id};
        bool reachesEnd = false;
        while (!work.empty()) {
            const int id = work.back();
            work.pop_back();
            const TableRow& r = *t.byId.at(id);
            reachesEnd = reachesEnd || r.isEnd;
            for (int s : Successors(r)) {
                if (!t.byId.count(s)) {
                    ADD_FAILURE() << "第" << r.line << "行 (" << r.id << ") 指向不存在的行 " << s;
                    continue;
                }
                if (seen.insert(s).second) work.push_back(s);
            }
        }
        EXPECT_TRUE(reachesEnd) << "从第" << start.line << "行 (" << start.id << ") 走不到结束行";
    }
}

// The trees load against the game's own bindings, and every chain they play is in the table.
class TreeContentTest : public GameFixture {};

TEST_F(TreeContentTest, EveryTreeLoadsAndItsChainsExist) {
    LoadMainScene();
    Frames(1);
    EXPECT_FALSE(engine::Log::Contains("对话树加载失败"));
    EXPECT_FALSE(engine::Log::Contains("对话树条目未加载"));
    const Table t = ReadTable();
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    std::set<std::string> files;
    for (const auto& f : DialogueSystemManagerNew::TreeFiles()) {
        SCOPED_TRACE(f.path);
        files.insert(std::filesystem::path(f.path).filename().string());
        ASSERT_TRUE(trees->*f.controller);
        const engine::DialogueTree* tree = (trees->*f.controller)->tree();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->entryVariable, DialogueSystemManagerNew::kKeyVariable);
        for (const auto& fault : tree->faults) ADD_FAILURE() << fault;
        for (const auto& [id, node] : tree->nodes)
            if (node.kind == engine::DialogueTree::Kind::Chain) {
                EXPECT_TRUE(t.byId.count(node.rowId)) << id;
            }
    }
    // No tree file lies unused.
    for (const auto& e : std::filesystem::directory_iterator(engine::Assets::FullPath("trees")))
        if (e.path().extension() == ".json") {
            EXPECT_TRUE(files.count(e.path().filename().string())) << e.path();
        }
}

}  // namespace

namespace {

// The title screen's consent texts are data: the window, the policy and the agreement.
TEST(LegalTextsContentTest, ConsentPolicyAndAgreementAreWritten) {
    const auto text = engine::Assets::LoadText("config/legal.json");
    ASSERT_TRUE(text);
    const auto legal = nlohmann::json::parse(*text);
    for (const char* key : {"consent", "privacy", "agreement"}) {
        ASSERT_TRUE(legal.contains(key)) << key;
        EXPECT_FALSE(legal.at(key).get<std::string>().empty()) << key;
    }
}

}  // namespace
