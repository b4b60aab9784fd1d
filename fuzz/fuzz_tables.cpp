// The task, achievement, dialogue and item tables: any text is read line by line, bad lines skipped.
#include <cstddef>
#include <cstdint>

#include "GameFuzzWorld.h"
#include "game/core/AchievementManagement.h"
#include "game/core/TaskManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/DialogManager.h"

// Hands the same text to each table reader in turn through its data field, then lets the game run
// on the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::EnsureMainScene();
    const std::string text = fuzzing::Text(data, size);
    auto* dialog = DialogManager::Instance();
    dialog->dialogDataFile = text;
    dialog->ReadText();
    (void)dialog->FindRow(29);
    auto* achievements = AchievementManagement::Instance();
    achievements->成就信息csv文件 = text;
    achievements->读取成就表信息并存入成就初始信息到类();
    auto* items = ItemAndShopManager::Instance();
    items->物品信息CSV文件 = text;
    // Emptied first, so that rows of an earlier input cannot answer the lookup below.
    items->物品和商品信息类ListT.clear();
    items->Awake();
    (void)items->根据物品名字找到数据类中的数据("青菜");
    auto* tasks = TaskManager::Instance();
    tasks->任务信息csv文件 = text;
    tasks->Awake();
    tasks->创建任务("1");
    // Runs 0.4 s of game time in steps of 1/30 s, about twelve frames, after the task was
    // requested.
    engine::Runtime::Get().RunFor(0.4, 1.0f / 30.0f);
    fuzzing::EndInput(500);
    return 0;
}
