// The family's and the colleagues' phone chats, played through the real main scene with the fake
// clock: each path through a script is written down as a transcript (the time of each bubble,
// reply button, back-button cover, talk line and window) and compared with its expected file
// under tests/story/golden/. After a change that alters a chat on purpose, regenerate and read the diff:
//     UPDATE_GOLDEN_CHATS=1 build/dev/tests/tests_story --gtest_filter='*PhoneScript*'
//     git diff tests/story/golden/
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/GoldenFile.h"
#include "core/ToastTexts.h"
#include "core/GameFixture.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using Story = EventAndStoryManager;
using engine::GameObject;

const std::filesystem::path kGoldenDir = std::filesystem::path(COUNTY_TOWN_SOURCE_DIR) / "tests/story/golden";

// One way through a script: the replies pressed, in order (part of each label), and what the
// game holds when the script starts.
struct ChatPath {
    std::string script;
    std::string name;
    std::vector<std::string> presses;
    int cash = 5000;
    int cashOnceStarted = -1;  // the cash a moment after the start, when it changes
};

const std::vector<ChatPath>& Paths() {
    static const std::vector<ChatPath> paths = {
        {"卖地对话", "留着", {"能卖多少钱", "还是留着吧"}},
        {"前同事对话", "A", {"没在做UI设计了"}},
        {"前同事对话", "B", {"还在做呢"}},
        {"考公对话", "A", {"很久没联系咯", "了解过一点"}},
        {"考公对话", "B", {"很久没联系咯", "这方面还真没了解过"}},
        {"老妈帮忙对话", "A", {"没有困难", "知道了妈"}},
        {"老妈帮忙对话", "B", {"没钱了", "谢谢老妈啦"}},
        {"爷爷对话", "A", {"老妈你说呗", "没时间也要去"}},
        {"爷爷对话", "B1", {"老妈你说呗", "我也没时间", "我明白了"}},
        {"爷爷对话", "B2", {"老妈你说呗", "我也没时间", "这次真的没有空"}},
        {"老哥对话", "借", {"是啊，没机会见你啊", "借给他"}},
        {"老哥对话", "不借", {"是啊，没机会见你啊", "不借，没钱"}},
        {"老哥对话", "999元借不了", {"是啊，没机会见你啊", "借给他", "不借，没钱"}, 999},
        {"老爸的梦对话", "要", {"啊?", "要啊"}},
        {"老爸的梦对话", "不要", {"啊?", "算了，不强求"}},
        {"职业走向对话", "不定", {"不想定死一条路"}},
        {"职业走向对话", "设计", {"做设计"}},
        {"职业走向对话", "考公", {"我想考公"}},
        {"职业走向对话", "种地", {"我想种地"}},
        {"老爸欠债对话", "一步一步", {"老爸的事?", "事到如今"}},
        {"债务解决对话", "车", {"怎...怎么了", "真的?"}, 50000},
        {"债务解决对话", "两万", {"怎...怎么了", "真的?"}, 49999},
        {"债务解决对话", "无", {"怎...怎么了", "真的?"}, 24999},
        {"债务解决对话", "开始时5万后来花掉", {"怎...怎么了", "真的?"}, 50000, 100},
        {"何同学喜讯对话", "A", {"什么成了", "那算什么大功"}},
        {"何同学喜讯对话", "B", {"什么成了", "非得吃你一餐大的"}},
        {"相亲对话", "不用", {"不用了"}},
        {"催对象对话.单身", "无语", {"无语"}},
        {"催对象对话.单身", "搞钱", {"搞钱要紧"}},
        {"催对象对话.恋爱", "努力", {"我努力努力"}},
        {"催对象对话.恋爱", "还早", {"还早,别催了"}},
        {"菜价对话", "问题不大", {"问题不大"}},
        {"菜价对话", "太好啦", {"太好啦"}},
        {"老妈给钱对话", "收下", {"老妈你怎么知道的"}},
    };
    return paths;
}

// The main scene past its intro at a round without a story event; the phone's friends as a game
// that reached these chats has them.
class PhoneScriptTest : public GameFixture {
protected:
    static constexpr float kStep = 0.05f;
    Story* story = nullptr;
    PhoneManager* phone = nullptr;
    double now = 0;

