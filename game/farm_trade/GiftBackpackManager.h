#pragma once
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/SaveFields.h"

struct 物品和商品信息类;

// The gift bag: one owned gift item given to the character the relation panel chose, with the
// item's gift effect and the receiver's row. Beside it, the six fixed gift slots of the older
// gifts, whose counts are still saved.
class GiftBackpackManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<GiftBackpackManager> _instance;
    static GiftBackpackManager* Instance() { return engine::FindOrCreateInstance(_instance, "GiftBackpackManager"); }

    int ReceivingGiftPersonIndex = 0;  // who the gift bag gives to: 1 艾薇, 2 小花, 3 何同学, 4 林婉静

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> WINDOWS_13_GiftBackpack, GiftsIcons, GiftsIcons_Backpack;
    engine::Ref<engine::GameObject> GiftsDetailed, CloseBtn;  // the gift detail panel and its closer
    engine::Ref<engine::GameObject> GiftsDetailDown, GiftsDetailRight;
    engine::Ref<engine::Text> GiftsNameText, DetailText, AtherText;
    engine::Ref<engine::Button> GiftBtn;

    // Icons (sprites) of the four bought gifts and the two hand-made ones.
    std::string Gifts1_Icon, Gifts2_Icon, Gifts3_Icon, Gifts4_Icon, Gifts_other1_Icon, Gifts_other2_Icon;

    // The fixed slots 1, 2, 3, 4, other1, other2: template, the icon cloned from it, owned count.
    static constexpr int kSlotCount = 6;
    struct Slot {
        engine::Ref<engine::GameObject> 模板, 图标;
        int 数量 = 0;
    };
    std::array<Slot, kSlotCount> slots{};

    std::string SaveTypeName() const override { return "GiftBackpackManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Awake() override;
    void Start() override;

    void 更新礼物详情信息(const std::string& 物品名称);
    // The give button's action for one item record.
    void 赠送礼物(const std::string& 物品名称);
    void CloseGiftsDetailed();

    // The older fixed slots (slot 0..5).
    void ClickGiftsIcon(engine::GameObject* icon);
    void UpdateGiftsDetailed(int slot);
    void Gifts_Number_Change(int slot, int delta);
    void Gifts_Number_Change_初始化(int slot);
    engine::GameObject* CreateGifts(engine::GameObject* 模板);
    void Sell_Goods_Number_Change(engine::GameObject* shopIcon, int delta);
    void GiftsNumberAdd();
    void GiftsNumberDe();

private:
    void RefreshSlotCount(int slot);
    void GiveFromSlot(int slot);
};
