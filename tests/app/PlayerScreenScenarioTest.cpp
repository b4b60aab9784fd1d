#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// What a new player sees of the game in the host, from the menu on.
class PlayerScreenScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = host::MakeFreshDataDir("county-town-screen");
        engine::Runtime::Reset();
        host::SessionOptions o;
        o.dataDir = dataDir_;
        o.seed = 5;
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        ASSERT_TRUE(session_->Start(&error)) << error;
    }
    void TearDown() override {
        session_.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir_);
    }
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message;
        return outcome.message + session_->Screen();
    }
    // Object names of the loaded scenes written in Latin letters: none of them may show.
    static std::set<std::string> LatinIds() {
        std::set<std::string> ids;
        for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes()) {
            ids.insert(scene->name());
            for (const auto& root : scene->roots())
                root->VisitTree(true, [&](const engine::GameObject& o) {
                    bool latin = false;
                    for (char c : o.name) latin = latin || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                    if (latin && o.name.size() >= 3) ids.insert(o.name);
                    return true;
                });
        }
        return ids;
    }
    static void ExpectNoIds(const std::string& screen) {
        for (const auto& id : LatinIds()) EXPECT_FALSE(Has(screen, id)) << "画面上出现了对象名 " << id << "\n" << screen;
    }
    std::string dataDir_;
    std::unique_ptr<host::Session> session_;
};

TEST_F(PlayerScreenScenarioTest, ScreensShowNamesNotIdsAndScriptsStillUseIds) {
    ExpectNoIds(session_->Screen());
    std::string s = Do("p 新游戏");
    ExpectNoIds(s);
    EXPECT_TRUE(Has(s, "地点 家")) << s;
    EXPECT_TRUE(Has(s, "普通电脑")) << s;  // the game's own label for the computer
    EXPECT_TRUE(Has(s, "床")) << s;

    s = Do("t 床");
    ExpectNoIds(s);
    EXPECT_TRUE(host::HasWindow(session_->Capture(), "WINDOWS_2")) << s;
    EXPECT_TRUE(Has(s, "关闭（点空白处）")) << s;  // the blank backdrop says what it does
    s = Do("p 返回");
    EXPECT_FALSE(host::HasWindow(session_->Capture(), "WINDOWS_2")) << s;

    // Ids, in any letter case, still reach the same things; `ids` lists them.
    const host::CommandOutcome ids = session_->Execute("ids");
    EXPECT_TRUE(Has(ids.message, "NPC_Bed")) << ids.message;
    EXPECT_TRUE(Has(ids.message, "地点 Home")) << ids.message;
    EXPECT_TRUE(Has(session_->Execute("look").message, "ids")) << "look 要说明怎样用对象名";
    EXPECT_TRUE(Has(session_->Execute("help").message, "对象名"));
    s = Do("t npc_door");
    ExpectNoIds(s);
    ASSERT_TRUE(host::HasWindow(session_->Capture(), "Maps")) << s;
    EXPECT_TRUE(Has(s, "医院")) << s;
    s = Do("p 医院");
    ExpectNoIds(s);
    EXPECT_TRUE(Has(s, "地点 医院")) << s;
    EXPECT_TRUE(Has(s, "门")) << s;
}

}  // namespace
