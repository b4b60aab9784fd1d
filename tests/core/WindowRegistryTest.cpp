/*
 * Drives the window manager through its open and close calls and checks what that does to the
 * player and the NPC. The fixture builds a new scene for each test, and Free() and Blocked() then
 * read the state of the gate. Show and Hide calls are expected to have updated the gate by the
 * time they return, while tests that flip an object's flag themselves must call
 * BoolActiveNPCcollider() before looking. A test that swaps in a new window object must also call
 * BuildRegistry() first. Timed behaviour is checked by advancing the clock with Seconds() to just
 * before and just after a limit.
 */
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

class WindowRegistryTest : public WindowsFixture {};

TEST_F(WindowRegistryTest, RegistryHoldsTheThirtyTwoWindowsInSlotOrderFromTheStart) {
    Ui_Manager* u = ui();
    // The slot index does not follow the number in the window's name: slot 5 holds WINDOWS_7 and
    // slot 14 holds WINDOWS_6_NPC. Look a window up by its slot here, not by its name.
    EXPECT_EQ(u->UiWINDWOS[2].get(), u->WINDOWS_2_Return.get());
    EXPECT_EQ(u->UiWINDWOS[5].get(), u->WINDOWS_7.get());
    EXPECT_EQ(u->UiWINDWOS[14].get(), u->WINDOWS_6_NPC.get());
    EXPECT_EQ(u->UiWINDWOS[19].get(), u->WINDOWS_14_RandomFeedback.get());
    EXPECT_EQ(u->UiWINDWOS[20].get(), u->NextRoundAnimation.get());
    EXPECT_EQ(u->UiWINDWOS[25].get(), u->通用文本介绍窗口.get());
    EXPECT_EQ(u->UiWINDWOS[29].get(), u->WINDOWS_20.get());
    // Slots from 32 up to kRegistrySlots must be empty; a window added there fails this loop,
    // which prints its index.
    for (int i = 32; i < Ui_Manager::kRegistrySlots; ++i) EXPECT_FALSE(u->UiWINDWOS[i]) << i;
    // The first frame closed the windows the scene leaves open.
    for (auto* w :
         {&u->WINDOWS_20, &u->WINDOWS_21, &u->WINDOWS_8_Shop, &u->WINDOWS_2_Return, &u->测试按钮面板})
        EXPECT_FALSE((*w)->activeSelf()) << (*w)->name;
    u->BoolActiveNPCcollider();
    EXPECT_TRUE(Free());
}

// Only a registered object's own flag counts, not whether its parents show.
TEST_F(WindowRegistryTest, GateReadsTheOwnFlagOfNestedWindows) {
    struct Case {
        const char* what;
        bool ownFlag;
        bool parentShown;
        bool blocked;
    };
    // The first and last rows both show nothing on screen, yet only the first blocks, so the
    // expected result equals ownFlag in each row.
    const Case cases[] = {
        {"own flag on under a hidden parent", true, false, true},
        {"own flag on under a shown parent", true, true, true},
        {"own flag off under a shown parent", false, true, false},
        {"own flag off under a hidden parent", false, false, false},
    };
    // The fixture nests this window in a panel made just for it, so switching the parent here
    // affects no other window.
    GameObject* window = ui()->WINDOWS_15_单位规定.get();
    for (const Case& c : cases) {
        window->parent()->SetActive(c.parentShown);
        window->SetActive(c.ownFlag);
        // The flags were set directly on the objects, not through a Show or Hide call, so the gate
        // has to be worked out again by hand.
        ui()->BoolActiveNPCcollider();
        EXPECT_EQ(Blocked(), c.blocked) << c.what;
        // Free() is not simply the opposite of Blocked(): if only one of player and collider were
        // switched, both would be false. Checking the two together catches such a half-applied
        // gate.
        EXPECT_EQ(Free(), !c.blocked) << c.what;
    }
}

TEST_F(WindowRegistryTest, ClosingOneWindowKeepsTheGateShutWhileAnotherIsOpen) {
    ui()->Show_WINDOWS_14();
    ui()->Show_WINDOWS_7();
    EXPECT_TRUE(Blocked());
    // Closing WINDOWS_7 must look at the remaining windows instead of just reopening the gate,
    // because the event card is still up.
    ui()->Hide_WINDOWS_7();
    EXPECT_TRUE(Blocked());
    ui()->Hide_WINDOWS_14();
    EXPECT_TRUE(Free());
}

