/*
 * A touch fills three dialogue buttons, one per kind of class, after an introduction the first
 * time. Offer builds each button from a Class record that points at that kind's own counter and
 * price in A2_SceneObjectManager. Taking a class charges the current price, then NextPrice stores
 * a higher one, so the three kinds grow dearer independently.
 */
#include "game/town/NPC_FuDaoBan.h"

#include <algorithm>
#include <cmath>

#include "engine/Numerics.h"
#include "game/core/ValueManager.h"
#include "game/town/TownKit.h"

namespace {

struct Class {
    const char* title;
    const char* button;
    const char* gain;
    // Pointers to members let one handler update the right counter and price for whichever class
    // was chosen.
    int A2_SceneObjectManager::*count;
    int A2_SceneObjectManager::*price;
    const char* skill;
};

constexpr Class kArt{"美术课", "button1", "美术+++:;", &A2_SceneObjectManager::辅导班美术课交互次数,
                     &A2_SceneObjectManager::美术课价格, "B1"};
constexpr Class kCivil{"考公辅导班", "button2", "行政+++:;", &A2_SceneObjectManager::辅导班考公课交互次数,
                       &A2_SceneObjectManager::考公辅导班价格, "B2"};
constexpr Class kFarming{"种植辅导班", "button3", "农才+++:;", &A2_SceneObjectManager::辅导班种植课交互次数,
                         &A2_SceneObjectManager::种植辅导班价格, "B5"};

// The button's handlers hold c by reference, so it must outlive them; the three constexpr records
// at namespace scope do.
void Offer(const Class& c, engine::Ref<NPC_FuDaoBan> school) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    npc::FillButton(c.button,
                    {c.title, "体力:-15;现金:" + std::to_string(-(store->*c.price)) + ";", c.gain,
                     {npc::Require([&c] {
                          // Reads the stored price again, so the check uses the same value that
                          // the handler charges.
                          return ValueManager::Instance()->currentA1Value >= A2_SceneObjectManager::Instance()->*c.price;
                      }, "算了,现在手头太紧了"),
                      npc::StaminaAtLeast(15, "你太累了,这个状态去辅导班属于是钱多白给了")},
                     "1;",
                     {[&c, school] {
                         A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
                         npc::AdvanceTask("999028");
                         int& n = s->*c.count;
                         // The count stops at 35, which also bounds the exponent: 1.1 to the 35th
                         // is about 28, so even at the 8000 ceiling the product stays near 225,000
                         // and fits an int.
                         if (n <= NPC_FuDaoBan::kMaxClasses - 1) n += 1;
                         int& p = s->*c.price;
                         // The charge must be built before p is overwritten, because p refers to
                         // the stored price itself.
                         npc::Effect("A1:" + std::to_string(-p) + ";A2:-15;" + c.skill + ":100;");
                         // If the school object is gone by now, the default factor 1.1 still
                         // prices the next class.
                         p = NPC_FuDaoBan::NextPrice(school ? school->辅导班价格影响系数 : 1.1f, p, n);
                         npc::PlayChain(1106001_row);
                     }}});
}

}  // namespace

void NPC_FuDaoBan::Start() { 辅导班价格影响系数 = 1.1f; }

void NPC_FuDaoBan::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_辅导班", [this] { OnTouch(); });
}

void NPC_FuDaoBan::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->辅导班首次对话;
    auto offerAll = [self = engine::Ref<NPC_FuDaoBan>(this)] {
        if (!self) return;
        self->美术辅导班();
        self->考公辅导班();
        self->种植辅导班();
    };
    if (first != 0) {
        offerAll();
        return;
    }
    // Set before the introduction starts, so another touch during the talk goes straight to the
    // buttons.
    first = 1;
    npc::PlayChainThen(1145001_row, offerAll);
}

void NPC_FuDaoBan::美术辅导班() { Offer(kArt, engine::Ref<NPC_FuDaoBan>(this)); }
void NPC_FuDaoBan::考公辅导班() { Offer(kCivil, engine::Ref<NPC_FuDaoBan>(this)); }
void NPC_FuDaoBan::种植辅导班() { Offer(kFarming, engine::Ref<NPC_FuDaoBan>(this)); }

// Multiplies the price by factor to the power of taken, rounds, adds 100 and caps the result at
// 8000. The price passed in already holds earlier rises, so growth speeds up: with factor 1.1, a
// price of 200 after the first class becomes 220 + 100 = 320, and after the second 387 + 100 =
// 487.
int NPC_FuDaoBan::NextPrice(float factor, int price, int taken) {
    const float f = static_cast<float>(std::pow(static_cast<double>(factor), static_cast<double>(taken)));
    const float q = f * static_cast<float>(price);
    return std::min(engine::RoundToInt(q) + 100, kPriceCeiling);
}
