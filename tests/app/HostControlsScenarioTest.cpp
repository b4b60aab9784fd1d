// How the host numbers, shows and presses controls, on a small screen of the test's own: a
// card that is one big button with its own close button inside, a window whose rows come and go,
// groups that are transparent or switched off, and a button that logs what went wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/scenes/Layout.h"

namespace {

namespace L = game::layout;
using engine::GameObject;

struct Presses {
    int card = 0, close = 0, a = 0, c = 0, d = 0, ghost = 0, off = 0;
};
Presses g_presses;

void buildScreen(engine::Scene&) {
    g_presses = {};
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {960, 540}, {1920, 1080});
    L::MakeButton(canvas, "Menu", "菜单", {-800, 480}, {160, 80});

    // The whole card is a button ("next"), with its close button drawn inside it.
    GameObject* card = L::Panel(canvas, "EndingCard", {0, 200}, {1600, 500});
    L::Label(card, "Title", "结局", {0, 200});
    card->AddComponent<engine::Button>()->onClick.AddPersistentListener([] { ++g_presses.card; });
    L::MakeButton(card, "CloseCard", "关闭", {700, 200}, {120, 60})->onClick.AddPersistentListener([] {
        ++g_presses.close;
    });

    // Rows that come and go: pressing A takes B away and brings D.
    GameObject* list = L::Panel(canvas, "List", {0, -200}, {1600, 300});
    GameObject* b = L::MakeButton(list, "B", "乙", {-200, 0})->gameObject();
    GameObject* d = L::MakeButton(list, "D", "丁", {600, 0})->gameObject();
    d->SetActive(false);
    L::MakeButton(list, "A", "甲", {-600, 0})->onClick.AddPersistentListener([b, d] {
        ++g_presses.a;
        b->SetActive(false);
        d->SetActive(true);
    });
    L::MakeButton(list, "C", "丙", {200, 0})->onClick.AddPersistentListener([] { ++g_presses.c; });
    d->GetComponent<engine::Button>()->onClick.AddPersistentListener([] { ++g_presses.d; });

    // A transparent group still takes presses; a switched-off group does not hold its buttons back.
    GameObject* ghost = L::Panel(canvas, "Ghost", {-600, -450}, {400, 100});
    ghost->AddComponent<engine::CanvasGroup>()->alpha = 0;
    L::MakeButton(ghost, "GhostButton", "隐形", {0, 0}, {200, 80})->onClick.AddPersistentListener([] {
        ++g_presses.ghost;
    });
    GameObject* off = L::Panel(canvas, "Off", {0, -450}, {400, 100});
    auto* group = off->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->setEnabled(false);
    L::MakeButton(off, "OffButton", "照常", {0, 0}, {200, 80})->onClick.AddPersistentListener([] {
        ++g_presses.off;
    });
    GameObject* inert = L::Panel(canvas, "Inert", {600, -450}, {400, 100});
    inert->AddComponent<engine::CanvasGroup>()->interactable = false;
    L::MakeButton(inert, "InertButton", "灰掉", {0, 0}, {200, 80});

    L::MakeButton(canvas, "Broken", "读档", {800, 480}, {160, 80})->onClick.AddPersistentListener([] {
        engine::Log::Warning("SaveThing: 存档损坏, 已另存为 autosave.bad");
        engine::Log::Error("对话表缺少第 42 行");
        engine::Log::Info("普通的记录");
    });
}

class HostControlsScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SessionOptions o;
        o.dataDir = host::MakeFreshDataDir("county-town-controls");
        dir_ = o.dataDir;
        o.seed = 1;
        o.registerScenes = [] { engine::Runtime::Get().RegisterScene("Screen", buildScreen); };
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        ASSERT_TRUE(session_->Start(&error)) << error;
    }
    void TearDown() override {
        session_.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dir_);
    }
    // The number the screen shows for the control of that object name, or 0.
    int NumberOf(const std::string& id) {
        for (const auto& b : session_->Capture().buttons)
            if (b.id == id) return b.number;
        return 0;
    }
    bool Has(std::string_view part) { return session_->Screen().find(part) != std::string::npos; }
    std::string dir_;
    std::unique_ptr<host::Session> session_;
};

// "[n] label" as the screen lists a control; appended piece by piece, since a chain of
// `"..." + std::string` trips a false -Wrestrict in GCC 12's release build.
std::string Numbered(int number, const char* label) {
    std::string out = "[";
    out += std::to_string(number);
    out += "] ";
    out += label;
    return out;
}

TEST_F(HostControlsScenarioTest, AButtonInsideAnotherIsItsOwnControl) {
    const int close = NumberOf("CloseCard"), card = NumberOf("EndingCard");
    ASSERT_NE(close, 0) << session_->Screen();
    ASSERT_NE(card, 0);
    EXPECT_NE(close, card);
    EXPECT_TRUE(Has(Numbered(close, "关闭")));
    EXPECT_TRUE(Has(Numbered(card, "结局"))) << session_->Screen();  // its own label only
    EXPECT_FALSE(session_->Execute(std::to_string(close)).bad);
    EXPECT_EQ(g_presses.close, 1);
    EXPECT_EQ(g_presses.card, 0);
    EXPECT_FALSE(session_->Execute(std::to_string(card)).bad);
    EXPECT_EQ(g_presses.card, 1);
}

