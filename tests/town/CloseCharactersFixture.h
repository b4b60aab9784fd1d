/*
 * Turns a simulated tap on a character into a story that tests can read to its end. TouchAsPlayer
 * finds the object, arranges player and camera around it and injects the press; RunningTree then
 * tells which tree started, and ReadTree presses through it with the given choices. Settle comes
 * afterwards, to clear the windows left open before the next touch.
 */
#pragma once
// The close characters driven through the pointer: stand beside one of their objects in its
// place, tap it, read the story tree that starts through its windows.
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"
#include "town/TownPeopleFixture.h"

class CloseCharactersFixture : public TownPeopleFixture {
protected:
    void SetUp() override {
        TownPeopleFixture::SetUp();
        maps = MapsSwitchManager::Instance();
        trees = DialogueSystemManagerNew::Instance();
        relations = WIN6_And_Relation_Manager::Instance();
    }

    // Returns the first match in the order of kPlaceFields, skipping places that are null. An
    // unknown name fails the test but still returns null, so the caller has to stop by itself.
    engine::GameObject* Obj(const std::string& name) const {
        for (auto field : MapsSwitchManager::kPlaceFields)
            if (engine::GameObject* place = (maps->*field).get())
                if (engine::GameObject* o = place->FindChild(name)) return o;
        ADD_FAILURE() << "没有 " << name;
        return nullptr;
    }
    // Shows `o`'s place alone, `o` in it, the player `dx` to its right and the camera on it.
    void StandBy(engine::GameObject* o, float dx = 1) {
        // The direct parent counts as the place, so the object must sit right under one of the
        // kPlaceFields objects; otherwise the loop would switch all of them off.
        engine::GameObject* place = o->parent();
        for (auto field : MapsSwitchManager::kPlaceFields)
            if (engine::GameObject* p = (maps->*field).get()) p->SetActive(p == place);
        o->SetActive(true);
        engine::Vector3 at = o->transform().position();
        // Only x is changed, so the player keeps its own height and depth; a negative dx puts it
        // on the left.
        engine::Vector3 p = store->Player->transform().position();
        p.x = at.x + dx;
        store->Player->transform().setPosition(p);
        engine::Vector3 cam = store->mainCamera->transform().position();
        cam.x = at.x;
        store->mainCamera->transform().setPosition(cam);
        Frames(1);
    }
    engine::Vector2 ScreenOf(engine::GameObject* o) const {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(o->transform().position());
        return {s.x, s.y};
    }
    void Tap(engine::GameObject* o) {
        // The press is injected before the frame runs, so its effect can be checked as soon as Tap
        // returns.
        engine::Input::InjectPress(ScreenOf(o));
        Frames(1);
    }
    void TouchAsPlayer(const std::string& name, float dx = 1) {
        engine::GameObject* o = Obj(name);
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds in
        // ReadTree.
        ASSERT_NE(o, nullptr);
        StandBy(o, dx);
        Tap(o);
    }

    // ---- What a touch started ----
    engine::DialogueTreeController* Controller(const std::string& key) const {
        for (auto c : {&DialogueSystemManagerNew::小花对话Controller, &DialogueSystemManagerNew::艾薇对话Controller,
                       &DialogueSystemManagerNew::何同学对话Controller}) {
            // Matches on the loaded tree's entries, whether or not it is running; an unknown key
            // gives null without failing the test.
            engine::DialogueTreeController* t = (trees->*c).get();
            if (t && t->tree() && t->tree()->entries.count(key)) return t;
        }
        return nullptr;
    }
    // The tree running on any of the three controllers ("" when none).
    std::string RunningTree() const {
        for (auto c : {&DialogueSystemManagerNew::小花对话Controller, &DialogueSystemManagerNew::艾薇对话Controller,
                       &DialogueSystemManagerNew::何同学对话Controller}) {
            engine::DialogueTreeController* t = (trees->*c).get();
            // ReadTree takes an empty result as the end of the story, so a running tree needs a
            // non-empty key here.
            if (t && t->isRunning()) return t->GetVariable(DialogueSystemManagerNew::kKeyVariable);
        }
        return "";
    }
    bool PanelOpen() const { return ui->WINDOWS_6_NPC && ui->WINDOWS_6_NPC->activeSelf(); }
    static int Field(const std::string& name) {
        const auto v = engine::TreeBindings::Shared().Get(name);
        EXPECT_TRUE(v) << name;
        // The value must be held as an int, since std::get throws on another type; -1 comes with a
        // failure already recorded.
        return v ? std::get<int>(*v) : -1;
    }
    static void SetField(const std::string& name, int value) {
        EXPECT_TRUE(engine::TreeBindings::Shared().Set(name, value)) << name;
    }

    // Reads the running tree through its windows, taking the options `choices` in turn.
    void ReadTree(std::vector<int> choices = {}) {
        size_t next = 0;
        // At most 300 rounds, so a tree that loops or gets stuck ends in the check after the loop.
        for (int i = 0; i < 300 && !RunningTree().empty(); ++i) {
            Seconds(0.1);
            DialogueSystemManagerNew::TreeWindowParts* parts = nullptr;
            // If several windows are active, the last one in this list is used.
            for (auto* p : {&trees->win1Parts, &trees->win14Parts, &trees->win16Parts})
                if (p->window && p->window->activeInHierarchy()) parts = p;
            ASSERT_NE(parts, nullptr) << "对话树在跑, 却没有窗口";
            // Holds the highest active option index, not a count: with options 0 and 1 up it is 1,
            // so picks 0 and 1 pass the check below. It stays -1 on a plain line, which needs Next
            // instead.
            int shown = -1;
            for (size_t o = 0; o < parts->options.size(); ++o)
                if (parts->options[o] && parts->options[o]->gameObject()->activeInHierarchy()) shown = static_cast<int>(o);
            if (shown >= 0) {
                ASSERT_LT(next, choices.size()) << "多出一个选择";
                const int pick = choices[next++];
                ASSERT_LE(pick, shown);
                ASSERT_TRUE(parts->options[static_cast<size_t>(pick)]->Press());
            } else {
                ASSERT_TRUE(parts->next && parts->next->gameObject()->activeInHierarchy()) << "没有继续按钮";
                // The result of this press is not checked; if the tree has not moved on, the next
                // round presses again.
                parts->next->Press();
            }
        }
        EXPECT_EQ(RunningTree(), "") << "对话树没有读完";
        // Choices {1, 1} need two option pages: a third page fails inside the loop, and a single
        // page leaves next at 1 and fails here.
        EXPECT_EQ(next, choices.size()) << "少了选择";
        Frames(1);
    }
    // Whatever a touch left open: the talk, an event card, the value-change window, the options,
    // the relation panel and the promotion a favourability change brings.
    void Settle() {
        // Closing one window can bring up another, so the whole sequence runs three times with
        // half a second between. It does not stop a running tree; that must be read or stopped
        // first.
        for (int i = 0; i < 3; ++i) {
            ReadChain();
            if (CardOpen()) CloseCard();
            CloseValueWindow();
            if (OptionsOpen()) NPC_Manager::Instance()->CloseWindow2();
            if (PanelOpen()) ui->Hide_WINDOWS_6();
            if (ui->WINDOWS_17 && ui->WINDOWS_17->activeSelf()) ui->Hide_WINDOWS_17();
            Seconds(0.5);
        }
    }

    // Borrowed from the singletons in SetUp and null before it.
    MapsSwitchManager* maps = nullptr;
    DialogueSystemManagerNew* trees = nullptr;
    WIN6_And_Relation_Manager* relations = nullptr;
};
