/*
 * Tests the design orders, their drawing work, the efficiency plugin and the game lobby of the
 * in-game computer. An order exists twice, as a record in 订单数据存储ListT and as a scene item under
 * OrderListAutoLayout, and the tests check that both stay in step when a board is made, an order
 * is taken or a save is loaded. KnownBoard() scripts the first three orders so that targets and
 * rewards are known, and later steps press the buttons on those items. Frames and seconds are run
 * where scene items, toasts or tasks need time to catch up.
 */
#include "careers/ComputerWindow.h"
#include "core/ToastTexts.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/story/DialogManager.h"

namespace {

using engine::GameObject;

// The order board, the equipment and the game lobby of the computer in the real main scene.
class OrderBoardTest : public ComputerWindowFixture {
protected:
    // The base SetUp() runs first because values is used right after it. Art starts at 0, so a
    // medium order is refused until a test raises it.
    void SetUp() override {
        ComputerWindowFixture::SetUp();
        values->currentB1Value = 0;
        Ui_Manager::Instance()->Show_WINDOWS_11();
    }
    // Reads the items in layout order, which the tests match with the order of the records. The
    // tag filter leaves out other children of the layout.
    std::vector<GameObject*> Orders() {
        std::vector<GameObject*> out;
        for (const auto& c : pc->OrderListAutoLayout->children())
            if (c->tag == "UiOrder") out.push_back(c.get());
        return out;
    }
    // A new board whose first orders draw the scripted values (number step, size, factor, three rewards).
    void NewBoard(std::initializer_list<double> firstOrders) {
        // An order takes six draws, and all three rewards are drawn whatever its size. Orders past
        // the scripted ones draw at random, and the script is cleared after two frames so that
        // nothing left over reaches a later step.
        engine::Random::Script(firstOrders);
        pc->RandomCreateOrder();
        Frames(2);
        engine::Random::ClearScript();
        pc->OrderPanel->SetActive(true);
    }
    // The "?" stands for not found yet: the visit goes on while it is there and stops after the
    // first match, and a missing name comes back as "?" in the failed comparison.
    static std::string Text(GameObject* item, const std::string& name) {
        std::string out = "?";
        item->VisitTree(true, [&](const GameObject& o) {
            if (o.name == name) out = o.GetComponent<engine::Text>()->text;
            return out == "?";
        });
        return out;
    }
    static void Press(GameObject* item, const std::string& button) {
        GameObject* b = nullptr;
        item->VisitTree(false, [&](const GameObject& o) {
            // The visitor hands out const objects while pressing needs a mutable one, hence the
            // cast. The first match ends the visit.
            if (o.name == button) b = const_cast<GameObject*>(&o);
            return b == nullptr;
        });
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->GetComponent<engine::Button>()->Press()) << button;
    }
    static std::string ShownLine() { return DialogManager::Instance()->WINDOWS1_DialogText->text; }
    // The same markup rewriting is applied to the row as to the shown line, so the two can be
    // compared as strings. A missing row yields a text with its id, which then appears in the
    // failure.
    static std::string RowText(int id) {
        const DialogManager::Row* row = DialogManager::Instance()->FindRow(id);
        return row ? DialogManager::RewriteMarkup(row->cells[2]) : "no row " + std::to_string(id);
    }
    // Three known orders first: small, medium, large.
    void KnownBoard() {
        NewBoard({2, 0.7, 100, 1500, 3000, 7000, 1, 0.8, 119, 1799, 4999, 8999, 1, 0.96, 80, 1200, 2500, 6000});
    }
};

