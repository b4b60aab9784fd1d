// Every window a window can open must be drawn above it: the test opens each window of the main
// scene, presses each of its buttons as the pointer would, and checks that every button of each
// window the press opened is the topmost element at its own centre. Toasts go above everything.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/EventSystem.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::Button;
using engine::GameObject;

engine::Vector2 Centre(const GameObject& o) {
    const engine::ScreenRect r = engine::GetScreenRect(o.transform());
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

// The button a press at its centre reaches, as the pointer routing picks it.
Button* TopmostButtonAt(engine::Vector2 p) {
    const auto hits = engine::EventSystem::RaycastUI(p);
    if (hits.empty()) return nullptr;
    for (GameObject* o = hits.front().gameObject; o; o = o->parent())
        if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}

// The path of names below the canvas ("Maps/打车按钮").
std::string PathOf(const GameObject* o) {
    std::string path;
    for (; o && o->parent(); o = o->parent()) path = o->name + (path.empty() ? "" : "/" + path);
    return path;
}

bool Inside(const GameObject* o, const GameObject* window) {
    for (; o; o = o->parent())
        if (o == window) return true;
    return false;
}

// A point of the button where a press reaches it, if any part of it shows.
std::optional<engine::Vector2> VisiblePoint(Button& b) {
    const engine::ScreenRect r = engine::GetScreenRect(b.gameObject()->transform());
    if (TopmostButtonAt(Centre(*b.gameObject())) == &b) return Centre(*b.gameObject());
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) {
            const engine::Vector2 p{r.xMin + (r.xMax - r.xMin) * static_cast<float>(i) / 10,
                                    r.yMin + (r.yMax - r.yMin) * static_cast<float>(j) / 10};
            if (TopmostButtonAt(p) == &b) return p;
        }
    return std::nullopt;
}

// Nothing outside the window covers the button's centre (its own window's parts may: a backdrop
// button under the window's panel).
bool Reachable(const Button& b, const GameObject* window) {
    const auto hits = engine::EventSystem::RaycastUI(Centre(*b.gameObject()));
    return !hits.empty() && Inside(hits.front().gameObject, window);
}

// Buttons a player can see and press inside a window.
std::vector<Button*> LiveButtons(GameObject* window) {
    std::vector<Button*> out;
    for (Button* b : window->GetComponentsInChildren<Button>(false))
        if (b->enabled() && b->gameObject()->activeInHierarchy() && b->IsInteractable() && b->gameObject()->transform().isRect)
            out.push_back(b);
    return out;
}

class WindowStackingTest : public GameFixture {
protected:
    GameObject* canvas = nullptr;
    void Fresh() {
        engine::Runtime::Reset();
        LoadMainScene();
        Frames(2);
        Seconds(1);
        canvas = GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        // Worn out, so a trip on the map offers the taxi instead of walking.
        ValueManager::Instance()->currentA2Value = 0;
    }
    std::vector<GameObject*> Windows() const {
        std::vector<GameObject*> out;
        for (const auto& c : canvas->children()) out.push_back(c.get());
        return out;
    }
    std::set<GameObject*> Open() const {
        std::set<GameObject*> out;
        for (GameObject* w : Windows())
            if (w->activeSelf()) out.insert(w);
        return out;
    }
};

TEST_F(WindowStackingTest, ToastsAreDrawnAboveEverythingAndTakeNoPress) {
    Fresh();
    EXPECT_EQ(canvas->children().back()->name, GlobalPromptManagger::kContainerName);
    // A toast over the centre of the screen leaves a button there pressable.
    Ui_Manager::Instance()->UserValuePanel->SetActive(true);
    GameObject* close = canvas->FindChild("UserValuePanel/CloseBtn");
    ASSERT_NE(close, nullptr);
    GlobalPromptManagger::Instance()->CreateGlobalPrompt("测试提示");
    Frames(2);
    GameObject* box = canvas->FindChild(GlobalPromptManagger::kContainerName);
    ASSERT_GE(box->transform().childCount(), 2);
    // Put the toast right over the button.
    GameObject* toast = box->transform().GetChild(box->transform().childCount() - 1)->gameObject();
    ASSERT_TRUE(toast->activeSelf());
    const engine::Vector2 at = Centre(*close);
    const engine::Vector2 toastAt = Centre(*toast);
    engine::Vector3 p = toast->transform().position();
    p.x += at.x - toastAt.x;
    p.y += at.y - toastAt.y;
    toast->transform().setPosition(p);
    ASSERT_TRUE(engine::GetScreenRect(toast->transform()).Contains(at));
    EXPECT_EQ(TopmostButtonAt(at), close->GetComponent<Button>());
}

