/*
 * Turns story results into ending screens. Texts come from one JSON asset, parsed on first use and
 * shared by the lookup helpers. The health, bankruptcy and standard endings each compose a title,
 * condition, picture and content, then hand them to OutComeVoid, which marks the game as ended,
 * resets the save index, fills the confirm window and rebinds its two buttons. From there the
 * player either reads the content, typed out where a typing component exists, or skips straight to
 * the menu scene.
 */
#include "game/story/Outcome_Manager.h"

#include <nlohmann/json.hpp>

#include "game/SceneHelpers.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

constexpr const char* kEndingsAsset = "story/endings.json";

using Picture = std::string Outcome_Manager::*;
// Pictures by career (art, administration, farming) and tier (UR, SSR, SR, R), as the texts are ordered.
constexpr Picture kCareerPictures[3][4] = {
    {&Outcome_Manager::结局图片_顶级网红设计大V, &Outcome_Manager::结局图片_知名设计师,
     &Outcome_Manager::结局图片_平凡设计师, &Outcome_Manager::结局图片_虚假的设计师},
    {&Outcome_Manager::结局图片_最可爱的人, &Outcome_Manager::结局图片_办公室顶梁柱,
     &Outcome_Manager::结局图片_铁饭碗, &Outcome_Manager::结局图片_活着就好},
    {&Outcome_Manager::结局图片_耕耘泰斗, &Outcome_Manager::结局图片_农业大户,
     &Outcome_Manager::结局图片_自给自足, &Outcome_Manager::结局图片_俺是耕田滴},
};

// The ending texts; a missing or malformed file is logged once and leaves the texts empty.
const nlohmann::json& Texts() {
    // Parsed once per process: a failed load is cached as an empty object too, so it is not
    // retried until restart.
    static const nlohmann::json texts = [] {
        const auto raw = engine::Assets::LoadText(kEndingsAsset);
        if (!raw) return nlohmann::json::object();
        nlohmann::json parsed = engine::ParseJsonOrDiscarded(*raw);
        if (parsed.is_discarded() || !parsed.is_object()) {
            engine::Log::Error(std::string("结局文本格式错误: ") + kEndingsAsset);
            return nlohmann::json::object();
        }
        return parsed;
    }();
    return texts;
}

// A missing or non-string field yields an empty string and a log entry on every call, so callers
// can concatenate without checking.
std::string Field(const nlohmann::json& node, const char* key) {
    if (node.is_object()) {
        auto it = node.find(key);
        if (it != node.end() && it->is_string()) return it->get<std::string>();
    }
    engine::Log::Error(std::string("结局文本缺少字段: ") + key);
    return {};
}

// Lookups can be chained: a failed step returns a static null node, which the next Node or Field
// call treats as having no members. Results are references into the parent, so the parent must
// outlive them.
const nlohmann::json& Node(const nlohmann::json& parent, const char* key) {
    static const nlohmann::json empty;
    if (!parent.is_object()) return empty;
    auto it = parent.find(key);
    return it == parent.end() ? empty : *it;
}

// The family paragraph for the partner the tree names; empty when none fits.
std::string FamilyParagraph(const std::string& partner) {
    WIN6_And_Relation_Manager* relation = WIN6_And_Relation_Manager::Instance();
    int condition = 0;
    if (partner == "小花")
        condition = relation->小花结婚条件序号;
    else if (partner == "艾薇")
        condition = relation->艾薇结婚条件序号;
    const nlohmann::json& family = Node(Texts(), "family");
    if (!family.is_array()) return {};
    for (const auto& row : family) {
        if (Field(row, "partner") != partner) continue;
        const int needed = row.value("condition", 0);
        // The first fitting row wins, and 0 (or no condition) fits whatever the relation says.
        // With condition 2 and rows needing 1, 2, 0 in that order, the second is used; a 0 row
        // placed first would hide the others.
        if (needed == 0 || needed == condition) return Field(row, "text");
    }
    return {};
}

}  // namespace

// The standard ending is started only by the trees (marriage, sworn friendship).
void Outcome_Manager::Awake() {
    // The instance is looked up when the tree calls, not captured here, so the binding holds no
    // pointer to the object that registered it.
    engine::TreeBindings::Shared().AddMethodString(
        "OutCome标准通关", [](const std::string& 结婚对象) { Outcome_Manager::Instance()->OutCome标准通关(结婚对象); });
}

void Outcome_Manager::Start() {
    是否屏蔽win16点击继续任意位置功能 = false;
}

// If the section is missing, the window still opens, with blanks where the texts belong.
void Outcome_Manager::OutCome1() {
    const nlohmann::json& t = Node(Texts(), "health");
    const std::string name = Field(t, "name");
    OutComeVoid("【" + name + "】", "触发条件： " + Field(t, "condition"), OutCome1Sprite,
                "结局 【" + name + "】" + Field(t, "body"));
}

void Outcome_Manager::OutCome2() {
    const nlohmann::json& t = Node(Texts(), "bankruptcy");
    const std::string name = Field(t, "name");
    OutComeVoid("【" + name + "】", "触发条件： " + Field(t, "condition"), OutCome2Sprite,
                "结局 【" + name + "】" + Field(t, "body"));
}

