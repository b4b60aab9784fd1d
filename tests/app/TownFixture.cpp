/*
 * Builds a small playable town scene in code, so that tests have a world and windows to drive. A
 * press on open ground sets the player walking, with the camera behind, and a press on a person
 * close enough counts a touch and opens the dialog. While the dialog is up, the people's colliders
 * and the walker are switched off; its Ok button turns them on again. The cash and the touch
 * counts live outside the scene, and the builder resets both before it creates anything. Objects
 * find each other by name, so renaming one here breaks the lookups.
 */
#include "TownFixture.h"

#include <cmath>

#include "game/scenes/Layout.h"

namespace fixture {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

Counters g_counters;

GameObject* find(std::string_view name) { return GameObject::Find(name); }

// Walks left and right to where the pointer went down on the ground.
class Walker : public engine::Component {
public:
    float speed = 3;
    float targetX = 0;
    bool moving = false;
    // A press sets the target and each later frame covers part of the way. A press within 0.5 of
    // the player clears moving, so it also stops a walk under way.
    void Update() override {
        if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverGameObject()) {
            if (auto* cam = engine::Camera::main()) {
                const Vector3 m = engine::Input::mousePosition();
                targetX = cam->ScreenToWorldPoint(m).x;
                moving = std::abs(targetX - transform().position().x) > 0.5f;
            }
        }
        if (!moving) return;
        Vector3 p = transform().position();
        const float step = speed * engine::Time::deltaTime();
        // Lands exactly on the target once the rest of the way fits in one step; without this the
        // player would swing back and forth around it. With speed 3 and a frame of 0.1 the step is
        // 0.3, so a gap of 0.2 is closed at once.
        if (std::abs(targetX - p.x) <= step) {
            p.x = targetX;
            moving = false;
        } else {
            p.x += targetX > p.x ? step : -step;
        }
        transform().setPosition(p);
    }
};

class Follow : public engine::Component {
public:
    void LateUpdate() override {
        if (GameObject* p = find("Player")) {
            // Only x is taken from the player; the camera keeps its own y and its z of -10.
            Vector3 c = transform().position();
            c.x = p->transform().position().x;
            transform().setPosition(c);
        }
    }
};

class ToastLife : public engine::Cloneable<ToastLife> {
public:
    void Start() override {
        Invoke([this] { engine::Destroy(gameObject()); }, 5.9);
    }
};

// Copies the inactive template under the same parent, so the copy has to be activated before it
// can show. ToastLife on the copy then removes it.
void toast(const std::string& text) {
    GameObject* root = find("GlobalPrompt");
    GameObject* clone = engine::Instantiate(root->FindChild("Toast"), root);
    clone->SetActive(true);
    clone->GetComponentInChildren<engine::Text>()->text = text;
}

// Walker's targetX and moving are left as they are, so a walk cut short by the dialog still has
// its target when the walker is enabled again.
void setWorldTouchable(bool on) {
    for (GameObject* o : GameObject::FindGameObjectsWithTag("NPC", true))
        for (auto* c : o->GetComponents<engine::Collider2D>()) c->setEnabled(on);
    if (GameObject* p = find("Player")) p->GetComponent<Walker>()->setEnabled(on);
}

GameObject* dialog() { return find("Canvas")->FindChild("Dialog"); }

// Only Body is rewritten: Result and Note still hold what an earlier draw or purchase put there.
void openDialog(const std::string& who) {
    dialog()->SetActive(true);
    dialog()->FindChild("Body")->GetComponent<engine::TypingText>()->StartTyping("你好，" + who + "。今天想做点什么？");
    setWorldTouchable(false);
}

// A person: a press on its collider from close enough opens the dialog.
class Person : public engine::Component {
public:
    float reach = 3.5f;
    // Has to be set before the first press, as Update writes through it unchecked; person() does
    // so.
    int* touches = nullptr;
    void Update() override {
        if (!engine::EventSystem::PressReachesWorld()) return;
        const Vector3 m = engine::Input::mousePosition();
        for (const auto& hit : engine::EventSystem::RaycastAll({m.x, m.y})) {
            if (hit.isUI || hit.gameObject != gameObject()) continue;
            // The bubble plays before the distance is checked, so a press from too far away still
            // animates but neither counts nor opens the dialog.
            if (auto* bubble = gameObject()->FindChild("TakingBubble"))
                bubble->GetComponent<engine::Animation>()->Play("TakingBubble");
            const float d = Vector3::Distance(find("Player")->transform().position(), transform().position());
            if (d <= reach) {
                ++*touches;
                openDialog(gameObject()->name);
            }
        }
    }
};

int cash = 7;

void showCash() { find("A1ValueText")->GetComponent<engine::Text>()->text = std::to_string(cash); }

GameObject* person(GameObject* place, const std::string& name, float x, int* touches) {
    GameObject* o = GameObject::Create(name, place);
    o->tag = "NPC";
    o->transform().localPosition = {x, 0, 0};
    o->AddComponent<engine::BoxCollider2D>()->size = {1, 2};
    o->AddComponent<Person>()->touches = touches;
    GameObject* bubble = GameObject::Create("TakingBubble", o);
    bubble->AddComponent<engine::Animation>()->playAutomatically = false;
    return o;
}

