/*
 * Moves health up and down and turns low health and low mood into consequences. A health change is
 * clamped, made worse by low mood, and can show the badge and the warning or end the game. A
 * separate check raises the illness by one tier per call while health is under 60 and clears it at
 * 60 or more. The drawn illness code selects the badge and popup texts and the factors that lower
 * the stamina and mood maxima.
 */
#include <algorithm>
#include <array>
#include <string>

#include "game/core/PlanWindowsManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/Outcome_Manager.h"

namespace {

struct Illness {
    int code;
    const char* name;
    // 1.0 leaves that maximum untouched by the illness.
    float staminaFactor;
    float moodFactor;
    const char* badge;
    const char* popup;
};

// Three tiers of three illnesses; the code's tens digit is the tier.
const std::array<Illness, 9> kIllnesses = {{
    {10, "头晕", 1.0f, 0.9f, "<color=#FFB800>头晕:\n最大心情降低10%",
     "你起床时感觉头昏脑涨。感觉要得病了,"
     "得注意健康了哦\n\n（最大心情受到削减，建议恢复健康值，否则症状会持续恶化）"},
    {11, "轻微感冒", 0.93f, 0.93f, "<color=#FFB800>轻微感冒:\n最大体力降低7%\n最大心情降低7%",
     "你起床时感觉鼻塞,身体有些发热,似乎感冒了,"
     "得注意健康了哦\n\n（最大体力受到削减，建议恢复健康值，否则症状会持续恶化）"},
    {12, "疲劳乏力", 0.9f, 1.0f, "<color=#FFB800>疲劳乏力:\n最大体力降低10%",
     "你起床时感觉浑身乏力提不起干劲,"
     "得注意健康了哦\n\n（最大体力和最大心情受到削减，建议恢复健康值，否则症状会持续恶化）"},
    {20, "重感冒", 1.0f, 0.8f, "<color=#EF87FF>重感冒:\n最大心情降低20%",
     "睡了一觉感觉身体不适症状恶化了\n\n（最大心情受到削减，建议恢复健康值，否则症状会持续恶化）"},
    {21, "反胃呕吐", 0.8f, 1.0f, "<color=#EF87FF>反胃呕吐:\n最大体力降低20%",
     "你睡醒起床感觉很难受,吃什么都想吐,胸闷\n\n（最大体力受到削减，建议恢复健康值，否则症状会持续恶化）"},
    {22, "口干舌燥", 0.85f, 0.85f, "<color=#EF87FF>口干舌燥:\n最大体力降低14%\n最大心情降低14%",
     "你起床后感觉口干舌燥,干咳的厉害,"
     "集中不了精神\n\n（最大体力和最大心情受到削减，建议恢复健康值，否则症状会持续恶化）"},
    {30, "发高烧", 0.65f, 1.0f, "<color=#FF6977>发高烧:\n最大体力降低35%",
     "你发烧了,头疼发热,整个人无精打采\n\n（最大体力受到削减，无法通过常规手段恢复健康,需到医院就诊）"},
    {31, "重度腹疼", 0.77f, 0.77f, "<color=#FF6977>重度腹疼:\n最大体力降低23%\n最大心情降低23%",
     "你被腹疼疼醒,肚子里好像被什么东西揪着,时不时又胀痛,"
     "非常难受\n\n（最大心情受到削减，无法通过常规手段恢复健康,需到医院就诊）"},
    {32, "腹泻脱水", 1.0f, 0.65f, "<color=#FF6977>腹泻脱水:\n最大心情降低35%",
     "你的身体很糟糕,腹泻严重\n\n（最大体力和最大心情受到削减，无法通过常规手段恢复健康,需到医院就诊）"},
}};

const Illness* ByCode(int code) {
    for (const Illness& i : kIllnesses)
        if (i.code == code) return &i;
    return nullptr;
}

const Illness* ByName(const std::string& name) {
    for (const Illness& i : kIllnesses)
        if (name == i.name) return &i;
    return nullptr;
}

constexpr DialogRow kLowMoodRow = 1224001_row;
constexpr const char* kLowHealthWarning = "注意，你的身体状况很差,低概率患重病直接结束游戏";

// The badge's label is the text of its first child.
engine::Text* BadgeLabel(engine::GameObject* badge) {
    if (!badge || badge->transform().childCount() == 0) return nullptr;
    return badge->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

// The warning panel nests its label four levels deep: child 0, then 1, 0, 0, 0.
engine::Text* WarningLabel(engine::GameObject* panel) {
    engine::Transform* t = &panel->transform();
    for (int index : {0, 1, 0, 0, 0}) {
        // A panel with another layout ends in null here, which the caller reports, instead of an
        // index past the last child.
        if (t->childCount() <= index) return nullptr;
        t = t->GetChild(index);
    }
    return t->gameObject()->GetComponent<engine::Text>();
}

}  // namespace

// Applies one health change, then judges the new value. With health 62, mood 35 and a loss of 5,
// health drops to 57, the mood takes another 4 and 53 remains; the WIN2 rows are -4, then -5.
// Severe illness takes its own path without the mood loss.
void ValueManager::A3ChangeVoid(const std::string& windwos, const std::string& A3orA3E, int A3ChangeValue) {
    const int n = A3ChangeValue;
    if (健康状态 == 3) {
        // Only the hospital heals a severe illness: gains are dropped, losses still count.
        if (n < 0) currentA3Value = std::max(0, engine::SaturatingAdd(currentA3Value, n));
        WIN2_ValueShow("A3", std::min(n, 0));
    } else {
        currentA3Value = std::max(0, std::min(engine::SaturatingAdd(currentA3Value, n), maxA3Value));
        if (n < 0 && currentA4Value <= 59) {
            // Integer division makes steps of ten: mood 59 gives -2, mood 0 gives -7.
            const int extra = currentA4Value / 10 - 7;
            currentA3Value = std::max(0, currentA3Value + extra);
            WIN2_ValueShow("A3E", extra);
        }
        if (windwos == "WIN2")
            WIN2_ValueShow(A3orA3E, n);
        else if (windwos == "WIN10")
            PlanWindowsManager::Instance()->WIN10_ValueShow("A3", n);
        // Hidden first and shown again below when health is still 59 or less.
        if (健康过低提示)
            健康过低提示->SetActive(false);
        else
            MissingReference("健康过低提示");
    }

    if (currentA3Value <= 59 && 健康过低提示) 健康过低提示->SetActive(true);
    if (currentA3Value <= 39) {
        if (engine::GameObject* panel = Ui_Manager::Instance()->首次低心情低健康提示.get()) {
            panel->SetActive(true);
            if (engine::Text* label = WarningLabel(panel))
                label->text = kLowHealthWarning;
            else
                MissingReference("首次低心情低健康提示/文本");
        } else {
            MissingReference("首次低心情低健康提示");
        }
    }
    // The upper bound of the draw is exclusive: at 30 one value in 30 ends the game, at 1 or 0 the
    // end is certain. The roll follows gains as well as losses, once the resulting health is this
    // low.
    if (currentA3Value <= 30) {
        const int draw = currentA3Value > 0 ? engine::Random::Range(0, currentA3Value) : 0;
        if (draw == 0) Outcome_Manager::Instance()->OutCome1();
    }
}

// Health of 60 or more clears even a severe illness. The mood part runs whichever health branch
// was taken.
void ValueManager::判断并生效得病和心情不好的状态() {
    if (currentA3Value >= 60) {
        // The stored code says which illness to lift; the badge text is display only and may be
        // stale or missing (a load, an edited scene), which would leave the maxima lowered.
        const Illness* cured = ByCode(得什么病);
        健康状态 = 0;
        if (健康过低提示)
            健康过低提示->SetActive(false);
        else
            MissingReference("健康过低提示");
        得什么病 = 0;
        if (cured) 得病效果生效函数("恢复", cured->name);
    } else if (健康状态 != 3) {
        // The clamp keeps a stored value below 0 within the table: -1 becomes tier 1.
        const int tier = std::clamp(健康状态, 0, 2) + 1;
        健康状态 = tier;
        if (健康过低提示)
            健康过低提示->SetActive(true);
        else
            MissingReference("健康过低提示");
        Ui_Manager* ui = Ui_Manager::Instance();
        if (ui->得病弹窗)
            ui->得病弹窗->SetActive(true);
        else
            MissingReference("得病弹窗");
        // Tier 2 draws 20, 21 or 22. The three codes of each tier must stay in kIllnesses, because
        // the lookup result is used directly.
        得什么病 = engine::Random::Range(tier * 10, tier * 10 + 3);
        const Illness* illness = ByCode(得什么病);
        if (engine::Text* badge = BadgeLabel(健康过低提示.get())) badge->text = illness->badge;
        得病效果生效函数("得病", illness->name);
        if (ui->得病弹窗文本)
            ui->得病弹窗文本->text = illness->popup;
        else
            MissingReference("得病弹窗文本");
    }

    if (currentA4Value <= 59) {
        // The stamina loss grows as mood falls: 59 gives A2:-31, 0 gives A2:-90.
        属性变更整合封装函数("WIN2", "A2:" + std::to_string(currentA4Value - 90) + ";");
        engine::GameObject* talk = Ui_Manager::Instance()->WINDOWS_1.get();
        // The low mood row is played only if WINDOWS_1 is missing or not active.
        if (!talk || !talk->activeSelf()) {
            DialogManager::Instance()->Play(kLowMoodRow);
        }
    }
}

// The string parameter hides the integer field of the same name. A name not in the table keeps the
// old factors, but the refresh still runs.
void ValueManager::得病效果生效函数(const std::string& 得病还是恢复, const std::string& 得什么病) {
    if (得病还是恢复 == "恢复") {
        maxA2生病影响系数 = 1;
        maxA4生病影响系数 = 1;
    } else if (const Illness* illness = ByName(得什么病)) {
        maxA2生病影响系数 = illness->staminaFactor;
        maxA4生病影响系数 = illness->moodFactor;
    }
    UpdateValueText();
}

// Sets only the label text from the stored code; the factors and the badge's visibility stay as
// they are.
void ValueManager::初始化生病状态提示() {
    const Illness* illness = ByCode(得什么病);
    if (!illness) return;
    if (engine::Text* badge = BadgeLabel(健康过低提示.get()))
        badge->text = illness->badge;
    else
        MissingReference("健康过低提示/文本");
}
