/*
 * Opens and closes the main scene's windows and recomputes whether people and objects can be
 * touched. Awake builds a registry of window references; the Show and Hide methods switch an
 * object's flag and then call BoolActiveNPCcollider, which reads the flags of the registered
 * slots, so no count of open windows has to be kept. Windows reused for different contents have
 * their option buttons hidden and stripped of listeners on opening, and callers set them up after
 * that call. Delays run through game::Later, and their callbacks hold references that are tested
 * again when the wait ends.
 */
#include "game/core/Ui_Manager.h"

#include <utility>

#include "game/SceneHelpers.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

// Event-card titles by code; other codes leave the title as it is.
const std::pair<int, const char*> kWin14Titles[] = {
    {1, "概率事件"}, {2, "人物事件"}, {3, "考公事件"}, {4, "面试事件"},
    {5, "生活事件"}, {6, "约会"},     {7, "约玩"},
};

// Texts of the generic text window's help buttons.
enum HelpText { k自遗忘题量, k高效插件, k网购临时卖场, k属性, k月支, k健康, k心情 };
// Indexed by HelpText, so the entries must stay in the order of that enum. Adjacent literals join
// into one text; the commas outside the quotes are what separates entries.
const char* const kHelpTexts[] = {
    "【会员】：\n会员用户可以获得更优质的题库（每次在线做题掌握题量获取提高20%,"
    "每日模拟考试次数上限增加1次）；\n\n"
    "【自遗忘题量】:\n每回合自动遗忘的题量，即每回合已掌握题量会自动减少这么多\n"
    "每回合遗忘数量会有小幅波动，这回合可能忘得少些，下回合可能忘得多些",
    "【高效插件】:"
    "\n设计师必备高效插件，生效时\n个人作品和商单项目中画图进度额外提升；\n画图和改图消耗的体力降低；\n"
    "获取作品评分的速度提高；\n\n工作室中员工工作能力提升；\n工作室员工完成订单要求回合数-1",
    "【临时卖场】:\n每回合不固定刷新一些商品。",
    "【体质】：\n影响一些交互的收益，影响农才属性的获取速度；\n\n【脑力】：\n影响一些交互的收益，影响美术属性"
    "的获取速度；"
    "\n\n【魅力】：\n影响一些交互的收益，影响行政属性的获取速度；\n\n【名声】：\n影响一些交互的收益，"
    "影响除了网购和彩票以外的所有物品单价；\n\n【美术】：\n影响设计师系列交互的最终收益；\n\n【行政】：\n"
    "影响考公系列交互的最终收益；\n\n【农才】：\n影响农耕系列交互的最终收益；",
    "【月支】:\n月固定支出,下个月1日会从现金中扣除",
    "【健康】:\n健康低于60后,<color=red>下回合将会患病</color>,获得负面效果,如不及时治疗,病情会恶化。"
    "<color=red>严重时可能直接结束游戏。</"
    "color>\n当恶化到一定阶段，常规手段将无法恢复健康，需要到医院花费高昂价格治疗。"
    "\n健康恢复到正常值后，负面状态将在<color=red>下回合消除</color>",
    "【心情】:\n心情低于60后,<color=red>当你降低健康时,会额外降低更多健康,心情越低,负面效果越严重</color>\n"
    "除此之外,回合开始时心情偏低将会导致<color=red>本回合初始体力将会大幅减少</color>,心情越低,越严重",
};

// Reads the object's own flag, so a screen left on inside a hidden parent still counts as on. An
// unset reference counts as off.
bool OwnFlagOn(const engine::Ref<GameObject>& o) {
    return o && o->activeSelf();
}
template <class C>
bool OwnFlagOn(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
}

// The Button on a window's child (by name), or null.
engine::Button* ChildButton(const engine::Ref<GameObject>& window, const char* child) {
    if (!window) return nullptr;
    GameObject* c = window->FindChild(child);
    if (!c) {
        engine::Log::Error(std::string("Ui_Manager: ") + window->name + " 缺少子物体 " + child);
        return nullptr;
    }
    return c->GetComponent<engine::Button>();
}

}  // namespace

