/*
 * The first touch sets a flag and plays the introduction without opening the shop. Later touches
 * play one of three remarks, and the shop opens when it ends.
 */
#include "game/town/NPC_GarbageCollection.h"

#include "game/town/TownKit.h"

void NPC_GarbageCollection::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_废品回收", [this] { OnTouch(); });
}

void NPC_GarbageCollection::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->垃圾回收首次对话;
    if (first == 0) {
        first = 1;
        npc::PlayChain(1202001_row);
        return;
    }
    打开废品回收界面();
}

void NPC_GarbageCollection::打开废品回收界面() {
    const int drawn = npc::Draw("1;2;3;");
    // Any draw other than 1 or 2 gives the third row.
    const DialogRow row = drawn == 1 ? 1203001_row : drawn == 2 ? 1204001_row : 1205001_row;
    npc::PlayChainThen(row, [] { npc::OpenShop("WIN8废品回收"); });
}
