// The content check of the scene objects and scenes the code looks up by name: every name the
// game passes to a child lookup, every object the host reads and every scene either loads exists
// in the scenes the builders make. Found from the sources and the host's own tables.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/SceneNames.h"
#include "content/CallScan.h"
#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/town/MapsSwitchManager.h"

namespace {

const std::filesystem::path kRoot = COUNTY_TOWN_SOURCE_DIR;

class SceneNamesContentTest : public GameFixture {
protected:
    // The names of every object of the menu and the main scene, inactive ones and templates included.
    std::set<std::string> BuiltNames() {
        std::set<std::string> names;
        auto collect = [&] {
            for (engine::Scene* scene : rt().LoadedScenes())
                for (const auto& root : scene->roots())
                    root->VisitTree(true, [&](const engine::GameObject& o) {
                        names.insert(o.name);
                        return true;
                    });
        };
        LoadMenuScene();
        collect();
        LoadMainScene();
        collect();
        return names;
    }
};

// A child looked up by a name no builder gives would come back empty at play time.
TEST_F(SceneNamesContentTest, EveryChildTheCodeLooksUpByNameIsBuilt) {
    const std::set<std::string> names = BuiltNames();
    size_t found = 0;
    // The engine's child lookups and the game's helpers that hand a name on to them; `Find` only
    // as a transform's (other tables of the game have a `Find` of their own).
    std::vector<codescan::Named> lookups = codescan::NamedThrough(kRoot, {"FindChild"});
    for (const auto& n : codescan::NamedBy(kRoot, "Find")) {
        const auto& sources = codescan::CachedSources(kRoot, "game");
        const std::string file = n.where.substr(0, n.where.find(':'));
        const int line = std::stoi(n.where.substr(n.where.find(':') + 1));
        for (const auto& [f, code] : sources) {
            if (f != file) continue;
            size_t at = 0;
            for (int l = 1; l < line; ++l) at = code.find('\n', at) + 1;
            const std::string text = code.substr(at, code.find('\n', at) - at);
            if (text.find("transform().Find(") != std::string::npos ||
                text.find("transform()->Find(") != std::string::npos)
                lookups.push_back(n);
        }
    }
    for (const auto& n : lookups) {
        ++found;
        // A path names a child of a child: each step must be an object.
        size_t from = 0;
        while (from <= n.id.size()) {
            const size_t slash = n.id.find('/', from);
            const std::string step =
                n.id.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            EXPECT_TRUE(names.count(step))
                << n.where << ": 按名字找的 \"" << n.id << "\" 中的 \"" << step << "\" 场景里没有";
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
    }
    EXPECT_GT(found, 10u) << "the scan found almost no lookup by name";
}

TEST_F(SceneNamesContentTest, EveryObjectTheHostReadsIsBuilt) {
    const std::set<std::string> names = BuiltNames();
    for (std::string_view name :
         {host::names::kCanvas, host::names::kWorld, host::names::kPlayer, host::names::kToastRoot})
        EXPECT_TRUE(names.count(std::string(name))) << "app/SceneNames.h: 场景里没有 " << name;
    for (const auto& bar : host::names::kBar)
        EXPECT_TRUE(names.count(std::string(bar.object)))
            << "app/SceneNames.h kBar: 场景里没有 " << bar.object;
}

TEST_F(SceneNamesContentTest, EverySceneTheCodeLoadsIsRegistered) {
    game::RegisterScenes();
    std::vector<std::pair<std::string, std::string>> scenes;  // where, name
    for (const char* op : {"LoadScene", "LoadSceneNow"})
        for (const char* folder : {"game", "app"})
            for (const auto& n : codescan::NamedBy(kRoot, op, folder)) scenes.emplace_back(n.where, n.id);
    for (const auto& t : host::names::kSceneTitles)
        scenes.emplace_back("app/SceneNames.h", std::string(t.scene));
    scenes.emplace_back("app/SceneNames.h", std::string(host::names::kMenuScene));
    for (const auto& [where, name] : scenes) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(rt().LoadSceneNow(name)) << where << ": 场景 \"" << name << "\" 没有登记";
    }
}

// A place's arrival hooks run for the place whose name they compare with: a name that is not a
// place of the town list would never run.
TEST(PlaceNamesContentTest, EveryPlaceTheArrivalHooksNameIsAPlace) {
    std::set<std::string> places;
    for (const auto& p : MapsSwitchManager::kPlaces) places.insert(p.name);
    size_t found = 0;
    for (const auto& [file, code] : codescan::CachedSources(kRoot, "game")) {
        const size_t def = code.find("MapsSwitchManager::RunPlaceHooks(");
        if (def == std::string::npos) continue;
        const size_t open = code.find('{', def);
        size_t close = open;
        for (int depth = 0; close < code.size(); ++close) {
            depth += code[close] == '{' ? 1 : code[close] == '}' ? -1 : 0;
            if (depth == 0) break;
        }
        const std::string body = code.substr(0, close);
        static const std::regex compared(R"re(\bname\s*[!=]=\s*"([^"]*)")re");
        for (std::sregex_iterator it(body.begin() + static_cast<long>(open), body.end(), compared), end;
             it != end; ++it) {
            ++found;
            EXPECT_TRUE(places.count((*it)[1].str()))
                << file << ":" << codescan::LineOf(body, static_cast<size_t>(it->position(0)) + open)
                << ": 地点 \"" << (*it)[1].str() << "\" 不在地点表 (MapsSwitchManager::kPlaces)";
        }
    }
    EXPECT_GT(found, 3u) << "the scan found no arrival hook";
}

}  // namespace