void buildTown(engine::Scene&) {
    namespace L = game::layout;
    // Reset ahead of the labels, because A1ValueText is created from cash. Loading the scene again
    // therefore starts from 7 and zero touches.
    cash = 7;
    g_counters = {};
    GameObject* world = GameObject::Create("World");
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {960, 540}, {1920, 1080});
    canvas->tag = "UI";

    // Straight on the canvas, outside any window.
    GameObject* music = L::Panel(canvas, "MusicToggle", {880, 380}, {120, 50});
    L::Label(music, "Label", "音乐", {0, 0}, {120, 50});
    music->AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
    L::Label(canvas, "Hint", "点人或物可以互动", {-700, -500});

    GameObject* hud = GameObject::CreateUI("HUD", canvas, {0, 480}, {1920, 120});
    L::Label(hud, "RoundText", "回合 1", {-800, 20});
    L::Label(hud, "MonAndDayText", "8月1日", {-500, 20});
    L::Label(hud, "A1ValueText", std::to_string(cash), {-200, 20});
    L::Label(hud, "A2ValueText", "100/100", {100, 20});
    L::Label(hud, "B1ValueText", "0", {-200, -30});
    L::MakeButton(hud, "NoticeButton", "公告", {800, 0}, {160, 80})->onClick.AddPersistentListener([] {
        ++g_counters.noticeOpened;
        find("Canvas")->FindChild("Notice")->SetActive(true);
    });

    GameObject* win = L::Panel(canvas, "Dialog", {0, 0}, {900, 520}, false);
    L::Label(win, "Title", "<color=yellow>对话</color>", {0, 200});
    L::Label(win, "Body", "", {0, 120}, {800, 60})->gameObject()->AddComponent<engine::TypingText>();
    L::Label(win, "Result", "", {0, 40});
    L::Label(win, "Note", "", {0, -30});
    L::MakeButton(win, "Ok", "好的", {-250, -180})->onClick.AddPersistentListener([] {
        dialog()->SetActive(false);
        setWorldTouchable(true);
    });
    L::MakeButton(win, "Draw", "抽签", {0, -180})->onClick.AddPersistentListener([] {
        static const char* kLots[] = {"上上签", "中签", "下签"};
        // Range must leave out its upper bound here: kLots has indices 0 to 2.
        dialog()->FindChild("Result")->GetComponent<engine::Text>()->text =
            std::string("签：") + kLots[engine::Random::Range(0, 3)];
    });
    // The money goes at once and the note follows later. From 7, the first purchase leaves 2, and
    // the second is refused with a toast because 2 is below 5.
    L::MakeButton(win, "Buy", "买菜", {250, -180})->onClick.AddPersistentListener([] {
        if (cash < 5) return toast("好像差点钱");
        cash -= 5;
        showCash();
        // The groceries arrive a moment later; the host waits for it.
        dialog()->GetComponent<engine::Image>()->Invoke(
            [] { dialog()->FindChild("Note")->GetComponent<engine::Text>()->text = "菜买回来了"; }, 2.0);
    });
    L::MakeButton(win, "Locked", "锁着的门", {0, -250})->interactable = false;

    // Covers the whole screen, so the head-up bar's button cannot be pressed while it shows.
    GameObject* notice = L::Panel(canvas, "Notice", {0, 0}, {1920, 1080}, false);
    L::Label(notice, "Text", "今日停水", {0, 100});
    L::MakeButton(notice, "Close", "关闭", {0, -100})->onClick.AddPersistentListener(
        [] { find("Canvas")->FindChild("Notice")->SetActive(false); });

    GameObject* prompts = GameObject::CreateUI("GlobalPrompt", canvas, {0, 300}, {600, 80});
    GameObject* tmpl = GameObject::CreateUI("Toast", prompts, {0, 0}, {600, 80});
    tmpl->AddComponent<engine::CanvasGroup>();
    tmpl->AddComponent<ToastLife>();
    L::Label(tmpl, "Text", "", {0, 0});
    // Stays inactive as the pattern for toast(), which shows copies and never the template itself.
    tmpl->SetActive(false);

    GameObject* home = GameObject::Create("Home", world);
    person(home, "小猫", 2, &g_counters.catTouches);
    // With a reach of 3.5, the player has to walk to about x = 10.5 before this person answers,
    // while the cat at 2 is in reach from the origin.
    person(home, "邻居王婶", 14, &g_counters.auntTouches);
    GameObject::Create("路灯", home)->AddComponent<engine::BoxCollider2D>();  // not for touching
    GameObject* market = GameObject::Create("Market", world);
    person(market, "卖菜大叔", 1, &g_counters.auntTouches);
    market->SetActive(false);

    GameObject* player = GameObject::Create("Player", world);
    player->AddComponent<Walker>();
    GameObject* cam = GameObject::Create("Main Camera", world);
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<Follow>();
}

}  // namespace

// Gives out the live object. buildTown clears it in place, so a reference kept across a reload
// reads the new counts.
Counters& counters() { return g_counters; }

void RegisterTown(bool withMenu) {
    auto& rt = engine::Runtime::Get();
    if (withMenu) rt.RegisterScene("Menu", [](engine::Scene&) {});
    rt.RegisterScene("Town", buildTown);
}

}  // namespace fixture
