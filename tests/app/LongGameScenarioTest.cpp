#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "HostScenario.h"
#include "StoryTalk.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

constexpr uint64_t kSeed = 2024;

constexpr const char* kAutosave = "data1.es3";


// The saved fields as the autosave holds them, by component and field name.
nlohmann::ordered_json ReadAutosave() {
    const std::string text = engine::Preferences::GetString(kAutosave, "");
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json::object() : parsed;
}

// Every field every live saved component declares, by component.
std::map<std::string, std::vector<std::string>> DeclaredFields() {
    std::map<std::string, std::vector<std::string>> out;
    const nlohmann::ordered_json live = engine::SaveSerializer::Capture();
    for (auto it = live.begin(); it != live.end(); ++it)
        for (auto f = it.value().begin(); f != it.value().end(); ++f) out[it.key()].push_back(f.key());
    return out;
}

// A long game of a player through the host: a round of work, shopping, the design career, the
// old house's plot and the sports ground in turn, the night's sleep after each; at several points
// the player quits and continues, and the continued game holds every saved field the autosave
// wrote, as it stands after the first frame.
class LongGameScenarioTest : public HostScenario {
protected:
    LongGameScenarioTest() : HostScenario("county-town-long", kSeed) {
        sessionOptions_.frameSeconds = 1.0f / 10.0f;  // coarser frames: the game's timers still run in order
    }
    // A command a player may try that does not fit the moment (a shop closed, a person away):
    // the refusal is part of play.
    std::string Try(const std::string& command) {
        session_->Execute(command);
        return session_->Screen();
    }
    // Reads talk, closes result cards, value windows and hints, answers a tree's choice with its
    // first option and a chat on the phone with its first reply.
    std::string CloseAll(std::string s) {
        for (int i = 0; i < 40; ++i) {
            std::smatch next;
            if (Has(s, "点击屏幕跳过"))
                s = Do("w 1");
            else if (Open("WINDOWS_1"))
                s = Do("p Btn_Next");
            else if (Open("WINDOWS_1_new") && Has(s, "继续"))
                s = Do("p 继续");
            else if (Open("WINDOWS_14_RandomFeedback")) {
                s = Do("w 1.2");
                // A chance event asks first: its first answer, then the result card.
                const size_t event = s.find("概率事件");
                const std::string asked = event == std::string::npos ? std::string() : s.substr(event);
                if (event != std::string::npos && !Has(session_->Execute("ids").message, "WIN14_CloseBtn") &&
                    std::regex_search(asked, next, std::regex("\\[([0-9]+)\\]")))
                    s = Do("p " + next[1].str());
                else
                    s = Do("p WIN14_CloseBtn");
            } else if (Open("WINDOWS_17"))
                s = Do("p 好的");
            else if (Open("WINDOWS_2_Return") && !Open("WINDOWS_2"))
                s = Do("p 确定");
            else if (Has(s, "点击任意位置关闭") || Has(s, "概率事件"))
                s = Do("p 1");
            else if (Open("WINDOWS_4_Phone") || story_talk::Unread("老妈") || story_talk::Unread("老哥")) {
                // A chat opened the phone or waits on it: answer it as it asks, read what follows,
                // put the phone away.
                const bool opened = Open("WINDOWS_4_Phone");
                if (story_talk::AnswerStoryChats(*session_) == 0 && !opened) break;
                if (Open("WINDOWS_4_Phone")) Do("p 收起手机");
                s = session_->Screen();
            } else if (Has(s, "] 打车吧"))
                s = Do("p 打车吧");  // too tired to walk home
            else if (Has(s, "] 知道了"))
                s = Do("p 知道了");
            else
                break;
            s = Try("w 0.5");
        }
        return s;
    }
    std::string Travel(const std::string& place) {
        std::string s = CloseAll(session_->Screen());
        if (Has(s, "── 地点 " + place + "（")) return s;
        s = Try("t 门");
        if (!Open("Maps")) {
            // A long task list lies over the door at the screen's edge: fold it away first.
            Try("p 任务栏展开收起按钮");
            s = Try("t 门");
            Try("p 任务栏展开收起按钮");
        }
        if (!Open("Maps")) return s;
        s = Try("p " + place);
        if (Open("Maps")) s = Try("p 关闭");
        return CloseAll(s);
    }
    // Touches someone and presses their option; false when either is not there now.
    bool Use(const std::string& who, const std::string& option) {
        std::string s = CloseAll(Try("t " + who));
        if (!Has(s, option)) {
            CloseAll(Try("p 关闭"));
            return false;
        }
        const host::CommandOutcome outcome = session_->Execute("p " + option);
        CloseAll(session_->Screen());
        return !outcome.bad;
    }
    void Sleep() {
        Travel("家");
        // A notice (the health warning, an illness card) may come up over the bed's menu: close
        // it and touch the bed again.
        const auto bedShown = [this] {
            for (const auto& b : session_->Capture().buttons)
                if (Has(b.text, "睡觉")) return true;
            return false;
        };
        for (int touch = 0; touch < 4; ++touch) {
            CloseAll(session_->Screen());
            Try("t NPC_Bed");
            Try("w 0.5");
            if (bedShown()) break;
        }
        ASSERT_TRUE(bedShown()) << session_->Screen();
        Do("p 睡觉");
        Try("p 下一步");
        Try("p 进入下一回合");
        Try("w 3");
        CloseAll(session_->Screen());
    }
    void Design() {
        CloseAll(session_->Screen());
        Travel("家");
        std::string s = CloseAll(Try("t NPC_Computer"));
        if (!Open("WINDOWS_11_Computer")) return;
        s = Try("p 设计软件");
        if (Has(s, "新建个人项目")) {
            s = Try("p 新建个人项目");
            if (Has(s, "给新项目起个名字")) {
                Try("i 县城文旅海报");
                Try("p 下一步");
                Try("p 小型项目");
            }
        }
        for (int stroke = 0; stroke < 2; ++stroke) {
            s = Try("p 画图");
            s = CloseAll(s);
            if (!Has(s, "画图")) break;
        }
        if (Has(s, "上传作品")) CloseAll(Try("p 上传作品"));
        CloseAll(Try("p 关机"));
        ++designed_;
    }