TEST_F(WindowStackingTest, WhatAWindowsButtonsOpenIsPressable) {
    Fresh();
    std::vector<std::string> names;
    for (GameObject* w : Windows()) names.push_back(w->name);
    for (const std::string& name : names) {
        Fresh();
        GameObject* window = canvas->FindChild(name);
        if (!window || window->activeSelf() || name == GlobalPromptManagger::kContainerName) continue;
        window->SetActive(true);
        Frames(1);
        const auto buttons = LiveButtons(window);
        std::vector<std::string> paths;
        for (Button* b : buttons) paths.push_back(PathOf(b->gameObject()));
        for (const std::string& path : paths) {
            if (rt().activeSceneName() != "MainScene") {
                Fresh();
                window = canvas->FindChild(name);
                window->SetActive(true);
                Frames(1);
            }
            engine::Transform* t = canvas->transform().Find(path);
            if (!t) continue;
            GameObject* target = t->gameObject();
            auto* b = target->GetComponent<Button>();
            if (!b || !target->activeInHierarchy()) continue;
            if (!Reachable(*b, window)) {
                const auto hits = engine::EventSystem::RaycastUI(Centre(*target));
                ADD_FAILURE() << name << ": 按钮被别的窗口挡住 " << path << " ("
                              << (hits.empty() ? "无" : PathOf(hits.front().gameObject)) << ")";
                continue;
            }
            if (TopmostButtonAt(Centre(*target)) != b) continue;  // under its own window's panel
            const auto before = Open();
            engine::EventSystem::RoutePress(Centre(*target));
            Seconds(0.5);  // what opens has settled and its buttons are unlocked
            if (rt().activeSceneName() != "MainScene") continue;
            for (GameObject* opened : Open()) {
                if (before.count(opened) || opened->name == GlobalPromptManagger::kContainerName) continue;
                for (Button* ob : LiveButtons(opened))
                    EXPECT_TRUE(Reachable(*ob, opened))
                        << name << " 的 " << path << " 打开了 " << opened->name << ", 其按钮按不到: "
                        << PathOf(ob->gameObject());
                opened->SetActive(false);
            }
            if (!window->activeSelf()) window->SetActive(true);
        }
    }
}

// The screen's own buttons can be pressed while a talk is up: each panel they open comes up above
// the talk with every button of it pressable, and closing it leaves the talk as it was.
TEST_F(WindowStackingTest, PanelsOfTheScreensButtonsOpenAboveATalk) {
    Fresh();
    std::vector<std::string> fixed;
    for (GameObject* w : Windows())
        if (w->activeInHierarchy() && w->GetComponent<Button>()) fixed.push_back(w->name);
    std::set<std::string> panels;
    for (const std::string& name : fixed) {
        Fresh();
        Ui_Manager* ui = Ui_Manager::Instance();
        if (!ui->WINDOWS_1->activeSelf()) DialogManager::Instance()->Play(1128001_row);
        Seconds(0.5);
        ASSERT_TRUE(ui->WINDOWS_1->activeSelf());
        GameObject* b = canvas->FindChild(name);
        if (!b || !b->activeInHierarchy()) continue;
        // Pressed where it shows, as a finger would: the talk may cover part of it.
        const auto at = VisiblePoint(*b->GetComponent<Button>());
        if (!at) continue;
        const auto before = Open();
        engine::EventSystem::RoutePress(*at);
        Seconds(0.5);
        for (GameObject* opened : Open()) {
            if (before.count(opened) || opened->name == GlobalPromptManagger::kContainerName) continue;
            panels.insert(opened->name);
            for (Button* ob : LiveButtons(opened))
                EXPECT_TRUE(Reachable(*ob, opened))
                    << name << " 打开了 " << opened->name << ", 其按钮按不到: " << PathOf(ob->gameObject());
            opened->SetActive(false);
        }
        // The talk goes on once the panel is closed.
        GameObject* next = ui->WINDOWS_1->FindChild("Btn_Next");
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Reachable(*next->GetComponent<Button>(), ui->WINDOWS_1.get())) << name;
    }
    for (const char* panel : {"UserValuePanel", "游戏中成就UI", "WINDOWS_5_Backpack", "WINDOWS_4_Phone"})
        EXPECT_TRUE(panels.count(panel)) << panel;
}

