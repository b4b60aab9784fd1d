// A bot plays many rounds from a new game, pressing visible buttons and touching people (seeded),
// and after every round checks that the game is still consistent and that a save reloads to the same
// fields. It leans towards what it has not pressed or touched yet, so that a run of some length gets
// round the whole town: every place and every kind of window, as the scene defines them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Screen.h"
#include "app/WorldQuery.h"
#include "engine/Camera.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/scenes/GameScenes.h"
#include "game/town/MapsSwitchManager.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v) return fallback;
    auto parsed = engine::ParseInt(v);
    return parsed ? *parsed : fallback;
}

engine::GameObject* mainCanvas() {
    engine::Scene* scene = engine::Runtime::Get().activeScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (root->name == "Canvas") return root.get();
    return nullptr;
}

// The buttons and toggles a player can press now: shown, usable, and not covered by anything drawn
// above them (a press goes to whatever is on top, as on a phone).
// A partly covered one is pressed where it shows, nearest its middle.
std::optional<engine::Vector2> visiblePointOf(engine::GameObject& control, engine::Vector2 middle) {
    if (engine::EventSystem::ControlAt(middle) == &control) return middle;
    if (!control.transform().isRect) return std::nullopt;
    const engine::ScreenRect r = engine::GetScreenRect(control.transform());
    constexpr int kSteps = 4;
    std::optional<engine::Vector2> best;
    float bestAway = 0;
    for (int j = 0; j <= kSteps; ++j)
        for (int i = 0; i <= kSteps; ++i) {
            const engine::Vector2 p{r.xMin + (r.xMax - r.xMin) * static_cast<float>(i) / kSteps,
                                    r.yMin + (r.yMax - r.yMin) * static_cast<float>(j) / kSteps};
            const float away = (p.x - middle.x) * (p.x - middle.x) + (p.y - middle.y) * (p.y - middle.y);
            if ((!best || away < bestAway) && engine::EventSystem::ControlAt(p) == &control) best = p, bestAway = away;
        }
    return best;
}

// Only those `wanted` says yes to, when given.
std::vector<host::ShownButton> reachableControls(const std::function<bool(const host::ShownButton&)>& wanted = {}) {
    std::vector<host::ShownButton> out;
    for (auto& b : host::CaptureScreen().buttons) {
        if (!b.control || (wanted && !wanted(b))) continue;
        if (const auto at = visiblePointOf(*b.control, b.screen)) {
            b.screen = *at;
            out.push_back(std::move(b));
        }
    }
    return out;
}

// The canvas child an object lies in.
const engine::GameObject* windowOf(const engine::GameObject* o) {
    const engine::GameObject* canvas = mainCanvas();
    while (o) {
        const engine::Transform* parent = o->transform().parent();
        if (!parent) return nullptr;
        if (parent->gameObject() == canvas) return o;
        o = parent->gameObject();
    }
    return nullptr;
}

// Mostly the controls of the window drawn in front, as a player deals with what is in front first;
// now and then any control on the screen, the head-up buttons too.
std::vector<host::ShownButton*> inFront(std::vector<host::ShownButton>& controls) {
    std::vector<host::ShownButton*> all, front;
    const engine::GameObject* top = nullptr;
    int topIndex = -1;
    for (auto& c : controls) {
        all.push_back(&c);
        const engine::GameObject* w = windowOf(c.control.get());
        if (!w || w == c.control.get()) continue;  // lies straight on the canvas
        const int index = w->transform().GetSiblingIndex();
        if (index > topIndex) topIndex = index, top = w;
    }
    if (!top || engine::Random::Range(0, 4) == 0) return all;
    for (auto& c : controls)
        if (windowOf(c.control.get()) == top) front.push_back(&c);
    return front;
}

std::vector<engine::Button*> pressableButtons() {
    std::vector<engine::Button*> out;
    for (auto* b : engine::FindObjectsOfType<engine::Button>())
        if (b->interactable && b->isActiveAndEnabled()) out.push_back(b);
    return out;
}

// People and objects a player could tap now: active, tagged "NPC", with an enabled collider.
std::vector<engine::GameObject*> touchables() {
    std::vector<engine::GameObject*> out;
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("NPC")) {
        auto* c = o->GetComponent<engine::Collider2D>();
        if (c && c->enabled()) out.push_back(o);
    }
    return out;
}

