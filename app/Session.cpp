#include "app/Session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <random>

#include <stdlib.h>

#include "app/SceneNames.h"
#include "app/TerminalText.h"
#include "app/WorldQuery.h"
#include "engine/EventSystem.h"
#include "engine/Json.h"
#include "engine/UI.h"
#include "game/core/RoundManager.h"
#include "game/scenes/GameScenes.h"

namespace host {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kEdgeMargin = 12;       // pixels a tap keeps from the screen edge
constexpr float kGroundSearchStep = 40;  // pixels between the points tried for bare ground
constexpr int kMaxWalkTaps = 24;         // taps toward a point off the screen before giving up
constexpr double kLongestWait = 3600;     // game seconds one wait may take: an hour
constexpr double kStillStep = 1.0;        // seconds a frame of a wait takes while nothing moves
constexpr double kHeldStillSeconds = 0.5;  // a screen the game holds this long on a timer is shown

bool underToasts(const engine::Object* owner) {
    const GameObject* o = dynamic_cast<const GameObject*>(owner);
    if (!o)
        if (auto* c = dynamic_cast<const engine::Component*>(owner)) o = c->gameObject();
    for (; o; o = o->parent())
        if (o->name == names::kToastRoot) return true;
    return false;
}

// Toasts keep their own timers for seconds; they are part of what the player reads, not
// something to wait for.
bool skipTimer(const engine::Object* owner) { return owner && underToasts(owner); }

struct Motion {
    bool hasPlayer = false, hasCamera = false;
    Vector3 player, camera;
    bool operator==(const Motion&) const = default;
};

Motion motionNow() {
    Motion m;
    if (GameObject* p = FindPlayer()) {
        m.hasPlayer = true;
        m.player = p->transform().position();
    }
    if (engine::Camera* c = engine::Camera::main()) {
        m.hasCamera = true;
        m.camera = c->transform().position();
    }
    return m;
}

// Bare ground near `p`: a point with nothing under it, searched up and down the screen, so a
// walk tap neither presses a button nor touches someone on the way.
std::optional<Vector2> bareGround(Vector2 p) {
    const float height = static_cast<float>(engine::Screen::height());
    for (int k = 0; k * kGroundSearchStep < height; ++k)
        for (float sign : {-1.0f, 1.0f}) {
            const Vector2 q{p.x, p.y + sign * kGroundSearchStep * static_cast<float>(k)};
            if (q.y < kEdgeMargin || q.y > height - kEdgeMargin) continue;
            if (NothingAt(q)) return q;
            if (k == 0) break;
        }
    return std::nullopt;
}

// What a game left now keeps: the game saves at the end of each round, so the saved game is at
// the start of a round and what was done since is lost. Read from the disk, as the next start
// reads it; empty outside a game.
std::string QuitNote() {
    const RoundManager* rounds = engine::FindObjectOfType<RoundManager>();
    if (!rounds) return {};
    const int round = rounds->Round;
    engine::Preferences::CloseWithoutFlush();  // as when the program ends
    std::optional<int> saved;
    try {
        const auto record = nlohmann::json::parse(engine::Preferences::GetString("0", "{}"));
        const int index = record.value("es3存档索引", 0);
        const std::string slot = engine::Preferences::GetString("data" + std::to_string(index) + ".es3");
        if (!slot.empty()) {
            const auto data = nlohmann::json::parse(slot);
            if (data.contains("RoundManager") && data["RoundManager"].contains("Round"))
                saved = data["RoundManager"]["Round"].get<int>();
        }
    } catch (const std::exception&) {
        saved.reset();  // a damaged save: the next start tells the player about it
    }
    if (!saved) return "已退出。还没有存档（每回合结束时存档），这一局做过的事不会保留。";
    const std::string at = "已退出。存档停在第 " + std::to_string(*saved) + " 回合开始时（每回合结束时存档），";
    if (*saved == round) return at + "这一回合做过的事不会保留。";
    return at + "之后到第 " + std::to_string(round) + " 回合做过的事不会保留。";
}

constexpr const char* kIdsHint = "（脚本里也可以用对象名：p Btn_Next、t NPC_Bed；ids 列出本屏的对象名）";

// The object names behind what the screen shows, for writing scripts.
std::string IdsText(const ScreenModel& m) {
    std::string out = "场景 " + m.sceneName;
    if (m.hasPlace) out += "，地点 " + m.placeId;
    for (const auto& w : m.openWindows) out += "\n窗口 " + w;
    for (const auto& b : m.buttons) out += "\n[" + std::to_string(b.number) + "] " + b.id;
    for (size_t i = 0; i < m.things.size(); ++i)
        out += "\n(" + std::to_string(i + 1) + ") " + m.things[i].id;
    return out;
}

// A log line as `log` and --show-log print it: its level's letter and its text.
std::string LogText(const engine::LogLine& line) {
    const char* level = line.level == engine::LogLevel::Error     ? "E "
                        : line.level == engine::LogLevel::Warning ? "W "
                                                                   : "I ";
    return level + PlainText(line.text);
}

}  // namespace