    // The scene at round 9 with its story director running, no friend added yet.
    void LoadScene() {
        LoadMainScene(true);
        story = Story::Instance();
        story->PlotStartJuder = true;
        story->事件判定器是否已初始化 = 1;
        RoundManager::Instance()->Round = 9;
        Frames(1);
    }
    void Load() {
        LoadScene();
        Seconds(1);
        phone = PhoneManager::Instance();
        phone->ChatFriend_Hetongxue = phone->AddNewFriend("何同学", "何同学好友列表消息绿点",
                                                         phone->ChatFriendHeadImage_Hetongxue,
                                                         phone->ChatMessagePanel_Hetongxue);
        phone->Add好友名称Data("何同学");
        engine::Log::ClearCapture();
    }
    static bool Shown(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Own(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }

    // The reply buttons shown on the scripted friends' panels, panel by panel.
    struct ShownReply {
        std::string friendName, slot, label;
        engine::Button* button;
    };
    std::vector<ShownReply> ShownReplies() const {
        const std::pair<const char*, engine::Ref<GameObject> PhoneManager::*> panels[] = {
            {"老妈", &PhoneManager::ChatMessagePanel_Mother},
            {"老哥", &PhoneManager::ChatMessagePanel_Brother},
            {"前同事阿华", &PhoneManager::ChatMessagePanel_aHua},
            {"何同学", &PhoneManager::ChatMessagePanel_Hetongxue}};
        std::vector<ShownReply> out;
        for (const auto& [name, field] : panels) {
            GameObject* panel = (phone->*field).get();
            for (int i = 1; i <= 4 && panel; ++i) {
                const std::string slot = "Button" + std::to_string(i);
                GameObject* b = PhoneManager::FindDeepChild(panel, slot);
                if (!b || !b->activeSelf()) continue;
                auto* label = b->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>();
                out.push_back({name, slot, label ? label->text : "", b->GetComponent<engine::Button>()});
            }
        }
        return out;
    }
    // What the chat shows, to compare frame by frame.
    struct Seen {
        size_t lines = 0;
        std::map<std::string, std::string> buttons;  // "PanelFriend/ButtonN" -> label, shown only
        bool covered = false, phoneOpen = false, talk = false, valueWindow = false;
        std::string talkLine, toast;
        int cash = 0;
    };
    Seen Look() const {
        Seen s;
        s.lines = phone->微信对话DataListT.size();
        for (const ShownReply& r : ShownReplies()) s.buttons[r.friendName + "/" + r.slot] = r.label;
        s.covered = Own(phone->Dialog_PhoneBackBtnInteraction) && Own(phone->Dialog_ChatBackBtnInteraction);
        s.phoneOpen = Shown(Ui_Manager::Instance()->WINDOWS_4_Phone);
        DialogManager* dm = DialogManager::Instance();
        s.talk = dm->TalkWindow()->activeSelf();
        if (s.talk) s.talkLine = dm->WINDOWS1_DialogText->text;
        s.valueWindow = Shown(Ui_Manager::Instance()->WINDOWS_2_Return);
        s.cash = ValueManager::Instance()->currentA1Value;
        for (const std::string& t : ToastTexts())
            if (!t.empty()) s.toast = t;
        return s;
    }
    std::string Stamp() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%6.2f  ", now);
        return buf;
    }
    // Writes down what changed between two looks.
    void Note(const Seen& was, const Seen& is, std::string& out) const {
        for (size_t i = was.lines; i < is.lines; ++i) {
            const auto& r = phone->微信对话DataListT[i];
            out += Stamp() + r.聊天对象 + "  " + (r.说话人 == "你" ? "我" : "对方") + "：" + r.说话内容 + "\n";
        }
        for (const auto& [slot, label] : is.buttons)
            if (!was.buttons.contains(slot) || was.buttons.at(slot) != label)
                out += Stamp() + "按钮 " + slot + "：" + label + "\n";
        for (const auto& [slot, label] : was.buttons)
            if (!is.buttons.contains(slot)) out += Stamp() + "按钮消失 " + slot + "\n";
        if (was.covered != is.covered) out += Stamp() + (is.covered ? "返回键被挡住" : "返回键可用") + "\n";
        if (was.phoneOpen != is.phoneOpen) out += Stamp() + (is.phoneOpen ? "手机打开" : "手机收起") + "\n";
        if (is.talk && (!was.talk || was.talkLine != is.talkLine)) out += Stamp() + "对话框：" + is.talkLine + "\n";
        if (was.valueWindow != is.valueWindow && is.valueWindow) out += Stamp() + "数值变化窗口\n";
        if (was.cash != is.cash) out += Stamp() + "现金 " + std::to_string(is.cash) + "\n";
        if (!is.toast.empty() && is.toast != was.toast) out += Stamp() + "提示：" + is.toast + "\n";
    }
    // The player opens the phone, the chat app and the friend's chat, as the buttons do.
    void OpenChat(const std::string& name) {
        Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
        phone->Icon_Chat->GetComponent<engine::Button>()->Press();
        for (const auto& entry : phone->FriendsListContent->children()) {
            auto* label = entry->FindChild("Text (Legacy)")->GetComponent<engine::Text>();
            if (label->text == name) entry->GetComponent<engine::Button>()->Press();
        }
    }
    // The shown reply whose label holds `part`, with its friend's name.
    std::pair<engine::Button*, std::string> Reply(const std::string& part) {
        for (const ShownReply& r : ShownReplies())
            if (r.label.find(part) != std::string::npos) return {r.button, r.friendName};
        return {nullptr, ""};
    }
    // Plays a path: each reply is pressed a second after it shows; the transcript ends once
    // the chat queue is idle and nothing has changed for 6 seconds after the last press.
    std::string Play(const ChatPath& path) {
        ValueManager::Instance()->currentA1Value = path.cash;
        story->motherRandomMoney = 600;
        now = 0;
        std::string out;
        auto unread = [this] {
            std::string dots;
            for (const auto& d : phone->消息绿点ListT) dots += Stamp() + "未读 " + d.绿点标签 + "\n";
            return dots;
        };
        Seen was = Look();
        out += "开始 现金 " + std::to_string(was.cash) + "\n";
        const bool started = story->开始剧本对话(path.script);
        out += std::string(started ? "" : "没有开始\n");
        {
            const Seen is = Look();
            Note(was, is, out);
            was = is;
            out += unread();
        }
        if (path.cashOnceStarted >= 0) ValueManager::Instance()->currentA1Value = path.cashOnceStarted;
        size_t next = 0;
        double shownAt = -1, lastChange = 0;
        while (now < 240) {
            Frames(1, kStep);
            now += kStep;
            const Seen is = Look();
            const size_t before = out.size();
            Note(was, is, out);
            if (out.size() != before) lastChange = now;
            was = is;
            if (next < path.presses.size()) {
                const bool offered = [&] {
                    for (const auto& [slot, label] : is.buttons)
                        if (label.find(path.presses[next]) != std::string::npos) return true;
                    return false;
                }();
                if (!offered) {
                    shownAt = -1;
                    continue;
                }
                if (shownAt < 0) shownAt = now;
                if (now - shownAt + 1e-6 < 1.0) continue;
                out += unread();
                auto [button, name] = Reply(path.presses[next]);
                if (!button) {
                    ADD_FAILURE() << "没有按钮 " << path.presses[next];
                    break;
                }
                // A message that only lit its dot is read where the player opens it.
                if (!button->gameObject()->activeInHierarchy()) {
                    OpenChat(name);
                    const Seen opened = Look();
                    Note(was, opened, out);
                    was = opened;
                }
                out += Stamp() + "按下 " + path.presses[next] + "\n";
                button->Press();
                ++next;
                shownAt = -1;
                lastChange = now;
                const Seen after = Look();
                Note(was, after, out);
                was = after;
            } else if (!DelayedExecutionManager::Instance()->isExecuting && now - lastChange > 6) {
                break;
            }
        }
        EXPECT_EQ(next, path.presses.size()) << path.script << " " << path.name << " 没有按完\n" << out;
        return out;
    }
};