void Ui_Manager::Awake() {
    game::SetShown(Panel_ActiveFarmland, false);
    game::SetShown(Panel_ActiveBigFarmland, false);
    const std::pair<const char*, std::string*> pictures[] = {
        {"情感事件_小花_1", &情感事件_小花_1},
        {"情感事件_小花_2", &情感事件_小花_2},
        {"情感事件_小花_2_op1", &情感事件_小花_2_op1},
        {"情感事件_小花_2_op2", &情感事件_小花_2_op2},
        {"情感事件_小花_2_op3", &情感事件_小花_2_op3},
        {"情感事件_艾薇_身体不舒服", &情感事件_艾薇_身体不舒服},
        {"情感事件_艾薇_修电脑", &情感事件_艾薇_修电脑},
        {"情感事件_艾薇_6_分支", &情感事件_艾薇_6_分支},
        {"情感事件_小花_3", &情感事件_小花_3},
        {"情感事件_小花_3_op1", &情感事件_小花_3_op1},
        {"情感事件_何同学_8", &情感事件_何同学_8},
    };
    // Copies each sprite name, so a field changed after Awake does not reach the dictionary.
    for (const auto& [key, sprite] : pictures) win14事件图片字典[key] = *sprite;
    // Built here rather than at the first frame, so the gate already holds for the first frame's callers.
    BuildRegistry();
}

// Runs after Awake has built the registry. Hiding windows here needs no rebuild, because the gate
// reads each object's flag at the moment it is asked.
void Ui_Manager::Start() {
    game::SetShown(测试按钮面板, false);
    game::SetShown(WINDOWS_20, false);
    game::SetShown(WINDOWS_21, false);
    game::SetShown(WINDOWS_2_Return_CloseBtn, false);
    game::SetShown(WINDOWS_13_GiftBackpack, false);
    game::SetShown(WINDOWS_2_Return, false);
    game::SetShown(WINDOWS_8_Shop, false);
    game::SetShown(Maps, false);
}

// Slots hold references to the objects the fields name at this moment. If a window field is
// pointed at another object later, the gate goes on watching the old one until this runs again.
// Clearing the slots first keeps a second run from leaving stale entries behind.
void Ui_Manager::BuildRegistry() {
    for (auto& slot : UiWINDWOS) slot.reset();
    // Stays empty when there is no story manager; its slot is then skipped by the gate like any
    // other unset window.
    engine::Ref<GameObject> plotStart;
    if (auto* story = EventAndStoryManager::Instance()) plotStart = story->PlotStart;
    const engine::Ref<GameObject> used[] = {
        WINDOWS_1,
        WINDOWS_2,
        WINDOWS_2_Return,
        WINDOWS_4_Phone,
        WINDOWS_5_Backpack,
        WINDOWS_7,
        WINDOWS_8_Shop,
        WINDOWS_9_Plan,
        WINDOWS_10_NextRoundReturn,
        WINDOWS_11_Computer,
        Maps,
        Panel_RecruitmentList,
        Panel_Staff,
        Panel_ActiveFarmland,
        WINDOWS_6_NPC,
        plotStart,
        OutComeConfirmWindwos,
        OutCome,
        WINDOWS_13_GiftBackpack,
        WINDOWS_14_RandomFeedback,
        NextRoundAnimation,
        WINDOWS_1_new,
        WINDOWS_14_new,
        WINDOWS_15_单位规定,
        WINDOWS_16,
        通用文本介绍窗口,
        得病弹窗,
        WINDOWS_17,
        WINDOWS_19,
        WINDOWS_20,
        WINDOWS_21,
        Panel_ActiveBigFarmland,
    };
    // The index has no bound check, so the list above must not grow past kRegistrySlots. A new
    // window that should block walking and touching has to be added to that list, since an
    // unlisted one does not count as open.
    int i = 0;
    for (const auto& w : used) UiWINDWOS[i++] = w;
}

bool Ui_Manager::AnyRegisteredWindowOpen() const {
    for (const auto& slot : UiWINDWOS)
        if (slot && slot->activeSelf()) return true;
    return false;
}