// Over a talk: 属性, then one of its help texts, which comes up above the panel; closing both
// leaves the talk to go on.
TEST_F(WindowStackingTest, WhatARaisedPanelOpensComesAboveIt) {
    Fresh();
    Ui_Manager* ui = Ui_Manager::Instance();
    if (!ui->WINDOWS_1->activeSelf()) DialogManager::Instance()->Play(1128001_row);
    Seconds(0.5);
    auto press = [this](const char* path, GameObject* root) {
        GameObject* o = root->FindChild(path);
        ASSERT_NE(o, nullptr) << path;
        const auto at = VisiblePoint(*o->GetComponent<Button>());
        ASSERT_TRUE(at) << path << " 按不到";
        engine::EventSystem::RoutePress(*at);
        Seconds(0.5);
    };
    press("Btn_UserValuePanel", canvas);
    ASSERT_TRUE(ui->UserValuePanel->activeSelf());
    press("UserValuePanel/属性说明", canvas);
    ASSERT_TRUE(ui->通用文本介绍窗口->activeSelf());
    for (Button* b : LiveButtons(ui->通用文本介绍窗口.get()))
        EXPECT_TRUE(Reachable(*b, ui->通用文本介绍窗口.get())) << PathOf(b->gameObject());
    press("通用文本介绍窗口/CloseBtn", canvas);
    EXPECT_FALSE(ui->通用文本介绍窗口->activeSelf());
    press("UserValuePanel/CloseBtn", canvas);
    EXPECT_FALSE(ui->UserValuePanel->activeSelf());
    ASSERT_TRUE(ui->WINDOWS_1->activeSelf());
    EXPECT_TRUE(Reachable(*ui->WINDOWS_1->FindChild("Btn_Next")->GetComponent<Button>(), ui->WINDOWS_1.get()));
}

// The task bar, shown while tasks run, leaves every button of the screen's fixed controls pressable.
TEST_F(WindowStackingTest, TheTaskBarCoversNoFixedButton) {
    Fresh();
    for (const char* id : {"13", "20", "21", "22"}) TaskManager::Instance()->创建任务(id);
    Seconds(0.5);
    ASSERT_TRUE(TaskManager::Instance()->任务栏->activeSelf());
    for (GameObject* w : Windows()) {
        if (!w->activeSelf() || w == TaskManager::Instance()->任务栏.get()) continue;
        for (Button* b : LiveButtons(w))
            EXPECT_EQ(TopmostButtonAt(Centre(*b->gameObject())), b) << PathOf(b->gameObject());
    }
}

// The taxi offer of a worn-out trip opens over the map and its 打车吧 takes the press.
TEST_F(WindowStackingTest, TheTaxiOfferIsPressableOverTheMap) {
    Fresh();
    MapsSwitchManager::Instance()->OpenMaps();
    Frames(1);
    GameObject* shop = canvas->FindChild("Maps/地图按钮父级/Btn_ADshop");
    ASSERT_NE(shop, nullptr);
    engine::EventSystem::RoutePress(Centre(*shop));
    Seconds(0.5);
    Ui_Manager* ui = Ui_Manager::Instance();
    ASSERT_TRUE(ui->WINDOWS_7->activeSelf());
    ASSERT_TRUE(ui->WINDOWS_7_Options1->gameObject()->activeInHierarchy());
    EXPECT_EQ(TopmostButtonAt(Centre(*ui->WINDOWS_7_Options1->gameObject())), ui->WINDOWS_7_Options1.get());
    ValueManager::Instance()->currentA1Value = 1000;
    EXPECT_TRUE(engine::EventSystem::RoutePress(Centre(*ui->WINDOWS_7_Options1->gameObject())));
    Frames(1);
    EXPECT_FALSE(ui->WINDOWS_7->activeSelf());
}

}  // namespace
