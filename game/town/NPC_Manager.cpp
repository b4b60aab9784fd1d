/*
 * Turns presses on scene objects into handler calls and runs the four-option window that handlers
 * fill. The touch tests compare the press, the object's name and the player's distance before they
 * call back. A picked option closes the window, checks its conditions in order, draws a weight
 * entry and runs the outcome it names. Opening and closing windows makes Ui_Manager decide again
 * whether people can be touched, and a record per object keeps whether its latest tests had a
 * handler.
 */
#include "game/town/NPC_Manager.h"
#include "game/town/TouchHandlers.h"

#include <cmath>
#include <unordered_map>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Physics2D.h"
#include "game/SceneHelpers.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/PlayerControl.h"
#include "game/core/Ui_Manager.h"

using engine::GameObject;

namespace {

const char* const kButtonKeys[] = {"button1", "button2", "button3", "button4"};

engine::Button* ButtonOf(GameObject* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

engine::Text* TextAt(GameObject* button, std::string_view path) {
    GameObject* o = button ? button->FindChild(path) : nullptr;
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

// The ad button is found by its child position, so reordering an option's children breaks this. An
// option with too few children gives null.
GameObject* AdButton(GameObject* optionButton) {
    if (!optionButton || optionButton->transform().childCount() <= NPC_Manager::kAdButtonIndex) return nullptr;
    return optionButton->transform().GetChild(NPC_Manager::kAdButtonIndex)->gameObject();
}

void SetNpcColliders(bool on) {
    // Inactive ones too: a person who appears while a window is open must not be touchable through it.
    for (GameObject* npc : GameObject::FindGameObjectsWithTag("NPC", true))
        for (auto* collider : npc->GetComponents<engine::Collider2D>()) collider->setEnabled(on);
}

// Prefers the control on the store's player object; the singleton is only the fallback.
PlayerControl* ScenePlayerControl() {
    if (GameObject* player = A2_SceneObjectManager::Instance()->Player.get())
        if (auto* pc = player->GetComponent<PlayerControl>()) return pc;
    return PlayerControl::Instance();
}

// Whole-number reading of a display value, as the window shows it.
bool IsWholeNumber(const std::string& value) { return engine::ParseInt(value).has_value(); }

}  // namespace

// ---- Touch tests ---------------------------------------------------------------------------

void NPC_Manager::PlayBubble(GameObject* obj) {
    // The bubble is optional: without the child or its Animation the touch still goes on.
    GameObject* bubble = obj->FindChild("TakingBubble");
    if (!bubble) return;
    if (auto* anim = bubble->GetComponent<engine::Animation>()) anim->Play();
}

bool NPC_Manager::PlayerWithin(GameObject* obj, float distance) {
    GameObject* player = A2_SceneObjectManager::Instance()->Player.get();
    if (!player) {
        engine::Log::Warning("NPC_Manager: 缺少玩家,无法判断距离");
        return false;
    }
    // The distance covers all three axes, so depth counts: 3 apart in x and 2 in z is about 3.6
    // and fails a limit of 3.5.
    const float d = engine::Vector3::Distance(player->transform().position(), obj->transform().position());
    return d <= distance;  // a distance that is not a number fails
}

namespace {

// The objects the touch tests looked at, with the frame of their last test and whether any test
// of that frame had a handler to run for them.
struct TouchRecord {
    engine::Ref<GameObject> object;
    int64_t frame = -1;
    bool handled = false;
};
// Keyed by address, which a new object can take over from a destroyed one; the Ref inside the
// record tells the two apart.
std::unordered_map<const GameObject*, TouchRecord>& touchRecords() {
    static std::unordered_map<const GameObject*, TouchRecord> map;
    return map;
}

// The touch tests call this before they look at the press, so records stay current in frames
// without one. Within a frame, handled can only go from false to true: four tests with one
// matching name leave it true.
void NoteHandler(GameObject* obj, bool named, const NPC_Manager::Action& callback) {
    if (!obj) return;
    auto& map = touchRecords();
    if (map.size() > 4096)  // drop the objects that are gone
        std::erase_if(map, [](const auto& entry) { return !entry.second.object; });
    TouchRecord& r = map[obj];
    const int64_t now = engine::Time::frameCount();
    // Starts afresh when the address now belongs to another object or the record is from an
    // earlier frame.
    if (r.object.get() != obj || r.frame != now) r = {engine::Ref<GameObject>(obj), now, false};
    r.handled = r.handled || (named && callback);
}

}  // namespace

// True when the object was tested in this frame or the one before and no test of that frame had a
// handler for its name. The frame before counts because this may be asked before the object's own
// Update has run: in frame 100, a record from 99 still holds.
bool TouchTestedWithoutHandler(const GameObject& obj) {
    const auto it = touchRecords().find(&obj);
    return it != touchRecords().end() && it->second.object.get() == &obj &&
           it->second.frame >= engine::Time::frameCount() - 1 && !it->second.handled;
}

// Accepts the object anywhere among the hits, so another object in front does not take the touch.
// The bubble plays before the name and distance checks, so a touch from too far away animates but
// calls nothing.
void NPC_Manager::检测射线点击气泡(float 激活距离, GameObject* obj, const std::string& npcName, const Action& callback) {
    NoteHandler(obj, obj && obj->name == npcName, callback);
    if (!obj || !engine::EventSystem::PressReachesWorld()) return;
    for (const engine::RaycastResult& hit : engine::EventSystem::PressHits()) {
        GameObject* o = hit.gameObject;
        if (!o || o->tag == "UI" || o != obj) continue;
        PlayBubble(o);
        if (o->name == npcName && callback && PlayerWithin(o, 激活距离)) callback();
        // One press is one touch, even when the object shows up twice among the hits.
        return;
    }
}

// Stricter than the test above: the object must be the very first hit, and interface elements
// count as hits, so one lying in front takes the touch.
void NPC_Manager::FirstHitTouchTest(float activationDistance, GameObject* obj, const std::string& npcName,
                                    const Action& callback) {
    NoteHandler(obj, obj && obj->name == npcName, callback);
    if (!obj || !engine::EventSystem::PressReachesWorld()) return;
    const auto hits = engine::EventSystem::PressHits();
    if (hits.empty() || hits.front().gameObject != obj) return;
    PlayBubble(obj);
    if (obj->name == npcName && callback && PlayerWithin(obj, activationDistance)) callback();
}

// Lets one callback serve several names and looks past interface hits to the first hit in the
// world.
void NPC_Manager::PointTouchTest(float activationDistance, GameObject* obj, const std::vector<std::string>& npcNames,
                                 const Action& callback) {
    if (obj)
        for (const std::string& name : npcNames) NoteHandler(obj, obj->name == name, callback);
    if (!obj || !engine::EventSystem::PressReachesWorld()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("NPC_Manager: 没有主摄像机");
        return;
    }
    // The topmost collider under the press; elements of the interface do not count here.
    engine::Collider2D* hit = nullptr;
    for (const engine::RaycastResult& h : engine::EventSystem::PressHits())
        if (!h.isUI) {
            hit = h.collider;
            break;
        }
    // That first world hit alone decides; another collider in front of the object ends the test.
    if (!hit || hit->gameObject() != obj) return;
    PlayBubble(obj);
    for (const std::string& name : npcNames) {
        if (obj->name == name && callback && PlayerWithin(obj, activationDistance)) {
            callback();
            // Stops at the first match, so a name listed twice cannot run the callback twice.
            return;
        }
    }
}

// ---- Options window ------------------------------------------------------------------------

GameObject* NPC_Manager::OptionButton(int index) const {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    switch (index) {
        case 1: return store->WINDOWS_2_Button_1.get();
        case 2: return store->WINDOWS_2_Button_2.get();
        case 3: return store->WINDOWS_2_Button_3.get();
        case 4: return store->WINDOWS_2_Button_4.get();
        default: return nullptr;
    }
}

GameObject* NPC_Manager::OptionButton(const std::string& 获取按钮) const {
    for (int i = 0; i < 4; ++i)
        if (获取按钮 == kButtonKeys[i]) return OptionButton(i + 1);
    engine::Log::Error("NPC_Manager: 无效的按钮 \"" + 获取按钮 + "\"");
    return nullptr;
}

// Fills an option's labels from strings of "key:value;" parts. The labels are looked up before
// anything is written, so an option that lacks one is logged and left as it was.
void NPC_Manager::RenderOptionTexts(GameObject* button, const std::string& 标题, const std::string& 减少的属性,
                                    const std::string& 增加的属性) {
    engine::Text* title = TextAt(button, "TitleText");
    engine::Text* reduce = TextAt(button, "ReduceText");
    engine::Text* add = TextAt(button, "AddText");
    GameObject* group = button->FindChild("消耗");
    engine::Text* stamina = TextAt(button, "消耗/体力消耗文本");
    engine::Text* cash = TextAt(button, "消耗/现金消耗文本");
    engine::Text* other = TextAt(button, "消耗/其他消耗文本");
    if (!title || !reduce || !add || !group || !stamina || !cash || !other) {
        engine::Log::Error("NPC_Manager: 选项按钮缺少文本 " + button->name);
        return;
    }
    title->text = 标题;
    reduce->text.clear();
    add->text.clear();
    // Options are reused, so old costs are cleared and hidden here; showIn turns the group on
    // again only when there is a cost to show.
    group->SetActive(false);
    for (engine::Text* t : {stamina, cash, other}) {
        t->gameObject()->SetActive(false);
        t->text.clear();
    }
    auto showIn = [group](engine::Text* label, const std::string& text) {
        group->SetActive(true);
        label->gameObject()->SetActive(true);
        label->text += text;
    };

    // For example, "体力:-10;美术要求>:500;" puts "体力-10" in the stamina label and "美术要求>500 " in the
    // general one.
    for (const std::string& part : engine::utf8::SplitNonEmpty(减少的属性, ";")) {
        if (engine::utf8::Trim(part).empty()) continue;
        const auto pieces = engine::utf8::Split(part, ":");
        // A part without a colon is skipped. The filler ":;" has an empty key and value and so
        // adds no text.
        if (pieces.size() < 2) continue;
        const std::string& key = pieces[0];
        const std::string& value = pieces[1];
        // Stamina and cash must match the key exactly, while 其他消耗 only has to occur in it and
        // shows its value alone: "其他消耗:青菜-1" prints "青菜-1".
        if (key == "体力")
            showIn(stamina, "体力" + value);
        else if (key == "现金")
            showIn(cash, "现金" + value);
        else if (engine::utf8::Contains(key, "其他消耗"))
            showIn(other, value);
        else
            reduce->text += IsWholeNumber(value) ? key + value + " " : key;
    }
    for (const std::string& part : engine::utf8::SplitNonEmpty(增加的属性, ";")) {
        if (engine::utf8::Trim(part).empty()) continue;
        const auto pieces = engine::utf8::Split(part, ":");
        if (pieces.size() < 2) continue;
        // A whole number gets a plus sign, so "魅力:30" prints "魅力+30 ". Otherwise only the key is
        // shown: "行政+++:" prints "行政+++".
        add->text += IsWholeNumber(pieces[1]) ? pieces[0] + "+" + pieces[1] + " " : pieces[0];
    }
}

// Opens the window and sets up one option: its texts, a short delay before it reacts, the
// listeners for a pick and, on request, its ad button. A window with several options takes one
// call per option, from button1 upwards.
void NPC_Manager::通用NPC生成按钮函数(const std::string& 标题, const std::string& 获取按钮,
                                      const std::string& 减少的属性, const std::string& 增加的属性,
                                      const std::string& 权重, ConditionList 条件, OutcomeList 条件通过时执行,
                                      const std::string& 是否显示广告按钮, const std::string& 广告按钮文本,
                                      Action 广告按钮点击事件) {
    GameObject* selected = OptionButton(获取按钮);
    if (!selected) return;  // logged by OptionButton
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    game::SetShown(store->WINDOWS_2.get(), true);
    AudioManager::Instance()->播放按钮音效("点击气泡");
    ReEvaluateColliders();

    // Filling a button shows it and hides every button below it.
    int index = 1;
    while (OptionButton(index) != selected) ++index;
    // Filling button2 shows it, hides 3 and 4 and leaves 1 alone, which is why the order of calls
    // matters.
    for (int i = index; i <= 4; ++i) game::SetShown(OptionButton(i), i == index);
    engine::Button* button = ButtonOf(selected);
    if (!button) {
        engine::Log::Error("NPC_Manager: 选项按钮没有 Button " + selected->name);
        return;
    }
    // The button still carries the listeners of its last use; without this, a click would run
    // those outcomes too.
    button->onClick.RemoveAllListeners();
    激活win2选项时延迟激活点击事件(selected);

    RenderOptionTexts(selected, 标题, 减少的属性, 增加的属性);

    engine::Ref<NPC_Manager> self(this);
    // Added before the pick's listener so that the window closes first; an outcome or a failed
    // condition that opens it again then keeps it open.
    button->onClick.AddListener([self] {
        if (self) self->CloseWindow2();
    });
    // The listener owns the conditions, weights and outcomes, since the click comes long after
    // this call has returned. The inner callback can hold references to them because
    // ExecuteConditions runs it before returning.
    button->onClick.AddListener(
        [self, conditions = std::move(条件), weights = 权重, outcomes = std::move(条件通过时执行)] {
            if (!self) return;
            self->ExecuteConditions(conditions, [self, &weights, &outcomes] {
                if (self) self->NPC事件结果权重和执行指定结果(weights, outcomes);
            });
        });

    // Without "是" the ad button is left as it is; hiding it is the job of CloseWindow2.
    if (是否显示广告按钮 == "是") {
        GameObject* ad = AdButton(selected);
        engine::Button* adButton = ButtonOf(ad);
        if (!adButton) {
            engine::Log::Error("NPC_Manager: 选项按钮缺少广告按钮 " + selected->name);
            return;
        }
        ad->SetActive(true);
        修改win2广告按钮文本的函数(获取按钮, 广告按钮文本);
        adButton->onClick.RemoveAllListeners();
        // The reverse of a normal pick: the action runs while the window is still open, and the
        // window closes afterwards. The option's conditions are not checked.
        adButton->onClick.AddListener([self, action = std::move(广告按钮点击事件)] {
            if (action) action();
            if (self) self->CloseWindow2();
        });
    }
}

// Checks run in list order, and the first that fails runs its own onFail and ends the pick, so the
// order decides which message the player gets. An empty list passes, while a condition without a
// check stops the pick with an error.
void NPC_Manager::ExecuteConditions(const ConditionList& conditions, const Action& onSuccess) {
    for (const Condition& c : conditions) {
        if (!c.check) {
            engine::Log::Error("NPC_Manager: 条件缺少检查函数");
            return;
        }
        if (!c.check()) {
            if (c.onFail) c.onFail();
            return;
        }
    }
    if (onSuccess) onSuccess();
}

// The entries are outcome numbers rather than amounts, and one is drawn with equal chance, so
// repeats set the odds: "1;1;2;" runs outcome 1 in two draws of three and outcome 2 in one.
void NPC_Manager::NPC事件结果权重和执行指定结果(const std::string& 结果权重, const OutcomeList& 结果委托列表) {
    const auto entries = engine::utf8::SplitNonEmpty(结果权重, ";");
    if (entries.empty()) {
        engine::Log::Error("NPC_Manager: 权重为空 \"" + 结果权重 + "\"");
        return;
    }
    const int drawn = engine::Random::Range(0, static_cast<int>(entries.size()));
    const auto k = engine::ParseInt(entries[static_cast<size_t>(drawn)]);
    if (!k) {
        engine::Log::Error("NPC_Manager: 权重不是整数 \"" + 结果权重 + "\"");
        return;
    }
    int count = 0;
    for (const Action& outcome : 结果委托列表) {
        // Empty outcomes are not counted: if the second of three is empty, the number 2 runs the
        // third. A number above the count runs nothing.
        if (!outcome) continue;
        if (++count == *k) {
            outcome();
            return;
        }
    }
}

// Hides the window with the cost groups and ad buttons, but leaves texts and listeners in place
// until an option is filled again or WINDOWS_2_Active_ButtonHide clears the listeners.
void NPC_Manager::CloseWindow2() {
    game::SetShown(A2_SceneObjectManager::Instance()->WINDOWS_2.get(), false);
    for (int i = 1; i <= 4; ++i) {
        GameObject* b = OptionButton(i);
        if (!b) continue;
        game::SetShown(b->FindChild("消耗"), false);
        game::SetShown(AdButton(b), false);
    }
    // Comes last so that the window already counts as closed when the colliders are decided.
    ReEvaluateColliders();
}

// Shows the window with its four options hidden and without listeners, ready to be filled.
void NPC_Manager::WINDOWS_2_Active_ButtonHide() {
    game::SetShown(A2_SceneObjectManager::Instance()->WINDOWS_2.get(), true);
    for (int i = 1; i <= 4; ++i) {
        GameObject* b = OptionButton(i);
        game::SetShown(b, false);
        if (engine::Button* button = ButtonOf(b)) button->onClick.RemoveAllListeners();
    }
    ReEvaluateColliders();
}

// Keeps the option and the three close buttons from reacting for kInertSeconds, so a press right
// after the window appears can neither pick nor close. Buttons that are not set are passed over.
void NPC_Manager::激活win2选项时延迟激活点击事件(GameObject* 按钮) {
    std::vector<engine::Ref<engine::Button>> inert{ButtonOf(按钮), WINDOWS_2_关闭按钮, WINDOWS_2_黑色渐变关闭按钮,
                                                   WINDOWS_2_黑色渐变关闭按钮2};
    DelayedExecutionManager* delayed = DelayedExecutionManager::Instance();
    if (!delayed) {
        // Nobody could make them live again; better live at once than dead for good.
        engine::Log::Error("NPC_Manager: DelayedExecutionManager 未注册,选项不做延迟");
        return;
    }
    for (auto& b : inert)
        if (b) b->interactable = false;
    // The callback keeps its own copy of the Refs, so a button destroyed during the delay is
    // skipped.
    delayed->ExecuteWithDelay(kInertSeconds, [inert] {
        for (const auto& b : inert)
            if (b) b->interactable = true;
    });
}

// The label is the ad button's first child; without the button, the child or its Text nothing
// changes.
void NPC_Manager::修改win2广告按钮文本的函数(const std::string& 哪个按钮, const std::string& 新的文本) {
    GameObject* ad = AdButton(OptionButton(哪个按钮));
    if (!ad || ad->transform().childCount() == 0) return;
    if (auto* label = ad->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->text = 新的文本;
}

// ---- Collider switching --------------------------------------------------------------------

void NPC_Manager::ReEvaluateColliders() { Ui_Manager::Instance()->BoolActiveNPCcollider(); }
// This and the next method do the same despite their names: neither forces a state, and Ui_Manager
// decides.
void NPC_Manager::NPC_Collider2D_SetFalse() { ReEvaluateColliders(); }
void NPC_Manager::NPC_Collider2D_Settrue() { ReEvaluateColliders(); }

// Unlike the pair above, this and the next method switch the colliders directly, together with the
// player's control.
void NPC_Manager::NPC_Collider2D_SetTrue_New() {
    ScenePlayerControl()->setEnabled(true);
    SetNpcColliders(true);
}

void NPC_Manager::NPC_Collider2D_SetFalse_New() {
    PlayerControl* pc = ScenePlayerControl();
    // Cleared by hand before the control is disabled, so the flag does not stay true while the
    // player cannot walk.
    pc->isMoving = false;
    pc->setEnabled(false);
    SetNpcColliders(false);
}

void NPC_Manager::CloseWindow2_NPC() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    game::SetShown(store->WINDOWS_2_NPC.get(), false);
    // Puts the default label back, so a text set for one visit does not show in the next.
    if (GameObject* close = store->WINDOWS_2_NPC_Button_Close.get())
        if (engine::Text* label = TextAt(close, "Text (Legacy)")) label->text = "啥也不干";
    ReEvaluateColliders();
}

// ---- Frame steps ---------------------------------------------------------------------------

void NPC_Manager::Start() {
    // This call shows the window while it clears the options, so CloseWindow2 has to follow for
    // the scene to start with it closed.
    WINDOWS_2_Active_ButtonHide();
    CloseWindow2();
    engine::Ref<NPC_Manager> self(this);
    if (engine::Button* close = ButtonOf(A2_SceneObjectManager::Instance()->WINDOWS_2_NPC_Button_Close.get()))
        close->onClick.AddListener([self] {
            if (self) self->CloseWindow2_NPC();
        });
}

// Shows the two corner objects only while none of the five windows is open. Checking in Update
// means that no window has to report its opening or closing.
void NPC_Manager::Update() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    Ui_Manager* ui = Ui_Manager::Instance();
    auto showing = [](const engine::Ref<GameObject>& o) { return o && o->activeSelf(); };
    const bool anyOpen = showing(store->WINDOWS_1) || showing(store->WINDOWS_2) || showing(ui->WINDOWS_7) ||
                         showing(PlanWindowsManager::Instance()->WINDOWS_9_Plan) || showing(ui->WINDOWS_6_NPC);
    if (!store->Quanju_LeftDown || !store->Quanju_RightDown) {
        // The flag limits the warning to one, as this runs every frame.
        if (!warnedCorners_) engine::Log::Warning("NPC_Manager: 缺少 Quanju_LeftDown 或 Quanju_RightDown");
        warnedCorners_ = true;
    }
    game::SetShown(store->Quanju_LeftDown.get(), !anyOpen);
    game::SetShown(store->Quanju_RightDown.get(), !anyOpen);
}