// An object's path of names from its root: one button or person, whichever clone or frame it is in.
std::string pathOf(const engine::GameObject* o) {
    std::string path = o->name;
    for (const engine::Transform* t = o->transform().parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

bool holdsLabelOrControl(const engine::GameObject& o) {
    if (o.GetComponent<engine::Text>() || o.GetComponent<engine::Button>() || o.GetComponent<engine::Toggle>())
        return true;
    for (const auto& c : o.children())
        if (holdsLabelOrControl(*c)) return true;
    return false;
}

// The kinds of window of the main scene: every child of its canvas that the host shows as a window
// of its own (not a control or label lying straight on the canvas, not the toasts) and that has
// something on it to read or press.
std::set<std::string> windowKinds() {
    std::set<std::string> out;
    engine::GameObject* canvas = mainCanvas();
    if (!canvas) return out;
    for (const auto& c : canvas->children()) {
        if (c->name == "GlobalPrompt") continue;
        if (c->GetComponent<engine::Text>() || c->GetComponent<engine::Button>() || c->GetComponent<engine::Toggle>())
            continue;
        if (holdsLabelOrControl(*c)) out.insert(c->name);
    }
    return out;
}

std::set<std::string> shownOnCanvas() {
    std::set<std::string> out;
    if (engine::GameObject* canvas = mainCanvas())
        for (const auto& c : canvas->children())
            if (c->activeSelf()) out.insert(c->name);
    return out;
}

// The windows only the developer switch lets one open: a button lying on the canvas that a new
// game keeps hidden is shown and pressed once with the switch off and once with it on; what opens
// only with it on is the developer's. Probed on a scene of its own, thrown away afterwards.
std::map<std::string, std::string> developerOnlyWindows() {
    std::map<std::string, std::string> out;
    if (!engine::Runtime::Get().LoadSceneNow("MainScene")) return out;
    engine::Runtime::Get().RunFor(0.2, 1.0f / 30.0f);
    engine::GameObject* canvas = mainCanvas();
    A1_ScriptManager* script = A1_ScriptManager::Instance();
    if (!canvas || !script) return out;
    std::vector<engine::Ref<engine::GameObject>> hidden;
    for (const auto& c : canvas->children())
        if (!c->activeSelf() && c->GetComponent<engine::Button>()) hidden.emplace_back(c.get());
    for (const auto& control : hidden) {
        std::set<std::string> opened[2];
        for (int developer : {0, 1}) {
            if (!control) break;
            script->调试模式 = developer == 1;
            const std::set<std::string> before = shownOnCanvas();
            control->SetActive(true);
            control->GetComponent<engine::Button>()->Press();
            engine::Runtime::Get().RunFor(0.1, 1.0f / 30.0f);
            if (control) control->SetActive(false);
            for (const auto& name : shownOnCanvas())
                if (!before.count(name)) opened[developer].insert(name);
            for (const auto& c : canvas->children())
                if (opened[developer].count(c->name)) c->SetActive(false);
        }
        for (const auto& name : opened[1])
            if (!opened[0].count(name) && control) out[name] = control->name;
    }
    script->调试模式 = false;
    return out;
}

// The trees' windows that no tree speaks in: the windows their lines and choices name, and those
// their window switch names, are what the trees can open; a tree window none of them names stays
// shut. Read on a scene of its own, thrown away afterwards.
std::map<std::string, std::string> treeWindowsNoTreeUses() {
    std::map<std::string, std::string> out;
    if (!engine::Runtime::Get().LoadSceneNow("MainScene")) return out;
    engine::Runtime::Get().RunFor(0.2, 1.0f / 30.0f);
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    std::set<const engine::GameObject*> used;
    for (const auto& file : DialogueSystemManagerNew::TreeFiles()) {
        const engine::DialogueTreeController* c = (trees->*file.controller).get();
        if (!c || !c->tree()) continue;
        for (const auto& [id, node] : c->tree()->nodes) {
            using Kind = engine::DialogueTree::Kind;
            std::optional<std::string> window;
            if (node.kind == Kind::Line || node.kind == Kind::Choice) window = node.window;
            if (node.kind == Kind::Call && node.method == "切换对话窗" && node.value)
                if (const auto* name = std::get_if<std::string>(&*node.value)) window = *name;
            if (window) used.insert(trees->PartsFor(*window)->window.get());
        }
    }
    for (const auto* parts : {&trees->win1Parts, &trees->win14Parts, &trees->win16Parts})
        if (parts->window && !used.count(parts->window.get()))
            out[parts->window->name] = "a window of the dialogue trees that no tree speaks in";
    return out;
}

bool identifierByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_';
}

// The windows no code of the game opens: every line of the game's sources that names one either
// hides it ("false" on the line) or keeps a reference to it (an assignment); at least one hides
// it. The scene assembly (game/scenes) only orders the windows and is not read. A window the
// sources never name is not counted here: it may open through a list of windows.
std::map<std::string, std::string> windowsTheGameOnlyHides(const std::set<std::string>& names) {
    std::map<std::string, int> hides, otherUses;
    const std::filesystem::path game = std::filesystem::path(COUNTY_TOWN_SOURCE_DIR) / "game";
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game, ec)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".cpp" || file.parent_path().filename() == "scenes") continue;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            for (const auto& name : names)
                for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
                    size_t end = at + name.size();
                    if ((at > 0 && identifierByte(line[at - 1])) || (end < line.size() && identifierByte(line[end])))
                        continue;
                    while (end < line.size() && line[end] == ' ') ++end;
                    const bool assigned = end + 1 < line.size() && line[end] == '=' && line[end + 1] != '=';
                    if (line.find("false") != std::string::npos)
                        ++hides[name];
                    else if (!assigned)
                        ++otherUses[name];
                    break;
                }
    }
    std::map<std::string, std::string> out;
    for (const auto& [name, count] : hides)
        if (!otherUses.count(name)) out[name] = "a window the game's code only ever hides";
    return out;
}

