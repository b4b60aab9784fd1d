// The content check of what the game reads from its data files by name: the keys it looks up in
// the JSON files it loads, the memo texts it shows, the shop's goods and the news icons. Found from
// the sources and the built scene, never from a list here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/CallScan.h"
#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/phone/PhoneManager.h"
#include "game/phone/PhoneShop.h"

namespace {

const std::filesystem::path kRoot = COUNTY_TOWN_SOURCE_DIR;

// Every member name of a JSON document, at any depth.
void CollectKeys(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [k, v] : j.items()) {
            out.insert(k);
            CollectKeys(v, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectKeys(v, out);
    }
}

// The member names a source reads by literal: `x.value("k", ...)`, `find("k")`, `j["k"]`,
// `Field(node, "k")` and the like.
std::vector<std::pair<int, std::string>> KeysReadIn(const std::string& code) {
    std::vector<std::pair<int, std::string>> out;
    static const std::regex call(
        R"re(\b(?:find|value|contains|at|count|Field|Node|text|str)\s*\(\s*(?:[A-Za-z_][\w.\[\]]*\s*,\s*)?"([^"\\\n]+)")re");
    static const std::regex subscript(R"re(\[\s*"([^"\\\n]+)"\s*\])re");
    for (const std::regex* r : {&call, &subscript})
        for (std::sregex_iterator it(code.begin(), code.end(), *r), end; it != end; ++it)
            out.emplace_back(codescan::LineOf(code, static_cast<size_t>(it->position(0))), (*it)[1].str());
    return out;
}

// Where each JSON asset is read: its file and the stretch of it that reads that asset (from the
// load to the next load of the same file; the first stretch from the file's start), so a file
// reading two assets is held to each one's own keys.
struct JsonRead {
    std::string asset;
    std::string file;
    std::string code;  // the stretch, blanks before it so lines keep their numbers
};

std::vector<JsonRead> JsonReads() {
    std::vector<JsonRead> out;
    static const std::regex load(R"re(\bLoadText\s*\()re");
    for (const auto& [file, code] : codescan::CachedSources(kRoot, "game")) {
        std::vector<size_t> at;
        for (std::sregex_iterator it(code.begin(), code.end(), load), end; it != end; ++it)
            at.push_back(static_cast<size_t>(it->position(0)));
        for (size_t i = 0; i < at.size(); ++i) {
            const size_t open = code.find('(', at[i]);
            // A name given just before this load (`const char* path = "..."`) wins over the file's.
            const std::string arg = codescan::FirstArgument(code, open);
            const size_t near = i == 0 ? 0 : at[i - 1] + 1;
            std::vector<std::string> assets = codescan::Resolve(code.substr(near, open - near), arg);
            if (assets.empty()) assets = codescan::Resolve(code, arg);
            if (assets.size() != 1 || assets[0].size() < 5 ||
                assets[0].substr(assets[0].size() - 5) != ".json")
                continue;
            const size_t from = i == 0 ? 0 : at[i], to = i + 1 < at.size() ? at[i + 1] : code.size();
            std::string stretch = code.substr(0, to);
            for (size_t c = 0; c < from; ++c)
                if (stretch[c] != '\n') stretch[c] = ' ';
            out.push_back({assets[0], file, std::move(stretch)});
        }
    }
    return out;
}

TEST(DataKeysContentTest, EveryKeyTheCodeReadsFromAJsonAssetIsInIt) {
    const auto reads = JsonReads();
    EXPECT_GE(reads.size(), 4u) << "the scan found almost no JSON file the game loads";
    for (const auto& read : reads) {
        const auto doc =
            nlohmann::json::parse(codescan::ReadFile(kRoot / "assets" / read.asset), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "assets/" << read.asset << " 不是有效的 JSON";
        std::set<std::string> keys;
        CollectKeys(doc, keys);
        for (const auto& [line, key] : KeysReadIn(read.code))
            EXPECT_TRUE(keys.count(key))
                << read.file << ":" << line << ": 读取的字段 \"" << key << "\" 不在 assets/" << read.asset;
    }
}

// The standard ending tells the family story of the partner a tree passes: each partner has a
// paragraph for every marriage condition the code tells apart (`<partner>结婚条件序号 == N`).
TEST(DataKeysContentTest, EveryPartnerTheTreesMarryHasAFamilyParagraph) {
    const auto endings =
        nlohmann::json::parse(codescan::ReadFile(kRoot / "assets/story/endings.json"), nullptr, false);
    ASSERT_TRUE(endings.is_object() && endings.contains("family"));
    std::set<std::pair<std::string, int>> paragraphs;
    for (const auto& row : endings["family"])
        paragraphs.emplace(row.value("partner", ""), row.value("condition", 0));
    std::map<std::string, std::set<int>> conditions;
    const std::string field = "结婚条件序号";
    static const std::regex compared(R"re(^\s*==\s*(\d+))re");
    for (const auto& [file, code] : codescan::CachedSources(kRoot, "game"))
        for (size_t at = code.find(field); at != std::string::npos; at = code.find(field, at + 1)) {
            size_t begin = at;
            while (begin > 0 && (codescan::IdentChar(code[begin - 1]) ||
                                 static_cast<unsigned char>(code[begin - 1]) >= 0x80))
                --begin;
            std::smatch m;
            const std::string after = code.substr(at + field.size(), 16);
            if (begin < at && std::regex_search(after, m, compared))
                conditions[code.substr(begin, at - begin)].insert(std::stoi(m[1].str()));
        }
    size_t partners = 0;
    for (const auto& e : std::filesystem::directory_iterator(kRoot / "assets/trees")) {
        if (e.path().extension() != ".json") continue;
        const auto tree = nlohmann::json::parse(codescan::ReadFile(e.path()), nullptr, false);
        if (!tree.is_object() || !tree.contains("nodes")) continue;
        for (const auto& node : tree["nodes"]) {
            if (node.value("method", "") != "OutCome标准通关" || !node.contains("arg") ||
                !node["arg"].is_string())
                continue;
            const std::string partner = node["arg"].get<std::string>();
            const std::string where = e.path().filename().string() + " " + node.value("id", "");
            ++partners;
            const auto& needed = conditions[partner];
            if (needed.empty()) {
                const auto any = std::find_if(paragraphs.begin(), paragraphs.end(),
                                              [&](const auto& p) { return p.first == partner; });
                EXPECT_NE(any, paragraphs.end())
                    << where << ": endings.json family 没有 " << partner << " 的段落";
            }
            for (int c : needed)
                EXPECT_TRUE(paragraphs.count({partner, c}) || paragraphs.count({partner, 0}))
                    << where << ": endings.json family 没有 " << partner << " 结婚条件 " << c << " 的段落";
        }
    }
    EXPECT_GT(partners, 0u) << "the scan found no tree reaching the standard ending";
}

// Every setting the game reads is in the README's table of settings, so whoever builds the game
// can find how to set it. A key held in a constant of another file (a header) is found there.
TEST(DataKeysContentTest, EverySettingTheCodeReadsIsDocumented) {
    const std::string readme = codescan::ReadFile(kRoot / "README.md");
    std::set<std::string> documented;
    static const std::regex row(R"re(\n\|\s*`([^`]+)`\s*\|\s*`(COUNTY_TOWN_[A-Z_]+)`)re");
    for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it) {
        documented.insert((*it)[1].str());
        EXPECT_EQ((*it)[2].str(), engine::Settings::EnvironmentName((*it)[1].str()))
            << "README.md: 设置 " << (*it)[1].str() << " 的环境变量名不对";
    }
    ASSERT_FALSE(documented.empty()) << "README.md has no table of settings";
    std::string everything;
    for (const auto& [file, code] : codescan::CachedSources(kRoot, "game")) everything += code + "\n";
    size_t found = 0;
    for (const char* op : {"GetString", "GetSecret"})
        for (const auto& n : codescan::NamedBy(kRoot, op)) {
            ++found;
            EXPECT_TRUE(documented.count(n.id))
                << n.where << ": 设置 \"" << n.id << "\" 不在 README.md 的设置表";
        }
    // Keys named by a constant of a header: resolve against every source at once.
    for (const auto& [file, code] : codescan::CachedSources(kRoot, "game"))
        for (const char* op : {"Settings::GetString(", "Settings::GetSecret("})
            for (size_t at = code.find(op); at != std::string::npos; at = code.find(op, at + 1)) {
                const std::string arg = codescan::FirstArgument(code, at + std::string(op).size() - 1);
                if (!codescan::Resolve(code, arg).empty()) continue;
                const auto ids = codescan::Resolve(everything, arg);
                EXPECT_EQ(ids.size(), 1u)
                    << file << ":" << codescan::LineOf(code, at) << ": 设置名 " << arg << " 找不到";
                for (const auto& id : ids) {
                    ++found;
                    EXPECT_TRUE(documented.count(id)) << file << ":" << codescan::LineOf(code, at)
                                                      << ": 设置 \"" << id << "\" 不在 README.md 的设置表";
                }
            }
    EXPECT_GT(found, 3u) << "the scan found almost no setting the game reads";
}

TEST(DataKeysContentTest, TheKeyScanFindsLookupsOfEveryForm) {
    const std::string code = R"(
auto a = doc.value("memos", x);
auto b = k["kind"].get<int>();
if (!k.contains("icon")) return;
auto c = Field(row, "title") + Field(t, "body");
auto d = settings.find("qq_group_url");
)";
    std::vector<std::string> keys;
    for (const auto& [line, key] : KeysReadIn(code)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"body", "icon", "kind", "memos", "qq_group_url", "title"}));
}

// The memo indices the code makes, by literal or through the shop's goods, have their texts.
class MemoAndShopContentTest : public GameFixture {};

TEST_F(MemoAndShopContentTest, EveryMemoTheGameMakesHasItsText) {
    LoadMainScene();
    PhoneManager* phone = PhoneManager::Instance();
    std::vector<std::pair<std::string, int>> memos;
    for (const auto& n : codescan::NamedBy(kRoot, "CreateNotes"))
        memos.emplace_back(n.where, std::stoi(n.id));
    EXPECT_FALSE(memos.empty()) << "the scan found no memo the game makes";
    for (const auto& g : phone_shop::Goods()) memos.emplace_back(std::string("拼多多商品 ") + g.key, g.memo);
    for (const auto& [where, index] : memos)
        EXPECT_TRUE(phone->备忘录文本(index))
            << where << ": 备忘录 " << index << " 不在 assets/phone/memos.json";
}

TEST_F(MemoAndShopContentTest, EveryGoodAndNewsKindHasItsPicture) {
    LoadMainScene();
    PhoneManager* phone = PhoneManager::Instance();
    for (const auto& g : phone_shop::Goods()) {
        const 拼多多商品* good = phone->商品(g.key);
        ASSERT_TRUE(good) << "商店里没有商品 " << g.key;
        EXPECT_TRUE(engine::Resources::HasSprite(good->商品图标))
            << "商品 " << g.key << " 的图片 \"" << good->商品图标 << "\" 不在 sprites.json";
    }
    const auto news =
        nlohmann::json::parse(codescan::ReadFile(kRoot / "assets/phone/news.json"), nullptr, false);
    ASSERT_TRUE(news.contains("kinds"));
    for (const auto& k : news["kinds"]) {
        const std::string icon = k.value("icon", std::string());
        const std::string sprite = phone->NewsIconSprite(icon);
        EXPECT_TRUE(!sprite.empty() && engine::Resources::HasSprite(sprite))
            << "news.json 新闻种类 " << k.value("kind", 0) << " 的图标 \"" << icon << "\" 没有图片";
    }
}

// Every shop the code opens has goods on its shelf: a shop whose name no row of the item table
// carries would open empty.
TEST_F(MemoAndShopContentTest, EveryShopTheCodeOpensHasGoods) {
    LoadMainScene();
    size_t shops = 0;
    for (const auto& n : codescan::NamedBy(kRoot, "打开背包调用的函数")) {
        if (n.id.rfind("WIN8", 0) != 0) continue;
        ++shops;
        ItemAndShopManager* items = ItemAndShopManager::Instance();
        items->打开背包调用的函数(n.id);
        engine::GameObject* shelf = items->商品界面父物体.get();
        ASSERT_TRUE(shelf);
        size_t shown = 0;
        for (int i = 0; i < shelf->transform().childCount(); ++i)
            shown += shelf->transform().GetChild(i)->gameObject()->activeSelf();
        EXPECT_GT(shown, 0u) << n.where << ": 商店 \"" << n.id
                             << "\" 没有可买卖的物品 (tables/items.csv 物品类型)";
    }
    EXPECT_GT(shops, 3u) << "the scan found almost no shop the game opens";
}

}  // namespace