std::vector<std::string> LogSince(size_t logLine) {
    const auto& lines = engine::Log::Lines();
    std::vector<std::string> out;
    for (size_t i = logLine < lines.size() ? logLine : lines.size(); i < lines.size(); ++i)
        out.push_back(LogText(lines[i]));
    return out;
}

bool SameId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

namespace {

// What a typed name picks on the screen: the one whose object name it is, else the first whose
// shown text holds it.
template <class Shown>
const Shown* ByIdThenText(const std::vector<Shown>& shown, const std::string& wanted,
                          std::string Shown::*text) {
    for (const auto& s : shown)
        if (SameId(s.id, wanted)) return &s;
    for (const auto& s : shown)
        if (engine::utf8::Contains(s.*text, wanted)) return &s;
    return nullptr;
}

}  // namespace

std::string DefaultDataDir() { return engine::DataDirectory::Default(); }

std::string MakeFreshDataDir(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

Session::Session(SessionOptions options) : options_(std::move(options)) {
    if (!(options_.frameSeconds > 0)) options_.frameSeconds = 1.0f / 60.0f;
}

Session::~Session() {
    if (!started_) return;
    // As when the program ends: what the game did not flush is not saved.
    engine::Preferences::CloseWithoutFlush();
    engine::Log::SetFile("");
}

bool Session::Start(std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    engine::Runtime::Reset();
    numbers_.Clear();
    started_ = true;
    finished_ = false;
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec || !std::filesystem::is_directory(options_.dataDir))
        return fail("无法使用数据目录：" + options_.dataDir);
    engine::Preferences::CloseWithoutFlush();
    engine::DataDirectory::Set(options_.dataDir);
    const std::string logPath = (std::filesystem::path(options_.dataDir) / "county-town.log").string();
    const bool logging = engine::Log::SetFile(logPath);
    engine::Random::Seed(options_.seed ? *options_.seed : std::random_device{}());
    const size_t firstLogLine = engine::Log::Lines().size();
    // The saves do not need the log: play on without it, and say so once.
    startMessage_.clear();
    if (!logging) {
        startMessage_ = "注意：无法写日志文件：" + logPath + "，这次的日志只在 log 里看得到";
        engine::Log::Warning(startMessage_);
    }

    auto& rt = engine::Runtime::Get();
    if (options_.registerScenes) options_.registerScenes();
    else game::RegisterScenes();
    std::string scene = options_.startScene;
    if (scene.empty()) {
        const auto all = rt.SceneNames();
        if (rt.HasScene(std::string(names::kMenuScene))) scene = names::kMenuScene;
        else if (!all.empty()) scene = all.front();
    }
    if (scene.empty() || !rt.LoadSceneNow(scene)) return fail("没有可以加载的场景");
    Settle();
    meanwhile_.clear();  // the first screen shows where the start came to
    startLog_ = LogSince(firstLogLine);
    return true;
}

