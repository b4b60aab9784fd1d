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