    // Starts the program again and presses 继续游戏 as the host does, then runs frames one at a
    // time up to the first frame of the continued game; returns the saved fields as they stand.
    nlohmann::ordered_json ContinueToFirstFrame(uint64_t seed) {
        Start(seed);
        EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
        const host::ScreenModel menu = session_->Capture();
        const host::ShownButton* go = nullptr;
        for (const auto& b : menu.buttons)
            if (Has(b.text, "继续游戏")) go = &b;
        EXPECT_NE(go, nullptr) << session_->Screen();
        if (!go) return {};
        engine::Input::InjectPress(go->screen);
        auto& rt = engine::Runtime::Get();
        for (int i = 0; i < 600 && rt.activeSceneName() != "MainScene"; ++i) rt.Step(1.0f / 60.0f);
        EXPECT_EQ(rt.activeSceneName(), "MainScene");
        rt.Step(1.0f / 60.0f);
        return engine::SaveSerializer::Capture();
    }

    // Quits, starts again and continues; compares the continued game after its first frame with
    // the autosave the quit game left.
    void QuitAndContinue(int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const nlohmann::ordered_json saved = ReadAutosave();
        ASSERT_FALSE(saved.empty());
        const auto declared = DeclaredFields();
        // The autosave holds every field every saved component declares.
        for (const auto& [component, fields] : declared) {
            ASSERT_TRUE(saved.contains(component)) << component;
            for (const auto& f : fields) EXPECT_TRUE(saved[component].contains(f)) << component << "." << f;
        }
        EXPECT_TRUE(session_->Execute("quit").quit);

        // Continued with other seeds first, then with the game's own: what the first frame draws
        // afresh (the people's placement) differs between them; everything else is the save's.
        std::vector<nlohmann::ordered_json> firstFrames;
        for (uint64_t seed : {kSeed + 1, kSeed + 2, kSeed + 3, kSeed + 4, kSeed + 5, kSeed}) {
            firstFrames.push_back(ContinueToFirstFrame(seed));
            if (HasFatalFailure()) return;
            if (seed != kSeed) {
                EXPECT_TRUE(session_->Execute("quit").quit);
            }
        }
        int compared = 0, drawn = 0;
        for (auto c = saved.begin(); c != saved.end(); ++c) {
            for (auto f = c.value().begin(); f != c.value().end(); ++f) {
                bool same = true;
                for (const auto& live : firstFrames)
                    same = same && live[c.key()][f.key()] == firstFrames.front()[c.key()][f.key()];
                if (!same) {
                    ++drawn;
                    continue;
                }
                ++compared;
                EXPECT_EQ(firstFrames.back()[c.key()][f.key()], f.value()) << c.key() << "." << f.key();
            }
        }
        EXPECT_GT(compared, 0);
        EXPECT_LT(drawn, 10) << "only the placement draws afresh";
        ++quits_;
        session_->Settle();
        EXPECT_EQ(RoundManager::Instance()->Round, round);
        CloseAll(session_->Screen());
    }

