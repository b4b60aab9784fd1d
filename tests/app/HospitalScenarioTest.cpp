#include "GameHost.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"

namespace {

// From a new game to the hospital on the map: the doctor's free-treatment button, a treatment,
// the doctor who then only talks, and a pack of pills from the pharmacy doctor.
class HospitalScenarioTest : public GameHost {};

TEST_F(HospitalScenarioTest, NewGameToTheDoctorsAndBack) {
    Start();
    Do("p 新游戏");
    ReadOn("");
    // A night first: the next round's offers include the free treatment (no visit yet).
    Do("t 床");
    Do("p 睡觉");
    Do("p 下一步");
    Do("p 进入下一回合");
    ReadOn("");
    // A first month of late nights, in short: health the doctor will see to.
    ValueManager::Instance()->currentA3Value = 50;
    std::string s = Do("t 门");
    ASSERT_TRUE(Open("Maps")) << s;
    s = Do("p 医院");
    ASSERT_TRUE(Has(s, "地点 医院")) << s;
    ExpectNoIds(s);
    ASSERT_TRUE(Has(s, "坐诊医生")) << s;
    ASSERT_TRUE(Has(s, "药房医生")) << s;

    // The free treatment: no ad service here, so the video is not ready and nothing happens.
    s = Do("t 坐诊医生");
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    ExpectNoIds(s);
    EXPECT_TRUE(Has(s, "挂号看病")) << s;
    const int cash = ValueManager::Instance()->currentA1Value;
    EXPECT_TRUE(Has(s, "点此免费治疗")) << s;  // no visit yet: the round offers it
    Do("w 1");
    s = Do("p 点此免费治疗");
    EXPECT_FALSE(Open("WINDOWS_2")) << s;
    EXPECT_EQ(ValueManager::Instance()->currentA3Value, 50);  // no video ready, no treatment
    s = Do("t 坐诊医生");
    Do("w 1");
    s = Do("p 挂号看病");
    if (Open("WINDOWS_14_RandomFeedback")) {  // the check-up offer
        ExpectNoIds(s);
        EXPECT_TRUE(Has(s, "好的，检查一下吧")) << s;
        s = Do("p 好的，检查一下吧");
    }
    s = ReadOn(s);
    EXPECT_EQ(ValueManager::Instance()->currentA3Value, 100);
    EXPECT_LT(ValueManager::Instance()->currentA1Value, cash);
    EXPECT_EQ(A2_SceneObjectManager::Instance()->看医生次数, 1);

    // Healthy now: the doctor only talks.
    s = Do("t 坐诊医生");
    EXPECT_TRUE(Has(s, "没什么大毛病")) << s;
    s = ReadOn(s);

    const int pills = A2_SceneObjectManager::Instance()->MedicineQuantity;
    const int before = ValueManager::Instance()->currentA1Value;
    s = Do("t 药房医生");
    EXPECT_TRUE(Has(s, "买常用药")) << s;
    Do("w 1");
    s = Do("p 买常用药");
    s = ReadOn(s);
    EXPECT_EQ(A2_SceneObjectManager::Instance()->MedicineQuantity, pills + 5);
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, before - 150);
    ExpectNoIds(s);
}

}  // namespace

namespace {

class LowHealthScenarioTest : public GameHost {};

// Run down from a new game: the low mood's badge, the cold a night brings with its badge and
// popup, the warning once a shift at the building site takes health below 40; the doctor's
// treatment lifts the illness by the next morning.
TEST_F(LowHealthScenarioTest, LowMoodAndHealthShowTheirNoticesUntilTheDoctorSeesToThem) {
    NewGame();
    ValueManager* values = ValueManager::Instance();
    // Weeks of late nights and bad news, in short.
    values->currentA3Value = 45;
    values->currentA4Value = 50;
    std::string s = Do("t 床");
    Do("w 0.5");
    s = Do("p 睡觉");
    ASSERT_TRUE(Open("心情过低提示")) << s;
    // The notice lies under the night's summary: its text is there for when that closes.
    std::string notice;
    if (engine::GameObject* o = engine::GameObject::Find("心情过低提示"))
        for (auto* t : o->GetComponentsInChildren<engine::Text>()) notice += host::PlainText(t->text);
    EXPECT_TRUE(Has(notice, "心情偏低:降低健康时额外降低2点")) << notice;

    Do("p 下一步");
    Do("p 进入下一回合");
    s = Do("w 3");
    ASSERT_TRUE(Open("得病弹窗")) << s;
    EXPECT_TRUE(Has(s, "似乎感冒了")) << s;
    EXPECT_TRUE(Open("健康过低提示")) << s;
    EXPECT_TRUE(Has(s, "轻微感冒")) << s;
    s = Do("p 知道了");
    EXPECT_FALSE(Open("得病弹窗")) << s;
    s = ReadOn(s);

    // A shift at the building site costs health, and the low mood two more.
    Do("t 门");
    s = ReadOn(Do("p 工地"));
    s = ReadOn(Do("t 包工头"));
    ASSERT_TRUE(Has(s, "搬砖-日薪制")) << s;
    Do("w 0.5");
    s = Do("p 搬砖-日薪制");
    EXPECT_EQ(values->currentA3Value, 39);
    ASSERT_TRUE(Open("首次低心情低健康提示")) << s;
    EXPECT_TRUE(Has(s, "低概率患重病直接结束游戏")) << s;
    s = Do("p 知道了");
    EXPECT_FALSE(Open("首次低心情低健康提示")) << s;
    s = ReadOn(s);

    s = ReadOn(Do("t 门"));
    s = ReadOn(Do("p 医院"));
    s = Do("t 坐诊医生");
    Do("w 1");
    s = Do("p 挂号看病");
    if (Open("WINDOWS_14_RandomFeedback")) s = Do("p 好的，检查一下吧");
    s = ReadOn(s);
    EXPECT_EQ(values->currentA3Value, 100);
    EXPECT_TRUE(Open("健康过低提示")) << "the cold lasts the day\n" << s;
    Do("t 门");
    s = ReadOn(Do("p 家"));
    Do("t 床");
    Do("w 0.5");
    Do("p 睡觉");
    Do("p 下一步");
    Do("p 进入下一回合");
    s = ReadOn(Do("w 3"));
    EXPECT_FALSE(Open("健康过低提示")) << s;
    EXPECT_FALSE(Open("得病弹窗")) << s;
}

}  // namespace