TEST_F(WindowRegistryTest, GateStopsAWalkingPlayer) {
    // Stands for a walk in progress. Blocked() does not look at isMoving, so the flag gets its own
    // check below.
    player->isMoving = true;
    ui()->Show_WINDOWS_17();
    EXPECT_FALSE(player->isMoving);
    EXPECT_TRUE(Blocked());
    ui()->Hide_WINDOWS_17();
    EXPECT_TRUE(Free());
}

TEST_F(WindowRegistryTest, UnregisteredPanelsNeverBlock) {
    ui()->Btn_UserValuePanel();
    EXPECT_TRUE(ui()->UserValuePanel->activeSelf());
    EXPECT_TRUE(Free());
    // The same call toggles the panel: the first one opened it, this one closes it.
    ui()->Btn_UserValuePanel();
    EXPECT_FALSE(ui()->UserValuePanel->activeSelf());
}

TEST_F(WindowRegistryTest, TheIntroStoryObjectCountsAsAWindow) {
    GameObject* intro = GameObject::Create("PlotStart");
    EventAndStoryManager::Instance()->PlotStart = intro;
    // The registry was built before this object was assigned, so it must be rebuilt for the gate
    // to count the object. A newly created object is active, which is why the gate blocks without
    // a SetActive(true).
    ui()->BuildRegistry();
    ui()->BoolActiveNPCcollider();
    EXPECT_TRUE(Blocked());
    intro->SetActive(false);
    ui()->BoolActiveNPCcollider();
    EXPECT_TRUE(Free());
}

TEST_F(WindowRegistryTest, ValueWindowWithoutRowsClosesAtOnce) {
    // No value change was reported beforehand, so there is no row to show and the window has to be
    // closed again before the call returns.
    ui()->Show_WINDOWS_2_Return();
    EXPECT_FALSE(ui()->WINDOWS_2_Return->activeSelf());
    EXPECT_FALSE(ui()->WINDOWS_2_Return_CloseBtn->activeSelf());
    EXPECT_TRUE(Free());
}

// Closing controls of a window that has just opened stay inert for 0.4 s.
TEST_F(WindowRegistryTest, CloseControlsAreInertForFourTenthsOfASecond) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> usable;
    };
    auto button = [](const engine::Ref<GameObject>& w, const char* child) {
        return w->FindChild(child)->GetComponent<engine::Button>();
    };
    Ui_Manager* u = ui();
    // Readiness is read in three ways: the Button's interactable state, the active flag of the
    // blankClick child, and, for the relation window, the guard layer being gone. The last one is
    // negated because an active layer means the window is still locked.
    const Case cases[] = {
        {"value-change close button",
         [&] {
             // A row has to be reported first, otherwise the window would close at once and there
             // would be no lock to measure.
             ValueManager::Instance()->WIN2_ValueShow("A1", 5);
             u->Show_WINDOWS_2_Return();
         },
         [&] { return u->WINDOWS_2_Return_CloseBtn->GetComponent<engine::Button>()->IsInteractable(); }},
        {"shop blank click", [&] { u->Show_WINDOWS_8(); },
         [&] { return button(u->WINDOWS_8_Shop, "blankClick")->IsInteractable(); }},
        {"sales report blank click", [&] { u->Show_WINDOWS_20(); },
         [&] { return u->WINDOWS_20->FindChild("blankClick")->activeSelf(); }},
        {"studio board blank click", [&] { u->Show_WINDOWS_21(); },
         [&] { return u->WINDOWS_21->FindChild("blankClick")->activeSelf(); }},
        {"relation window guard layer", [&] { u->Show_WINDOWS_6(); },
         [&] { return !u->WINDOWS_6_NPC->FindChild("防误触层")->activeSelf(); }},
    };
    // Each control is read at 0, 0.3 and 0.45 s, so the 0.4 s limit falls between the last two
    // readings. Windows stay open from one case to the next, which works because each case uses a
    // different window.
    for (const Case& c : cases) {
        c.open();
        EXPECT_FALSE(c.usable()) << c.what;
        Seconds(0.3);
        EXPECT_FALSE(c.usable()) << c.what;
        Seconds(0.15);
        EXPECT_TRUE(c.usable()) << c.what;
    }
}

TEST_F(WindowRegistryTest, EarlyPressOnTheValueWindowCloseButtonDoesNothing) {
    ValueManager::Instance()->WIN2_ValueShow("A2", -15);
    ui()->Show_WINDOWS_2_Return();
    auto* close = ui()->WINDOWS_2_Return_CloseBtn->GetComponent<engine::Button>();
    // Press() reports whether the press was taken. During the lock it returns false and must leave
    // both the window and the gate as they were.
    EXPECT_FALSE(close->Press());
    EXPECT_TRUE(ui()->WINDOWS_2_Return->activeSelf());
    EXPECT_TRUE(Blocked());
    Seconds(0.45);
    EXPECT_TRUE(close->Press());
    EXPECT_FALSE(ui()->WINDOWS_2_Return->activeSelf());
    // Closing must also remove the value rows: no object may still carry the row tag.
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag(kValueRowTag, true).empty());
    EXPECT_TRUE(Free());
}

