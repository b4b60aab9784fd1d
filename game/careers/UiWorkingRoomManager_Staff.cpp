// Applicants, the staff's ability factors, training and salaries.
#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/StudioSteps.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"

using engine::GameObject;

namespace {

// Marks the generated cards, so that a refresh can tell them from other children of the list, such
// as the template.
constexpr const char* kTalentTag = "TalentInfo";
// Card children by index: the icon frame (its child 0 the icon), then the value labels.
constexpr int kCardIcon = 0, kCardLevel = 2, kCardSalary = 4, kCardAbility = 6, kCardFame = 8;

// Fame range (upper bound excluded), ability and salary scales of a level.
struct LevelRow {
    // Must equal an entry of kLevels, because LevelIcon compares the whole string and
    // Staff_SkillsTrainingVoid tests for the first level.
    const char* level;
    int fameMin, fameMax;
    // Multiplied by a random factor: 0.8 to 1.2 for ability, 0.6 to 1.4 for salary. The first row
    // gives an ability of about 720 to 1080 and a salary of about 720 to 1680.
    float ability, salary;
};
constexpr LevelRow kLevelRows[] = {
    {"初级设计师", 100, 250, 900, 1200},
    {"中级设计师", 300, 700, 1500, 3000},
    {"高级设计师", 900, 1500, 3000, 4500},
};

// Addresses the label by child index, so reordering the children of the card prefab breaks the
// kCard constants.
void SetCardText(GameObject* card, int index, const std::string& text) {
    if (engine::Text* t = studio::TextAt(card, index)) t->text = text;
    else engine::Log::Warning("UiWorkingRoomManager: 应聘卡片缺少第 " + std::to_string(index) + " 个文本");
}

// A missing label or a text that is no integer reads as 0.
int CardInt(GameObject* card, int index) {
    engine::Text* t = studio::TextAt(card, index);
    return t ? engine::ParseInt(t->text).value_or(0) : 0;
}

void SetCardIcon(GameObject* card, const std::string& sprite) {
    GameObject* frame = game::ChildAt(card, kCardIcon);
    if (GameObject* icon = game::ChildAt(frame, 0))
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace

// Needs the exact level name and returns an empty string for another one.
std::string UiWorkingRoomManager::LevelIcon(const std::string& level) const {
    if (level == kLevels[0]) return 初级设计师图标;
    if (level == kLevels[1]) return 中级设计师图标;
    if (level == kLevels[2]) return 高级设计师图标;
    return {};
}

// ---- Applicants ----

void UiWorkingRoomManager::Add应聘人才Data(const std::string& _设计师级别, int _期望薪酬, int _工作能力, int _名声) {
    应聘人才DataListT.emplace_back(_设计师级别, _期望薪酬, _工作能力, _名声);
}

// Finds the record by its three numbers, as the level is not compared. Only the first match goes,
// so two applicants with equal numbers lose one record per card. Returns false when nothing
// matches.
bool UiWorkingRoomManager::RemoveApplicantRecord(int salary, int ability, int fame) {
    for (auto it = 应聘人才DataListT.begin(); it != 应聘人才DataListT.end(); ++it) {
        if (it->期望薪酬 == salary && it->工作能力 == ability && it->名声 == fame) {
            应聘人才DataListT.erase(it);
            return true;
        }
    }
    return false;
}

void UiWorkingRoomManager::RandomCreateTalentinfo(int num) {
    // The flag allows one refresh each time it is set to 1; further calls do nothing until it is
    // set again.
    if (是否生成应聘人才信息 != 1) return;
    是否生成应聘人才信息 = 0;
    if (TalentListAutolayoutParent) {
        // Cards are collected first, so that destroying them cannot disturb the walk over the
        // children.
        std::vector<GameObject*> cards;
        for (const auto& c : TalentListAutolayoutParent->children())
            if (c->tag == kTalentTag && !c->isDestroyed()) cards.push_back(c.get());
        for (GameObject* card : cards) {
            // The record is found through the numbers shown on the card, so it has to be removed
            // before the card is destroyed.
            RemoveApplicantRecord(CardInt(card, kCardSalary), CardInt(card, kCardAbility), CardInt(card, kCardFame));
            engine::Destroy(card);
        }
    }
    for (int i = 0; i < num; ++i) 生成一个应聘人才();
}

// Creates one card and, 0.01 s later, draws its values and adds the matching record. Until then
// the card has no tag and the applicant is not in the list.
void UiWorkingRoomManager::生成一个应聘人才() {
    if (!应聘人才信息模板 || !TalentListAutolayoutParent) {
        engine::Log::Error("UiWorkingRoomManager: 缺少应聘卡片模板或其父级");
        return;
    }
    engine::Ref<GameObject> card(engine::Instantiate(应聘人才信息模板.get(), TalentListAutolayoutParent.get()));
    game::Later(this, 0.01f, [card] {
        if (!card) return;
        card->SetActive(true);
        card->tag = kTalentTag;
    });
    engine::Ref<UiWorkingRoomManager> self(this);
    // Queued after the step that activates and tags the card. It draws level, fame, ability and
    // salary, writes them on the card and stores the record.
    game::Later(this, 0.01f, [self, card] {
        if (!self || !card) return;
        const float r = engine::Random::Range(0.0f, 1.0f);
        const float c1 = static_cast<float>(ValueManager::Instance()->currentC1Value);
        // Shares from a C1 value of 1000 up: junior 0.2, middle 0.4, senior the remaining 0.4.
        float mid = 0.4f, junior = 0.2f;
        if (ValueManager::Instance()->currentC1Value < 1000) {
            // Below 1000 the shares slide with C1. At 0 they are middle 0.25, junior 0.70 and
            // senior 0.05; near 1000 they reach about 0.4, 0.2 and 0.4, so there is no visible
            // jump at the limit.
            mid = c1 / 6666.0f + 0.25f;
            junior = 1.0f - (c1 / 2857.0f + 0.05f) - mid;
        }
        // The draw is split at junior and junior + mid. With C1 at 0, a draw of 0.5 gives a
        // junior, 0.8 a middle and 0.97 a senior designer.
        const LevelRow& row = r <= junior ? kLevelRows[0] : r <= junior + mid ? kLevelRows[1] : kLevelRows[2];
        SetCardText(card.get(), kCardLevel, row.level);
        SetCardIcon(card.get(), self->LevelIcon(row.level));
        const int fame = engine::Random::Range(row.fameMin, row.fameMax);
        const float u = engine::Random::Range(0.8f, 1.2f);
        const float v = engine::Random::Range(0.6f, 1.4f);
        const int ability = engine::TruncToInt(u * row.ability);
        const int salary = engine::TruncToInt(v * row.salary);
        SetCardText(card.get(), kCardSalary, std::to_string(salary));
        SetCardText(card.get(), kCardAbility, std::to_string(ability));
        SetCardText(card.get(), kCardFame, std::to_string(fame));
        // The record is read back from the card by child name, so the labels must be written
        // first. Card and record then hold the same numbers, which RemoveApplicantRecord relies
        // on.
        self->Add应聘人才Data(studio::ReadText(card.get(), "LevelText"), studio::ReadInt(card.get(), "salaryNum"),
                             studio::ReadInt(card.get(), "AbilityNum"), studio::ReadInt(card.get(), "FameNum"));
    });
}

// Rebuilds the cards from the stored applicants without drawing values or adding records. The
// numbers on the cards match the list, so a later refresh can remove both.
void UiWorkingRoomManager::初始化工作室人才招聘列表() {
    if (!应聘人才信息模板 || !TalentListAutolayoutParent) {
        // A missing template matters only when there are applicants to show.
        if (!应聘人才DataListT.empty()) engine::Log::Error("UiWorkingRoomManager: 缺少应聘卡片模板或其父级");
        return;
    }
    engine::Ref<UiWorkingRoomManager> self(this);
    for (const 应聘人才Data& record : 应聘人才DataListT) {
        engine::Ref<GameObject> card(engine::Instantiate(应聘人才信息模板.get(), TalentListAutolayoutParent.get()));
        game::Later(this, 0.01f, [card] {
            if (!card) return;
            card->SetActive(true);
            card->tag = kTalentTag;
        });
        // The record is captured as a copy, so the list may change or reallocate during the delay.
        game::Later(this, 0.01f, [self, card, record] {
            if (!self || !card) return;
            SetCardText(card.get(), kCardLevel, record.设计师级别);
            SetCardIcon(card.get(), self->LevelIcon(record.设计师级别));
            SetCardText(card.get(), kCardSalary, std::to_string(record.期望薪酬));
            SetCardText(card.get(), kCardAbility, std::to_string(record.工作能力));
            SetCardText(card.get(), kCardFame, std::to_string(record.名声));
        });
    }
}

void UiWorkingRoomManager::ResetPanel_RecruitmentListVerticalScrollBarPosition() {
    if (Panel_RecruitmentList_verticalScrollBar) Panel_RecruitmentList_verticalScrollBar->value = 1;
}

// ---- Ability factors and training ----

void UiWorkingRoomManager::设计师高效插件生效更新员工工作能力和订单目标进度降低() {
    // Recomputes the derived ability and target time of the desks from their base values. Nothing
    // builds on an earlier result, so repeated calls do not compound; call it after a base value,
    // the plugin or the furnishings change.
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    const bool plugin = pc->设计师必备高效插件是否生效 == 1;
    pc->工作室员工工作能力受插件影响系数 = plugin ? 1.2f : 1.0f;
    pc->工作室员工订单进度受插件影响值 = plugin ? 1 : 0;
    // Each active furnishing adds a tenth, so 3 of them give a factor of 1.3.
    工作室家具影响系数 = static_cast<float>(A2_SceneObjectManager::Instance()->工作室家具激活数量) * 0.1f + 1.0f;
    for (Workstation& d : Workstations) {
        const float withPlugin = pc->工作室员工工作能力受插件影响系数 * static_cast<float>(d.AbilityNum);
        // A base of 1000 with the plugin and 2 furnishings comes to about 1000 * 1.2 * 1.2 = 1440;
        // fractions are cut off.
        d.AbilityNum_计算后最终值 = engine::TruncToInt(withPlugin * 工作室家具影响系数);
    }
    for (Workstation& d : Workstations)
        d._TargetOrderTime_计算后最终值 = d._TargetOrderTime - pc->工作室员工订单进度受插件影响值;
}

// Raises the base ability by a random percentage, recomputes the final values and starts the
// cool-down of the second button.
void UiWorkingRoomManager::Staff_SkillsTrainingVoid(const std::string& WorkstationName) {
    if (Workstation* d = Desk(WorkstationName)) {
        // Kept so that the gain shown below is the change in final ability, with plugin and
        // furnishings counted in.
        const int before = d->AbilityNum_计算后最终值;
        // The draw covers 0 to 100, so 80 and above is 21 cases in 101.
        const bool large = engine::Random::Range(0, 101) >= 80;
        // A large gain is 10 to 14 percent, a normal one 2 to 5, as the integer range leaves out
        // its upper bound.
        const int k = large ? engine::Random::Range(10, 15) : engine::Random::Range(2, 6);
        const float factor = 1.0f + static_cast<float>(k) / 100.0f;
        // The fraction is cut off, so a very low ability may not grow: 10 at 5 percent gives 10.5
        // and stays 10.
        d->AbilityNum = engine::TruncToInt(factor * static_cast<float>(d->AbilityNum));
        if (large) studio::PlayRow(1219001_row, nullptr, "概率事件");
        设计师高效插件生效更新员工工作能力和订单目标进度降低();
        studio::ValueRow("WorkstationAbilityNum", d->AbilityNum_计算后最终值 - before);
        d->Btn2_CD_State = 1;
        d->Btn2_CD = 2;
        UpdateBtn2CDText(WorkstationName);
        // Counts only for staff still at the first level, and tests the final ability, not the
        // base.
        if (d->LevelText == kLevels[0] && d->AbilityNum_计算后最终值 >= 4500)
            AchievementManagement::Instance()->修改成就进度并检查是否达成成就(25, 1);
    }
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "B1:20;");
    studio::SaveData1();
}

// ---- Salaries ----

void UiWorkingRoomManager::AllStaffFirstSalaryToSecond() {
    // Moves the desks to the regular salary mode, after which SalaryOwed counts from the day
    // number instead of from LastSalary.
    for (Workstation& d : Workstations) {
        d.BoolFirstSalary = 1;
        d.ReallySalaryNum = d.SalaryNum;
    }
}

// In the first month only the days since LastSalary count: on day 12 with LastSalary 5 that is 7
// days. In regular mode the whole day number counts. Another flag value owes nothing.
int UiWorkingRoomManager::SalaryOwed(const Workstation& d) const {
    const int day = RoundManager::Instance()->Day;
    if (d.BoolFirstSalary == 1) return studio::DaysShare(day, d.SalaryNum);
    if (d.BoolFirstSalary == 0) return studio::DaysShare(day - d.LastSalary, d.SalaryNum);
    return 0;
}

// Pays what is owed and then empties the desk. An unknown name only refreshes the sprites.
void UiWorkingRoomManager::SalarySettlement(const std::string& WorkstationName) {
    Workstation* d = Desk(WorkstationName);
    if (!d) {
        UpdateAllWorkstationStateSprite();
        return;
    }
    if (d->BoolFirstSalary == 0 || d->BoolFirstSalary == 1) {
        const char* key = d->BoolFirstSalary == 1 ? "A1员工工资" : "A1员工首月工资";
        // Must run before the fields are cleared, because SalaryOwed reads SalaryNum. The amount
        // is negated to book it as a cost.
        ValueManager::Instance()->ChangeValue("WIN2", key, -SalaryOwed(*d));
        studio::PlayRow(27_row);
        studio::ShowValueWindow();
    }
    d->FameNum = 0;
    // State 0 makes the sprite update below show the desk as vacant; clearing the order state ends
    // a running order without pay.
    d->_StateIndex = 0;
    d->_OrderState = 0;
    d->LevelText.clear();
    d->SalaryNum = 0;
    d->ReallySalaryNum = 0;
    d->AbilityNum = 0;
    d->AbilityNum_计算后最终值 = 0;
    d->Btn1_CD_State = d->Btn1_CD = 0;
    d->Btn2_CD_State = d->Btn2_CD = 0;
    UpdateAllWorkstationStateSprite();
}