// Call this after the visibility change, not before: it reads the flags as they stand. With two
// windows open, closing one first turns touching on, then the other one's slot turns it off again,
// so the result does not depend on the order of opening.
void Ui_Manager::BoolActiveNPCcollider() {
    NPC_Manager* npc = NPC_Manager::Instance();
    npc->NPC_Collider2D_SetTrue_New();
    if (AnyRegisteredWindowOpen()) npc->NPC_Collider2D_SetFalse_New();
}

// ---- Value-change window ----

void Ui_Manager::Show_WINDOWS_2_Return() {
    // Opens first and hides again below if the panel has no active row. Rows must therefore be
    // added before this call, as ValueManager does: an effect string such as "A1:0" adds none, and
    // with no other rows present the window ends up closed.
    game::SetShown(WINDOWS_2_Return, true);
    game::SetShown(WINDOWS_2_Return_CloseBtn, true);
    if (WINDOWS_2_Return_CloseBtn) {
        if (auto* button = WINDOWS_2_Return_CloseBtn->GetComponent<engine::Button>()) {
            // For 0.4 s the button ignores clicks, so a quick second click does not dismiss the
            // window before it can be read.
            button->interactable = false;
            engine::Ref<engine::Button> ref(button);
            game::Later(this, 0.4f, [ref] {
                // The button may be gone by the time the delay ends, hence the test.
                if (ref) ref->interactable = true;
            });
        }
    }
    bool anyRow = false;
    if (auto* panel = A2_SceneObjectManager::Instance()->WINDOWS_2_Return_ValueShowPanel.get()) {
        for (const auto& child : panel->children())
            if (child->activeSelf() && !child->isDestroyed()) anyRow = true;
    } else {
        engine::Log::Error("Ui_Manager: 缺少 WINDOWS_2_Return_ValueShowPanel");
    }
    if (!anyRow) {
        game::SetShown(WINDOWS_2_Return, false);
        game::SetShown(WINDOWS_2_Return_CloseBtn, false);
    }
    // Runs after the empty check, so the gate sees whether the window really stayed open.
    BoolActiveNPCcollider();
}

void Ui_Manager::Close_WINDOWS_2_Return() {
    // Rows are destroyed, not hidden, so the next opening lists just its own changes and the row
    // check in Show_WINDOWS_2_Return is not satisfied by old ones.
    for (GameObject* row : GameObject::FindGameObjectsWithTag(kValueRowTag, true)) engine::Destroy(row);
    game::SetShown(WINDOWS_2_Return, false);
    game::SetShown(WINDOWS_2_Return_CloseBtn, false);
    BoolActiveNPCcollider();
}

// ---- Phone ----

void Ui_Manager::Show_WINDOWS_4_Phone() {
    game::SetShown(WINDOWS_4_Phone, true);
    PhoneManager* phone = PhoneManager::Instance();
    // These screens keep their own flags while the phone is closed, so each is switched off here;
    // otherwise one left on would reappear with the phone.
    for (auto* screen : {&phone->MessagePanel, &phone->ChatPanel, &phone->DayNewsPanel,
                         &phone->NewsDetailsPanel, &phone->OrderPanel, &phone->OrderSelectStaff_Panel})
        game::SetShown(*screen, false);
    BoolActiveNPCcollider();
}

void Ui_Manager::Hide_WINDOWS_4() {
    PhoneManager* phone = PhoneManager::Instance();
    // Both tests must come before the loop below, which hides these two screens: afterwards they
    // would read as closed and the calls would be skipped.
    if (OwnFlagOn(phone->备忘录界面)) phone->遍历清空指定消息绿点的封装函数("备忘录");
    if (OwnFlagOn(phone->新闻界面)) phone->遍历清空指定消息绿点的封装函数("新闻");
    for (auto* screen : {&phone->拼多多首页, &phone->拼多多购买成功页面, &phone->拼多多商品详情页,
                         &phone->备忘录界面, &phone->饿团外卖首页, &phone->新闻界面})
        game::SetShown(*screen, false);
    // This screen belongs to CommodityManager, so the loop over the phone's own screens does not
    // cover it.
    game::SetShown(CommodityManager::Instance()->彩票开奖界面, false);
    game::SetShown(WINDOWS_4_Phone, false);
    BoolActiveNPCcollider();
}