// Handlers added at run time go when the window opens; those bound in the scene stay.
TEST_F(WindowRegistryTest, OpeningClearsRunTimeHandlersAndKeepsSceneHandlers) {
    Ui_Manager* u = ui();
    struct Case {
        const char* what;
        std::vector<engine::Button*> buttons;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"choice window",
         {u->WINDOWS_7_Options1.get(), u->WINDOWS_7_Options2.get(), u->WINDOWS_7_Options3.get()},
         [&] { u->Show_WINDOWS_7(); }},
        {"event card",
         {u->WIN14_Options1.get(), u->WIN14_Options2.get(), u->WIN14_Options3.get(), u->WIN14_Options4.get(),
          u->WIN14_CloseBtn.get(), u->WIN14_ContinueBtn.get()},
         [&] { u->Show_WINDOWS_14(); }},
    };
    for (const Case& c : cases) {
        std::vector<int> persistentBefore;
        for (engine::Button* b : c.buttons) {
            // Switched on first so that the inactive check after opening proves the window hid the
            // button, not that it was hidden already.
            b->gameObject()->SetActive(true);
            // Two handlers, so that an opening which removes just one of them is caught.
            b->onClick.AddListener([] {});
            b->onClick.AddListener([] {});
            persistentBefore.push_back(b->onClick.PersistentListenerCount());
        }
        c.open();
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            EXPECT_EQ(c.buttons[i]->onClick.RuntimeListenerCount(), 0) << c.what << " " << i;
            EXPECT_EQ(c.buttons[i]->onClick.PersistentListenerCount(), persistentBefore[i])
                << c.what << " " << i;
            EXPECT_FALSE(c.buttons[i]->gameObject()->activeSelf()) << c.what << " " << i;
        }
    }
    // The card's scene-bound close action still closes it.
    EXPECT_GT(u->WIN14_CloseBtn->onClick.PersistentListenerCount(), 0);
}

TEST_F(WindowRegistryTest, EventCardOffersItsCloseButtonAfterOneSecondUnlessItHasOptions) {
    Ui_Manager* u = ui();
    u->Show_WINDOWS_14();
    EXPECT_EQ(u->WIN14_TitleText->text, "概率事件");
    Seconds(0.9);
    EXPECT_FALSE(u->WIN14_CloseBtn->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(u->WIN14_CloseBtn->gameObject()->activeSelf());
    EXPECT_TRUE(u->提示_点击任意位置关闭->activeSelf());
    EXPECT_TRUE(u->WIN14_CloseBtn->Press());
    EXPECT_FALSE(u->WINDOWS_14_RandomFeedback->activeSelf());
    EXPECT_TRUE(Free());

    u->Show_WINDOWS_14();
    // Must come after Show_WINDOWS_14(), which hides the option buttons. The close button then has
    // to stay away at 1.1 s, so the choice is made when the second has passed, not at opening.
    u->WIN14_Options1->gameObject()->SetActive(true);
    Seconds(1.1);
    EXPECT_FALSE(u->WIN14_CloseBtn->gameObject()->activeSelf());
    EXPECT_FALSE(u->提示_点击任意位置关闭->activeSelf());
}

TEST_F(WindowRegistryTest, EventCardTitleCodes) {
    // Codes 1 to 7 have titles of their own; 0 and 8 lie just outside that range and fall back to
    // the title of 7.
    const std::pair<int, const char*> cases[] = {{1, "概率事件"}, {2, "人物事件"}, {3, "考公事件"},
                                                 {4, "面试事件"}, {5, "生活事件"}, {6, "约会"},
                                                 {7, "约玩"},     {0, "约玩"},     {8, "约玩"}};
    for (const auto& [code, title] : cases) {
        const std::string picture = "pic" + std::to_string(code);
        ui()->changeWin14TitleAndImage(code, picture);
        EXPECT_EQ(ui()->WIN14_TitleText_new->text, title) << code;
        EXPECT_EQ(ui()->WIN14_Image_new->sprite, picture) << code;
    }
    ui()->changeWin16Image("p16");
    EXPECT_EQ(ui()->WIN16_Image_new->sprite, "p16");
}

TEST_F(WindowRegistryTest, PictureDictionaryHoldsTheElevenStoryPictures) {
    const auto& d = ui()->win14事件图片字典;
    // The size catches an added or dropped picture, while the keys below are a sample of four.
    EXPECT_EQ(d.size(), 11u);
    for (const char* key :
         {"情感事件_小花_1", "情感事件_小花_2_op3", "情感事件_艾薇_6_分支", "情感事件_何同学_8"})
        EXPECT_TRUE(d.contains(key)) << key;
}

TEST_F(WindowRegistryTest, HelpButtonsOpenTheTextWindowWithTheirText) {
    ui()->月支说明();
    EXPECT_TRUE(ui()->通用文本介绍窗口->activeSelf());
    EXPECT_EQ(ui()->通用文本介绍窗口内容文本->text, "【月支】:\n月固定支出,下个月1日会从现金中扣除");
    EXPECT_TRUE(Blocked());
    ui()->Hide通用文本介绍窗口();
    EXPECT_TRUE(Free());
    ui()->网购临时卖场说明();
    EXPECT_EQ(ui()->通用文本介绍窗口内容文本->text, "【临时卖场】:\n每回合不固定刷新一些商品。");
}

TEST_F(WindowRegistryTest, ChatGroupLinkComesFromTheSettingsFile) {
    // The expected link is read from the same settings file, so changing it there needs no change
    // here. The ASSERTs matter because later lines use the loaded text and the last opened URL,
    // which must exist.
    auto text = engine::Assets::LoadText("config/links.json");
    ASSERT_TRUE(text);
    nlohmann::ordered_json settings;
    ASSERT_TRUE(engine::ParseJson(*text, settings, "links"));
    const std::string link = settings.at("qq_group_url").get<std::string>();
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(ui()->QQ群链接, link);
    ui()->一键入QQ群();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), link);
}