void Session::Frame(float seconds) {
    engine::Runtime::Get().Step(seconds > 0 ? seconds : options_.frameSeconds);
    if (engine::Application::quitRequested()) finished_ = true;
    NoteToasts();
}

namespace {

// The toasts the phone shows now, oldest first, with their texts.
std::vector<std::pair<GameObject*, std::string>> toastsShown() {
    std::vector<std::pair<GameObject*, std::string>> out;
    for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes())
        for (const auto& root : scene->roots()) {
            if (!root->IsAlive() || !root->activeInHierarchy() || root->name != names::kCanvas) continue;
            GameObject* box = nullptr;
            root->VisitTree(false, [&](const GameObject& o) {
                if (o.name == names::kToastRoot) box = const_cast<GameObject*>(&o);
                return box == nullptr;
            });
            if (!box) continue;
            for (const auto& toast : box->children()) {
                if (!toast->activeSelf()) continue;
                if (auto* g = toast->GetComponent<engine::CanvasGroup>(); g && g->enabled() && g->alpha <= 0) continue;
                auto* label = toast->GetComponentInChildren<engine::Text>();
                if (!label || engine::utf8::Trim(PlainText(label->text)).empty()) continue;
                out.push_back({toast.get(), label->text});
            }
        }
    return out;
}

}  // namespace

void Session::NoteToasts() {
    for (const auto& shown : toastsShown()) {
        // Named copies: clang 14 cannot capture a structured binding in the lambda below.
        GameObject* const object = shown.first;
        const std::string& text = shown.second;
        auto seen = std::find_if(toasts_.begin(), toasts_.end(),
                                 [&](const SeenToast& t) { return t.object.get() == object; });
        if (seen != toasts_.end()) {
            seen->text = text;
            continue;
        }
        toasts_.push_back({engine::Ref<GameObject>(object), text, true});
        toastCame_ = true;
    }
}

// A new command: the toasts still up are old news now; the ones gone were seen already.
void Session::BeginCommand() {
    const auto shown = toastsShown();
    std::erase_if(toasts_, [&](const SeenToast& t) {
        return std::none_of(shown.begin(), shown.end(), [&](const auto& s) { return s.first == t.object.get(); });
    });
    for (auto& t : toasts_) t.fresh = false;
    toastCame_ = false;
    meanwhile_.clear();
}

std::vector<std::string> Session::ToastLines() const {
    std::vector<std::string> out;
    const auto shown = toastsShown();
    for (const auto& t : toasts_) {
        const bool up =
            std::any_of(shown.begin(), shown.end(), [&](const auto& s) { return s.first == t.object.get(); });
        if (up || t.fresh) out.push_back(t.fresh ? "（新）" + t.text : t.text);
    }
    return out;
}

void Session::Tap(Vector2 screen) {
    engine::Input::InjectPress(screen);
    Frame();
}

// Time passes in whole frames while anything moves, types or plays; when all is still, in long
// steps, so that a wait of minutes takes moments (timers still run in order, only coarser).
void Session::Wait(double seconds) {
    double waited = 0;
    bool moving = false;
    Motion before = motionNow();
    while (waited + 1e-6 < seconds && !finished_) {
        const double step =
            !moving && Still() ? std::min<double>(kStillStep, seconds - waited) : options_.frameSeconds;
        Frame(static_cast<float>(step));
        waited += step;
        const Motion now = motionNow();
        moving = !(now == before);
        before = now;
    }
    Settle();
}

bool Session::Still() const {
    if (engine::Runtime::Get().hasPendingSceneLoad()) return false;
    for (auto* t : engine::FindObjectsOfType<engine::TypingText>())
        if (t->enabled() && t->isTyping()) return false;
    for (auto* a : engine::FindObjectsOfType<engine::Animator>())
        if (a->enabled() && a->IsPlaying()) return false;
    for (auto* a : engine::FindObjectsOfType<engine::Animation>())
        if (a->enabled() && a->isPlaying()) return false;
    return true;
}