// ---- Relationship window ----

void Ui_Manager::Show_WINDOWS_6() {
    game::SetShown(WINDOWS_6_NPC, true);
    if (WINDOWS_6_NPC) {
        if (GameObject* guard = WINDOWS_6_NPC->FindChild("防误触层")) {
            // The layer is up for the first 0.4 s and then hidden by the delayed call. If the
            // child is missing, an error is logged and the window opens without it.
            guard->SetActive(true);
            engine::Ref<GameObject> ref(guard);
            game::Later(this, 0.4f, [ref] { game::SetShown(ref, false); });
        } else {
            engine::Log::Error("Ui_Manager: WINDOWS_6_NPC 缺少子物体 防误触层");
        }
    }
    BoolActiveNPCcollider();
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    for (auto* b : {&rel->WIN6_Btn_Chat, &rel->WIN6_Btn_Gift, &rel->WIN6_Btn_Discuss, &rel->WIN6_Btn_Dating,
                    &rel->WIN6_Btn_Marry}) {
        // The buttons are reused from one opening to the next. Handlers are removed as well as the
        // buttons hidden, so a click cannot run an action left from an earlier opening. Add
        // listeners and show the wanted buttons after this call, because anything set before it is
        // lost.
        if (!*b) continue;
        (*b)->onClick.RemoveAllListeners();
        (*b)->gameObject()->SetActive(false);
    }
}

void Ui_Manager::Hide_WINDOWS_6() {
    game::SetShown(WINDOWS_6_NPC, false);
    BoolActiveNPCcollider();
}

// ---- Choice window ----

void Ui_Manager::Show_WINDOWS_7() {
    game::SetShown(WINDOWS_7, true);
    BoolActiveNPCcollider();
    // Leaves the window with no visible option and no handler. The caller fills in the texts, adds
    // listeners and shows between one and three buttons afterwards.
    for (auto* b : {&WINDOWS_7_Options1, &WINDOWS_7_Options2, &WINDOWS_7_Options3})
        if (*b) (*b)->onClick.RemoveAllListeners();
    for (auto* b : {&WINDOWS_7_Options1, &WINDOWS_7_Options2, &WINDOWS_7_Options3}) game::SetShown(*b, false);
}

void Ui_Manager::Hide_WINDOWS_7() {
    game::SetShown(WINDOWS_7, false);
    BoolActiveNPCcollider();
}

// ---- Shop ----

void Ui_Manager::Show_WINDOWS_8() {
    game::SetShown(WINDOWS_8_Shop, true);
    // Here the closer stays visible but does not react for 0.4 s, whereas ShowWithBlankClick hides
    // it for the same time. A missing child is logged by ChildButton and the shop still opens.
    if (engine::Button* blank = ChildButton(WINDOWS_8_Shop, "blankClick")) {
        blank->interactable = false;
        engine::Ref<engine::Button> ref(blank);
        game::Later(this, 0.4f, [ref] {
            if (ref) ref->interactable = true;
        });
    }
    BoolActiveNPCcollider();
    if (GameObject* icons = CommodityManager::Instance()->GoodsIcons.get()) {
        const auto& kids = icons->children();
        // Icons from the previous visit are hidden, not removed, so the code that fills the shop
        // must show the ones it wants after this call.
        for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i)
            if (kids[i]->activeSelf()) kids[i]->SetActive(false);
    }
}

void Ui_Manager::Hide_WINDOWS_8() {
    game::SetShown(WINDOWS_8_Shop, false);
    BoolActiveNPCcollider();
}

// ---- Home computer ----

void Ui_Manager::Show_WINDOWS_11() {
    PlayerStopMove::Instance()->_PlayerStopMove();
    game::SetShown(WINDOWS_11_Computer, true);
    BoolActiveNPCcollider();
}

void Ui_Manager::Hide_WINDOWS_11() {
    PlayerStopMove::Instance()->_PlayerStopMove();
    game::SetShown(WINDOWS_11_Computer, false);
    BoolActiveNPCcollider();
}

// ---- Generic text window ----

void Ui_Manager::Show通用文本介绍窗口() {
    game::SetShown(通用文本介绍窗口, true);
    BoolActiveNPCcollider();
}

