// The content check of the tree entries the code starts: every `StartTree(controller, "key")` call
// of game/ whose key is a string literal names one controller in its first argument, and that
// controller's tree file has an entry for the key. Found from the sources, never from a list here.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/CallScan.h"
#include "engine/Engine.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace {

struct TreeStart {
    std::string file;
    int line = 0;
    std::vector<std::string> controllers;  // identifiers ending in "Controller" in the first argument
    std::string key;                       // empty when the key is no plain literal
};

using codescan::Arguments;

std::string Trim(const std::string& s) {
    return std::string(engine::utf8::Trim(s));
}

std::vector<std::string> ControllerNames(const std::string& arg) {
    std::vector<std::string> out;
    const std::string suffix = "Controller";
    for (size_t at = arg.find(suffix); at != std::string::npos; at = arg.find(suffix, at + suffix.size())) {
        size_t begin = at;
        // Identifiers here may be Chinese: walk back over identifier bytes and UTF-8 continuation bytes.
        while (begin > 0 &&
               (codescan::IdentChar(arg[begin - 1]) || static_cast<unsigned char>(arg[begin - 1]) >= 0x80))
            --begin;
        out.push_back(arg.substr(begin, at + suffix.size() - begin));
    }
    return out;
}

std::vector<TreeStart> LiteralTreeStarts() {
    std::vector<TreeStart> out;
    const std::string call = "StartTree(";
    for (const auto& [file, code] : codescan::Sources(COUNTY_TOWN_SOURCE_DIR, "game")) {
        for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + call.size())) {
            if (at > 0 && codescan::IdentChar(code[at - 1])) continue;
            const auto args = Arguments(code, at + call.size() - 1);
            if (args.size() < 2) continue;
            const std::string key = Trim(args[1]);
            if (key.size() < 2 || key.front() != '"' || key.back() != '"' ||
                key.find('"', 1) != key.size() - 1)
                continue;  // a key from data or a variable: the caller's own tests cover it
            out.push_back(
                {file, codescan::LineOf(code, at), ControllerNames(args[0]), key.substr(1, key.size() - 2)});
        }
    }
    return out;
}

std::map<std::string, std::set<std::string>> EntriesByController() {
    std::map<std::string, std::set<std::string>> out;
    for (const auto& f : DialogueSystemManagerNew::TreeFiles()) {
        const auto text = engine::Assets::LoadText(f.path);
        if (!text) continue;
        const auto tree = nlohmann::json::parse(*text, nullptr, false);
        if (!tree.is_object() || !tree.contains("entries")) continue;
        for (const auto& [key, node] : tree.at("entries").items()) out[f.name].insert(key);
    }
    return out;
}

TEST(TreeEntriesContentTest, EveryLiteralKeyTheCodeStartsIsAnEntryOfItsController) {
    const auto entries = EntriesByController();
    const auto starts = LiteralTreeStarts();
    EXPECT_FALSE(starts.empty());
    for (const TreeStart& s : starts) {
        const std::string where = s.file + ":" + std::to_string(s.line) + " \"" + s.key + "\"";
        if (s.controllers.size() != 1) {
            ADD_FAILURE() << where << ": name exactly one tree controller in the call";
            continue;
        }
        const auto it = entries.find(s.controllers.front());
        if (it == entries.end()) {
            ADD_FAILURE() << where << ": no tree file for " << s.controllers.front();
            continue;
        }
        EXPECT_TRUE(it->second.count(s.key)) << where << ": not an entry of " << s.controllers.front();
    }
}

// The scan itself: a call it must read, one it must skip and one it must refuse.
TEST(TreeEntriesContentTest, TheScanReadsTheCallsItChecks) {
    const std::string code = R"(StartTree(trees->政务中心工作对话树Controller.get(), "升职成功"))";
    const auto args = Arguments(code, code.find('('));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(ControllerNames(args[0]), std::vector<std::string>{"政务中心工作对话树Controller"});
    EXPECT_EQ(Trim(args[1]), "\"升职成功\"");
    const std::string ternary =
        R"(StartTree(x ? t->小花对话Controller.get() : t->艾薇对话Controller.get(), x ? "a" : "b"))";
    const auto two = Arguments(ternary, ternary.find('('));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(ControllerNames(two[0]).size(), 2u);
}

}  // namespace