// For each window of `names`, the host scenario (tests/app) that checks it open as a player gets
// there, "file:line", if one does.
std::map<std::string, std::string> windowsCheckedOpenByScenarios(const std::set<std::string>& names) {
    std::map<std::string, std::string> out;
    const std::filesystem::path dir = std::filesystem::path(COUNTY_TOWN_SOURCE_DIR) / "tests" / "app";
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".cpp") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.find("_TRUE(") == std::string::npos ||
                (line.find("Open(") == std::string::npos && line.find("HasWindow(") == std::string::npos))
                continue;
            for (const auto& name : names)
                if (!out.count(name) && line.find("\"" + name + "\"") != std::string::npos)
                    out[name] = file.filename().string() + ":" + std::to_string(number);
        }
    }
    return out;
}

std::set<std::string> placeNames() {
    std::set<std::string> out;
    for (const auto& row : MapsSwitchManager::kPlaces) out.insert(row.name);
    return out;
}

// What the bot has seen, looked at after every frame so that windows open for a moment count too.
struct Coverage {
    std::set<std::string> places, windows;
    std::map<std::string, int> presses, touches;

    void look() {
        if (engine::Runtime::Get().activeSceneName() != "MainScene") return;
        if (engine::GameObject* canvas = mainCanvas())
            for (const auto& c : canvas->children())
                if (c->activeSelf()) windows.insert(c->name);
        if (auto* maps = MapsSwitchManager::_instance.get())
            if (engine::GameObject* place = maps->CurrentPlace()) places.insert(place->name);
    }
    static std::string missing(const std::set<std::string>& all, const std::set<std::string>& seen) {
        std::string out;
        for (const auto& name : all)
            if (!seen.count(name)) out += (out.empty() ? "" : ", ") + name;
        return out;
    }
};