void Ui_Manager::Hide通用文本介绍窗口() {
    game::SetShown(通用文本介绍窗口, false);
    BoolActiveNPCcollider();
}

// If the text reference is unset, the window still opens and keeps the content it had.
void Ui_Manager::打开窗口并修改通用文本介绍窗口内容的函数(const std::string& 通用文本介绍窗口内容) {
    Show通用文本介绍窗口();
    if (通用文本介绍窗口内容文本) 通用文本介绍窗口内容文本->text = 通用文本介绍窗口内容;
}

void Ui_Manager::自遗忘题量说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k自遗忘题量]);
}
void Ui_Manager::高效插件说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k高效插件]);
}
void Ui_Manager::网购临时卖场说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k网购临时卖场]);
}
void Ui_Manager::属性说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k属性]);
}
void Ui_Manager::月支说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k月支]);
}
void Ui_Manager::健康说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k健康]);
}
void Ui_Manager::心情说明() {
    打开窗口并修改通用文本介绍窗口内容的函数(kHelpTexts[k心情]);
}

// ---- Event card ----

void Ui_Manager::Show_WINDOWS_14() {
    game::SetShown(WINDOWS_14_RandomFeedback, true);
    if (WIN14_TitleText) WIN14_TitleText->text = "概率事件";
    // Clears the card before the caller adds its options, so options must be set after
    // Show_WINDOWS_14 and within the second that the timer below waits.
    ResetAllwin14Option();
    BoolActiveNPCcollider();
    game::SetShown(提示_点击任意位置关闭, false);
    game::SetShown(提示_点击任意继续, false);
    // After one second the card becomes closable unless the first option or the continue hint has
    // been switched on meanwhile. Other options are not tested: a card that used just
    // WIN14_Options2 would get the close button too, so options should be filled from the first
    // one on.
    game::Later(this, 1.0f, [this, self = engine::Ref<Ui_Manager>(this)] {
        // The lambda also captures the raw pointer, so this test has to come before any member is
        // read.
        if (!self) return;
        if (OwnFlagOn(WIN14_Options1) || OwnFlagOn(提示_点击任意继续)) return;
        game::SetShown(WIN14_CloseBtn, true);
        game::SetShown(提示_点击任意位置关闭, true);
    });
}

// Removing the listeners matters as much as hiding: a handler added at each showing would
// otherwise pile up, and one click on the second card would run both. The close and continue
// buttons are cleared too, so their handlers must be added anew each time.
void Ui_Manager::ResetAllwin14Option() {
    for (auto* b : {&WIN14_Options1, &WIN14_Options2, &WIN14_Options3, &WIN14_Options4, &WIN14_CloseBtn,
                    &WIN14_ContinueBtn}) {
        if (!*b) continue;
        (*b)->gameObject()->SetActive(false);
        (*b)->onClick.RemoveAllListeners();
    }
}

void Ui_Manager::Hide_WINDOWS_14() {
    game::SetShown(WINDOWS_14_RandomFeedback, false);
    BoolActiveNPCcollider();
}

// Writes to the fields ending in _new, not to the title that Show_WINDOWS_14 sets. The image is
// replaced even when the code matches no title: code 9 keeps the old title but takes the new
// picture.
void Ui_Manager::changeWin14TitleAndImage(int title, const std::string& WIN14_Image) {
    for (const auto& [code, text] : kWin14Titles)
        if (code == title && WIN14_TitleText_new) WIN14_TitleText_new->text = text;
    if (WIN14_Image_new) WIN14_Image_new->sprite = WIN14_Image;
}

void Ui_Manager::changeWin16Image(const std::string& WIN16_Image) {
    if (WIN16_Image_new) WIN16_Image_new->sprite = WIN16_Image;
}

// ---- Plain windows ----

void Ui_Manager::Show_WINDOWS_17() {
    game::SetShown(WINDOWS_17, true);
    BoolActiveNPCcollider();
}
void Ui_Manager::Hide_WINDOWS_17() {
    game::SetShown(WINDOWS_17, false);
    BoolActiveNPCcollider();
}
void Ui_Manager::Show_WINDOWS_19() {
    game::SetShown(WINDOWS_19, true);
    BoolActiveNPCcollider();
}
void Ui_Manager::Hide_WINDOWS_19() {
    game::SetShown(WINDOWS_19, false);
    BoolActiveNPCcollider();
}

