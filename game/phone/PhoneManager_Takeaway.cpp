// The phone's takeaway "饿团": one meal and one milk tea a round.
#include <cstdlib>

#include "game/SceneHelpers.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace phone_shop {

// Row order matters: 套餐(), the page refresh and the phone page builder pair these rows by index
// with their own lists, so a row moved or inserted here must move there too.
const std::vector<Takeaway>& TakeawayOffers() {
    static const std::vector<Takeaway> offers = {
        {"经济餐", "经济套餐", false, 1091001_row, "", "健康-", ""},
        {"网红餐", "网红套餐", false, 1092001_row, "", "", ""},
        {"高级餐", "高级餐", false, 1093001_row, "", "健康+", ""},
        {"顶级大餐", "顶级大餐", false, 1094001_row, "C2:10;C3:10;C4:10;", "健康+", "体质+10 脑力+10 魅力+10"},
        {"爆品奶茶", "爆品奶茶", true, 1222001_row, "", "健康-", ""},
    };
    return offers;
}

}  // namespace phone_shop

namespace {

constexpr DialogRow kStoveHint = 1161001_row;
constexpr int kCockroachAchievement = 6;

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }

// Name and kind must both match, so a milk tea's name passed to the meal order finds nothing. The
// pointer leads into the static table, not to a copy.
const phone_shop::Takeaway* FindOffer(const std::string& name, bool milkTea) {
    for (const auto& o : phone_shop::TakeawayOffers())
        if (name == o.name && o.milkTea == milkTea) return &o;
    return nullptr;
}

// A1 is the cash Orderable checks, so the price goes in negated. Price 15, stamina 15, health -2
// and mood 3 give "A1:-15;A2:15;A3:-2;A4:3;".
std::string EffectString(const 饿团套餐& o) {
    return "A1:" + std::to_string(-o.价格) + ";A2:" + std::to_string(o.体力) + ";A3:" + std::to_string(o.健康) +
           ";A4:" + std::to_string(o.心情) + ";";
}

void ShowTimePassing() {
    if (engine::GameObject* passing = ValueManager::Instance()->时间过度动画.get()) passing->SetActive(true);
}

}  // namespace

// Returns the record at the same index as the prefix's row, not a copy, so the page builder can
// fill it through the pointer. Null if the prefix is unknown or the list is too short.
饿团套餐* PhoneManager::套餐(const std::string& prefix) {
    const auto& offers = phone_shop::TakeawayOffers();
    for (size_t i = 0; i < offers.size() && i < 饿团套餐ListT.size(); ++i)
        if (prefix == offers[i].prefix) return &饿团套餐ListT[i];
    return nullptr;
}

void PhoneManager::刷新饿团首页信息() {
    const auto& offers = phone_shop::TakeawayOffers();
    for (size_t i = 0; i < offers.size() && i < 饿团套餐ListT.size(); ++i) {
        const 饿团套餐& o = 饿团套餐ListT[i];
        if (o.价格文本) o.价格文本->text = std::to_string(o.价格) + "元";
        if (!o.属性文本) continue;
        std::string label = "<color=red>体力+" + std::to_string(o.体力) + " 心情+" + std::to_string(o.心情);
        // The sign is text from the offers table and the number loses its own, so the two must
        // agree: "健康-" with -2 reads 健康-2.
        if (*offers[i].healthSign) {
            label += " ";
            label += offers[i].healthSign;
            label += std::to_string(std::abs(o.健康));
        }
        label += offers[i].labelTail;
        label += "</color>";
        o.属性文本->text = label;
    }
}

// The set an order names, or null once the player has been told why not: no such set, one already
// had this round (a meal and a milk tea each once), or too little cash.
饿团套餐* PhoneManager::Orderable(const std::string& name, bool milkTea, const phone_shop::Takeaway*& offer) {
    // Set before the checks, so offer can be non-null although the order is refused; callers test
    // the returned set instead.
    offer = FindOffer(name, milkTea);
    饿团套餐* o = offer ? 套餐(offer->prefix) : nullptr;
    if (!o) {
        engine::Log::Warning(std::string("饿团: 没有这") + (milkTea ? "种奶茶 " : "份外卖 ") + name);
        return nullptr;
    }
    const A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    // Each kind has its own counter, so a meal does not block a milk tea. Buying sets it to 1, the
    // value tested here.
    if ((milkTea ? world->饿团喝奶茶次数 : world->Cookingtimes) == 1) {
        Toast(milkTea ? "喝太多容易胖" : "已经吃过饭咯,还不饿");
        return nullptr;
    }
    // Cash equal to the price is enough.
    if (ValueManager::Instance()->currentA1Value < o->价格) {
        Toast("好像差点钱");
        return nullptr;
    }
    return o;
}

void PhoneManager::饿团购买外卖(const std::string& 外卖名) {
    const phone_shop::Takeaway* offer = nullptr;
    饿团套餐* o = Orderable(外卖名, false, offer);
    if (!o) return;
    A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    ValueManager* values = ValueManager::Instance();
    ShowTimePassing();
    world->Cookingtimes = 1;
    // Counted before the talk starts, so AfterMeal already sees this meal in the total.
    点外卖次数 += 1;
    TaskManager::Instance()->修改任务数据并检测是否完成任务("13", 1);
    TaskManager::Instance()->修改任务数据并检测是否完成任务("999008", 1);
    values->属性变更整合封装函数("WIN2", EffectString(*o));
    // The extra goes in as a second change; the label tail on the page is display text and applies
    // nothing.
    if (*offer->extraEffect) values->属性变更整合封装函数("WIN2", offer->extraEffect);
    // AfterMeal runs when the talk calls back, so the reference is tested then in case the manager
    // is gone.
    engine::Ref<PhoneManager> self(this);
    DialogManager::Instance()->Play(offer->chain, [self] {
        if (self) self->AfterMeal();
    });
}

// The end of a meal's talk: now and then a cockroach, the value window, the stove hint once.
void PhoneManager::AfterMeal() {
    A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    if (engine::Random::Range(1, 101) == 1) {
        DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
        DialogueSystemManagerNew::StartTree(trees->全局对话Controller.get(), "外卖吃出蟑螂");
        world->连续吃到蟑螂次数 += 1;
        // A meal without a cockroach resets the streak, so this needs two in a row; a third in a
        // row makes 3 and reports nothing more.
        if (world->连续吃到蟑螂次数 == 2)
            AchievementManagement::Instance()->修改成就进度并检查是否达成成就(kCockroachAchievement, 1);
    } else {
        world->连续吃到蟑螂次数 = 0;
    }
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    // True after the second meal. If the stove flag is already set then, the hint is passed over,
    // as the next meal makes the count 3.
    if (点外卖次数 == 2 && world->是否显示煤气灶 == 0) {
        DialogManager::Instance()->Play(kStoveHint);
        TaskManager::Instance()->创建任务("14");
    }
}

// Unlike a meal, this advances no task, runs nothing after the talk and does not read extraEffect,
// so an extra put on a milk tea row would have no effect.
void PhoneManager::饿团购买奶茶(const std::string& 奶茶名) {
    const phone_shop::Takeaway* offer = nullptr;
    饿团套餐* o = Orderable(奶茶名, true, offer);
    if (!o) return;
    A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    ValueManager* values = ValueManager::Instance();
    ShowTimePassing();
    world->饿团喝奶茶次数 = 1;
    values->属性变更整合封装函数("WIN2", EffectString(*o));
    DialogManager::Instance()->Play(offer->chain);
}