    int designed_ = 0;
    int quits_ = 0;
};

TEST_F(LongGameScenarioTest, SixtyRoundsWithQuitsAndContinues) {
    Start();
    CloseAll(NewGame());
    ASSERT_EQ(engine::Runtime::Get().activeSceneName(), "MainScene");

    const std::set<int> quitAt = {12, 27, 41, 56};
    int worked = 0, shopped = 0, farmed = 0, played = 0;
    int earned = 0;
    for (int round = 1; round <= 62; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(RoundManager::Instance()->Round, round);
        ValueManager* values = ValueManager::Instance();
        const int cash = values->currentA1Value;
        switch (round % 5) {
            case 0:
                // Worn down, a player rests instead of carrying bricks into the health ending.
                if (values->currentA3Value <= 40) break;
                Travel("工地");
                if (Use("包工头", "搬砖-日薪制")) ++worked;
                break;
            case 1:
                Travel("便利店");
                if (Use("零食柜台", "买零食")) ++shopped;
                break;
            case 2: Design(); break;
            case 3:
                Travel("老家旧宅");
                if (Use("老宅旁的自留地", "开垦") || Use("老宅旁的自留地", "播种") ||
                    Use("老宅旁的自留地", "维护") || Use("老宅旁的自留地", "收获"))
                    ++farmed;
                else {
                    Travel("菜市场");
                    if (Use("辅导班", "种植辅导班")) ++farmed;
                }
                break;
            case 4: {
                // Out to where the three close characters are met; a chat with whoever is there.
                const int favour = values->XiaohuaFavorability + values->AiweiFavorability +
                                   values->HetongxueFavorability;
                for (const char* place : {"广告店", "体育场"}) {
                    const std::string here = Travel(place);
                    const std::string people = here.substr(std::min(here.size(), here.rfind("── 地点")));
                    for (const char* who : {"何同学", "小花", "艾薇"}) {
                        if (!Has(people, who)) continue;
                        std::string s = CloseAll(Try(std::string("t ") + who));
                        if (Open("WINDOWS_6_NPC")) {
                            CloseAll(Try("p WIN6_Btn_Chat"));
                            Try("p 点击空白处返回");
                        }
                        CloseAll(Try("p 关闭"));
                    }
                }
                values = ValueManager::Instance();
                if (values->XiaohuaFavorability + values->AiweiFavorability + values->HetongxueFavorability > favour)
                    ++played;
                break;
            }
        }
        earned += std::max(0, ValueManager::Instance()->currentA1Value - cash);
        Sleep();
        if (HasFatalFailure()) return;
        if (quitAt.count(round + 1)) {
            QuitAndContinue(round + 1);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GE(RoundManager::Instance()->Round, 60);
    EXPECT_EQ(quits_, static_cast<int>(quitAt.size()));
    EXPECT_GT(worked, 0);
    EXPECT_GT(shopped, 0);
    EXPECT_GT(farmed, 0);
    EXPECT_GT(played, 0);
    EXPECT_GT(designed_, 0);
    EXPECT_GT(earned, 0);
}

}  // namespace