namespace {
// Opens a report window whose full-window closer "blankClick" stays hidden for 0.4 s.
void ShowWithBlankClick(Ui_Manager* owner, const engine::Ref<GameObject>& window) {
    game::SetShown(window, true);
    if (!window) return;
    // A missing child ends the helper early with the window already shown, so the callers run the
    // gate themselves after it returns.
    GameObject* blank = window->FindChild("blankClick");
    if (!blank) {
        engine::Log::Error("Ui_Manager: " + window->name + " 缺少子物体 blankClick");
        return;
    }
    blank->SetActive(false);
    engine::Ref<GameObject> ref(blank);
    game::Later(owner, 0.4f, [ref] { game::SetShown(ref, true); });
}
}  // namespace

void Ui_Manager::Show_WINDOWS_20() {
    ShowWithBlankClick(this, WINDOWS_20);
    BoolActiveNPCcollider();
}
void Ui_Manager::Show_WINDOWS_21() {
    ShowWithBlankClick(this, WINDOWS_21);
    BoolActiveNPCcollider();
}
void Ui_Manager::Hide_WINDOWS_20() {
    game::SetShown(WINDOWS_20, false);
    BoolActiveNPCcollider();
}
void Ui_Manager::Hide_WINDOWS_21() {
    game::SetShown(WINDOWS_21, false);
    BoolActiveNPCcollider();
}

void Ui_Manager::Btn_UserValuePanel() {
    // This panel is not in the registry, so opening it does not block walking or touching; the
    // gate call just re-evaluates the other windows.
    if (UserValuePanel) UserValuePanel->SetActive(!UserValuePanel->activeSelf());
    BoolActiveNPCcollider();
}

void Ui_Manager::一键入QQ群() {
    if (QQ群链接.empty()) {
        engine::Log::Warning("Ui_Manager: 未配置玩家群链接");
        return;
    }
    engine::Application::OpenURL(QQ群链接);
}

// ---- Developer test panel ----

void Ui_Manager::是否显示测试按钮() {
    // A development aid: only with the developer switch on.
    if (!A1_ScriptManager::Instance()->调试模式) return;
    // The panel is outside the registry, so its toggle needs no gate call.
    if (测试按钮面板) 测试按钮面板->SetActive(!测试按钮面板->activeSelf());
}

void Ui_Manager::无限金币() {
    // Writes the field directly and so bypasses ChangeValue: no row appears and the earned total
    // is unchanged. UpdateValueText is then needed to refresh the label and run the task and
    // achievement checks.
    ValueManager* v = ValueManager::Instance();
    v->currentA1Value = 9999999;
    v->UpdateValueText();
}

void Ui_Manager::无限体力() {
    ValueManager* v = ValueManager::Instance();
    // The base maximum has to be raised, since UpdateValueText recomputes maxA2Value from it and
    // the illness factor. With a factor of 0.8 the maximum becomes 7999, while the current stamina
    // stays at 9999.
    v->maxA2常规 = 9999;
    v->maxA2_MaxValue = 99999;
    v->maxA2Value = 9999;
    v->currentA2Value = 9999;
    v->UpdateValueText();
}

void Ui_Manager::无限健康() {
    ValueManager* v = ValueManager::Instance();
    // The health maximum is not derived from a base, so setting it directly is enough. The bounded
    // health keys still clamp to 100, so the next "A3家具" change brings the value back down.
    v->maxA3Value = 9999;
    v->currentA3Value = 9999;
    v->UpdateValueText();
}

void Ui_Manager::无限心情() {
    ValueManager* v = ValueManager::Instance();
    // The mood maximum follows from this base, and UpdateValueText caps the current mood at the
    // result; raising just maxA4Value would be undone by the refresh.
    v->maxA4常规 = 9999;
    v->maxA4Value = 9999;
    v->currentA4Value = 9999;
    v->UpdateValueText();
}