TEST_F(OrderBoardTest, FifteenOrdersWithTheirSizeTargetRewardAndDeadline) {
    KnownBoard();
    auto orders = Orders();
    ASSERT_EQ(orders.size(), 15u);
    ASSERT_EQ(pc->订单数据存储ListT.size(), 15u);
    struct Want {
        const char* number;
        const char* size;
        int target, reward, rounds;
    };
    // The factor is a percentage applied to a base target and to the reward drawn for that size.
    // Medium: 2500 x 1.19 = 2975, and its second reward 4999 x 1.19 = 5948.81 becomes 5949. Large:
    // 4500 x 0.8 = 3600, and its third reward 6000 x 0.8 = 4800.
    const Want want[] = {
        {"订单: 02", "小型项目", 1000, 1500, 3},
        {"订单: 03", "中型项目", 2975, 5949, 4},
        {"订单: 04", "大型项目", 3600, 4800, 5},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const 订单数据存储& r = pc->订单数据存储ListT[static_cast<size_t>(i)];
        EXPECT_EQ(r.订单编号, want[i].number);
        EXPECT_EQ(r.项目类型, want[i].size);
        EXPECT_EQ(r.目标评分, want[i].target);
        EXPECT_EQ(r.订单报酬, want[i].reward);
        EXPECT_EQ(r.交单时间, want[i].rounds);
        EXPECT_EQ(Text(orders[static_cast<size_t>(i)], "OrderName"), want[i].number);
        EXPECT_EQ(Text(orders[static_cast<size_t>(i)], "OrderTargetScore"), std::to_string(want[i].target));
        EXPECT_EQ(Text(orders[static_cast<size_t>(i)], "OrderGet"), std::to_string(want[i].reward));
    }
    // Numbers grow by 1 or 2 an order.
    int last = 4;
    for (size_t i = 3; i < 15; ++i) {
        // size() counts bytes, so the multi-byte characters of the prefix are cut off whole. The
        // zero belongs to the prefix: "订单: 05" leaves "5".
        const int n = std::stoi(pc->订单数据存储ListT[i].订单编号.substr(std::string("订单: 0").size()));
        EXPECT_TRUE(n == last + 1 || n == last + 2) << n;
        last = n;
    }

    // The next round's board replaces this one, in the list too.
    pc->RandomCreateOrder();
    Frames(2);
    EXPECT_EQ(Orders().size(), 15u);
    EXPECT_EQ(pc->订单数据存储ListT.size(), 15u);
    // A different number in the first place shows that the new records took the place of the old
    // ones and were not added behind them.
    EXPECT_NE(pc->订单数据存储ListT[0].订单编号, "订单: 02");
}

TEST_F(OrderBoardTest, SizeSharesFollowArtUpToTenThousand) {
    struct Case {
        int art;
        double x;
        const char* size;
    };
    // At art 0 a draw up to 0.70 is small, up to 0.95 medium, and above that large. At 10000 the
    // medium limit has come down to 0.6, and 20000 gives the same sizes there, so the shift has
    // stopped.
    const Case cases[] = {
        {0, 0.70, "小型项目"}, {0, 0.71, "中型项目"}, {0, 0.95, "中型项目"}, {0, 0.951, "大型项目"},
        {10000, 0.2, "小型项目"}, {10000, 0.6, "中型项目"}, {10000, 0.61, "大型项目"},
        {20000, 0.6, "中型项目"}, {20000, 0.61, "大型项目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.art << " " << c.x);
        values->currentB1Value = c.art;
        NewBoard({1, c.x, 100, 1500, 3000, 7000});
        EXPECT_EQ(pc->订单数据存储ListT[0].项目类型, c.size);
    }
}

TEST_F(OrderBoardTest, TheBoardOpensOnlyOnceUnlocked) {
    pc->ActiveOrderIndex = 0;
    pc->OpenOrderPanel();
    EXPECT_FALSE(pc->OrderPanel->activeSelf());
    EXPECT_EQ(ShownLine(), RowText(9));

    pc->ActiveOrderIndex = 1;
    pc->OpenOrderPanel();
    EXPECT_TRUE(pc->OrderPanel->activeSelf());
    EXPECT_EQ(A2_SceneObjectManager::Instance()->是否首次打开设计角, 1);
    // The task is not in the list at once, so some time passes before it is looked up.
    Seconds(0.5);
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("8"));
}

TEST_F(OrderBoardTest, TakingAnOrderRemovesExactlyItAndOneAtATime) {
    KnownBoard();
    auto orders = Orders();
    // One below the 1000 that a medium order asks for.
    values->currentB1Value = 999;
    Press(orders[1], "Btn_PersonalOrder");  // medium
    EXPECT_EQ(Toasts(), std::vector<std::string>{"中型商业订单需要美术达到1000"});
    EXPECT_EQ(pc->OrderedIndex, 0);

    Press(orders[0], "Btn_PersonalOrder");
    EXPECT_EQ(pc->OrderedIndex, 1);
    EXPECT_EQ(pc->已接订单编号, "订单: 02");
    EXPECT_EQ(pc->OrderTargetScore, 1000);
    EXPECT_EQ(pc->targetOrderSchedule, 20);
    EXPECT_EQ(pc->OrderTimeText->text, "0/3回合");
    EXPECT_EQ(ShownLine(), RowText(11));
    // The record goes as soon as the order is taken; the scene item is counted a frame later.
    ASSERT_EQ(pc->订单数据存储ListT.size(), 14u);
    EXPECT_EQ(pc->订单数据存储ListT[0].订单编号, "订单: 03");
    Frames(1);
    EXPECT_EQ(Orders().size(), 14u);

    Press(orders[1], "Btn_PersonalOrder");
    // Searched instead of compared as a whole, because the toast of the first refusal may still be
    // showing.
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "中型商业订单需要美术达到1000"), toasts.end());
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "先完成之前接的订单吧"), toasts.end());
    EXPECT_EQ(pc->订单数据存储ListT.size(), 14u);
}

