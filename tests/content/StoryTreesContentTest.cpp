// The story trees as data: every tree the code starts by a key is an entry of its controller's
// tree, and the close characters' trees keep the rules their starters rely on (found from the
// code and the tree files, not from a list kept here):
// - a tree writes nothing before its final block, so quitting in the middle replays the event;
// - the final block runs judgers, other fields, the hint task, the favourability, then windows;
// - a story event moves its own judger off the value that opens it, on every path, and ends with
//   a non-zero favourability change, which is what opens the next gate's hint at once;
// - the marriage and sworn-friendship trees end in the standard ending with the right partner;
// - 何同学's name plates are written only after his first-meeting flag is set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/CodeScan.h"
#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace {

using engine::DialogueTree;
using Kind = DialogueTree::Kind;

// `StartTree(controller, "key"` and `StartStoryTree(&...::controller, "key"` calls of the code.
struct Start {
    std::string file;
    int line;
    std::string controllerArg, key;
};
std::vector<Start> TreeStarts() {
    std::vector<Start> out;
    for (const auto& [file, code] : codescan::Sources(COUNTY_TOWN_SOURCE_DIR, "game")) {
        for (const std::string call : {"StartTree(", "StartStoryTree("}) {
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                if (at > 0 && codescan::IdentChar(code[at - 1])) continue;
                const size_t open = at + call.size();
                const size_t comma = code.find(',', open);
                const size_t stop = code.find_first_of(";{", open);
                if (comma == std::string::npos || comma > stop) continue;
                size_t q = comma + 1;
                while (q < code.size() && (code[q] == ' ' || code[q] == '\n')) ++q;
                if (q >= code.size() || code[q] != '"') continue;  // a key passed on, not named here
                const size_t end = code.find('"', q + 1);
                out.push_back({file, codescan::LineOf(code, at), code.substr(open, comma - open),
                               code.substr(q + 1, end - q - 1)});
            }
        }
    }
    return out;
}

class StoryTreesContentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        trees = DialogueSystemManagerNew::Instance();
    }
    const DialogueTree* TreeOf(const char* controller) {
        for (const auto& f : DialogueSystemManagerNew::TreeFiles())
            if (std::string(f.name) == controller) return (trees->*f.controller)->tree();
        return nullptr;
    }
    DialogueSystemManagerNew* trees = nullptr;
};

TEST_F(StoryTreesContentTest, EveryTreeTheCodeStartsIsAnEntryOfItsController) {
    const std::vector<Start> starts = TreeStarts();
    ASSERT_FALSE(starts.empty());
    for (const Start& s : starts) {
        SCOPED_TRACE(s.file + ":" + std::to_string(s.line) + " " + s.key);
        bool named = false, found = false;
        for (const auto& f : DialogueSystemManagerNew::TreeFiles()) {
            const DialogueTree* tree = (trees->*f.controller)->tree();
            ASSERT_NE(tree, nullptr) << f.path;
            const bool here = tree->entries.count(s.key) && !tree->rejectedEntries.count(s.key);
            if (s.controllerArg.find(f.name) != std::string::npos) {
                named = true;
                EXPECT_TRUE(here) << "不在 " << f.path;
            }
            found = found || here;
        }
        if (!named) {
            EXPECT_TRUE(found) << "没有哪棵对话树有这个入口";
        }
    }
}

// One way through an entry: the nodes in the order they run.
using Path = std::vector<const DialogueTree::Node*>;

void Walk(const DialogueTree& tree, const std::string& id, Path& path,
          const std::function<void(const Path&)>& visit) {
    auto it = tree.nodes.find(id);
    ASSERT_NE(it, tree.nodes.end()) << id;
    ASSERT_LT(path.size(), 400u) << "绕圈了: " << id;
    const DialogueTree::Node& n = it->second;
    path.push_back(&n);
    switch (n.kind) {
        case Kind::End:
            visit(path);
            break;
        case Kind::Choice:
            for (const auto& o : n.options) Walk(tree, o.next, path, visit);
            break;
        case Kind::Branch:
            Walk(tree, n.next, path, visit);
            Walk(tree, n.elseNext, path, visit);
            break;
        default:
            Walk(tree, n.next, path, visit);
    }
    path.pop_back();
}

std::string StringArg(const DialogueTree::Node& n) {
    return n.value && std::holds_alternative<std::string>(*n.value) ? std::get<std::string>(*n.value) : "";
}
int IntArg(const DialogueTree::Node& n) {
    return n.value && std::holds_alternative<int>(*n.value) ? std::get<int>(*n.value) : 0;
}
bool IsCall(const DialogueTree::Node& n, const char* method) {
    return n.kind == Kind::Call && n.method == method;
}

// Place of a node in the final block; -1 for what is no part of it.
int BlockRank(const DialogueTree::Node& n) {
    if (n.kind == Kind::Set) return n.field.rfind("Event_", 0) == 0 ? 0 : 1;
    if (IsCall(n, "存档NPC初始化名字") || IsCall(n, "推进任务")) return 2;
    if (IsCall(n, "属性变更整合封装函数")) return 3;
    if (IsCall(n, "OutCome标准通关")) return 4;
    return -1;
}

// The amount of `key` in an effect string ("XiaohuaF:3;A4:5;"), 0 when absent.
int Amount(const std::string& effect, const std::string& key) {
    for (const std::string& part : engine::utf8::Split(effect, ";")) {
        const size_t colon = part.find(':');
        if (colon != std::string::npos && part.substr(0, colon) == key)
            return std::stoi(part.substr(colon + 1));
    }
    return 0;
}