TEST_F(HostControlsScenarioTest, NumbersStayWhileRowsComeAndGo) {
    const int a = NumberOf("A"), b = NumberOf("B"), c = NumberOf("C"), menu = NumberOf("Menu");
    ASSERT_TRUE(a && b && c && menu);
    EXPECT_EQ(NumberOf("D"), 0);
    EXPECT_FALSE(session_->Execute(std::to_string(a)).bad);
    EXPECT_EQ(g_presses.a, 1);
    session_->Screen();
    EXPECT_EQ(NumberOf("A"), a);
    EXPECT_EQ(NumberOf("C"), c);
    EXPECT_EQ(NumberOf("Menu"), menu);
    EXPECT_EQ(NumberOf("B"), 0);
    EXPECT_EQ(NumberOf("D"), b);  // the row that came takes the number that became free
    // The number typed is the number shown.
    EXPECT_FALSE(session_->Execute(std::to_string(c)).bad);
    EXPECT_EQ(g_presses.c, 1);
    EXPECT_FALSE(session_->Execute(std::to_string(b)).bad);
    EXPECT_EQ(g_presses.d, 1);
}

TEST_F(HostControlsScenarioTest, WhatThePointerCanPressIsWhatTheHostLists) {
    // Transparent, but the pointer presses it: listed and pressable.
    const int ghost = NumberOf("GhostButton");
    ASSERT_NE(ghost, 0) << session_->Screen();
    EXPECT_FALSE(session_->Execute(std::to_string(ghost)).bad);
    EXPECT_EQ(g_presses.ghost, 1);
    // A switched-off group does not count, for the pointer as for the host.
    const int off = NumberOf("OffButton");
    ASSERT_NE(off, 0) << session_->Screen();
    EXPECT_FALSE(session_->Execute(std::to_string(off)).bad);
    EXPECT_EQ(g_presses.off, 1);
    // An inert group: shown without a number.
    EXPECT_EQ(NumberOf("InertButton"), 0);
    EXPECT_TRUE(Has("[-] 灰掉"));
}

TEST_F(HostControlsScenarioTest, TheLogStaysOffTheScreenUnlessADeveloperAsksForIt) {
    const host::CommandOutcome out = session_->Execute("p 读档");
    ASSERT_EQ(out.log.size(), 3u);
    EXPECT_EQ(out.log[0], "W SaveThing: 存档损坏, 已另存为 autosave.bad");
    EXPECT_EQ(out.log[1], "E 对话表缺少第 42 行");
    EXPECT_EQ(out.log[2], "I 普通的记录");
    host::ScriptRun run = session_->RunScript("p 读档\nlog 3\n");
    EXPECT_EQ(run.screens[1].find("存档损坏"), std::string::npos) << run.screens[1];
    EXPECT_EQ(run.screens[1].find("对话表"), std::string::npos) << run.screens[1];
    EXPECT_NE(run.screens[2].find("E 对话表缺少第 42 行"), std::string::npos) << run.screens[2];  // `log` shows it

    // --show-log: what each command logged, under its screen, and only that.
    session_.reset();
    engine::Runtime::Reset();
    host::SessionOptions o;
    o.dataDir = dir_;
    o.seed = 1;
    o.showLog = true;
    o.registerScenes = [] { engine::Runtime::Get().RegisterScene("Screen", buildScreen); };
    session_ = std::make_unique<host::Session>(o);
    ASSERT_TRUE(session_->Start());
    run = session_->RunScript("p 读档\nlook\n");
    const std::string& printed = run.screens[1];
    const size_t screenEnd = printed.rfind("────\n");
    ASSERT_NE(screenEnd, std::string::npos);
    EXPECT_GT(printed.find("W SaveThing: 存档损坏"), screenEnd) << printed;
    EXPECT_GT(printed.find("I 普通的记录"), screenEnd) << printed;
    EXPECT_EQ(run.screens[2].find("存档损坏"), std::string::npos);  // only what that command logged
}

TEST_F(HostControlsScenarioTest, FullWidthAndUpperCaseCommandsAndShortEchoes) {
    const int close = NumberOf("CloseCard");
    std::string fullWidth;
    for (char ch : std::to_string(close)) fullWidth += engine::utf8::Encode(static_cast<char32_t>(0xFF10 + (ch - '0')));
    EXPECT_FALSE(session_->Execute(fullWidth).bad);
    EXPECT_FALSE(session_->Execute("Ｐ　" + fullWidth).bad);
    EXPECT_FALSE(session_->Execute("P closecard").bad);
    EXPECT_EQ(g_presses.close, 3);
    EXPECT_FALSE(session_->Execute("LOOK").bad);

    const std::string flood(5000, 'x');
    for (const std::string& line : {flood, "p " + flood, "t " + flood}) {
        const host::CommandOutcome out = session_->Execute(line);
        EXPECT_TRUE(out.bad);
        EXPECT_LT(out.message.size(), 200u) << out.message;
        EXPECT_NE(out.message.find("…"), std::string::npos);
    }
    const host::ScriptRun run = session_->RunScript(flood + "\n");
    EXPECT_LT(run.screens[1].find('\n'), 200u);  // the echoed command line is cut as well
}

TEST_F(HostControlsScenarioTest, AHugeWaitIsCappedAtAnHour) {
    const double before = engine::Time::time();
    const host::CommandOutcome out = session_->Execute("w 1e9");
    EXPECT_FALSE(out.bad);
    EXPECT_NE(out.message.find("3600"), std::string::npos) << out.message;
    const double waited = engine::Time::time() - before;
    EXPECT_GE(waited, 3600 - 1e-3);
    EXPECT_LT(waited, 3700);
    EXPECT_TRUE(session_->Execute("w 2").message.empty());
}

}  // namespace
