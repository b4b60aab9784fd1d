/*
 * Builds one menu option per row of kBooks, so a new book needs only a new row. Reading advances
 * two tasks and an achievement, applies the row's effect and plays one of its two dialogue rows.
 */
#include "game/town/NPC_Book.h"

#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/town/TownKit.h"

namespace {

struct Book {
    const char* title;
    const char* gain;
    // What is really applied; gain is only its display text. The cost part, A2:-8;A3:-1;A4:-2,
    // must agree with the cost text and the stamina condition in OnTouch, which are the same for
    // all books.
    const char* effect;
    DialogRow rows[2];
};
const Book kBooks[] = {
    {"《公共基础知识》", "脑力:10;行政+:;", "A2:-8;A3:-1;A4:-2;C3:10;B2:10;", {20007_row, 20009_row}},
    {"《农业基础学》", "脑力:10;农才+:;", "A2:-8;A3:-1;A4:-2;C3:10;B5:10;", {20011_row, 20013_row}},
    {"《设计基础》", "脑力:10;美术+:;", "A2:-8;A3:-1;A4:-2;C3:10;B1:10;", {20019_row, 20021_row}},
};

}  // namespace

void NPC_Book::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Book", [this] { OnTouch(); });
}

void NPC_Book::OnTouch() {
    npc::OptionTable options;
    for (const Book& book : kBooks)
        options.push_back({book.title, "体力:-8;健康:-1;心情:-2;", book.gain,
                           {npc::StaminaAtLeast(8, "好困,集中不了精神")}, "1;",
                           {[&book] {
                               // The reference to book outlives the loop because kBooks has static
                               // storage.
                               AudioManager::Instance()->播放按钮音效("翻书");
                               npc::AdvanceTask("999003");
                               npc::AdvanceTask("999034");
                               AchievementManagement::Instance()->修改成就进度并检查是否达成成就(1, 1);
                               npc::Effect(book.effect);
                               npc::PlayChain(book.rows[npc::Draw("1;2;") == 2 ? 1 : 0]);
                           }}});
    npc::ShowOptions(options);
}