// Every path of every script against its expected transcript; every script has a path.
TEST_F(PhoneScriptTest, EveryScriptPlaysAsItsTranscript) {
    std::map<std::string, std::string> files;
    for (const ChatPath& path : Paths()) {
        SCOPED_TRACE(path.script + " " + path.name);
        engine::Runtime::Reset();
        Load();
        files[path.script] += "== " + path.name + "\n" + Play(path) + "\n";
    }
    for (const std::string& name : Story::剧本列表()) EXPECT_TRUE(files.contains(name)) << name << " 没有路径";
    for (const auto& [script, text] : files) {
        golden::Check(kGoldenDir / (script + ".txt"), text, "UPDATE_GOLDEN_CHATS", script);
    }
}

}  // namespace

namespace {

// The chat queue's timing and its refusals, line by line.
TEST_F(PhoneScriptTest, LinesWaitTheirReadingTimeAndKeepTheirOrder) {
    Load();
    DialogManager::Instance()->微信读字等待速度 = 30;
    auto bubbles = [this] { return phone->微信对话DataListT.size(); };
    const size_t start = bubbles();
    // Sixty characters at thirty a second: the next line waits two seconds.
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "字";
    story->微信对话整合函数("老妈面板", "对方", true, sixty, "第一句");
    story->微信对话整合函数("老妈面板", "你", false, "好的", "");
    EXPECT_EQ(bubbles(), start + 1);  // the first shows inside the call
    EXPECT_TRUE(phone->Dialog_PhoneBackBtnInteraction->activeSelf());
    Seconds(1.9, 0.01f);
    EXPECT_EQ(bubbles(), start + 1);
    Seconds(0.2, 0.01f);
    ASSERT_EQ(bubbles(), start + 2);
    EXPECT_EQ(phone->微信对话DataListT.back().说话人, "你");
    EXPECT_FALSE(phone->Dialog_PhoneBackBtnInteraction->activeSelf());

    // A panel that is none of the four shows nothing; the queue goes on after it.
    story->微信对话整合函数("小卖部面板", "对方", true, "没人会看到", "第一句");
    story->微信对话整合函数("老妈面板", "对方", false, "还在", "");
    Seconds(0.5);
    EXPECT_EQ(bubbles(), start + 3);
    EXPECT_EQ(phone->微信对话DataListT.back().说话内容, "还在");
    EXPECT_TRUE(engine::Log::Contains("没有这个聊天面板"));

    // A second script started while the first still talks comes after it, line for line.
    ASSERT_TRUE(story->开始剧本对话("菜价对话"));
    ASSERT_TRUE(story->开始剧本对话("相亲对话"));
    Seconds(10);
    const auto& lines = phone->微信对话DataListT;
    ASSERT_EQ(lines.size(), start + 5);
    EXPECT_NE(lines[start + 3].说话内容.find("菜市场的菜全部涨价了"), std::string::npos);
    EXPECT_NE(lines[start + 4].说话内容.find("有没有谈对象"), std::string::npos);

    EXPECT_FALSE(story->开始剧本对话("没有的剧本"));
    EXPECT_TRUE(engine::Log::Contains("没有这个剧本"));
}

// A reply pressed twice in a row runs its step once.
TEST_F(PhoneScriptTest, AReplyTappedTwiceRunsOnce) {
    Load();
    ASSERT_TRUE(story->开始剧本对话("老爸的梦对话"));
    Seconds(4);
    GameObject* b = PhoneManager::FindDeepChild(phone->ChatMessagePanel_Mother.get(), "Button1");
    ASSERT_TRUE(b->activeSelf());
    const size_t before = phone->微信对话DataListT.size();
    b->GetComponent<engine::Button>()->Press();
    b->GetComponent<engine::Button>()->Press();
    Seconds(20);
    size_t replies = 0;
    for (size_t i = before; i < phone->微信对话DataListT.size(); ++i)
        replies += phone->微信对话DataListT[i].说话内容 == "啊?...";
    EXPECT_EQ(replies, 1u);
}

// A message from 何同学 needs him among the friends: without his chat nothing starts.
TEST_F(PhoneScriptTest, GoodNewsWithoutHisChatDoesNotStart) {
    LoadScene();
    EXPECT_FALSE(story->开始剧本对话("何同学喜讯对话"));
    EXPECT_TRUE(engine::Log::Contains("何同学还不是好友"));
}

}  // namespace