// Picks one of `items`, half the time among those `count` has never seen.
template <class T, class KeyOf>
T* pickLeaningToNew(const std::vector<T*>& items, const std::map<std::string, int>& count, KeyOf keyOf) {
    if (items.empty()) return nullptr;
    if (engine::Random::Range(0, 2) == 0) {
        std::vector<T*> fresh;
        for (T* item : items)
            if (!count.count(keyOf(item))) fresh.push_back(item);
        if (!fresh.empty())
            return fresh[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fresh.size())))];
    }
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "county-town-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dataDir = pattern;
        engine::DataDirectory::Set(dataDir);
        game::RegisterScenes();
        engine::Runtime::Get().AddFrameHook(engine::Runtime::Phase::EndOfFrame, [this] { seen.look(); });
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Preferences::Close();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void settle(double seconds) { engine::Runtime::Get().RunFor(seconds, 1.0f / 30.0f); }

    // Touches an object as a player would: taps the ground towards it until it is in view (the
    // player walks that way), then taps it, which walks there and touches it. A tap never lands on
    // a button or window lying over the world: the finger picks the nearest bare ground instead.
    static std::optional<engine::Vector2> bareNear(engine::Vector2 p) {
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        for (float dy : {0.f, -80.f, 80.f, -160.f, 160.f, -240.f, 240.f, -320.f, 320.f})
            for (float dx : {0.f, -120.f, 120.f, -240.f, 240.f}) {
                const engine::Vector2 q{std::clamp(p.x + dx, 20.f, w - 20.f), std::clamp(p.y + dy, 20.f, h - 20.f)};
                if (engine::EventSystem::RaycastUI(q).empty()) return q;
            }
        return std::nullopt;
    }
    bool touch(engine::GameObject* target) {
        const engine::Ref<engine::GameObject> alive(target);
        for (int step = 0; step < 16; ++step) {  // the market is a long walk
            if (!alive || !alive->activeInHierarchy()) return false;
            const auto at = host::TouchPoint(*alive);
            if (!at) return false;
            if (host::OnScreen(*at, 0) && engine::EventSystem::RaycastUI(*at).empty()) {
                engine::Input::InjectPress(*at);
                settle(2.0);
                if (!alive || !alive->activeInHierarchy()) return true;
                if (const auto again = host::TouchPoint(*alive);
                    again && host::OnScreen(*again, 0) && engine::EventSystem::RaycastUI(*again).empty())
                    engine::Input::InjectPress(*again);
                settle(0.5);
                return true;
            }
            const float margin = 40, w = static_cast<float>(engine::Screen::width()),
                        h = static_cast<float>(engine::Screen::height());
            const auto ground =
                bareNear({std::clamp(at->x, margin, w - margin), std::clamp(at->y, margin, h - margin)});
            if (!ground) return false;
            engine::Input::InjectPress(*ground);
            settle(1.5);
        }
        return false;
    }

    // Presses the control on screen whose shown text holds `part` or whose id is `part`, if one
    // shows uncovered.
    bool pressShown(std::string_view part) {
        for (auto& c : reachableControls([&](const host::ShownButton& b) {
                 return b.id == part || b.text.find(part) != std::string::npos;
             })) {
            ++seen.presses[pathOf(c.control.get())];
            engine::Input::InjectPress(c.screen);
            ++pressCount;
            settle(0.5);
            return true;
        }
        return false;
    }
    // Whether a window of that name is up on the main canvas.
    static bool open(std::string_view window) {
        engine::GameObject* canvas = mainCanvas();
        if (!canvas) return false;
        bool found = false;
        canvas->VisitTree(false, [&](const engine::GameObject& o) {
            if (o.name == window) found = true;
            return !found;
        });
        return found;
    }
    // Touches the object of that id in the current place, if there is one.
    // The task list folds out over the left of the place; folded, what it hid shows.
    bool touchId(std::string_view id) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (auto* o : touchables())
                if (o->name == id) {
                    ++seen.touches[pathOf(o)];
                    ++touchCount;
                    if (touch(o)) return true;
                    break;
                }
            if (!open("任务栏") || !pressShown("任务栏展开收起按钮")) break;
        }
        return false;
    }
    void readTalk() {
        for (int i = 0; i < 40 && open("WINDOWS_1"); ++i)
            if (!pressShown("Btn_Next")) break;
    }
    static bool unread(const std::string& friendName) {
        for (const auto& dot : PhoneManager::Instance()->消息绿点ListT)
            if (dot.绿点位置 == "微信" && dot.绿点标签 == friendName + "好友列表消息绿点") return true;
        return false;
    }
    // Answers the chats that wait, as a player does when the phone lights up: the replies the open
    // chat offers, then the family's messages from the friend list; reads what they bring and puts
    // the phone away.
    // `mother`: she waits for an answer though her dot is out (the bed said so).
    void answerChats(bool mother = false) {
        for (int i = 0; i < 12 && open("WINDOWS_4_Phone") && pressShown("回复："); ++i) readTalk();
        for (const char* name : {"老妈", "老哥"}) {
            if (!unread(name) && !(mother && std::string_view(name) == "老妈")) continue;
            if (!open("WINDOWS_4_Phone") && !pressShown("Btn_Phone")) return;
            pressShown("Icon_Chat");
            pressShown(name);
            for (int i = 0; i < 12 && pressShown("回复："); ++i) readTalk();
            pressShown("返回好友列表");
        }
        readTalk();
        if (open("WINDOWS_4_Phone")) {
            pressShown("返回好友列表");
            pressShown("收起手机");
        }
    }
    // Takes the map from the current place to `place` (a row of the town map).
    bool travelTo(const MapsSwitchManager::PlaceRow& place) {
        if (!open("Maps")) touchId("NPC_Door");
        if (open("WINDOWS_7") && pressShown("打车吧")) readTalk();  // too tired to walk: a taxi
        return open("Maps") && pressShown(place.buttonName);
    }
    static const MapsSwitchManager::PlaceRow& placeRow(std::string_view name) {
        for (const auto& row : MapsSwitchManager::kPlaces)
            if (row.name == name) return row;
        return MapsSwitchManager::kPlaces[0];
    }
    static bool at(std::string_view place) {
        const engine::GameObject* here = MapsSwitchManager::Instance()->CurrentPlace();
        return here && here->name == place;
    }
    // Whether any window shows a text holding `part`.
    static bool shows(std::string_view part) {
        for (const auto& w : host::CaptureScreen().windows)
            for (const auto& row : w.rows)
                for (const auto& item : row)
                    if (item.text.find(part) != std::string::npos) return true;
        return false;
    }
    static bool toastSays(std::string_view part) {
        for (const auto& toast : host::CaptureScreen().toasts)
            if (toast.find(part) != std::string::npos) return true;
        return false;
    }
    // Reads what an act brought: the talk, then the value changes.
    void readWhatFollows() {
        for (int i = 0; i < 4; ++i) {
            readTalk();
            if (!open("WINDOWS_2_Return") || !pressShown("确定")) break;
        }
    }
    bool goTo(std::string_view place) {
        if (at(place)) return true;
        readTalk();
        // A chat playing out holds the phone up; its replies are answered first.
        for (int i = 0; i < 12 && open("WINDOWS_4_Phone"); ++i)
            if (pressShown("回复："))
                readTalk();
            else if (!pressShown("收起手机") && !closeFront())
                settle(1.0);
        if (!travelTo(placeRow(place))) return false;
        readWhatFollows();
        return at(place);
    }

    // What a player saving up for something does now and then: renovates the old house when
    // rested enough for the trip and the work, rents the two fields by it and then the studio
    // once the cash allows, and while the cash falls short buys a lottery ticket (one a round)
    // and withdraws what it won. Only what shows is pressed; false when nothing was done.
    bool pursueAWish() {
        ValueManager* v = ValueManager::Instance();
        A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
        PlantingManager* farm = PlantingManager::Instance();
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        if (CommodityManager::Instance()->可提现金额 > 0 && withdrawWinnings()) return true;
        const engine::GameObject* hometown = maps->Btn_Hometown.get();
        if (hometown && hometown->activeSelf() && !store->是否已改造旧宅) {
            // The trip costs about 20 stamina and the work 30.
            if (!at("Hometown") && v->currentA2Value < 55) return false;
            return renovateTheOldHouse();
        }
        bool short_ = false;
        // The fields and the studio are wished for until their places have been seen.
        if (store->是否已改造旧宅 && !seen.places.count("BigFarmland") &&
            (farm->土地2是否已租用 != 1 || farm->土地3是否已租用 != 1)) {
            // The first month's rent, about 1000; the game warns when next month's is not there yet.
            if (v->currentA1Value >= 1100) return rentAField(farm->土地2是否已租用 != 1 ? "NPC_Planting2" : "NPC_Planting3");
            short_ = true;
        }
        if (maps->写字楼是否解锁 && UiWorkingRoomManager::Instance()->BoolRentUIWorkingRoom != 1 &&
            !seen.places.count("UiWorkingRoom")) {
            // The rest of the month's rent, which the panel names; tried once a round.
            if (v->currentA1Value >= 500 && studioRound != RoundManager::Instance()->Round) return rentTheStudio();
            short_ = true;
        }
        if (!short_) return false;
        if (ticketRound != RoundManager::Instance()->Round && buyALotteryTicket()) return true;
        // A shift at the building site, while the body takes it.
        return v->currentA2Value >= 45 && v->currentA3Value >= 60 && workAShift();
    }
    bool workAShift() {
        if (!goTo("BuildingSite") || !touchId("NPC_MovingBricks")) return false;
        readTalk();
        settle(0.5);
        const bool done = pressShown("搬砖-日薪制");
        shifts += done;
        settle(1.2);
        // A strain shows on a card that closes by its own button.
        if (open("WINDOWS_14_RandomFeedback")) pressShown("WIN14_CloseBtn") || closeFront();
        readWhatFollows();
        return done;
    }
    bool renovateTheOldHouse() {
        if (!goTo("Hometown") || !touchId("NPC_OldHome")) return false;
        readTalk();
        settle(0.5);
        const bool done = pressShown("改造旧宅");
        readWhatFollows();
        note(done && A2_SceneObjectManager::Instance()->是否已改造旧宅, "renovated the old house");
        return done;
    }
    bool rentAField(const char* field) {
        if (!goTo("Hometown") || !touchId(field)) return false;
        readTalk();
        bool done = open("Panel_ActiveFarmland") && pressShown("确认租用");
        // Next month's rent is to be earned yet: the game asks, and the player says yes.
        if (done && open("WINDOWS_7")) done = pressShown("确认租用,下个月");
        if (open("Panel_ActiveFarmland")) closeFront();
        readWhatFollows();
        note(done, std::string("rented ") + field);
        return done;
    }
    bool rentTheStudio() {
        if (!open("Maps")) touchId("NPC_Door");
        if (!open("Maps") || !pressShown("Btn_UiWorkingRoomBeforeActive")) return false;
        readTalk();
        studioRound = RoundManager::Instance()->Round;
        bool done = pressShown("我要租下来") && pressShown("租3个月");
        if (done && open("WINDOWS_7")) done = pressShown("确认租用,下个月");
        // Not enough for the rest of the month: the panel is put away.
        if (open("Panel_ActiveUiWorkingRoom")) closeFront();
        readWhatFollows();
        note(done && UiWorkingRoomManager::Instance()->BoolRentUIWorkingRoom == 1, "rented the studio");
        return done;
    }
    // At the gift shop: the dearest ticket it can spare the cash for (a player looks at each).
    bool buyALotteryTicket() {
        ticketRound = RoundManager::Instance()->Round;  // one try a round
        if (!goTo("Market") || !touchId("NPC_BoutiqueOwner")) return false;
        readTalk();
        if (!open("WINDOWS_8_Shop")) return false;
        struct Priced {
            int price;
            engine::Ref<engine::GameObject> control;
        };
        std::vector<Priced> priced;
        for (auto& c : reachableControls([](const host::ShownButton& b) { return b.text.ends_with("元"); })) {
            const std::string digits = c.text.substr(c.text.rfind(' ') == std::string::npos ? 0 : c.text.rfind(' ') + 1);
            if (const auto price = engine::ParseInt(digits.substr(0, digits.size() - std::string("元").size())))
                priced.push_back({*price, c.control});
        }
        std::sort(priced.begin(), priced.end(), [](const Priced& a, const Priced& b) { return a.price > b.price; });
        const int spare = ValueManager::Instance()->currentA1Value - 500;
        bool bought = false;
        for (const auto& [price, control] : priced) {
            if (price > spare || !control) continue;
            for (auto& c : reachableControls([&](const host::ShownButton& b) { return b.control == control; })) {
                ++seen.presses[pathOf(control.get())];
                engine::Input::InjectPress(c.screen);
                ++pressCount;
                settle(0.5);
            }
            if (shows("注彩票") && pressShown("购买")) {
                bought = true;
                note(true, "a ticket for " + std::to_string(price));
                ticketRound = RoundManager::Instance()->Round;
                readWhatFollows();
                break;
            }
            pressShown("收起");
        }
        if (open("WINDOWS_8_Shop")) pressShown("关闭（点空白处）") || closeFront();
        return bought;
    }
    bool withdrawWinnings() {
        if (!open("WINDOWS_4_Phone") && !pressShown("Btn_Phone")) return false;
        const int winnings = CommodityManager::Instance()->可提现金额;
        const bool done = pressShown("彩票") && pressShown("提现");
        readWhatFollows();
        note(done, "withdrew " + std::to_string(winnings));
        pressShown("返回");
        pressShown("收起手机");
        return done;
    }
    // Now and then the bot sets off somewhere, mostly to a place it has not been yet.
    void travelSomewhere() {
        std::vector<const MapsSwitchManager::PlaceRow*> rows, fresh;
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        for (const auto& row : MapsSwitchManager::kPlaces) {
            rows.push_back(&row);
            const engine::GameObject* button = (maps->*row.button).get();
            if (!seen.places.count(row.name) && button && button->activeSelf()) fresh.push_back(&row);
        }
        const auto& from = !fresh.empty() && engine::Random::Range(0, 4) != 0 ? fresh : rows;
        travelTo(*from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))]);
        readTalk();
    }
    // Ends the round as a player does: goes home, touches the bed and sleeps, now and then after
    // setting the night's plan, and reads the night summary through. Whatever lies in front is
    // dealt with on the way (talk, chats that must be answered first, open windows); with nothing
    // to do it waits a moment, as a player waits for a chat to play out. Returns false when the
    // round did not end that way.
    bool sleepThroughTheNight() {
        RoundManager* rm = RoundManager::Instance();
        const int round = rm->Round;
        const bool plan = engine::Random::Range(0, 3) == 0;
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        int chatTries = 0;
        bool toldToAnswer = false;
        for (int step = 0; step < 60; ++step) {
            if (engine::Runtime::Get().activeSceneName() != "MainScene") return true;
            if (std::getenv("SOAK_TRACE")) traceNight(step, rm->Round);
            if (rm->Round != round && !open("WINDOWS_10_NextRoundReturn") && !open("WINDOWS_9_Plan")) {
                settle(1.0);
                if (!open("WINDOWS_19") || !pressShown("进入下一回合")) return true;
                continue;
            }
            bool acted = true;
            const char* did = "";
            if (open("WINDOWS_1") && pressShown("Btn_Next")) {
                did = "talk";
                readTalk();
            } else if (open("WINDOWS_10_NextRoundReturn")) {
                did = "summary";
                acted = pressShown("下一步");
            } else if (open("WINDOWS_19") && pressShown("进入下一回合")) {
                did = "stats";
            } else if (open("WINDOWS_9_Plan")) {
                did = "plan";
                // A few plan entries leaning to the untried, then to bed.
                if (open("ConfirmPanel"))
                    acted = pressShown("Btn_Confirm");
                else if (engine::Random::Range(0, 3) != 0 || !pressShown("Btn_Sleep"))
                    acted = pressOneInFront("Btn_Back");
            } else if (open("WINDOWS_4_Phone") ||
                       (chatTries < 3 && (unread("老妈") || unread("老哥") || toldToAnswer) &&
                        !Ui_Manager::Instance()->AnyRegisteredWindowOpen())) {
                ++chatTries;
                did = "chats";
                answerChats(toldToAnswer);
                toldToAnswer = false;
                // An app's page lies over the phone's own close button: back out of it first.
                acted = !open("WINDOWS_4_Phone") || pressShown("收起手机") || closeFront();
            } else if (pressShown(plan ? "晚点再睡" : "睡觉")) {
                did = "bed";
            } else if (open("WINDOWS_7") && pressShown("打车吧")) {
                did = "taxi";
            } else if (closeFront()) {
                did = "close";
            } else if (open("Maps")) {
                did = "maps";
                acted = maps->Home->activeSelf() ? pressShown("Btn_CloseMap")
                                                 : pressShown(MapsSwitchManager::kPlaces[0].buttonName);
            } else if (Ui_Manager::Instance()->AnyRegisteredWindowOpen()) {
                did = "window";
                acted = pressOneInFront();
            } else if (maps->Home->activeSelf()) {
                did = "touch bed";
                acted = touchId("NPC_Bed");
                toldToAnswer = toastSays("先回复老妈的消息");
            } else {
                did = "go home";
                acted = travelTo(MapsSwitchManager::kPlaces[0]);
            }
            if (std::getenv("SOAK_TRACE")) std::printf("  did %s%s\n", did, acted ? "" : " (nothing)");
            if (!acted) {
                settle(1.0);
                if (step % 4 == 3) pressOneInFront();
            }
        }
        return rm->Round != round;
    }
    void traceNight(int step, int round) {
        std::string shown, openNames;
        for (auto& c : reachableControls()) shown += c.id + "|" + c.text + " ";
        if (auto* cv = mainCanvas())
            for (auto& ch : cv->children())
                if (ch->activeSelf()) openNames += ch->name + " ";
        std::string colliders;
        for (auto* o : engine::GameObject::FindGameObjectsWithTag("NPC"))
            if (auto* c = o->GetComponent<engine::Collider2D>()) colliders += o->name + (c->enabled() ? "+ " : "- ");
        std::printf("night step %d round %d registered=%d place=%s colliders=%s open=%s controls=%s\n", step, round,
                    Ui_Manager::Instance()->AnyRegisteredWindowOpen() ? 1 : 0,
                    MapsSwitchManager::Instance()->CurrentPlace() ? MapsSwitchManager::Instance()->CurrentPlace()->name.c_str() : "-",
                    colliders.c_str(), openNames.c_str(), shown.c_str());
    }
    // Closes the window drawn in front by the control on it that reads as closing it.
    bool closeFront() {
        static const std::set<std::string> closers = {"关闭", "收起", "返回", "确定", "好的", "收起手机", "离开", "取消"};
        auto controls = reachableControls([](const host::ShownButton& b) { return closers.count(b.text) > 0; });
        host::ShownButton* best = nullptr;
        int bestIndex = -1;
        for (auto& c : controls) {
            const engine::GameObject* w = windowOf(c.control.get());
            if (!w || w == c.control.get() || !closers.count(c.text)) continue;
            if (const int index = w->transform().GetSiblingIndex(); index > bestIndex) bestIndex = index, best = &c;
        }
        if (!best) return false;
        ++seen.presses[pathOf(best->control.get())];
        engine::Input::InjectPress(best->screen);
        ++pressCount;
        settle(0.5);
        return true;
    }
    // Presses one of the controls in front, leaning to the untried, but never the one named `but`.
    bool pressOneInFront(std::string_view but = {}) {
        auto controls = reachableControls();
        auto front = inFront(controls);
        std::erase_if(front, [&](host::ShownButton* b) { return !but.empty() && b->id == but; });
        if (front.empty()) return false;
        host::ShownButton* c =
            pickLeaningToNew(front, seen.presses, [](host::ShownButton* b) { return pathOf(b->control.get()); });
        ++seen.presses[pathOf(c->control.get())];
        engine::Input::InjectPress(c->screen);
        ++pressCount;
        settle(0.5);
        return true;
    }

    void checkConsistent(int round) {
        ValueManager* v = ValueManager::Instance();
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_GE(v->currentA2Value, 0) << "stamina below zero";
        EXPECT_GE(v->currentA3Value, 0) << "health below zero";
        EXPECT_LE(v->currentA3Value, v->maxA3Value) << "health above its maximum";
        EXPECT_GE(v->currentA4Value, 0) << "mood below zero";
        EXPECT_GE(v->currentC1Value, 0) << "fame below zero";
        // An open window always offers something to press.
        if (Ui_Manager::Instance()->AnyRegisteredWindowOpen()) {
            EXPECT_FALSE(pressableButtons().empty()) << "a window is open with nothing to close it";
        }
        for (const auto& line : engine::Log::Lines())
            if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
        engine::Log::ClearCapture();
    }

    void checkSaveRoundTrip() {
        const auto before = engine::SaveSerializer::Capture();
        std::string error;
        ASSERT_TRUE(engine::SaveSerializer::Apply(before, error)) << error;
        EXPECT_EQ(engine::SaveSerializer::Capture(), before) << "reloading the saved fields changed them";
    }

    void startGame() {
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("MainScene"));
        settle(1.0);
        // A new game opens on the intro page, which lies over everything until it goes by itself.
        for (int i = 0; i < 40 && open("PlotStart"); ++i) settle(1.0);
        engine::Log::ClearCapture();
        if (kinds.empty()) {
            kinds = windowKinds();
            leftOut.merge(windowsTheGameOnlyHides(kinds));
        }
        for (const auto& [window, why] : leftOut) kinds.erase(window);
        if (countScenarios && byScenario.empty()) byScenario = windowsCheckedOpenByScenarios(kinds);
    }

    // Every place reached, and every window seen open or opened by a host scenario.
    bool reachedAll() const {
        if (!Coverage::missing(places, seen.places).empty()) return false;
        for (const auto& name : kinds)
            if (!seen.windows.count(name) && !byScenario.count(name)) return false;
        return true;
    }

    // Plays up to `rounds` rounds; with `untilAllSeen` it stops as soon as every place and window
    // kind has been seen.
    void play(int rounds, bool untilAllSeen) {
        const int actionsPerRound = envInt("SOAK_ACTIONS", 25);
        for (const auto& [window, opener] : developerOnlyWindows())
            leftOut[window] = "opened only by " + opener + " with the developer switch on";
        leftOut.merge(treeWindowsNoTreeUses());
        engine::Log::ClearCapture();
        engine::Random::Seed(static_cast<uint64_t>(envInt("SOAK_SEED", 1234)));
        startGame();
        if (HasFatalFailure()) return;
        for (int round = 0; round < rounds; ++round) {
            if (untilAllSeen && reachedAll()) break;
            for (int a = 0; a < actionsPerRound; ++a) {
                auto people = touchables();
                if (std::getenv("SOAK_TRACE")) { std::string open; if (auto* c = mainCanvas()) for (auto& ch : c->children()) if (ch->activeSelf()) open += ch->name + " "; std::printf("people=%zu open=%s\n", people.size(), open.c_str()); }
                if (engine::Random::Range(0, 10) == 0) {
                    if (engine::Random::Range(0, 2) == 0 || !pursueAWish()) travelSomewhere();
                    continue;
                }
                if (!people.empty() && engine::Random::Range(0, 2) == 0) {
                    engine::GameObject* target = pickLeaningToNew(people, seen.touches, pathOf);
                    ++seen.touches[pathOf(target)];
                    if (touch(target)) ++touchCount;
                    if (engine::Runtime::Get().activeSceneName() != "MainScene") break;
                    continue;
                }
                auto controls = reachableControls();
                if (controls.empty()) break;
                std::vector<host::ShownButton*> choices = inFront(controls);
                host::ShownButton* control = pickLeaningToNew(
                    choices, seen.presses, [](host::ShownButton* b) { return pathOf(b->control.get()); });
                ++seen.presses[pathOf(control->control.get())];
                engine::Input::InjectPress(control->screen);
                ++pressCount;
                settle(0.5);
                if (engine::Runtime::Get().activeSceneName() != "MainScene") break;  // an ending or the menu
            }
            if (engine::Runtime::Get().activeSceneName() != "MainScene") {
                // The bot left the game (exit to menu or an ending): start a fresh one and go on.
                startGame();
                if (HasFatalFailure()) return;
                ++gamesStarted;
                continue;
            }
            if (!sleepThroughTheNight()) {
                // Could not get to bed: the night comes anyway, and the run says how often.
                ++nightsForced;
                RoundManager::Instance()->NextRound();
                settle(3.0);
            }
            if (engine::Runtime::Get().activeSceneName() != "MainScene") continue;
            readTalk();
            if (engine::Random::Range(0, 4) != 0) answerChats();
            if (!pursueAWish() && engine::Random::Range(0, 2) == 0) travelSomewhere();
            checkConsistent(RoundManager::Instance()->Round);
            checkSaveRoundTrip();
            if (HasFailure()) return;
            ++roundsPlayed;
            if (roundsPlayed % 50 == 0) {
                std::printf("soak: %d rounds, game %d at round %d\n", roundsPlayed, gamesStarted + 1,
                            RoundManager::Instance()->Round);
                std::fflush(stdout);
            }
        }
    }

    // What the bot's wishes came to, for the run's report.
    void note(bool happened, const std::string& what) {
        if (happened) wishes += (wishes.empty() ? "" : ", ") + what + " (round " + std::to_string(RoundManager::Instance()->Round) + ")";
    }
    void report() const {
        const std::string placesMissed = Coverage::missing(places, seen.places);
        const std::string windowsMissed = Coverage::missing(kinds, seen.windows);
        std::printf("soak: %d presses, %d touches, %d rounds checked, %d games, %d nights not through the bed\n",
                    pressCount, touchCount, roundsPlayed, gamesStarted + 1, nightsForced);
        std::printf("soak: wishes: %s; %d shifts at the building site\n", wishes.empty() ? "none came true" : wishes.c_str(), shifts);
        for (const auto& [window, why] : leftOut) std::printf("soak: left out: %s, %s\n", window.c_str(), why.c_str());
        std::printf("soak: places not reached: %s\nsoak: windows never open: %s\n",
                    placesMissed.empty() ? "none" : placesMissed.c_str(),
                    windowsMissed.empty() ? "none" : windowsMissed.c_str());
    }

    std::string dataDir;
    Coverage seen;
    const std::set<std::string> places = placeNames();
    std::set<std::string> kinds;
    std::map<std::string, std::string> leftOut;  // window -> why no player can open it
    bool countScenarios = false;                       // the coverage check counts the host scenarios
    std::map<std::string, std::string> byScenario;     // window -> the scenario line that opens it
    int pressCount = 0, touchCount = 0, roundsPlayed = 0, gamesStarted = 0, nightsForced = 0;
    int shifts = 0;        // worked at the building site for the wishes
    int ticketRound = -1, studioRound = -1;  // the round a lottery ticket was bought in
    std::string wishes;
};

}  // namespace

