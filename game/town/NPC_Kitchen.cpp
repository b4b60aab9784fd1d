/*
 * Builds one option per dish from a fixed table and cooks a randomly drawn meal when a pick passes
 * its conditions. OnTouch reads the stock for the labels, and Cook spends the ingredient, raises
 * the shared cooking counter and applies the meal's effect.
 */
#include "game/town/NPC_Kitchen.h"

#include "game/core/AudioManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/TownKit.h"

namespace {

struct Meal {
    bool chance;
    DialogRow row;
    const char* effect;
};
// The cost and gain are only display text; what is applied is the drawn meal's effect. The first
// dish shows 心情:-2, while its meals change A4 by -3, 1, -2 or -2.
struct Dish {
    const char* title;
    const char* ingredient;
    const char* cost;
    const char* gain;
    const char* shortToast;
    Meal meals[4];  // equally likely
};
const Dish kDishes[] = {
    {"炒青菜\n拥有青菜:", "青菜（食材）", "其他消耗:青菜-1;心情:-2;", "体力:30;健康:3;", "菜不够了",
     {{false, 20031_row, "A2:30;A3:3;A4:-3;"},
      {true, 20033_row, "A2:30;A3:3;A4:1;"},
      {true, 21031_row, "A2:30;A3:3;A4:-2;"},
      {true, 21033_row, "A2:30;A4:-2;"}}},
    {"炖胡萝卜\n拥有胡萝卜:", "胡萝卜（食材）", "其他消耗:胡萝卜-1;心情:-1;", "体力:35;健康:4;", "胡萝卜不够了",
     {{false, 20031_row, "A2:35;A3:4;A4:-2;"},
      {true, 20033_row, "A2:35;A3:4;A4:3;"},
      {true, 21031_row, "A2:35;A3:4;A4:-1;"},
      {true, 21033_row, "A2:35;A4:-1;"}}},
    {"水煮肉片\n拥有猪肉:", "猪肉（食材）", "其他消耗:猪肉-1;", "体力:40;健康:5;", "猪肉不够了",
     {{false, 20031_row, "A2:40;A3:5;A4:-1;"},
      {true, 20033_row, "A2:40;A3:5;A4:3;"},
      {true, 21031_row, "A2:40;A3:5;"},
      {true, 21033_row, "A2:40;"}}},
};

// A missing record counts as none in stock.
int InStock(const std::string& ingredient) {
    if (const auto* item = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(ingredient)) return item->物品数量;
    engine::Log::Error("NPC_Kitchen: 物品表中没有 " + ingredient + ",按没有这种食材算");
    return 0;
}

void Cook(const Dish& dish, const Meal& meal) {
    npc::AdvanceTask("999002");
    AudioManager::Instance()->播放按钮音效("切菜");
    BackPackManager::Instance()->背包物品增减的函数(dish.ingredient, -1);
    // Going from 0 to 1 closes all three dishes, since their conditions test this one counter.
    ++A2_SceneObjectManager::Instance()->Cookingtimes;
    npc::PlayChain(meal.row, meal.chance);
    npc::Effect(meal.effect);
}

}  // namespace

void NPC_Kitchen::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Kitchen", [this] { OnTouch(); });
}

void NPC_Kitchen::OnTouch() {
    npc::OptionTable options;
    for (const Dish& dish : kDishes) {
        // Read once per touch, so the number in the title and the stock condition agree; 3 in
        // stock ends the title with "拥有青菜:3".
        const int inStock = InStock(dish.ingredient);
        npc::Option o{dish.title + std::to_string(inStock), dish.cost, dish.gain,
                      {npc::Require([] { return EventAndStoryManager::Instance()->RandomEvent4Time != 1; },
                                    "今天停水呢,没法自己做饭了"),
                       npc::Require([] { return A2_SceneObjectManager::Instance()->Cookingtimes != 1; }, "今天吃过了"),
                       npc::Require([inStock] { return inStock > 0; }, dish.shortToast)},
                      "1;2;3;4;"};
        // Outcomes follow the table order, so weight entry 3 cooks the third meal. The captured
        // references stay valid after the loop because kDishes lives as long as the program.
        for (const Meal& meal : dish.meals) o.outcomes.push_back([&dish, &meal] { Cook(dish, meal); });
        options.push_back(std::move(o));
    }
    npc::ShowOptions(options);
}
