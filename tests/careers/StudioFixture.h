/*
 * Loads the main scene, takes the game's singletons and sets money, stamina, fame and day to known
 * values, so that expected sums can be worked out by hand. Tests put a state in place with Rented,
 * Employ and Applicants, act through Press, and read the outcome from the talk window or from
 * named texts. Employ and Applicants also call the studio's own recalculation or list building,
 * because screens and checks read derived values too.
 */
#pragma once
// The design studio in the real main scene: the studio, the values, the talk window read through,
// toasts, presses on named buttons and applicants of known values.
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/ToastTexts.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/town/MapsSwitchManager.h"

class StudioFixture : public GameFixture {
protected:
    UiWorkingRoomManager* studio = nullptr;
    ComputerPanelManager* pc = nullptr;
    ValueManager* values = nullptr;
    Ui_Manager* ui = nullptr;
    DialogManager* talk = nullptr;
    std::vector<int> rowsShown;

    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(2);
        // The singletons are taken after the scene has loaded and run two frames, because they
        // belong to that scene.
        studio = UiWorkingRoomManager::Instance();
        pc = ComputerPanelManager::Instance();
        values = ValueManager::Instance();
        ui = Ui_Manager::Instance();
        talk = DialogManager::Instance();
        values->currentA1Value = 20000;
        values->currentA2Value = 100;
        values->currentC1Value = 0;
        RoundManager::Instance()->Day = 1;
    }
    void TearDown() override {
        // Runs even after a failed assertion, so leftover scripted draws cannot steer the next
        // test.
        engine::Random::ClearScript();
        GameFixture::TearDown();
    }

    bool TalkOpen() const { return ui->WINDOWS_1 && ui->WINDOWS_1->activeSelf(); }
    // Taps through the talk window; returns the lines shown, in order.
    std::vector<std::string> ReadTalk() {
        // At most 40 taps, so a talk that does not close cannot hang the test. A line equal to the
        // one before it is stored once.
        std::vector<std::string> lines;
        for (int i = 0; i < 40 && TalkOpen(); ++i) {
            const std::string line = talk->WINDOWS1_DialogText ? talk->WINDOWS1_DialogText->text : "";
            if (lines.empty() || lines.back() != line) lines.push_back(line);
            Seconds(0.4);
            talk->OnClickNext();
            Frames(1);
        }
        return lines;
    }
    static std::string RowText(int id) {
        // A missing row gives a text that no talk line should equal, so Shows answers false
        // instead of touching a null row.
        const DialogManager::Row* row = DialogManager::Instance()->FindRow(id);
        return row ? DialogManager::RewriteMarkup(row->cells[2]) : "no row " + std::to_string(id);
    }
    static bool Shows(const std::vector<std::string>& lines, int row) {
        for (const auto& l : lines)
            if (l == RowText(row)) return true;
        return false;
    }
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        engine::GameObject* found = nullptr;
        if (!root) return nullptr;
        root->VisitTree(true, [&](const engine::GameObject& o) {
            // The root itself is skipped, and the visit goes on only while nothing has been found.
            if (&o != root && o.name == name) found = const_cast<engine::GameObject*>(&o);
            return found == nullptr;
        });
        return found;
    }
    // A missing object or text comes back as a marked name, so the failing comparison tells which
    // one was absent.
    static std::string TextOf(engine::GameObject* root, const std::string& name) {
        engine::GameObject* o = Child(root, name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no " + name + ">";
    }
    // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    static void Press(engine::GameObject* root, const std::string& name) {
        engine::GameObject* o = Child(root, name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Press()) << name;
    }
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->Press()) << b->gameObject()->name;
    }
    // An object of the studio place, shown or not.
    static engine::GameObject* InStudio(const std::string& name) {
        return Child(MapsSwitchManager::Instance()->UiWorkingRoom.get(), name);
    }
    // Desks count from 1 and the list from 0: Desk(3) is Workstations[2].
    Workstation& Desk(int k) { return studio->Workstations[static_cast<size_t>(k - 1)]; }

    // The applicant cards now in the list.
    std::vector<engine::GameObject*> Cards() const {
        std::vector<engine::GameObject*> out;
        for (const auto& c : studio->TalentListAutolayoutParent->children())
            if (c->tag == "TalentInfo" && !c->isDestroyed()) out.push_back(c.get());
        return out;
    }
    // Replaces the applicants by cards and records of these values.
    void Applicants(const std::vector<应聘人才Data>& records) {
        for (engine::GameObject* c : Cards()) engine::Destroy(c);
        studio->应聘人才DataListT = records;
        studio->初始化工作室人才招聘列表();
        Frames(3);
    }
    // A designer at a desk as a hire leaves it.
    void Employ(int k, const std::string& level, int salary, int ability, int fame, int hiredOn = 1) {
        // hiredOn is the day from which the first pay counts, and BoolFirstSalary 0 marks that
        // first part month as not yet settled. Orders and cooldowns of the desk stay as they were.
        Workstation& d = Desk(k);
        d._StateIndex = 1;
        d.LevelText = level;
        d.SalaryNum = salary;
        d.AbilityNum = ability;
        d.FameNum = fame;
        d.LastSalary = hiredOn;
        d.BoolFirstSalary = 0;
        // Fills the derived ability and order time, which do not follow a direct write to the
        // fields.
        studio->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    }
    void Rented(int roundsLeft, int rent = 3500) {
        studio->BoolRentUIWorkingRoom = 1;
        studio->工作室租期 = roundsLeft;
        studio->UiWorkingRoomRent = rent;
        // Keeps the monthly amount when UiWorkingRoomRent drops to 0 after the last rent.
        studio->UiWorkingRoomRent_上期租金 = rent;
    }
};