void Outcome_Manager::OutCome标准通关(const std::string& 结婚对象) {
    ValueManager* values = ValueManager::Instance();
    const int skills[3] = {values->currentB1Value, values->currentB2Value, values->currentB5Value};
    // A round counts as three days: Round 40 puts 120 between the opening and the body.
    const int days = RoundManager::Instance()->Round * 3;

    // Highest skill; on a tie art wins over administration, administration over farming.
    int career = 0;
    // With skills 50, 80, 80 the strict comparison moves to index 1 and stays there.
    for (int i = 1; i < 3; ++i)
        if (skills[i] > skills[career]) career = i;

    std::string title, body, picture;
    if (skills[career] >= 0) {
        const nlohmann::json& careers = Node(Texts(), "careers");
        // The size is checked first because indexing a const JSON array past its end is undefined.
        const nlohmann::json* tiers = careers.is_array() && careers.size() > static_cast<size_t>(career)
                                          ? &Node(careers[static_cast<size_t>(career)], "tiers")
                                          : nullptr;
        if (tiers && tiers->is_array()) {
            // Rows must run from highest minimum to lowest, since the first one reached is taken.
            // With minimums 90, 60, 30, 0, a skill of 65 stops at tier 1 and gets the second
            // picture. The cap of 4 keeps the index inside the picture table.
            for (size_t tier = 0; tier < tiers->size() && tier < 4; ++tier) {
                const nlohmann::json& row = (*tiers)[tier];
                if (skills[career] < row.value("min", 0)) continue;
                title = Field(row, "title");
                body = Field(row, "opening") + std::to_string(days) + Field(row, "body");
                picture = this->*kCareerPictures[career][tier];
                break;
            }
        } else {
            engine::Log::Error(std::string("结局文本缺少职业结局: ") + kEndingsAsset);
        }
    }
    // With every skill below zero no rank applies: no title, no career text, no picture.
    const std::string content = "结局 【" + title + "】\r\n" + body + "\n" + FamilyParagraph(结婚对象) + "\n";
    OutComeVoid("【" + title + "】", "触发条件: 标准通关", picture, content);
}

void Outcome_Manager::OutComeVoid(const std::string& _OutComeTitle, const std::string& _OutComeCondition,
                                  const std::string& _OutComeSprite, const std::string& _OutComeContent) {
    // The ended game is not resumable from this moment, whichever way the player leaves.
    是否已开始结局 = true;
    ResetSaveIndex();

    if (OutComeConfirmWindwos)
        OutComeConfirmWindwos->SetActive(true);
    else
        engine::Log::Warning("Outcome_Manager: OutComeConfirmWindwos 未设置");
    Ui_Manager::Instance()->BoolActiveNPCcollider();

    if (OutComeTitle) OutComeTitle->text = _OutComeTitle;
    if (OutComeCondition) OutComeCondition->text = _OutComeCondition;
    if (OutComeImage) {
        OutComeImage->sprite = _OutComeSprite;
        // An ending without a picture hides the image.
        OutComeImage->setEnabled(!_OutComeSprite.empty());
    }

    // The button may be clicked long after this call returns, so the listener needs its own copy
    // rather than the caller's reference.
    const std::string content = _OutComeContent;
    if (Btn_LookOutCome) {
        // Old listeners go first; otherwise a click would also start the text of an ending shown
        // earlier.
        Btn_LookOutCome->onClick.RemoveAllListeners();
        Btn_LookOutCome->onClick.AddListener(this, [this, content] { ReadEnding(content); });
    }
    if (Btn_SkipOutCome) {
        Btn_SkipOutCome->onClick.RemoveAllListeners();
        Btn_SkipOutCome->onClick.AddListener(this, [this] { SkipEnding(); });
    }
}

void Outcome_Manager::ReadEnding(const std::string& content) {
    // The confirm window closes after a delay, while the ending panel below is activated at once.
    game::Later(this, 2.0f, [this] {
        if (OutComeConfirmWindwos) OutComeConfirmWindwos->SetActive(false);
    });
    if (CloseTipsText) CloseTipsText->SetActive(false);
    if (OutCome) OutCome->SetActive(true);
    if (OutComeContent) {
        if (auto* typing = OutComeContent->gameObject()->GetComponent<engine::TypingText>())
            typing->StartTyping(content);
        else
            OutComeContent->text = content;
    }
    // The closing hint returns after a fixed delay, whether or not typing has finished, and the
    // save index is reset once more.
    game::Later(this, 5.0f, [this] {
        if (CloseTipsText) CloseTipsText->SetActive(true);
        ResetSaveIndex();
    });
}

void Outcome_Manager::SkipEnding() {
    if (OutComeConfirmWindwos) OutComeConfirmWindwos->SetActive(false);
    // The reset comes before the scene change, so the menu loads with index 0 already set.
    ResetSaveIndex();
    engine::Runtime::Get().LoadScene("Menu");
}

void Outcome_Manager::ResetSaveIndex() {
    DataManager* data = DataManager::Instance();
    // The index is set before the save call, so that call already sees 0 in gameData.
    data->gameData.es3存档索引 = 0;
    data->自写存档("0");
}

// Completes the text only while typing is running; at other times the call does nothing, so
// repeated calls are harmless.
void Outcome_Manager::结局文本窗口直接显示全文本() {
    if (!OutComeContent) return;
    auto* typing = OutComeContent->gameObject()->GetComponent<engine::TypingText>();
    if (typing && typing->isTyping()) typing->ShowAll();
}
