/*
 * Plays a row chain and a dialogue tree in the main scene and reads an NPC collider to tell
 * whether touches are blocked. The collider must be off once the story has started and on again
 * once it is over.
 */
#include "core/GameFixture.h"
#include "engine/Physics2D.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace {

// In the real scene the talk window and the tree windows hold the touch gate while they show.
class StoryMainSceneTest : public GameFixture {
protected:
    engine::BoxCollider2D* npc = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        engine::GameObject* o = engine::GameObject::Create("测试路人");
        o->tag = "NPC";
        npc = o->AddComponent<engine::BoxCollider2D>();
    }
};

TEST_F(StoryMainSceneTest, AChainBlocksTouchesUntilItsEndRow) {
    DialogManager* dm = DialogManager::Instance();
    dm->dialogIndex = 1224001;
    dm->Showdialogrow_R("");
    EXPECT_FALSE(npc->enabled());
    // Ten taps bound the loop, so a chain that never closes its window fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 10 && dm->TalkWindow()->activeSelf(); ++i) {
        Seconds(5);
        dm->Next->Press();
    }
    EXPECT_FALSE(dm->TalkWindow()->activeSelf());
    EXPECT_TRUE(npc->enabled());
}

TEST_F(StoryMainSceneTest, ATreeBlocksTouchesUntilItEnds) {
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    engine::DialogueTreeController* c = trees->何同学对话Controller.get();
    // Entry "k" leads to line "a", whose next node is the end, so a single press of Next finishes
    // this tree.
    ASSERT_TRUE(c->LoadTreeText(R"({"entryVariable":"对话key","entries":{"k":"a"},"nodes":[
        {"id":"a","type":"line","speaker":"何同学","text":"好久不见。","next":"e"},{"id":"e","type":"end"}]})",
                                "trees/test.json"));
    DialogueSystemManagerNew::StartTree(c, "k");
    EXPECT_FALSE(npc->enabled());
    Seconds(5);
    trees->win1Parts.next->Press();
    EXPECT_FALSE(c->isRunning());
    EXPECT_TRUE(npc->enabled());
}

}  // namespace