TEST_F(WindowRegistryTest, DeveloperPanelOnlyWithTheDeveloperSwitch) {
    ui()->是否显示测试按钮();
    EXPECT_FALSE(ui()->测试按钮面板->activeSelf());
    EXPECT_FALSE(GameObject::Find("是否显示测试按钮"));
    // The switch is read when the method is called, so setting it after the scene has loaded is
    // enough.
    A1_ScriptManager::Instance()->调试模式 = true;
    ui()->是否显示测试按钮();
    EXPECT_TRUE(ui()->测试按钮面板->activeSelf());
    ui()->无限体力();
    ValueManager* v = ValueManager::Instance();
    EXPECT_EQ(v->maxA2_MaxValue, 99999);
    EXPECT_EQ(v->currentA2Value, 9999);
    ui()->是否显示测试按钮();
    EXPECT_FALSE(ui()->测试按钮面板->activeSelf());
}

TEST_F(WindowRegistryTest, ThePhoneOpensOnItsHomeScreenAndClosesEveryInnerScreen) {
    PhoneManager* phone = PhoneManager::Instance();
    GameObject* window = GameObject::Create("WINDOWS_4_Phone");
    window->SetActive(false);
    ui()->WINDOWS_4_Phone = window;
    // Rebuilt because the phone field now points to a new object, which the gate would otherwise
    // not count.
    ui()->BuildRegistry();
    std::vector<engine::Ref<GameObject>*> openOnShow = {&phone->MessagePanel, &phone->ChatPanel,
                                                        &phone->DayNewsPanel, &phone->NewsDetailsPanel,
                                                        &phone->OrderPanel,   &phone->OrderSelectStaff_Panel};
    // These are left alone when the phone opens and must be closed when it is hidden.
    std::vector<engine::Ref<GameObject>*> openOnHide = {&phone->拼多多首页,
                                                        &phone->拼多多购买成功页面,
                                                        &phone->拼多多商品详情页,
                                                        &phone->备忘录界面,
                                                        &phone->饿团外卖首页,
                                                        &phone->新闻界面,
                                                        &CommodityManager::Instance()->彩票开奖界面};
    for (auto* screens : {&openOnShow, &openOnHide})
        for (auto* screen : *screens) *screen = GameObject::Create("screen", window);
    ui()->Show_WINDOWS_4_Phone();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(Blocked());
    for (auto* screen : openOnShow) EXPECT_FALSE((*screen)->activeSelf());
    // Still open at this point, which gives the check after Hide_WINDOWS_4() something to prove.
    for (auto* screen : openOnHide) EXPECT_TRUE((*screen)->activeSelf());
    ui()->Hide_WINDOWS_4();
    EXPECT_FALSE(window->activeSelf());
    for (auto* screen : openOnHide) EXPECT_FALSE((*screen)->activeSelf());
    EXPECT_TRUE(Free());
}

}  // namespace