bool Session::Quiet() const {
    auto& rt = engine::Runtime::Get();
    if (rt.HasPendingTimer(skipTimer)) return false;
    for (auto* c : engine::FindObjectsOfType<engine::Component>())
        if (c->enabled() && !c->startCalled()) return false;
    return Still();
}

void Session::Settle() {
    const int cap = std::max(1, static_cast<int>(std::ceil(options_.settleCapSeconds / options_.frameSeconds)));
    Motion before = motionNow();
    double heldStill = 0;  // seconds the screen has stood still while a timer of the game runs
    auto look = [&] {
        // A look in passing gives no numbers: the commands go by the screens they end on.
        const ControlNumbers kept = numbers_;
        std::string s = Screen();
        numbers_ = kept;
        if (meanwhile_.empty() || meanwhile_.back() != s) meanwhile_.push_back(std::move(s));
    };
    for (int i = 0; i < cap && !finished_; ++i) {
        Frame();
        const Motion now = motionNow();
        const bool moved = !(now == before);
        before = now;
        if (!moved && Quiet()) return;
        // What stands on the screen for a while, a countdown say, or a toast that came: the
        // player sees it before the game runs on.
        heldStill = !moved && Still() ? heldStill + options_.frameSeconds : 0;
        if (toastCame_ || heldStill >= kHeldStillSeconds) {
            toastCame_ = false;
            heldStill = 0;
            look();
        }
    }
    if (!finished_) engine::Log::Info("主机: 画面在限定时间内没有静止下来");
}

std::string Session::WalkTo(float x) {
    GameObject* walker = FindPlayer();
    const float start = walker ? walker->transform().position().x : 0;
    std::string said = WalkSteps(x);
    walker = FindPlayer();
    if (said.empty() && walker && walker->transform().position().x == start) said = "（角色没有走动）";
    return said;
}

std::string Session::WalkSteps(float x) {
    for (int i = 0; i < kMaxWalkTaps && !finished_; ++i) {
        GameObject* player = FindPlayer();
        if (!player) return "这里没有玩家角色，走不了";
        const Vector3 from = player->transform().position();
        auto target = WorldToScreen({x, from.y, from.z});
        if (!target) return "没有摄像机，走不了";
        const bool visible = OnScreen(*target, kEdgeMargin);
        Vector2 aim = *target;
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        aim.x = std::clamp(aim.x, kEdgeMargin, w - kEdgeMargin);
        aim.y = std::clamp(aim.y, kEdgeMargin, h - kEdgeMargin);
        Tap(bareGround(aim).value_or(aim));
        Settle();
        if (visible) return {};
        GameObject* after = FindPlayer();
        if (!after || std::abs(after->transform().position().x - from.x) < 1e-4f) return {};  // blocked
    }
    return {};
}

// The point of a control nearest its middle where a press reaches it, if any part of it shows.
static std::optional<Vector2> VisiblePointOf(GameObject& control, Vector2 middle) {
    if (engine::EventSystem::ControlAt(middle) == &control) return middle;
    if (!control.transform().isRect) return std::nullopt;
    const engine::ScreenRect r = engine::GetScreenRect(control.transform());
    constexpr int kSteps = 10;
    std::vector<Vector2> points;
    for (int j = 0; j <= kSteps; ++j)
        for (int i = 0; i <= kSteps; ++i)
            points.push_back({r.xMin + (r.xMax - r.xMin) * static_cast<float>(i) / kSteps,
                              r.yMin + (r.yMax - r.yMin) * static_cast<float>(j) / kSteps});
    const auto away = [&](Vector2 p) { return (p.x - middle.x) * (p.x - middle.x) + (p.y - middle.y) * (p.y - middle.y); };
    std::stable_sort(points.begin(), points.end(), [&](Vector2 a, Vector2 b) { return away(a) < away(b); });
    for (const Vector2 p : points)
        if (engine::EventSystem::ControlAt(p) == &control) return p;
    return std::nullopt;
}

