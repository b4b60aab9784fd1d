/*
 * Checks the display-name table against the scenes the game builds. One pair of tests parses the
 * real table and a deliberately broken one. The others load a scene first and then walk its
 * objects, looking each up by object name in the shared game table. Failures are reported per
 * object with its scene path, so one run lists the gaps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/DisplayNames.h"
#include "core/GameFixture.h"
#include "content/SceneObjects.h"
#include "engine/Engine.h"

namespace {

using scenewalk::AllObjects;
using scenewalk::PathOf;

class DisplayNamesContentTest : public GameFixture {
protected:
    // What the scene needs a name for and the table does not hold.
    std::set<std::string> Missing() {
        std::set<std::string> missing;
        const auto& names = host::DisplayNames::Game();
        // Objects sharing a name share one table entry; the path in the message tells them apart,
        // and the set merges identical messages.
        for (const engine::GameObject* o : AllObjects())
            if ((host::TouchableKind(*o) || host::UnlabelledControl(*o)) && !names.Find(o->name))
                missing.insert(o->name + "  (" + PathOf(*o) + ")");
        return missing;
    }
};

TEST_F(DisplayNamesContentTest, TableIsWellFormed) {
    const auto text = engine::Assets::LoadText(host::DisplayNames::kTable);
    ASSERT_TRUE(text) << "缺少 " << host::DisplayNames::kTable;
    std::vector<std::string> faults;
    const auto names = host::DisplayNames::Parse(*text, &faults);
    for (const auto& f : faults) ADD_FAILURE() << f;
    // A table without entries could parse without faults, so emptiness is checked separately.
    EXPECT_FALSE(names.entries().empty());
}

TEST_F(DisplayNamesContentTest, ParserReportsBadRows) {
    std::vector<std::string> faults;
    const auto names = host::DisplayNames::Parse(
        "id,name,text_from\nNPC_A,甲\nNPC_A,乙\nNPC_B\n,丙\nNPC_C,丁,a/b,x\n", &faults);
    // One fault each: the repeated NPC_A, NPC_B without a name, the empty id before 丙, and NPC_C
    // with four fields.
    EXPECT_EQ(faults.size(), 4u);
    ASSERT_TRUE(names.Find("NPC_A"));
    // On a duplicate id the first row wins: 甲 stays, 乙 is dropped.
    EXPECT_EQ(names.Find("NPC_A")->name, "甲");
    EXPECT_FALSE(names.Find("NPC_B"));
}

TEST_F(DisplayNamesContentTest, EveryTouchableAndUnlabelledControlOfTheMainSceneHasAName) {
    LoadMainScene();
    for (const auto& m : Missing()) ADD_FAILURE() << "显示名称表缺少 " << m;
}

TEST_F(DisplayNamesContentTest, EveryTouchableAndUnlabelledControlOfTheMenuHasAName) {
    LoadMenuScene();
    for (const auto& m : Missing()) ADD_FAILURE() << "显示名称表缺少 " << m;
}

// A name's label path must lead to a label in the scene, or the game's own text never shows.
TEST_F(DisplayNamesContentTest, LabelPathsLeadToLabels) {
    LoadMainScene();
    const auto& names = host::DisplayNames::Game();
    for (const engine::GameObject* o : AllObjects()) {
        const host::DisplayName* entry = names.Find(o->name);
        // Objects without an entry are skipped here; the main-scene name test reports those that
        // need one.
        if (!entry || entry->textFrom.empty() || !host::TouchableKind(*o)) continue;
        engine::Transform* at = o->transform().Find(entry->textFrom);
        EXPECT_TRUE(at && at->gameObject()->GetComponent<engine::Text>())
            << PathOf(*o) << " 下没有文字 " << entry->textFrom;
    }
}

}  // namespace