TEST_F(SoakTest, RandomPlayStaysConsistent) {
    play(envInt("SOAK_ROUNDS", 12), false);
    report();
    EXPECT_GT(pressCount, 0) << "the bot found nothing to press";
    EXPECT_GT(roundsPlayed, 0);
}

// Stops as soon as it has been everywhere, within SOAK_COVERAGE_ROUNDS rounds (60 unless set).
// Under the sanitizers it runs only when asked: the random play runs there anyway, and the
// coverage does not depend on the build.
TEST_F(SoakTest, BotReachesEveryPlaceAndEveryKindOfWindow) {
    const int rounds = envInt("SOAK_COVERAGE_ROUNDS", kSanitized ? 0 : 60);
    if (rounds <= 0) GTEST_SKIP() << "set SOAK_COVERAGE_ROUNDS to run the coverage check here";
    countScenarios = true;
    play(rounds, true);
    report();
    ASSERT_FALSE(kinds.empty()) << "found no windows on the main scene's canvas";
    EXPECT_EQ(Coverage::missing(places, seen.places), "") << "places the bot never reached";
    // A window the bot did not get to counts when a host scenario opens it as a player would; the
    // run names the scenario for each.
    std::string uncovered;
    for (const auto& name : kinds) {
        if (seen.windows.count(name)) continue;
        if (const auto it = byScenario.find(name); it != byScenario.end())
            std::printf("soak: %s is opened by the host scenario at %s\n", name.c_str(), it->second.c_str());
        else
            uncovered += (uncovered.empty() ? "" : ", ") + name;
    }
    EXPECT_EQ(uncovered, "") << "windows neither the bot nor a host scenario opened";
}
