/*
 * Checks where layout groups put their children and how size fitters resize the objects that hold
 * them. Each test builds rows under one 400x300 container, runs a layout pass by a forced rebuild,
 * a rebuild mark or a frame step, and then compares anchored positions or sizes. Positions are
 * measured from the container's centre to the child's centre with y pointing up, so the left edge
 * is at -200 and the top edge at 150.
 */
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {

class LayoutGroupTest : public EngineTest {
protected:
    GameObject* container = nullptr;
    // The base SetUp has to run first, because it resets the runtime and would otherwise discard
    // the canvas and container made here.
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = GameObject::CreateUI("Canvas", nullptr, {960, 540}, {1920, 1080});
        container = GameObject::CreateUI("List", canvas, {0, 0}, {400, 300});
    }
    // Rows start at an arbitrary position, so a child the layout has placed can be told from one
    // it has left alone.
    GameObject* row(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
        return GameObject::CreateUI(name, parent ? parent : container, {123, 456}, size);
    }
    static Vector2 at(GameObject* o) { return o->transform().anchoredPosition(); }
};

// One line-up to try. With upper left and vertical stacking, the first child is centred at x =
// -200 + 10 + 50 = -140 and y = 150 - 30 - 20 = 100. The second is centred at x = -200 + 10 + 30 =
// -160 and y = 150 - 30 - 40 - 5 - 10 = 65.
struct StackCase {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    Vector2 first, second;  // anchored positions of a 100x40 and a 60x20 child
};

TEST_F(LayoutGroupTest, LinesStackInSiblingOrderWithPaddingSpacingAndAlignment) {
    // The container is 400x300 around its centre; padding 10 left, 20 right, 30 top, 40 bottom.
    const StackCase cases[] = {
        {"vertical, upper left", true, TextAnchor::UpperLeft, {-140, 100}, {-160, 65}},
        {"vertical, upper right", true, TextAnchor::UpperRight, {130, 100}, {150, 65}},
        {"vertical, middle centre", true, TextAnchor::MiddleCenter, {-5, 17.5f}, {-5, -17.5f}},
        {"vertical, lower left", true, TextAnchor::LowerLeft, {-140, -65}, {-160, -100}},
        {"horizontal, upper left", false, TextAnchor::UpperLeft, {-140, 100}, {-55, 110}},
        {"horizontal, middle right", false, TextAnchor::MiddleRight, {65, 5}, {150, 5}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches of the conditional a common pointer type.
        LayoutGroup* group = c.vertical ? static_cast<LayoutGroup*>(container->AddComponent<VerticalLayoutGroup>())
                                        : container->AddComponent<HorizontalLayoutGroup>();
        static_cast<HorizontalOrVerticalLayoutGroup*>(group)->spacing = 5;
        group->padding = {10, 20, 30, 40};
        group->childAlignment = c.alignment;
        GameObject* a = row("A", {100, 40});
        // At 500x500 this child would visibly shift B if the group reserved any room for it while
        // it is inactive.
        GameObject* hidden = row("Hidden", {500, 500});
        hidden->SetActive(false);
        GameObject* b = row("B", {60, 20});
        LayoutRebuilder::ForceRebuildLayoutImmediate(container->transform());
        EXPECT_EQ(at(a), c.first);
        EXPECT_EQ(at(b), c.second);
        EXPECT_EQ(at(hidden), (Vector2{123, 456})) << "inactive children are left alone";
        // The container is shared by all cases, so the rows and the group must go before the next
        // case adds its own.
        for (GameObject* o : {a, hidden, b}) Destroy(o);
        Destroy(group);
    }
}

TEST_F(LayoutGroupTest, ClonedRowsStackByThemselvesAndFollowSiblingOrder) {
    auto* group = container->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    // The template stays in the container as an inactive first child and takes no space, so the
    // first clone begins at the top edge: 150 - 25 = 125. Each later one is 50 + 10 = 60 lower.
    GameObject* tmpl = row("Row", {400, 50});
    tmpl->SetActive(false);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Instantiate(tmpl, container));
        rows.back()->SetActive(true);
    }
    rt().Step(1.0f / 60);  // no rebuild asked for: the group lays out after the frame
    EXPECT_EQ(at(rows[0]).y, 125);
    EXPECT_EQ(at(rows[1]).y, 65);
    EXPECT_EQ(at(rows[2]).y, 5);
    // This moves the row ahead of the inactive template too. Only the order among the active rows
    // shows in the result.
    rows[2]->transform().SetAsFirstSibling();
    rt().Step(1.0f / 60);
    EXPECT_EQ(at(rows[2]).y, 125);
    EXPECT_EQ(at(rows[0]).y, 65);
    Destroy(rows[2]);
    rt().Step(1.0f / 60);
    EXPECT_EQ(at(rows[0]).y, 125) << "a destroyed row leaves no gap";
    EXPECT_EQ(at(rows[1]).y, 65);
}

