/*
 * Ties a payment to one run of the global dialogue tree. A listener on the tree's end event checks
 * the cash and calls `complete`; nothing is deducted here, so charging is left to that callback.
 */
#include "game/town/Purchase.h"

#include <memory>

#include "game/core/GlobalPromptManagger.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace npc {

void Purchase(const std::string& key, int price, std::function<void()> complete) {
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    engine::DialogueTreeController* tree = trees->全局对话Controller.get();
    if (!tree) {
        engine::Log::Error("购买: 缺少全局对话树, " + key + " 不成交");
        return;
    }
    if (tree->isRunning()) {
        engine::Log::Warning("购买: 全局对话树正在进行, " + key + " 不成交");
        return;
    }
    // AddListener returns the id only after the lambda is built, so the lambda reads it through
    // this shared box to remove itself.
    auto id = std::make_shared<int>(-1);
    engine::Ref<engine::DialogueTreeController> ref(tree);
    *id = tree->onTreeEnd.AddListener([ref, id, key, price, complete](const std::string& ended, bool reachedEnd) {
        if (ended != key) return;
        if (ref) ref->onTreeEnd.RemoveListener(*id);
        if (!reachedEnd) return;
        if (ValueManager::Instance()->currentA1Value < price) {
            GlobalPromptManagger::Instance()->CreateGlobalPrompt("还差点钱");
            return;
        }
        if (complete) complete();
    });
    // After a failed start the listener would stay on, and a later run of the same key would
    // settle this purchase.
    if (!DialogueSystemManagerNew::StartTree(tree, key)) tree->onTreeEnd.RemoveListener(*id);
}

}  // namespace npc
