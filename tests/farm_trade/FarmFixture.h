#pragma once
// The real main scene with helpers to open shops and storehouses, press their entries and read
// the toasts, as the trade code sees them.
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/ToastTexts.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/ItemAndShopManager.h"

class FarmFixture : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(2);
        items = ItemAndShopManager::Instance();
        shop = CommodityManager::Instance();
        bag = BackPackManager::Instance();
        values = ValueManager::Instance();
        store = A2_SceneObjectManager::Instance();
    }

    // Taps through the talk rows until the talk window closes.
    void ReadTalk() {
        Ui_Manager* ui = Ui_Manager::Instance();
        Frames(2);
        for (int i = 0; i < 40 && ui->WINDOWS_1 && ui->WINDOWS_1->activeSelf(); ++i) {
            Seconds(0.35);
            if (engine::GameObject* next = ui->WINDOWS_1->FindChild("Btn_Next"))
                next->GetComponent<engine::Button>()->Press();
        }
    }

    物品和商品信息类& Item(const std::string& name) {
        物品和商品信息类* r = items->根据物品名字找到数据类中的数据(name);
        EXPECT_NE(r, nullptr) << name;
        static 物品和商品信息类 none;
        return r ? *r : none;
    }

    // Opens a shop as its keeper does and waits out the window's inert moment.
    void OpenShop(const std::string& key) {
        items->打开背包调用的函数(key);
        Seconds(0.5);
    }
    // The shown entry of a window list whose picture is the item's.
    engine::GameObject* EntryOf(engine::GameObject* list, const std::string& name, std::initializer_list<int> picture) {
        const std::string sprite = Item(name).物品图标;
        if (!list) return nullptr;
        for (const auto& child : list->children()) {
            if (!child->activeSelf()) continue;
            engine::GameObject* p = child.get();
            for (int i : picture) p = p && i < p->transform().childCount() ? p->transform().GetChild(i)->gameObject() : nullptr;
            if (p && p->GetComponent<engine::Image>() && p->GetComponent<engine::Image>()->sprite == sprite)
                return child.get();
        }
        return nullptr;
    }
    engine::GameObject* ShopEntry(const std::string& name) { return EntryOf(items->商品界面父物体.get(), name, {0, 0, 0}); }
    engine::GameObject* BagEntry(const std::string& name) { return EntryOf(items->背包商品父物体.get(), name, {0, 0}); }

    // Presses a shop entry, which opens the detail panel for it.
    bool TouchShopEntry(const std::string& name) {
        engine::GameObject* e = ShopEntry(name);
        if (!e) return false;
        return e->GetComponent<engine::Button>()->Press();
    }
    bool Press(const engine::Ref<engine::Button>& b) { return b && b->Press(); }
    std::string Label(const engine::Ref<engine::Button>& b) {
        return b->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    // Types a quantity into the field as the player would.
    void Type(const std::string& text) { shop->QuantityText->SubmitText(text); }
    // Opens the panel for an item, types the quantity and confirms.
    void Trade(const std::string& name, const std::string& quantity) {
        ASSERT_TRUE(TouchShopEntry(name)) << name;
        Type(quantity);
        Press(shop->SellBtn);
    }

    ItemAndShopManager* items = nullptr;
    CommodityManager* shop = nullptr;
    BackPackManager* bag = nullptr;
    ValueManager* values = nullptr;
    A2_SceneObjectManager* store = nullptr;
};