CommandOutcome Session::Press(const ShownButton& shown) {
    CommandOutcome out;
    GameObject* control = shown.control.get();
    if (!control) {
        out.bad = true;
        out.message = "这个按钮已经不在了";
        return out;
    }
    // Pressed where it shows, as a finger would: its middle, or else the nearest part of it that
    // nothing lies over. Wholly covered, it is pressed in the middle and whatever lies over it takes
    // the press, as on a phone.
    const auto aim = VisiblePointOf(*control, shown.screen);
    if (!aim) out.message = "“" + shown.text + "”被挡住了，按不到";
    Tap(aim.value_or(shown.screen));
    Settle();
    return out;
}

CommandOutcome Session::Touch(const ShownThing& shown) {
    CommandOutcome out;
    GameObject* thing = shown.object.get();
    if (!thing) {
        out.bad = true;
        out.message = "“" + shown.name + "”已经不在了";
        return out;
    }
    if (FindPlayer()) {
        out.message = WalkSteps(thing->transform().position().x);
        thing = shown.object.get();
        if (!thing || !thing->activeInHierarchy()) {
            if (out.message.empty()) out.message = "“" + shown.name + "”已经不在了";
            return out;
        }
    }
    auto at = TouchPoint(*thing);
    if (!at) {
        out.bad = true;
        out.message = "没有摄像机，点不到“" + shown.name + "”";
        return out;
    }
    if (!OnScreen(*at)) {
        out.message = "“" + shown.name + "”不在画面里，点不到";
        return out;
    }
    Tap(*at);
    Settle();
    return out;
}

CommandOutcome Session::Execute(std::string_view line) {
    const size_t before = engine::Log::Lines().size();
    BeginCommand();
    CommandOutcome out = Run(line);
    out.log = LogSince(before);
    toastCame_ = false;
    out.meanwhile = std::move(meanwhile_);
    meanwhile_.clear();
    return out;
}

CommandOutcome Session::Run(std::string_view line) {
    CommandOutcome out;
    const Command cmd = ParseCommand(line);
    auto badLine = [&](std::string why) {
        out.bad = true;
        out.message = std::move(why);
        return out;
    };
    switch (cmd.kind) {
        case CommandKind::None: return out;
        case CommandKind::Look: out.message = kIdsHint; return out;
        case CommandKind::Ids: out.message = IdsText(Capture()); return out;
        case CommandKind::Bad: return badLine(cmd.error);
        case CommandKind::Help: out.message = HelpText(); return out;
        case CommandKind::Quit:
            finished_ = true;
            out.quit = true;
            out.message = QuitNote();
            return out;
        case CommandKind::ShowLog: {
            const auto& lines = engine::Log::Lines();
            const size_t n = std::min(lines.size(), static_cast<size_t>(cmd.number));
            if (n == 0) out.message = "（日志是空的）";
            for (size_t i = lines.size() - n; i < lines.size(); ++i) {
                if (!out.message.empty()) out.message += '\n';
                out.message += LogText(lines[i]);
            }
            return out;
        }
        case CommandKind::Press:
        case CommandKind::PressText: {
            const ScreenModel screen = Capture();
            const ShownButton* found = nullptr;
            if (cmd.kind == CommandKind::Press) {
                found = ButtonNumbered(screen, cmd.number);
                if (!found) return badLine("没有编号为 " + std::to_string(cmd.number) + " 的按钮");
            } else {
                // What shows wins over a covered control of the same text.
                std::vector<ShownButton> shown;
                for (const auto& b : screen.buttons)
                    if (!b.covered) shown.push_back(b);
                found = ByIdThenText(shown, cmd.text, &ShownButton::text);
                if (found) found = ButtonNumbered(screen, found->number);
                else found = ByIdThenText(screen.buttons, cmd.text, &ShownButton::text);
                if (!found) return badLine("没有文字含“" + Shortened(cmd.text) + "”的按钮");
            }
            return Press(*found);
        }
        case CommandKind::Touch:
        case CommandKind::TouchName: {
            const ScreenModel screen = Capture();
            const ShownThing* found = nullptr;
            if (cmd.kind == CommandKind::Touch) {
                if (cmd.number > static_cast<int>(screen.things.size()))
                    return badLine("没有编号为 " + std::to_string(cmd.number) + " 的人或物");
                found = &screen.things[static_cast<size_t>(cmd.number - 1)];
            } else {
                found = ByIdThenText(screen.things, cmd.text, &ShownThing::name);
                if (!found) return badLine("这里没有名字含“" + Shortened(cmd.text) + "”的人或物");
            }
            return Touch(*found);
        }
        case CommandKind::Wait: {
            double want = cmd.value;
            if (want > kLongestWait) {
                want = kLongestWait;
                out.message = "一次最多等一小时（3600 秒），这次就等 3600 秒";
            }
            Wait(want);
            return out;
        }
        case CommandKind::Type: {
            engine::InputField* field = TopInputField();
            if (!field) return badLine("画面上没有能输入的输入框");
            field->SubmitText(cmd.text);
            Settle();
            return out;
        }
        case CommandKind::Move: {
            if (!FindPlayer()) return badLine("这里没有玩家角色，走不了");
            if (!engine::Camera::main()) return badLine("没有摄像机，走不了");
            out.message = WalkTo(static_cast<float>(cmd.value));
            return out;
        }
    }
    return out;
}