TEST_F(OrderBoardTest, DrawingDeliveringAndStartingAfresh) {
    KnownBoard();
    Press(Orders()[0], "Btn_PersonalOrder");
    const int cash = values->currentA1Value;
    const int stamina = values->currentA2Value;
    // The first draw is the score gained, 70; the second decides the progress, and 1 moves it by
    // 6.
    engine::Random::Script({70, 1});
    pc->Order_Btn_Painting_Click();
    EXPECT_EQ(pc->OrderSchedule, 6);
    EXPECT_EQ(pc->OrderCurrentScore, 70);
    EXPECT_EQ(values->currentA2Value, stamina - pc->画图消耗体力);
    EXPECT_EQ(ShownLine(), RowText(20053));

    // Delivery needs both the target score and the full progress of 20. Setting the score by hand
    // leaves progress at 6 as the one thing lacking.
    pc->OrderCurrentScore = 1000;  // the score is there, the drawing is not
    pc->Btn_OrderUpload_Click();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"还没达到要求呢"});
    EXPECT_EQ(pc->OrderedIndex, 1);

    // Three more drawings bring the progress to 20, its target, where the upload button takes the
    // place of the painting button.
    for (int i = 0; i < 3; ++i) {
        engine::Random::Script({50, 2});
        pc->Order_Btn_Painting_Click();
    }
    EXPECT_EQ(pc->OrderSchedule, 20);
    EXPECT_TRUE(pc->Btn_OrderUpload->gameObject()->activeSelf());
    EXPECT_FALSE(pc->Btn_OrderPainting->gameObject()->activeSelf());
    pc->Btn_OrderUpload_Click();
    EXPECT_EQ(values->currentA1Value, cash + 1500);
    EXPECT_EQ(pc->OrderedIndex, 0);
    EXPECT_EQ(ShownLine(), RowText(20057));
    EXPECT_TRUE(pc->Panel_NullOrder->activeSelf());

    // The small order has left the board, so index 0 is now the medium one.
    Press(Orders()[0], "Btn_PersonalOrder");  // the medium one, refused at art 0
    EXPECT_EQ(pc->OrderedIndex, 0);
    values->currentB1Value = 1000;
    Press(Orders()[0], "Btn_PersonalOrder");
    EXPECT_EQ(pc->OrderedIndex, 1);
    // Score and progress start from 0 again; values kept from the delivered order would count
    // towards this one.
    EXPECT_EQ(pc->OrderCurrentScore, 0);
    EXPECT_EQ(pc->OrderSchedule, 0);
    EXPECT_EQ(pc->OrderTimeText->text, "0/4回合");
}

// All three rounds of the deadline can be used: the label reaches 3/3 with the order still held,
// and the fourth update drops it.
TEST_F(OrderBoardTest, AnOrderRunsOutAtTheRoundAfterItsDeadline) {
    KnownBoard();
    Press(Orders()[0], "Btn_PersonalOrder");
    for (int round = 1; round <= 3; ++round) {
        pc->UpdateOrderTime();
        EXPECT_EQ(pc->OrderedIndex, 1);
        EXPECT_EQ(pc->OrderTimeText->text, std::to_string(round) + "/3");
    }
    pc->UpdateOrderTime();
    EXPECT_EQ(pc->OrderedIndex, 0);
    EXPECT_EQ(pc->OrderTime, 0);
    EXPECT_EQ(ShownLine(), RowText(13));
}

TEST_F(OrderBoardTest, StaffOrdersNeedAStudioAndStaff) {
    KnownBoard();
    Press(Orders()[0], "Btn_StaffOrder");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"你还没有工作室,没有员工可以安排"});
    // Lets the first toast disappear, since the next check expects exactly one.
    Frames(400);
    UiWorkingRoomManager::Instance()->BoolRentUIWorkingRoom = 1;
    Press(Orders()[0], "Btn_StaffOrder");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"没有员工可以安排"});
    EXPECT_EQ(pc->订单数据存储ListT.size(), 15u);
}

