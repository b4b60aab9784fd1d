/*
 * Merges a comma-separated achievement table into the records kept in DataManager's gameData, adds
 * progress to them and draws them as lists. Awake splits the table and adds records for unknown
 * ids; Start loads the save and then compares the table with the records again, so the table is
 * applied to loaded data too. A progress call changes the record first and redraws from it
 * afterwards. The record list is the only lasting state, and the list windows are rebuilt from it
 * on each redraw.
 */
#include "game/core/AchievementManagement.h"

#include <optional>

#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"

namespace {

using engine::GameObject;

// One line of the achievement table: id, title, condition, target, hidden flag, deleted flag.
struct AchievementLine {
    int id = 0;
    std::string title, condition;
    int target = 0;
    std::string hidden, deleted;
};

// Needs at least four columns with numbers in the first and fourth; otherwise it yields nothing
// and the callers skip the row. The split knows no quoting, so a comma inside a title shifts the
// columns: "7,A,B,C,10" puts "C" where the target belongs and is rejected.
std::optional<AchievementLine> ParseLine(const std::string& line) {
    const auto f = engine::utf8::Split(line, ",");
    if (f.size() < 4) return std::nullopt;
    const auto id = engine::ParseInt(f[0]);
    const auto target = engine::ParseInt(f[3]);
    if (!id || !target) return std::nullopt;
    AchievementLine a{*id, f[1], f[2], *target, {}, {}};
    // Trimmed because the flags are later compared with exact words, where a stray space would
    // make the match fail. Title and condition keep their spaces.
    if (f.size() > 4) a.hidden = engine::utf8::Trim(f[4]);
    if (f.size() > 5) a.deleted = engine::utf8::Trim(f[5]);
    return a;
}

// Points into the manager's own data, so changes made through it are changes to the game data.
// Null when there is no manager.
std::vector<成就数据类>* Records() {
    DataManager* dm = DataManager::Instance();
    return dm ? &dm->gameData.成就数据listT : nullptr;
}

// Follows child indices downwards: {1, 0} means the second child, then that child's first child. A
// missing step gives null instead of an invalid access, so a changed prefab loses a text but does
// not crash.
engine::Text* TextAt(GameObject* o, std::initializer_list<int> path) {
    engine::Transform* t = o ? &o->transform() : nullptr;
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Same walk as TextAt, ending at an Image.
engine::Image* ImageAt(GameObject* o, std::initializer_list<int> path) {
    engine::Transform* t = o ? &o->transform() : nullptr;
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void AchievementManagement::Awake() {
    成就信息按行分割后的数组.clear();
    // With Windows line ends the '\r' would stay attached to the last column, which in a
    // four-column row is the target number.
    for (auto& line : engine::utf8::Split(成就信息csv文件, "\n")) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank rows are kept so that index i remains line i + 1 of the table, the number given in
        // the warning for a bad row.
        成就信息按行分割后的数组.push_back(line);
    }
    读取成就表信息并存入成就初始信息到类();
}

void AchievementManagement::Start() {
    if (DataManager* dm = DataManager::Instance()) dm->自写读档("0");
    // Has to follow the load, because it compares the table with whatever records the list holds
    // at that moment.
    检测比对新成就或者删掉的成就();
    if (开始菜单成就UI && 开始菜单成就UI->activeSelf()) 开始菜单成就UI->SetActive(false);
    if (游戏中成就UI && 游戏中成就UI->activeSelf()) 游戏中成就UI->SetActive(false);
    更新成就信息到UI();
}

void AchievementManagement::读取成就表信息并存入成就初始信息到类() {
    auto* list = Records();
    if (!list) return;
    // Row 0 is the heading and is never parsed.
    for (size_t i = 1; i < 成就信息按行分割后的数组.size(); ++i) {
        const std::string& line = 成就信息按行分割后的数组[i];
        const auto f = engine::utf8::Split(line, ",");
        // Rows with an empty first column are passed over silently, before parsing could report
        // them as malformed.
        if (f.empty() || engine::utf8::Trim(f[0]).empty()) continue;
        const auto a = ParseLine(line);
        if (!a) {
            engine::Log::Warning("成就表第" + std::to_string(i + 1) + "行格式错误,已跳过: " + line);
            continue;
        }
        bool known = false;
        // Known ids are left alone, which preserves their progress. The list grows during the
        // loop, so a second row with the same id finds the first one and adds nothing.
        for (const auto& r : *list) known = known || r.成就ID == a->id;
        if (!known) Add成就数据(a->id, a->title, a->condition, 0, a->target, false, a->hidden, a->deleted);
    }
}

void AchievementManagement::Add成就数据(int 成就ID, const std::string& 成就标题,
                                        const std::string& 成就条件文本, int 成就进度, int 成就目标进度,
                                        bool 是否已达成, const std::string& 是否隐藏达成条件,
                                        const std::string& 是否已删除) {
    // Does not look for duplicates; both callers in this class check the id first.
    if (auto* list = Records())
        list->emplace_back(成就ID, 成就标题, 成就条件文本, 成就进度, 成就目标进度, 是否已达成,
                           是否隐藏达成条件, 是否已删除);
}

// For a known id, the table supplies only the deletion mark and the condition text; title, target,
// hidden flag and progress stay as recorded. Unknown ids are added with zero progress.
void AchievementManagement::检测比对新成就或者删掉的成就() {
    auto* list = Records();
    if (!list) return;
    for (size_t i = 1; i < 成就信息按行分割后的数组.size(); ++i) {
        const auto a = ParseLine(成就信息按行分割后的数组[i]);
        if (!a) continue;
        bool found = false;
        // Runs on after a match, so several records with one id would all be updated.
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (std::to_string(it->成就ID) != std::to_string(a->id)) continue;
            found = true;
            if (a->deleted == "已删除") it->是否已删除 = "已删除";
            if (it->成就条件文本 != a->condition) it->成就条件文本 = a->condition;
        }
        if (!found) Add成就数据(a->id, a->title, a->condition, 0, a->target, false, a->hidden, a->deleted);
    }
    更新成就信息到UI();
}

// _成就进度 is an amount to add, not a new total. With 8 of 10 recorded, a call with 3 gives 11, which
// meets the target and shows the pop-up; a later call with 1 gives 12 but stays quiet, because
// 是否已达成 is already set.
void AchievementManagement::修改成就进度并检查是否达成成就(int _成就ID, int _成就进度) {
    auto* list = Records();
    if (!list) return;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (it->成就ID != _成就ID) continue;
        // Progress keeps growing across games; it must not wrap.
        it->成就进度 = engine::SaturatingAdd(it->成就进度, _成就进度);
        更新成就信息到UI();
        if (it->成就进度 >= it->成就目标进度 && !it->是否已达成) {
            it->是否已达成 = true;
            const std::string title = it->成就标题;
            AudioManager::Instance()->播放按钮音效2("好感晋升");
            if (成就弹窗模板 && 成就弹窗容器) {
                GameObject* pop = engine::Instantiate(成就弹窗模板.get(), 成就弹窗容器.get());
                pop->SetActive(true);
                if (auto* t = TextAt(pop, {1, 0})) t->text = title;
                if (auto* t = TextAt(pop, {2})) t->text = "成就达成!";
            } else {
                engine::Log::Warning("AchievementManagement: 成就弹窗模板或容器未设置");
            }
            // The earlier redraw ran before 是否已达成 was set, so a second one is needed to show the
            // record as reached and count it.
            更新成就信息到UI();
            break;
        }
    }
}