std::string Session::FirstScreen() const {
    CommandOutcome start;
    start.message = startMessage_;
    start.log = startLog_;
    return Printed("", start);
}

ScreenModel Session::Capture() const {
    ScreenModel m = CaptureScreen();
    numbers_.Apply(m);
    return m;
}

std::string Session::Screen() const {
    ScreenModel m = Capture();
    m.toasts = ToastLines();
    return RenderScreen(m, options_.colour, options_.columns);
}

std::string Session::Printed(std::string_view line, const CommandOutcome& outcome) const {
    std::string out;
    if (!line.empty()) out += "> " + Shortened(line) + "\n";
    if (!outcome.message.empty()) {
        out += outcome.message;
        if (out.back() != '\n') out += '\n';
    }
    if (!outcome.quit) {
        const std::string now = Screen();
        for (const auto& seen : outcome.meanwhile)
            if (seen != now) out += seen;
        out += now;
    }
    // The log is the developers' (--show-log): the player reads the game's own windows and toasts.
    if (options_.showLog && !outcome.log.empty()) {
        out += "（日志）\n";
        for (const auto& line : outcome.log)
            for (const auto& piece : options_.columns ? WrapLine(line, options_.columns) : std::vector<std::string>{line})
                out += piece + "\n";
    }
    return out;
}

ScriptRun Session::RunScript(std::string_view text, std::ostream* live) {
    ScriptRun run;
    auto print = [&](std::string s) {
        if (live) {
            *live << s << std::flush;
            return;
        }
        run.transcript += s;
        run.screens.push_back(std::move(s));
    };
    print(FirstScreen());
    for (const auto& raw : engine::utf8::Split(text, "\n")) {
        if (finished_) break;
        const std::string line = engine::utf8::Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const CommandOutcome outcome = Execute(line);
        print(Printed(line, outcome));
        if (outcome.bad && options_.strict) {
            run.exitStatus = 2;
            break;
        }
    }
    return run;
}

int Session::RunInteractive(std::istream& in, std::ostream& out, bool echo, bool prompt) {
    out << FirstScreen() << std::flush;
    std::string line;
    while (!finished_) {
        if (prompt) out << "> " << std::flush;
        if (!std::getline(in, line)) {
            if (prompt) out << "\n";
            break;
        }
        const CommandOutcome outcome = Execute(line);
        out << Printed(echo ? std::string_view(line) : std::string_view(), outcome) << std::flush;
        if (outcome.bad && options_.strict) return 2;
    }
    return 0;
}

}  // namespace host