TEST_F(OrderBoardTest, TheBoardAndTheAcceptedOrderComeBackFromTheSave) {
    KnownBoard();
    Press(Orders()[0], "Btn_PersonalOrder");
    pc->OrderSchedule = 20;
    pc->OrderCurrentScore = 640;
    // Copied before the restart, because pc is replaced afterwards. The taken order is already
    // out, so board[0] is order 03.
    const auto board = pc->订单数据存储ListT;
    save_manager::Instance()->es3存档("data0");
    engine::Preferences::Flush();
    Restart();
    LoadMainScene();
    Frames(3);
    pc = ComputerPanelManager::Instance();
    Ui_Manager::Instance()->Show_WINDOWS_11();
    pc->OrderPanel->SetActive(true);
    ASSERT_EQ(Orders().size(), 14u);
    EXPECT_EQ(pc->订单数据存储ListT.size(), 14u);
    EXPECT_EQ(Text(Orders()[0], "OrderName"), board[0].订单编号);
    EXPECT_EQ(Text(Orders()[0], "OrderGet"), std::to_string(board[0].订单报酬));
    EXPECT_TRUE(pc->Panel_OrderUiWork->activeSelf());
    EXPECT_EQ(pc->OrderProjectNameText->text, "订单: 02");
    EXPECT_EQ(pc->OrderCurrentScoreText->text, "640");
    EXPECT_EQ(pc->OrderScheduleText->text, "20/20");
    EXPECT_TRUE(pc->Btn_OrderUpload->gameObject()->activeSelf());
    // Restored items still take their own order.
    values = ValueManager::Instance();
    // Order 03 is a medium one and needs art 1000. The accepted order is cancelled next, since a
    // second one is refused while one is held.
    values->currentB1Value = 1000;
    pc->Btn_CancelOrder();
    Press(Orders()[0], "Btn_PersonalOrder");
    EXPECT_EQ(pc->已接订单编号, board[0].订单编号);
    EXPECT_EQ(pc->订单数据存储ListT.size(), 13u);
}

TEST_F(OrderBoardTest, PluginCountsDownByRoundsAndCarriesItsEffects) {
    pc->设计师必备高效插件生效时间 = 2;
    pc->手绘板级别 = 2;
    // One step uses up one of the two rounds and switches the effects on, so the panel reads 1
    // round left.
    RoundManager::Instance()->CalendarStep();
    EXPECT_EQ(pc->设计师必备高效插件是否生效, 1);
    EXPECT_TRUE(pc->高效插件_个人作品面板->activeSelf());
    EXPECT_EQ(pc->高效插件_商单面板->transform().GetChild(1)->gameObject()->GetComponent<engine::Text>()->text,
              "插件生效中\n1回合后到期");
    EXPECT_EQ(pc->设计师必备高效插件影响效果_进度加速, 2);
    EXPECT_FLOAT_EQ(pc->设计师必备高效插件影响效果_评分提高系数, 1.15f);
    // The stamina price and its label are worked out in this refresh, so it comes before they are
    // read.
    pc->更新设计界面的信息的函数();
    EXPECT_EQ(pc->画图消耗体力, 10);
    EXPECT_EQ(pc->做单项目改图体力消耗文本->text, "体力-10 健康-2\n心情-3 美术+\n");

    RoundManager::Instance()->CalendarStep();
    EXPECT_EQ(pc->设计师必备高效插件生效时间, 0);
    EXPECT_EQ(pc->设计师必备高效插件是否生效, 0);
    EXPECT_FALSE(pc->高效插件_个人作品面板->activeSelf());
    EXPECT_FALSE(pc->高效插件_商单面板->activeSelf());
    EXPECT_EQ(pc->设计师必备高效插件影响效果_体力消耗降低, 0);
    EXPECT_EQ(pc->设计师必备高效插件影响效果_进度加速, 0);
    // The score effect is a multiplier and its neutral value is 1, while the two effects above go
    // back to 0.
    EXPECT_FLOAT_EQ(pc->设计师必备高效插件影响效果_评分提高系数, 1.0f);
}

TEST_F(OrderBoardTest, OneGameARoundInTheLobby) {
    pc->更新游戏大厅界面信息的函数();
    // The least stamina the lobby lets play with is what one game costs.
    EXPECT_EQ(pc->玩游戏属性文本->text, "(体力-15 健康-2 心情+10 脑力10)");
    // One below the price of 15. Below, 15 itself is enough and leaves exactly 0.
    values->currentA2Value = 14;
    pc->Btn_PlayGameClick();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"太累了,需要休息"});
    Frames(400);

    values->currentA2Value = 15;
    const int mood = values->currentA4Value;
    engine::Random::Script({3});
    pc->Btn_PlayGameClick();
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_GE(values->currentA4Value, mood);
    EXPECT_EQ(ShownLine(), RowText(5));
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_2_Return->activeSelf());

    // Full stamina again, so this refusal comes from the limit of one game a round.
    values->currentA2Value = 100;
    pc->Btn_PlayGameClick();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"今天已经玩了很久了"});
    // The round update clears the count of games, and the frames let the old toast go. An empty
    // toast list then means that the game was accepted.
    RoundManager::Instance()->回合数相关变量集中更新();
    Frames(400);
    pc->Btn_PlayGameClick();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(A2_SceneObjectManager::Instance()->今日玩游戏次数, 1);
}

}  // namespace