void AchievementManagement::更新成就信息到UI() {
    auto* list = Records();
    if (!list) return;
    const std::string& scene = engine::Runtime::Get().activeSceneName();
    GameObject* container = nullptr;
    GameObject* tmpl = nullptr;
    engine::Text* count = nullptr;
    if (scene == "Menu") {
        container = 开始菜单成就UI容器.get();
        tmpl = 开始菜单成就UI模板.get();
        count = 开始菜单成就UI已达成成就数量文本.get();
    } else if (scene == "MainScene") {
        container = 游戏中成就UI容器.get();
        tmpl = 游戏中成就UI模板.get();
        count = 游戏中成就UI已达成成就数量文本.get();
    }
    // In scenes other than the two named above both pointers stay null, so progress is still
    // recorded there but nothing is drawn.
    if (!container || !tmpl) return;
    engine::Transform& c = container->transform();
    // Goes from the last child to the first so that indices stay valid even if a child leaves the
    // list at once. All children are removed, so the template must not live inside the container.
    for (int i = c.childCount() - 1; i >= 0; --i) engine::Destroy(c.GetChild(i)->gameObject());
    int reached = 0, shown = 0;
    for (const auto& r : *list) {
        GameObject* item = engine::Instantiate(tmpl, container);
        if (auto* t = TextAt(item, {0, 0})) t->text = r.成就标题;
        // A deleted record still gets an item, but an inactive one, and it enters neither total.
        if (r.是否已删除 == "已删除") {
            item->SetActive(false);
            continue;
        }
        item->SetActive(true);
        ++shown;
        if (r.是否已达成) ++reached;
        if (auto* t = TextAt(item, {2})) {
            if (r.是否已达成)
                t->text = r.成就条件文本;
            else if (r.是否隐藏达成条件 == "隐藏")
                t->text = "隐藏";
            else
                t->text = r.成就条件文本 + "(" + std::to_string(r.成就进度) + "/" +
                          std::to_string(r.成就目标进度) + ")";
        }
        // Dims the picture with half-transparent black while progress is short of the target. The
        // test uses the numbers, not the reached flag.
        if (r.成就进度 < r.成就目标进度)
            if (auto* img = ImageAt(item, {0, 1})) img->color = engine::Color{0, 0, 0, 0.5f};
    }
    // With 20 records, 2 of them deleted and 5 of the rest reached, this reads 5 / 18.
    if (count) count->text = "已达成: " + std::to_string(reached) + " / " + std::to_string(shown);
}