TEST_F(LayoutGroupTest, SizeFitterGrowsTheContainerToItsRows) {
    auto* group = container->AddComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    group->padding = {0, 0, 6, 6};
    auto* fitter = container->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    row("A", {200, 50});
    row("B", {300, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(container->transform());
    // The height is 6 + 50 + 4 + 30 + 6 = 96, from padding, rows and spacing.
    EXPECT_EQ(container->transform().sizeDelta, (Vector2{400, 96})) << "only the fitted axis changes";
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::MarkLayoutForRebuild(container->transform());
    // The width is now that of the widest row, 300. No frame is stepped in between, so marking the
    // container has to show its effect by the time the size is read.
    EXPECT_EQ(container->transform().sizeDelta, (Vector2{300, 96}));
    EXPECT_EQ(LayoutRebuilder::RebuildCount(container), 2);
}

TEST_F(LayoutGroupTest, NestedGroupsFitInsideOut) {
    auto* outer = container->AddComponent<VerticalLayoutGroup>();
    outer->spacing = 0;
    // The entry starts only 10 high. Its own fitter must raise it to 40 + 60 = 100 before the
    // outer group stacks it, or Next would end up too high.
    GameObject* entry = row("Entry", {400, 10});
    auto* inner = entry->AddComponent<VerticalLayoutGroup>();
    inner->spacing = 0;
    entry->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    row("Title", {400, 40}, entry);
    row("Condition", {400, 60}, entry);
    GameObject* next = row("Next", {400, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(container->transform());
    EXPECT_EQ(entry->transform().sizeDelta.y, 100);
    EXPECT_EQ(at(entry).y, 100);  // top edge at 150
    EXPECT_EQ(at(next).y, 35);    // right under the 100-high entry
}

TEST_F(LayoutGroupTest, GridFillsRowsAndColumnsByItsConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        // The fifth cell has index 4. With three columns it lands in the second row and second
        // column, at x = -200 + 120 + 50 = -30 and y = 150 - 60 - 20 = 70. With two columns it
        // opens the third row, at y = 150 - 120 - 20 = 10. Two fixed rows for five cells need
        // three columns, which gives the first result again.
        Vector2 fifth;  // anchored position of the fifth cell
    } cases[] = {
        // 400 wide, cells 100 + spacing 20: three columns fit.
        {"flexible", GridLayoutGroup::Constraint::Flexible, 3, {-30, 70}},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, {-150, 10}},
        {"two rows", GridLayoutGroup::Constraint::FixedRowCount, 2, {-30, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* grid = container->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 40};
        grid->spacing = {20, 20};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        std::vector<GameObject*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(row("Cell", {10, 10}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(container->transform());
        EXPECT_EQ(at(cells[0]), (Vector2{-150, 130}));
        EXPECT_EQ(at(cells[4]), c.fifth);
        // The grid replaces the 10x10 size the cells were created with.
        EXPECT_EQ(cells[4]->transform().sizeDelta, (Vector2{100, 40}));
        for (GameObject* o : cells) Destroy(o);
        Destroy(grid);
    }
}

}  // namespace
