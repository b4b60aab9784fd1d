// The content check of the resources the game names by string: sounds, pictures and animation
// clips must be entries of their manifests (assets/manifests/), event-card picture keys must lead
// to a picture. Names come from the game's sources and the built scenes, never from a list here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/CallScan.h"
#include "core/GameFixture.h"
#include "content/SceneObjects.h"
#include "engine/Engine.h"
#include "game/core/Ui_Manager.h"

namespace {

const std::filesystem::path kRoot = COUNTY_TOWN_SOURCE_DIR;

// The entries of a manifest: the keys of an object or the items of a list.
std::set<std::string> ManifestEntries(const std::string& file) {
    std::set<std::string> out;
    const auto j =
        nlohmann::json::parse(codescan::ReadFile(kRoot / "assets/manifests" / file), nullptr, false);
    if (!j.is_object() || !j.contains("entries")) return out;
    const auto& e = j["entries"];
    if (e.is_object())
        for (const auto& [k, v] : e.items()) out.insert(k);
    else if (e.is_array())
        for (const auto& v : e)
            if (v.is_string()) out.insert(v.get<std::string>());
    return out;
}

struct Literal {
    std::string where;
    std::string text;
    bool prefix;  // followed by "+" (or `std::string("...") +`): the start of a name made at run time
};

// Every string literal of game/ with its place, read once.
struct PlacedLiteral {
    const std::string* file;
    const std::string* code;
    size_t at;   // the opening quote
    size_t end;  // past the closing quote
    std::string text;
};

const std::vector<PlacedLiteral>& AllLiterals() {
    static const std::vector<PlacedLiteral> all = [] {
        std::vector<PlacedLiteral> out;
        for (const auto& [file, code] : codescan::CachedSources(kRoot, "game"))
            for (size_t i = 0; i < code.size(); ++i) {
                if (code[i] == '\'') {  // a character literal, '"' among them
                    for (++i; i < code.size() && code[i] != '\''; ++i)
                        if (code[i] == '\\') ++i;
                    continue;
                }
                if (code[i] != '"') continue;
                const bool raw = i > 0 && code[i - 1] == 'R';
                const size_t start = i;
                std::string text;
                if (raw) {  // R"delim( ... )delim"
                    const size_t paren = code.find('(', i);
                    const std::string close = ")" + code.substr(i + 1, paren - i - 1) + "\"";
                    const size_t stop = code.find(close, paren);
                    i = stop == std::string::npos ? code.size() : stop + close.size() - 1;
                    continue;
                }
                for (++i; i < code.size() && code[i] != '"' && code[i] != '\n'; ++i) {
                    if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
                    text += code[i];
                }
                out.push_back({&file, &code, start, i + 1, std::move(text)});
            }
        return out;
    }();
    return all;
}

// Every string literal of game/ that starts with `start`.
std::vector<Literal> LiteralsStartingWith(const std::string& start) {
    std::vector<Literal> out;
    for (const PlacedLiteral& l : AllLiterals()) {
        if (l.text.rfind(start, 0) != 0) continue;
        size_t j = l.end;
        while (j < l.code->size() && std::isspace(static_cast<unsigned char>((*l.code)[j]))) ++j;
        if (j < l.code->size() && (*l.code)[j] == ')') ++j;
        while (j < l.code->size() && std::isspace(static_cast<unsigned char>((*l.code)[j]))) ++j;
        const bool joined = j < l.code->size() && (*l.code)[j] == '+';
        out.push_back({*l.file + ":" + std::to_string(codescan::LineOf(*l.code, l.at)), l.text, joined});
    }
    return out;
}

// A picture name the code puts together with "+": the literal pieces in order, each run-time
// piece standing for any text. Empty when no piece is a literal.
std::string NamePattern(const std::string& expr) {
    std::vector<std::string> parts(1);
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < expr.size(); ++i) {
        const char c = expr[i];
        if (inString) {
            if (c == '\\' && i + 1 < expr.size()) {
                parts.back() += c;
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        } else if (c == '+' && depth == 0) {
            parts.emplace_back();
            continue;
        }
        parts.back() += expr[i];
    }
    static const std::regex literal(R"re(^\s*(?:std::string\s*\(\s*)?"([^"\\]*)"\s*\)?\s*$)re");
    std::string pattern;
    bool anyLiteral = false;
    for (const auto& part : parts) {
        std::smatch m;
        if (!std::regex_match(part, m, literal)) {
            if (pattern.size() < 2 || pattern.substr(pattern.size() - 2) != ".*") pattern += ".*";
            continue;
        }
        anyLiteral = true;
        for (char c : m[1].str()) {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
            pattern += c;
        }
    }
    return anyLiteral ? pattern : std::string();
}

// The pictures game/ assigns: what `x.sprite = ...` is given, and any name put together with "+"
// from a literal under one of `folders` (`view.无人 = "Sprites/工位" + n + "_无人";`). Each with its
// pattern.
std::vector<Literal> BuiltPictureNames(const std::set<std::string>& folders) {
    std::vector<Literal> out;
    auto add = [&](const std::string& file, const std::string& code, size_t from, size_t at) {
        const size_t stop = code.find(';', from);
        const std::string pattern = NamePattern(code.substr(from, stop - from));
        if (!pattern.empty())
            out.push_back({file + ":" + std::to_string(codescan::LineOf(code, at)), pattern, true});
    };
    for (const auto& [file, code] : codescan::CachedSources(kRoot, "game"))
        for (size_t at = code.find("sprite"); at != std::string::npos; at = code.find("sprite", at + 1)) {
            if ((at > 0 && codescan::IdentChar(code[at - 1])) || codescan::IdentChar(code[at + 6])) continue;
            size_t j = at + 6;
            while (j < code.size() && code[j] == ' ') ++j;
            if (j + 1 < code.size() && code[j] == '=' && code[j + 1] != '=') add(file, code, j + 1, at);
        }
    for (const auto& folder : folders)
        for (const PlacedLiteral& l : AllLiterals()) {
            if (l.text.rfind(folder, 0) != 0) continue;
            const std::string& code = *l.code;
            // Only a name given to something: `= "..." + ...` or `= std::string("...") + ...`.
            size_t j = l.at;
            while (j > 0 && code[j - 1] == ' ') --j;
            const std::string wrap = "std::string(";
            if (j >= wrap.size() && code.compare(j - wrap.size(), wrap.size(), wrap) == 0) j -= wrap.size();
            while (j > 0 && code[j - 1] == ' ') --j;
            if (j < 2 || code[j - 1] != '=' || std::string("=!<>+-*/").find(code[j - 2]) != std::string::npos)
                continue;
            if (code.find('+', l.end) > code.find(';', l.end)) continue;
            add(*l.file, code, j, l.at);
        }
    return out;
}

using scenewalk::AllObjects;
using scenewalk::PathOf;

// The warnings a resource lookup writes when the name it was given is not in its manifest.
const char* const kMissingResource[] = {"音频资源不存在", "图片资源不存在", "动画片段不存在",
                                        "物品图标不存在"};

class ResourceNamesContentTest : public GameFixture {
protected:
    // Pictures, clips and sounds the built scene holds that their manifests do not.
    void ExpectSceneResourcesExist() {
        for (engine::GameObject* o : AllObjects()) {
            if (auto* img = o->GetComponent<engine::Image>(); img && !img->sprite.empty()) {
                EXPECT_TRUE(engine::Resources::HasSprite(img->sprite))
                    << PathOf(*o) << " 的图片 \"" << img->sprite << "\" 不在 sprites.json";
            }
            if (auto* sr = o->GetComponent<engine::SpriteRenderer>(); sr && !sr->sprite.empty()) {
                EXPECT_TRUE(engine::Resources::HasSprite(sr->sprite))
                    << PathOf(*o) << " 的图片 \"" << sr->sprite << "\" 不在 sprites.json";
            }
            if (auto* a = o->GetComponent<engine::Animation>(); a && !a->clip.empty()) {
                EXPECT_TRUE(engine::AnimationClips::Has(a->clip))
                    << PathOf(*o) << " 的动画 \"" << a->clip << "\" 不在 animations.json";
            }
        }
        for (const auto& line : engine::Log::Lines())
            for (const char* missing : kMissingResource)
                EXPECT_EQ(line.text.find(missing), std::string::npos) << "建场景时: " << line.text;
    }
};

TEST_F(ResourceNamesContentTest, EverySoundTheCodePlaysIsInTheSoundManifest) {
    const auto sounds = ManifestEntries("sounds.json");
    ASSERT_FALSE(sounds.empty());
    // The effect players prefix what they are given with the sound folder.
    const auto named = codescan::NamedThrough(kRoot, {"播放按钮音效", "播放按钮音效2"});
    EXPECT_GT(named.size(), 10u) << "the scan found almost no sound the game plays";
    for (const auto& n : named)
        EXPECT_TRUE(sounds.count("---- Audio/" + n.id))
            << n.where << ": 音效 \"" << n.id << "\" 不在 sounds.json";
    for (const auto& l : LiteralsStartingWith("---- Audio/")) {
        if (l.text == "---- Audio/") continue;
        EXPECT_TRUE(sounds.count(l.text)) << l.where << ": 音频 \"" << l.text << "\" 不在 sounds.json";
    }
}

// A picture named in the code: a literal under one of the manifest's folders is an entry, or, when
// the rest of the name is made at run time, the start of one.
TEST_F(ResourceNamesContentTest, EveryPictureTheCodeNamesIsInTheSpriteManifest) {
    const auto sprites = ManifestEntries("sprites.json");
    ASSERT_FALSE(sprites.empty());
    std::set<std::string> folders;
    for (const auto& s : sprites)
        if (s.find('/') != std::string::npos) folders.insert(s.substr(0, s.find('/') + 1));
    size_t found = 0;
    for (const auto& folder : folders)
        for (const auto& l : LiteralsStartingWith(folder)) {
            ++found;
            if (!l.prefix) {
                EXPECT_TRUE(sprites.count(l.text))
                    << l.where << ": 图片 \"" << l.text << "\" 不在 sprites.json";
                continue;
            }
            const auto next = sprites.lower_bound(l.text);
            EXPECT_TRUE(next != sprites.end() && next->rfind(l.text, 0) == 0)
                << l.where << ": 没有以 \"" << l.text << "\" 开头的图片";
        }
    EXPECT_GT(found, 10u) << "the scan found almost no picture the game names";
}

// A name made at run time must be able to come out as an entry: some entry fits its pattern.
TEST_F(ResourceNamesContentTest, EveryPictureNameTheCodePutsTogetherFitsAnEntry) {
    const auto sprites = ManifestEntries("sprites.json");
    std::set<std::string> folders;
    for (const auto& s : sprites)
        if (s.find('/') != std::string::npos) folders.insert(s.substr(0, s.find('/') + 1));
    const auto built = BuiltPictureNames(folders);
    EXPECT_GT(built.size(), 3u) << "the scan found almost no picture name the game puts together";
    for (const auto& b : built) {
        const std::regex pattern(b.text);
        bool fits = false;
        for (const auto& s : sprites) fits = fits || std::regex_match(s, pattern);
        EXPECT_TRUE(fits) << b.where << ": 没有合 \"" << b.text << "\" 的图片 (sprites.json)";
    }
}

TEST_F(ResourceNamesContentTest, EveryItemIconIsInTheSpriteManifest) {
    const auto sprites = ManifestEntries("sprites.json");
    const auto icons = codescan::ColumnCells(kRoot / "assets/tables/items.csv", "图标名称");
    ASSERT_TRUE(icons) << "items.csv 没有 图标名称 列";
    for (const auto& icon : *icons)
        EXPECT_TRUE(sprites.count("ItemIcon/" + icon.text))
            << "items.csv:" << icon.line << ": 物品图标 \"" << icon.text << "\" 不在 sprites.json";
}

TEST_F(ResourceNamesContentTest, TheBuiltScenesNameOnlyExistingResources) {
    engine::Log::ClearCapture();
    LoadMenuScene();
    Frames(2);
    ExpectSceneResourcesExist();
    engine::Log::ClearCapture();
    LoadMainScene(true);
    Frames(2);
    ExpectSceneResourcesExist();
}

// An event card shows the picture its key names: each key the event data or the dialogue table
// gives must be one the scene knows, with a picture of the manifest behind it.
TEST_F(ResourceNamesContentTest, EveryEventCardPictureKeyLeadsToAPicture) {
    LoadMainScene();
    const auto& pictures = Ui_Manager::Instance()->win14事件图片字典;
    for (const auto& [key, sprite] : pictures)
        EXPECT_TRUE(!sprite.empty() && engine::Resources::HasSprite(sprite))
            << "事件图片 " << key << " 的图片 \"" << sprite << "\" 不在 sprites.json";
    std::vector<std::pair<std::string, std::string>> keys;  // where, key
    const std::string xml = codescan::ReadFile(kRoot / "assets/story/NpcEvents.xml");
    static const std::regex imageKey(R"re(<imageKey>\s*([^<]*?)\s*</imageKey>)re");
    for (std::sregex_iterator it(xml.begin(), xml.end(), imageKey), end; it != end; ++it)
        keys.emplace_back(
            "NpcEvents.xml:" + std::to_string(codescan::LineOf(xml, static_cast<size_t>(it->position(0)))),
            (*it)[1].str());
    const auto rowPictures = codescan::ColumnCells(kRoot / "assets/tables/dialogue.csv", "picture");
    ASSERT_TRUE(rowPictures) << "dialogue.csv 没有 picture 列";
    for (const auto& picture : *rowPictures)
        keys.emplace_back("dialogue.csv:" + std::to_string(picture.line), picture.text);
    EXPECT_FALSE(keys.empty());
    for (const auto& [where, key] : keys)
        EXPECT_TRUE(pictures.count(key)) << where << ": 事件图片 \"" << key << "\" 场景里没有";
}

TEST(ResourceNamesScanTest, PictureNamesPutTogetherBecomePatterns) {
    EXPECT_EQ(NamePattern(R"( "P" + N(n) + "_PlantingType" + N(c) + "_" + N(s))"), "P.*_PlantingType.*_.*");
    EXPECT_EQ(NamePattern(R"( std::string("Phone/拼多多_") + g.key)"), "Phone/拼多多_.*");
    EXPECT_EQ(NamePattern(R"("Sprites/a.b" + f(x + 1))"), "Sprites/a\\.b.*");
    EXPECT_EQ(NamePattern("vip ? vip头像 : 普通头像"), "");
    EXPECT_EQ(NamePattern(R"("Endings/OutCome1")"), "Endings/OutCome1");
}

TEST(ResourceNamesScanTest, FunctionsHandingTheirNameOnAreFound) {
    const std::string code = R"(
void Sound(const std::string& clip) { Play(clip); }
void ValueManager::Loud(const std::string& clip, int times) {
    for (int i = 0; i < times; ++i) Play(clip);
}
void 声音(std::string clip) { if (on) Play(clip, 2); }
GameObject* Child(GameObject* w, const char* child) { return Play(child); }
void Other(const std::string& clip) { Play("fixed"); Log(clip); }
)";
    using Found = std::set<std::pair<std::string, int>>;
    EXPECT_EQ(codescan::Forwarders("Play", {{"f.cpp", code}}),
              (Found{{"Child", 1}, {"Loud", 0}, {"Sound", 0}, {"声音", 0}}));
    EXPECT_EQ(codescan::Argument("Child(w, \"a,b\", f(1, 2))", 5, 2), "f(1, 2)");
    EXPECT_EQ(codescan::Argument("Child(w)", 5, 1), "");
}

}  // namespace
