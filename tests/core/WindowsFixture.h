#pragma once
// A small scene with the window registry, its core windows and the store, the player controller,
// one touchable "NPC" object and stand-ins for a few windows other subsystems build.
#include "GameFixture.h"
#include "engine/Physics2D.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/PlayerControl.h"
#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"

class WindowsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene([this](game::SceneContext& ctx) {
            game::core::BuildDelayedExecution();
            engine::GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
            player = engine::GameObject::Create("Player", ctx.world)->AddComponent<PlayerControl>();
            npc = engine::GameObject::Create("NPC_Someone", ctx.world);
            npc->tag = "NPC";
            npcCollider = npc->AddComponent<engine::BoxCollider2D>();
            game::core::BuildWindowObjects(ctx);
            Ui_Manager* ui = Ui_Manager::Instance();
            using game::layout::MakeButton;
            using game::layout::Panel;
            // Stand-ins with the children the registry's operations use.
            engine::GameObject* shop = Panel(ctx.canvas, "WINDOWS_8_Shop", {0, 0}, {900, 700});
            MakeButton(shop, "blankClick", "", {0, 0}, {900, 700});
            ui->WINDOWS_8_Shop = shop;
            // Loops over the addresses of the two fields, so the address picks the name and the
            // new panel can be stored through it.
            for (auto* field : {&ui->WINDOWS_20, &ui->WINDOWS_21}) {
                engine::GameObject* w = Panel(
                    ctx.canvas, field == &ui->WINDOWS_20 ? "WINDOWS_20" : "WINDOWS_21", {0, 0}, {900, 700});
                MakeButton(w, "blankClick", "", {0, 0}, {900, 700});
                *field = w;
            }
            // The last argument false builds the panel hidden.
            engine::GameObject* relation = Panel(ctx.canvas, "WINDOWS_6_NPC", {0, 0}, {900, 700}, false);
            Panel(relation, "防误触层", {0, 0}, {900, 700}, false);
            ui->WINDOWS_6_NPC = relation;
            ui->WINDOWS_17 = Panel(ctx.canvas, "WINDOWS_17", {0, 0}, {900, 700}, false);
            // A registered window nested in a hidden parent.
            engine::GameObject* hiddenParent = Panel(ctx.canvas, "HiddenParent", {0, 0}, {10, 10}, false);
            ui->WINDOWS_15_单位规定 = Panel(hiddenParent, "WINDOWS_15_单位规定", {0, 0}, {10, 10}, false);
        });
        // Lets the start-up code run and close the windows built open; without it tests would
        // start with the gate shut.
        Frames(1);
    }

    Ui_Manager* ui() { return Ui_Manager::Instance(); }
    A2_SceneObjectManager* store() { return A2_SceneObjectManager::Instance(); }
    // Walking and touching allowed.
    bool Free() const { return player->enabled() && npcCollider->enabled(); }
    // Requires both to be off, so a gate that switched just one is neither free nor blocked.
    bool Blocked() const { return !player->enabled() && !npcCollider->enabled(); }

    // Raw pointers to objects the scene holds, filled by SetUp(); do not use them after loading
    // another scene.
    PlayerControl* player = nullptr;
    engine::GameObject* npc = nullptr;
    engine::BoxCollider2D* npcCollider = nullptr;
};