struct Character {
    const char* controller;
    const char* name;          // as the standard ending names the partner
    const char* favourKey;     // effect-string key of the favourability
    const char* eventPrefix;   // story-event keys
    const char* judgerPrefix;  // their judgers: prefix + the key's rest + "_Judger"
};
constexpr Character kCharacters[] = {
    {"小花对话Controller", "小花", "XiaohuaF", "小花情感事件", "Event_Xiaohua_"},
    {"艾薇对话Controller", "艾薇", "AiweiF", "艾薇情感事件", "Event_Aiwei_"},
    {"何同学对话Controller", "何同学", "HetongxueF", "何同学剧情事件", "Event_Hetongxue_"},
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Story events are also started from tables of steps (a key handed on, so the scan of starts
// misses it): every literal of the code that names a character's story event is an entry of that
// character's own tree.
TEST_F(StoryTreesContentTest, EveryStoryEventKeyTheCodeNamesIsAnEntryOfItsCharactersTree) {
    size_t named = 0;
    for (const Character& c : kCharacters) {
        const DialogueTree* tree = TreeOf(c.controller);
        ASSERT_NE(tree, nullptr) << c.controller;
        const std::string open = std::string("\"") + c.eventPrefix;
        for (const auto& [file, code] : codescan::Sources(COUNTY_TOWN_SOURCE_DIR, "game")) {
            for (size_t at = code.find(open); at != std::string::npos; at = code.find(open, at + 1)) {
                const size_t end = code.find('"', at + 1);
                const std::string key = code.substr(at + 1, end - at - 1);
                ++named;
                EXPECT_TRUE(tree->entries.count(key) && !tree->rejectedEntries.count(key))
                    << file << ":" << codescan::LineOf(code, at) << " " << key << " 不在 " << c.controller;
            }
        }
    }
    EXPECT_GT(named, 0u);
}

TEST_F(StoryTreesContentTest, CharacterTreesWriteOnlyInTheirFinalBlockInOrder) {
    for (const Character& c : kCharacters) {
        SCOPED_TRACE(c.controller);
        const DialogueTree* tree = TreeOf(c.controller);
        ASSERT_NE(tree, nullptr);
        ASSERT_FALSE(tree->entries.empty());
        // Judgers an entry opens (writes 1), by entry: an event opened by another must move its
        // judger past 1.
        std::map<std::string, std::set<std::string>> openers;
        for (const auto& [key, first] : tree->entries) {
            Path path;
            Walk(*tree, first, path, [&, k = key](const Path& p) {
                for (const auto* n : p)
                    if (n->kind == Kind::Set && IntArg(*n) == 1) openers[n->field].insert(k);
            });
        }

        for (const auto& [key, first] : tree->entries) {
            SCOPED_TRACE(key);
            const bool storyEvent = key.rfind(c.eventPrefix, 0) == 0;
            const std::string ownJudger =
                storyEvent ? c.judgerPrefix + key.substr(std::string(c.eventPrefix).size()) + "_Judger" : "";
            const bool ending = EndsWith(key, "结婚") || EndsWith(key, "患难之交");
            int paths = 0;
            Path path;
            Walk(*tree, first, path, [&](const Path& p) {
                ++paths;
                std::string where;
                for (const auto* n : p) where += n->id + " ";
                SCOPED_TRACE(where);
                int rank = -1, tasks = 0, favour = 0, ownWrites = 0;
                bool wrote = false, flagSet = false;
                for (const auto* n : p) {
                    const int r = BlockRank(*n);
                    if (r >= 0) {
                        EXPECT_GE(r, rank) << n->id << " 不在结尾的顺序里";
                        rank = r;
                        wrote = true;
                    } else if (wrote &&
                               (n->kind == Kind::Line || n->kind == Kind::Choice || n->kind == Kind::Chain)) {
                        ADD_FAILURE() << n->id << ": 写入之后还有对话, 中途退出时会写了一半";
                    }
                    if (IsCall(*n, "推进任务")) ++tasks;
                    if (IsCall(*n, "属性变更整合封装函数") && Amount(StringArg(*n), c.favourKey) != 0)
                        ++favour;
                    if (n->kind == Kind::Set && n->field == ownJudger) {
                        ++ownWrites;
                        EXPECT_NE(IntArg(*n), 0) << n->id;
                        const auto& by = openers[ownJudger];
                        if (by.size() > by.count(key)) {
                            EXPECT_GE(IntArg(*n), 2) << n->id << " 没有离开开启它的值";
                        }
                    }
                    if (n->kind == Kind::Set && n->field == "何同学TalkingTimes" && IntArg(*n) > 0)
                        flagSet = true;
                    if (IsCall(*n, "存档NPC初始化名字") && std::string(c.name) == "何同学") {
                        EXPECT_TRUE(flagSet) << "名牌在认识之前就写了";
                    }
                }
                if (storyEvent) {
                    EXPECT_EQ(ownWrites, 1) << ownJudger;
                    EXPECT_EQ(tasks, 1);
                    EXPECT_EQ(favour, 1);
                }
                if (ending) {
                    const DialogueTree::Node* last = p.size() >= 2 ? p[p.size() - 2] : nullptr;
                    ASSERT_TRUE(last && IsCall(*last, "OutCome标准通关")) << "没有以结局收尾";
                    EXPECT_EQ(StringArg(*last), c.name);
                }
            });
            EXPECT_GT(paths, 0);
        }
    }
}

}  // namespace
