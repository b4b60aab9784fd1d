/*
 * Runs the farm: reclaiming, sowing, tending and harvesting four plots, and renting three of them.
 * Plot state sits in a saved list of records keyed by the plot object's name, and a click on a
 * plot chooses the next kind of work from its record. That work is offered as options whose
 * outcomes take stamina and items, change the record and redraw the plot's bubble. A harvest
 * doubled by a video ad takes a detour: the ad's callback only raises a flag, and Update does the
 * harvest. The rent flags decide whether a click leads to work or to a rent offer, and the rent
 * amounts feed the monthly charges.
 */
#include "game/farm_trade/PlantingManager.h"

#include <cmath>

#include "game/SceneHelpers.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/phone/PhoneManager.h"
#include "game/platform/ADManager.h"
#include "game/platform/AD_Manager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/NpcOptions.h"

namespace {

using engine::GameObject;

constexpr const char* kBigFarmland = "NPC_Planting4";

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }
void Sound(const std::string& clip) { AudioManager::Instance()->播放按钮音效(clip); }
void Sound2(const std::string& clip) { AudioManager::Instance()->播放按钮音效2(clip); }
// Applies several attribute changes at once from a string of "key:amount;" items, for example
// "A2:-30;A4:-4;". Callers build the sign into the amount themselves.
void Effect(const std::string& e) { ValueManager::Instance()->属性变更整合封装函数("WIN2", e); }
void Save() {
    if (save_manager* s = save_manager::Instance()) s->es3存档("data1");
}
std::string N(int v) { return std::to_string(v); }
// Reads the same A2 value that the work outcomes lower, so the conditions built on it compare the
// cost with the current stock.
int Stamina() { return ValueManager::Instance()->currentA2Value; }
// An option button's label by its child name; a missing one is logged.
void OptionLine(GameObject* button, const char* child, const std::string& text) {
    // A button without the child, or with a child that has no Text, ends in the same null and the
    // same log line.
    GameObject* o = button->FindChild(child);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    if (!t) {
        engine::Log::Error(std::string("PlantingManager: 选项按钮缺少 ") + child);
        return;
    }
    t->text = text;
}

// The record may be null when the name is unknown, so the helpers below test it: Owned then counts
// 0 and Take does nothing.
物品和商品信息类* ItemRecord(const std::string& name) {
    return ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
}
int Owned(const std::string& name) {
    物品和商品信息类* r = ItemRecord(name);
    return r ? r->物品数量 : 0;
}
// Subtracts without a lower limit. The option conditions have to check the stock first, as they do
// for seeds and fertiliser.
void Take(const std::string& name, int n) {
    if (物品和商品信息类* r = ItemRecord(name)) r->物品数量 -= n;
}

// Hand tools by level: name and the stamina and mood of each kind of work.
struct ToolLevel {
    const char* name;
    // Stamina figures are stored positive and negated where they are used, while mood figures are
    // already negative. Mixing the two up would turn a cost into a gain.
    int reclaimS, reclaimM;
    int sowS, sowM;
    int maintainS, maintainM;
    int harvestS;
};
constexpr ToolLevel kTools[] = {
    {"简陋生锈的农具", 30, -4, 20, -3, 15, -3, 30},
    {"泛用铁制农具", 24, -3, 15, -8, 12, -2, 25},
    {"高级定制农具", 18, -2, 10, -5, 9, -1, 20},
};
// Maps levels 1 to 3 to table rows 0 to 2. Any other level gives null, which the callers treat as
// having no tool.
const ToolLevel* Tool() {
    const int level = A2_SceneObjectManager::Instance()->农具级别;
    return level >= 1 && level <= 3 ? &kTools[level - 1] : nullptr;
}
// The machinery level scales the costs of the big farmland, where hand tools play no part.
int Machinery() { return A2_SceneObjectManager::Instance()->MechanicalLevel; }

// The crops: what they are stored as, their seeds and their rows.
struct Crop {
    // The crop field is the key kept in a plot's record, goods is the name credited to the
    // warehouse at harvest, and seed is the item taken at sowing. The two word fields are only for
    // option texts.
    const char* crop;
    const char* goods;
    const char* estimateWord;
    const char* seed;
    const char* seedWord;
    DialogRow sownRow;
};
const Crop kCrops[] = {
    {"蔬菜", "应季蔬菜", "应季蔬菜", "蔬菜作物种子", "蔬菜", 35_row},
    {"水果", "应季水果", "应季水果", "水果作物种子", "水果", 37_row},
    {"粮食作物", "满满一袋大米", "粮食", "粮食作物种子", "粮食作物", 39_row},
};
// Returns a pointer into the constant table, so it stays valid after the record's crop is cleared.
// An empty plot's "无" matches no row and gives null.
const Crop* CropOf(const std::string& name) {
    for (const Crop& c : kCrops)
        if (name == c.crop) return &c;
    return nullptr;
}

constexpr DialogRow kMaintainedRow = 33_row;
constexpr DialogRow kFertilisedRow = 100005_row;
constexpr DialogRow kHarvestRow = 41_row;

// Turns "NPC_Planting1" to "NPC_Planting4" into 1 to 4, and any other name into 0, which callers
// test before indexing.
int PlotNumber(const std::string& name) {
    for (int i = 1; i <= 4; ++i)
        if (name == "NPC_Planting" + N(i)) return i;
    return 0;
}

// Opens the event card with a picture and a text; `onClose` runs when the player closes it.
void EventCard(const std::string& picture, const std::string& text, std::function<void()> onClose) {
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_14();
    if (ui->WIN14_Image) ui->WIN14_Image->sprite = picture;
    if (ui->WIN14_Text) ui->WIN14_Text->text = text;
    if (ui->WIN14_CloseBtn) {
        // The card's close button is shared, so old handlers go first; otherwise closing this card
        // would also run the previous card's handler and apply its effect again.
        ui->WIN14_CloseBtn->onClick.RemoveAllListeners();
        ui->WIN14_CloseBtn->onClick.AddListener(std::move(onClose));
    }
}

}  // namespace

// Registers the values that must outlive a session: the plot records, the last harvest figures,
// and the rent flags, amounts and remaining lease rounds. Scene references and the picture slots
// are not among them.
void PlantingManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("土地和作物信息数据类ListT", 土地和作物信息数据类ListT);
    f.Field("PlantingType1HarverstTime", PlantingType1HarverstTime);
    f.Field("PlantingType2HarverstTime", PlantingType2HarverstTime);
    f.Field("PlantingType3HarverstTime", PlantingType3HarverstTime);
    f.Field("HarvestCoefficient", HarvestCoefficient);
    f.Field("HarvestNum", HarvestNum);
    f.Field("P4_HarvestCoefficient", P4_HarvestCoefficient);
    f.Field("P4_HarvestNum", P4_HarvestNum);
    f.Field("土地2是否已租用", 土地2是否已租用);
    f.Field("P2_FirstFarmlandRentMoney", P2_FirstFarmlandRentMoney);
    f.Field("P2_FarmlandRentMoney", P2_FarmlandRentMoney);
    f.Field("土地3是否已租用", 土地3是否已租用);
    f.Field("P3_FirstFarmlandRentMoney", P3_FirstFarmlandRentMoney);
    f.Field("P3_FarmlandRentMoney", P3_FarmlandRentMoney);
    f.Field("土地4是否已租用", 土地4是否已租用);
    f.Field("土地4租期回合数", 土地4租期回合数);
    f.Field("P4_FirstFarmlandRentMoney", P4_FirstFarmlandRentMoney);
    f.Field("P4_FarmlandRentMoney", P4_FarmlandRentMoney);
    f.Field("P4_FarmlandRentMoney_上个月", P4_FarmlandRentMoney_上个月);
}

// Fills the list only when it is empty, so existing plot records are kept. Plots 1 to 3 begin
// unreclaimed, while the big farmland begins ready for sowing. The last value, 999, marks a plot
// with no crop waiting for its next round.
void PlantingManager::初始化作物数据类() {
    if (!土地和作物信息数据类ListT.empty()) return;
    for (const char* name : {"NPC_Planting1", "NPC_Planting2", "NPC_Planting3"})
        Add土地和作物信息数据(name, 0, "待开垦", "无", 0, 999);
    Add土地和作物信息数据(kBigFarmland, 0, "开垦完成", "无", 0, 999);
}

void PlantingManager::Add土地和作物信息数据(const std::string& 名称, int 开垦进度, const std::string& 土地阶段,
                                           const std::string& 已种植作物, int 种植进度, int 作物自成长索引) {
    土地和作物信息数据类ListT.emplace_back(名称, 开垦进度, 土地阶段, 已种植作物, 种植进度, 作物自成长索引);
}

// Walks the whole list, so with duplicate names the last one wins. The result points into the
// list, which means writes through it change the stored record; null means there is no such plot.
土地和作物信息数据类* PlantingManager::找到土地(const std::string& 土地名) {
    土地和作物信息数据类* found = nullptr;
    for (auto& r : 土地和作物信息数据类ListT)
        if (r.土地游戏物体名称 == 土地名) found = &r;
    return found;
}

// Gives null for an unknown name as well as for a plot whose scene reference is not set.
GameObject* PlantingManager::土地物体(const std::string& 土地名) const {
    const ObjRef* plots[] = {&作物1_NPC物体, &作物2_NPC物体, &作物3_NPC物体, &作物4_NPC物体};
    const int n = PlotNumber(土地名);
    return n ? plots[n - 1]->get() : nullptr;
}

// Growth time in rounds. It is 0 for "无" or an unknown crop, which 维护函数 relies on to stop before
// dividing by it.
int PlantingManager::成长时间(const std::string& 作物) const {
    if (作物 == "蔬菜") return PlantingType1HarverstTime;
    if (作物 == "水果") return PlantingType2HarverstTime;
    if (作物 == "粮食作物") return PlantingType3HarverstTime;
    return 0;
}

// Draws from the record as it stands, so change the record and the rent flags before calling it.
void PlantingManager::Redraw(const 土地和作物信息数据类& r) {
    TakingBubble_Farmland_UpdateProgress(r.土地游戏物体名称, r.土地阶段, r.开垦进度, r.已种植作物, r.种植进度,
                                         r.作物自成长索引);
}

// The records must exist before the redraw at the end. The two billboards are switched from the
// same flag, so exactly one of the two states shows: offer or running lease.
void PlantingManager::Start() {
    初始化作物数据类();
    if (NPC_Billboard承租后) NPC_Billboard承租后->SetActive(土地4是否已租用 != 0);
    if (NPC_Billboard) NPC_Billboard->SetActive(土地4是否已租用 == 0);
    // Growth times are in rounds and set how much one maintenance adds. On the small plots that is
    // 100 / 3 = 33 for vegetables and 100 / 5 = 20 for fruit.
    PlantingType3HarverstTime = 10;
    PlantingType1HarverstTime = 3;
    PlantingType2HarverstTime = 5;
    for (auto& sr : ShowPlanting)
        if (sr) sr->sprite.clear();
    // Goes over a copy, so nothing done while drawing can disturb the loop.
    const auto records = 土地和作物信息数据类ListT;
    for (const auto& r : records) Redraw(r);
}

void PlantingManager::Update() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // 普通维护 sets this flag to true when fertiliser is used up to round 19. Reaching round 20 with
    // it still false is what counts for the achievement.
    if (!store->是否20回合从未使用肥料 && RoundManager::Instance()->Round >= 20)
        AchievementManagement::Instance()->修改成就进度并检查是否达成成就(24, 1);

    // The video callbacks in 生成收获按钮函数 only raise these flags; the harvest itself happens here, on
    // the component's own update.
    AD_Manager* ads = AD_Manager::Instance();
    bool* flags[] = {&ads->是否获得双倍作物奖励_土地1, &ads->是否获得双倍作物奖励_土地2, &ads->是否获得双倍作物奖励_土地3,
                     &ads->是否获得双倍作物奖励_土地4};
    for (int i = 0; i < 4; ++i) {
        if (!*flags[i]) continue;
        Save();
        *flags[i] = false;
        // The flag is already cleared at this point, so one finished video pays for one harvest
        // and the next update does not repeat it. The multiplier comes from the ad manager instead
        // of the plain 1.
        获得收获奖励函数("NPC_Planting" + N(i + 1), ads->广告作物收获倍数);
        Save();
    }

    NPC_Manager* npc = NPC_Manager::Instance();
    // The click callbacks hold a Ref and test it before use, because they may run when this
    // component no longer exists.
    engine::Ref<PlantingManager> self = this;
    const ObjRef* plots[] = {&作物1_NPC物体, &作物2_NPC物体, &作物3_NPC物体, &作物4_NPC物体};
    for (int i = 0; i < 4; ++i) {
        GameObject* plot = plots[i]->get();
        if (!plot) continue;
        // The loop counts from 0 while plots are numbered from 1, hence i + 1.
        npc->检测射线点击气泡(activationDistance, plot, plot->name, [self, i] {
            if (self) self->点击土地(i + 1);
        });
    }
    if (NPC_Billboard)
        npc->检测射线点击气泡(activationDistance, NPC_Billboard.get(), NPC_Billboard->name, [self] {
            if (self) self->点击告示板();
        });
    if (NPC_Billboard承租后)
        npc->检测射线点击气泡(activationDistance, NPC_Billboard承租后.get(), NPC_Billboard承租后->name, [self] {
            if (self) self->点击承租后告示板();
        });
}

// Expects a plot number from 1 to 4, since it indexes the array directly. The plot's object name
// then serves as the key for the record and for the functions called from here.
void PlantingManager::点击土地(int plot) {
    const ObjRef* plots[] = {&作物1_NPC物体, &作物2_NPC物体, &作物3_NPC物体, &作物4_NPC物体};
    当前NPC作物物体 = *plots[plot - 1];
    GameObject* current = 当前NPC作物物体.get();
    if (!current) return;
    const std::string name = current->name;
    NPC_Manager* npc = NPC_Manager::Instance();
    auto work = [this, name] {
        土地和作物信息数据类* r = 找到土地(name);
        if (!r) return;
        // The order of these tests matters: the ground must be reclaimed before the crop is looked
        // at, and a crop must exist before its growth counts. Ripe means 99 and not 100, because
        // whole-number steps may stop short: three steps of 33 give 99.
        if (r->土地阶段 == "待开垦")
            开垦函数(name);
        else if (r->已种植作物 == "无")
            播种函数(name);
        else if (r->种植进度 < 99)
            维护函数(name);
        else
            生成收获按钮函数(name, AD_Manager::Instance()->是否双倍收获作物);
    };
    // Plot 1 needs no rent. Plot 4 is left out here and has its own test further down.
    const bool rented = plot == 1 || (plot == 2 && 土地2是否已租用 == 1) || (plot == 3 && 土地3是否已租用 == 1);
    if (plot <= 3) {
        if (!rented) {
            土地租用(name);
            return;
        }
        // Clears the option window before the work fills it, because the branch for a crop not yet
        // due writes into a single button by hand.
        npc->NPC_Collider2D_SetFalse();
        npc->WINDOWS_2_Active_ButtonHide();
        work();
        // Rented plots get a way to give them up next to the work options. Plot 1 is not rented,
        // so it has none.
        if (plot != 1) 退租函数(name);
        return;
    }
    if (土地4是否已租用 == 1) {
        work();
        return;
    }
    // Without a lease the click on the big farmland only stops the player and points to the
    // billboard, where the lease is signed.
    if (auto* stop = engine::FindObjectOfType<PlayerStopMove>()) stop->_PlayerStopMove();
    Toast("你没有使用权,可以去\"告示板\"看看");
}

void PlantingManager::开垦函数(const std::string& 土地名) {
    const ToolLevel* tool = Tool();
    if (!tool) {
        // Without a tool the option can still be chosen, and choosing it creates task 1 unless
        // that task is already running. This way the player is led to get a tool instead of
        // meeting a dead end.
        npc::ShowOptions({npc::Option{"开垦", "缺少农具:;", ":;", {npc::RequireSilently([] { return true; })}, "1;",
                                      {[] {
                                          TaskManager* tasks = TaskManager::Instance();
                                          if (!tasks->检测是否在进行指定任务("1")) tasks->创建任务("1");
                                          Toast("缺少农具");
                                      }}}});
        return;
    }
    // S is a positive amount and is negated below, whereas H and M already carry their minus sign
    // and go into the texts and the effect unchanged.
    const int S = tool->reclaimS, H = -2, M = tool->reclaimM;
    engine::Ref<PlantingManager> self = this;
    npc::Option o;
    o.title = std::string("开垦土地\n(") + tool->name + ")";
    o.cost = "体力:" + N(-S) + "; 心情:" + N(M) + ";健康:" + N(H) + ";";
    o.gain = "开垦进度+50%:; 体质:" + N(10) + ";农才:" + N(20) + ";";
    o.conditions = {npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了")};
    o.outcomes = {[self, 土地名, S, H, M] {
        if (!self) return;
        Sound("铲子挖土");
        Effect("A2:" + N(-S) + ";A3:" + N(H) + ";A4:" + N(M) + ";C2:" + N(10) + ";B5:" + N(20) + ";");
        if (土地和作物信息数据类* r = self->找到土地(土地名)) {
            // Two rounds of work finish the ground: 0 to 50, then 50 to 100, where the stage
            // changes and the next click offers sowing.
            r->开垦进度 += 50;
            if (r->开垦进度 >= 100) r->土地阶段 = "开垦完成";
            // Passes "无" and 0 for the crop because nothing can be growing while the ground is
            // still being reclaimed.
            self->TakingBubble_Farmland_UpdateProgress(土地名, r->土地阶段, r->开垦进度, "无", 0, r->作物自成长索引);
        }
        TaskManager* tasks = TaskManager::Instance();
        tasks->修改任务数据并检测是否完成任务("2", 1);
        A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
        // Only the first reclaiming ever creates task 3, the one that sowing completes; the stored
        // flag keeps later plots from creating it again.
        if (store->是否第一次开垦 == 0) {
            store->是否第一次开垦 = 1;
            tasks->创建任务("3");
        }
    }};
    npc::ShowOptions({o});
}

void PlantingManager::播种函数(const std::string& 土地名) {
    engine::Ref<PlantingManager> self = this;
    npc::OptionTable options;
    const bool big = 土地名 == kBigFarmland;
    const ToolLevel* tool = Tool();
    // Small plots need a hand tool, and the tool pointer is used unchecked below on the strength
    // of this return. The big farmland works by machinery and passes without one.
    if (!big && !tool) {
        Toast("缺少农具");
        return;
    }
    const int m = Machinery();
    for (const Crop& c : kCrops) {
        const std::string crop = c.crop;
        // Grain is offered on the big farmland only.
        if (!big && crop == "粮食作物") continue;
        const std::string seed = c.seed;
        const DialogRow row = c.sownRow;
        const int T = 成长时间(crop);
        npc::Option o;
        if (!big) {
            // M is negative here, so the cost text adds it without a minus sign and the effect
            // uses it unchanged. The big farmland's M below is positive and needs the sign in both
            // places.
            const int S = tool->sowS, M = tool->sowM;
            o.title = std::string("播种: ") + c.seedWord + "\n拥有" + c.seedWord + "种子:" + N(Owned(seed)) + "\n(" +
                      tool->name + ")";
            o.cost = "体力:-" + N(S) + ";心情:" + N(M) + ";其他消耗:种子-1;";
            o.gain = N(T) + "回合收获" + " 农才++:;";
            // The conditions read the seed stock and the stamina when they are evaluated, not the
            // values from when the option was built.
            o.conditions = {npc::Require([seed] { return Owned(seed) > 0; }, "没有种子了，网购或集市临时商人有时候会有卖"),
                            npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了")};
            o.outcomes = {[self, 土地名, seed, crop, row, S, M] {
                if (!self) return;
                Sound("铲子挖土");
                Take(seed, 1);
                Effect("A2:" + N(-S) + ";A4:" + N(M) + ";B5:" + N(30) + ";");
                if (土地和作物信息数据类* r = self->找到土地(土地名)) {
                    r->已种植作物 = crop;
                    r->种植进度 = 0;
                    // 0 means tended for this round. CropSelfGrowth later raises it to 1, and only
                    // then does maintenance become possible.
                    r->作物自成长索引 = 0;
                    self->Redraw(*r);
                }
                DialogManager::Instance()->Play(row);
                Ui_Manager::Instance()->Show_WINDOWS_2_Return();
                TaskManager* tasks = TaskManager::Instance();
                // Sowing counts for task 3 only while that task is running, so a sowing without it
                // changes no task data.
                if (tasks->检测是否在进行指定任务("3")) tasks->修改任务数据并检测是否完成任务("3", 1);
            }};
        } else {
            // Better machinery lowers both costs: level 0 takes 60 stamina and 10 mood, level 1
            // takes 36 and 6, level 2 takes 12 and 2.
            const int S = 60 - 24 * m, M = 10 - 4 * m;
            o.title = std::string("播种: ") + c.seedWord + "\n拥有" + c.seedWord + "种子:" + N(Owned(seed)) +
                      "\n(机械级别:" + N(m) + ")";
            o.cost = "体力:-" + N(S) + ";心情:-" + N(M) + ";其他消耗:种子-1;";
            // One round less than on a small plot, matching 维护函数, which divides the growth by T -
            // 1 here.
            o.gain = N(T - 1) + "回合收获 农才:" + N(50) + ";";
            o.conditions = {npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了"),
                            npc::Require([seed] { return Owned(seed) > 0; }, "没有种子了，网购或集市临时商人有时候会有卖")};
            o.outcomes = {[self, 土地名, seed, crop, row, S, M] {
                if (!self) return;
                Sound("拖拉机启动");
                Take(seed, 1);
                Effect("A2:" + N(-S) + ";A4:" + N(-M) + ";B5:" + N(50) + ";");
                if (土地和作物信息数据类* r = self->找到土地(土地名)) {
                    r->已种植作物 = crop;
                    // Growth needs no reset at this point: a new record starts at 0, and both the
                    // harvest and the end of the lease put it back to 0.
                    r->作物自成长索引 = 0;
                    self->Redraw(*r);
                }
                DialogManager::Instance()->Play(row);
            }};
        }
        options.push_back(std::move(o));
    }
    npc::ShowOptions(options);
}

// Maintenance of plots 1 to 3. A card draw applies its growth when the card closes; the
// maintenance is saved at once and saved again then, so a reload never loses the card's growth.
void PlantingManager::普通维护(const std::string& 土地名, int step, int S, int M, bool fertiliser) {
    // S is a positive stamina cost, M a negative mood change and step the growth of one plain
    // maintenance. The caller's option conditions have already checked stamina and fertiliser.
    Sound("铲子挖土");
    game::Later(this, 0.5f, [] { Sound("水池"); });
    if (fertiliser) Take("有机复合肥", 1);
    土地和作物信息数据类* r = 找到土地(土地名);
    if (!r) return;
    // Marks the plot as tended at once, even when the growth waits for the card, so a second
    // maintenance cannot start in the same round.
    r->作物自成长索引 = 0;
    const std::string effect = "A2:" + N(-S) + ";A3:" + N(-1) + ";A4:" + N(M) + ";B5:" + N(15) + ";";
    engine::Ref<PlantingManager> self = this;
    // A card gives one step more than the plain result. For vegetables with a step of 33 that is
    // 66 instead of 33, or with fertiliser 99 instead of 66, which makes the crop ripe in one go.
    const int cardStep = (fertiliser ? 3 : 2) * step;
    const int plainStep = (fertiliser ? 2 : 1) * step;
    if (A1_ScriptManager::Instance()->在传入的参数中随机一个("1;2;") == 1) {
        EventCard(Ui_Manager::Instance()->维护作物_结果图片,
                  "经过你的精心维护，作物似乎正在快速成长<color=red>（作物成熟度+" + N(cardStep) + "%)",
                  [self, 土地名, cardStep, effect] {
                      if (!self) return;
                      // Finds the plot again by name instead of keeping the pointer from above,
                      // because the card stays open for as long as the player likes. The attribute
                      // changes wait for the close as well.
                      if (土地和作物信息数据类* plot = self->找到土地(土地名)) {
                          plot->种植进度 += cardStep;
                          Effect(effect);
                          self->Redraw(*plot);
                      }
                      Save();
                  });
    } else {
        // Without a card the growth, the costs and the redraw follow at once, and a dialogue row
        // reports the result.
        r->种植进度 += plainStep;
        Effect(effect);
        Redraw(*r);
        DialogManager::Instance()->Play(fertiliser ? kFertilisedRow : kMaintainedRow);
    }
    TaskManager::Instance()->修改任务数据并检测是否完成任务("28", 1);
    // Only use up to round 19 is recorded, because Update checks the flag from round 20 on.
    if (fertiliser && RoundManager::Instance()->Round <= 19) A2_SceneObjectManager::Instance()->是否20回合从未使用肥料 = true;
    Save();
}

void PlantingManager::维护函数(const std::string& 土地名) {
    土地和作物信息数据类* r = 找到土地(土地名);
    if (!r) return;
    const int T = 成长时间(r->已种植作物);
    // Stops for a plot without a known crop, where T is 0, and keeps both divisors below, T and T
    // - 1, above zero.
    if (T <= 1) return;
    engine::Ref<PlantingManager> self = this;
    NPC_Manager* npc = NPC_Manager::Instance();
    const int fertiliserOwned = Owned("有机复合肥");
    if (土地名 != kBigFarmland) {
        // Only the value 1 means maintenance is due. The plot was tended this round if it is 0,
        // and then a single information button is shown in place of the work options.
        if (r->作物自成长索引 != 1) {
            npc->NPC_Collider2D_SetFalse();
            npc->WINDOWS_2_Active_ButtonHide();
            GameObject* button = npc->OptionButton(1);
            if (!button) return;
            button->SetActive(true);
            npc->激活win2选项时延迟激活点击事件(button);
            // The countdown lines are written as they stand: the gain "N回合" is no key-value item
            // and the display-string rendering would drop it.
            NPC_Manager::RenderOptionTexts(button, "不需要维护", "", "");
            OptionLine(button, "ReduceText", "距离下次维护时间:");
            // With the index at 0 this reads one round, the time until CropSelfGrowth raises it to
            // 1.
            OptionLine(button, "AddText", N(1 - r->作物自成长索引) + "回合");
            if (auto* b = button->GetComponent<engine::Button>()) {
                b->onClick.RemoveAllListeners();
                // The button stays clickable but only explains the wait, and it replaces whatever
                // handler an earlier option left there.
                b->onClick.AddListener([] { Toast("未到维护时间,到时\"手机-备忘录\"中会有提示"); });
            }
            return;
        }
        const ToolLevel* tool = Tool();
        if (!tool) {
            Toast("缺少农具");
            return;
        }
        const int S = tool->maintainS, M = tool->maintainM;
        // Whole-number division: fruit takes five steps of 20 to reach 100, vegetables three steps
        // of 33 to reach 99, which already counts as ripe.
        const int step = 100 / T;
        const std::string cost = "体力:-" + N(S) + ";健康:" + N(-1) + ";心情:" + N(M) + ";";
        npc::Option plain;
        plain.title = std::string("普通维护\n(") + tool->name + ")";
        plain.cost = cost;
        plain.gain = "农才+ :;种植进度+" + N(step) + "%" + ":;";
        plain.conditions = {npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了")};
        plain.outcomes = {[self, 土地名, step, S, M] {
            if (self) self->普通维护(土地名, step, S, M, false);
        }};
        npc::Option fed;
        fed.title = "施肥维护\n(拥有肥料: " + N(fertiliserOwned) + ")";
        fed.cost = cost + "其他消耗:肥料-1;";
        // Promises two steps, the result without a card; a drawn card raises it to three.
        fed.gain = "农才+ :;种植进度+" + N(2 * step) + "%" + ":;";
        // The fertiliser count is the one read when the options were built, the same number the
        // title shows. Stamina is read again when the condition runs.
        fed.conditions = {npc::Require([fertiliserOwned] { return fertiliserOwned > 0; }, "没有足够的肥料了"),
                          npc::Require([S] { return Stamina() >= S; }, "今天太累了,明天再弄吧")};
        fed.outcomes = {[self, 土地名, step, S, M] {
            if (self) self->普通维护(土地名, step, S, M, true);
        }};
        npc::ShowOptions({plain, fed});
        return;
    }
    // On the big farmland a crop not yet due closes the window and leaves only a message, where
    // the small plots show an information button.
    if (r->作物自成长索引 != 1) {
        Ui_Manager* ui = Ui_Manager::Instance();
        if (A2_SceneObjectManager::Instance()->WINDOWS_2) A2_SceneObjectManager::Instance()->WINDOWS_2->SetActive(false);
        ui->BoolActiveNPCcollider();
        Toast("未到维护时间,到时\"手机-备忘录\"中会有提示");
        return;
    }
    const int m = Machinery();
    // Costs fall with the machinery level: 80 stamina, 6 health and 15 mood at level 0, then 50, 4
    // and 10 at level 1, and 20, 2 and 5 at level 2.
    const int S = 80 - 30 * m, H = 6 - 2 * m, M = 15 - 5 * m;
    // One round fewer than T makes bigger steps than on a small plot: 50 for vegetables, 25 for
    // fruit and 100 / 9 = 11 for grain, where nine steps give 99 and so just reach ripeness.
    const int step = 100 / (T - 1);
    const std::string cost = "体力:-" + N(S) + ";健康:-" + N(H) + ";心情:-" + N(M) + ";";
    const std::string effect = "A2:" + N(-S) + ";A3:" + N(-H) + ";A4:" + N(-M) + ";B5:20;";
    // Shared by both options. There is no card draw here, so the growth, the costs and the save
    // all happen at once.
    auto outcome = [self, 土地名, effect](int grow, bool fertiliser) {
        if (!self) return;
        TaskManager::Instance()->修改任务数据并检测是否完成任务("29", 1);
        if (fertiliser) {
            Sound2("拖拉机启动");
            Take("有机复合肥", 5);
        }
        土地和作物信息数据类* plot = self->找到土地(土地名);
        if (!plot) return;
        plot->作物自成长索引 = 0;
        plot->种植进度 += grow;
        if (!fertiliser) {
            self->Redraw(*plot);
            DialogManager::Instance()->Play(kMaintainedRow);
            Effect(effect);
        } else {
            Effect(effect);
            self->Redraw(*plot);
            DialogManager::Instance()->Play(kFertilisedRow);
        }
        Save();
    };
    npc::Option plain;
    plain.title = "维护";
    plain.cost = cost;
    plain.gain = "农才++ 种植进度+" + N(step) + "%:;";
    plain.conditions = {npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了")};
    plain.outcomes = {[outcome, step] { outcome(step, false); }};
    npc::Option fed;
    fed.title = "施肥维护\n(拥有肥料: " + N(fertiliserOwned) + ")";
    fed.cost = cost + "其他消耗:肥料-5;";
    fed.gain = "农才++ 种植进度+" + N(2 * step) + "%:;";
    // More than 4 means at least the five units that the outcome takes.
    fed.conditions = {npc::Require([fertiliserOwned] { return fertiliserOwned > 4; }, "没有足够的肥料了"),
                      npc::Require([S] { return Stamina() >= S; }, "今天太累了,明天再弄吧")};
    fed.outcomes = {[outcome, step] { outcome(2 * step, true); }};
    npc::ShowOptions({plain, fed});
}

void PlantingManager::生成收获按钮函数(const std::string& 土地名, const std::string& 是否有双倍收获广告) {
    土地和作物信息数据类* r = 找到土地(土地名);
    if (!r) return;
    const Crop* crop = CropOf(r->已种植作物);
    if (!crop) return;
    engine::Ref<PlantingManager> self = this;
    BackPackManager* bag = BackPackManager::Instance();
    // Rolls fresh harvest figures, on which the estimate and the storage check below rest. The
    // outcome rolls again, so the final amount may differ from this one.
    CalculateHarvestNum(r->已种植作物);
    npc::Option o;
    if (土地名 != kBigFarmland) {
        const ToolLevel* tool = Tool();
        const int S = tool ? tool->harvestS : 0;
        // The player sees a figure somewhat below the rolled amount, as an estimate and not a
        // promise.
        const int estimate = HarvestNum - engine::Random::Range(10, 20);
        bag->UpdateBackpackQuantity();
        o.title = std::string("收获作物\n(") + (tool ? tool->name : "") + ")";
        o.cost = "体力:-" + N(S) + ";预计收获作物数量:;";
        o.gain = "大约" + N(estimate) + crop->estimateWord + ":;";
        // Compares the space left with the rolled amount. The plain option and the ad share this
        // test, so both refuse in the same situation.
        auto room = [self] {
            BackPackManager* b = BackPackManager::Instance();
            return self && b->LimitBackpackQuantity >= b->CurrentBackpackQuantity + self->HarvestNum;
        };
        o.conditions = {npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了"),
                        npc::Require(room, "仓库空间太紧张了，请先整理一下仓库")};
        o.outcomes = {[self, 土地名] {
            if (self) self->获得收获奖励函数(土地名, 1);
        }};
        // The caller passes the word "是" to offer the ad; any other text leaves the plain option
        // alone.
        if (是否有双倍收获广告 == "是") {
            o.showAd = true;
            o.adText = "点此\n1.5倍收获";
            const int plot = PlotNumber(土地名);
            o.adAction = [room, plot] {
                // The space is tested before the video starts, so the player does not watch one
                // for a harvest that cannot be stored.
                if (!room()) {
                    Toast("仓库空间太紧张了，请先整理一下仓库");
                    return;
                }
                ADManager::RequestVideoAd("回体力广告", [plot](bool success) {
                    // A video that was not completed gives nothing and leaves the crop in place. A
                    // success raises the plot's flag, and Update then runs 获得收获奖励函数.
                    if (!success) return;
                    AD_Manager* ads = AD_Manager::Instance();
                    bool* flags[] = {&ads->是否获得双倍作物奖励_土地1, &ads->是否获得双倍作物奖励_土地2,
                                     &ads->是否获得双倍作物奖励_土地3};
                    if (plot >= 1 && plot <= 3) *flags[plot - 1] = true;
                });
            };
        }
        npc::ShowOptions({o});
        return;
    }
    const int m = Machinery();
    // 40 stamina at machinery level 0, 25 at level 1 and 10 at level 2.
    const int S = 40 - 15 * m;
    const int estimate = P4_HarvestNum - engine::Random::Range(100, 200);
    o.title = "收获";
    o.cost = "体力:-" + N(S) + ";";
    o.gain = "预计收获作物数量:大约" + N(estimate) + ":;";
    o.conditions = {npc::Require([S] { return Stamina() >= S; }, "没有足够的体力了"),
                    npc::Require(
                        [self] {
                            BackPackManager* b = BackPackManager::Instance();
                            return self && b->LimitBackpackQuantity >= b->CurrentBackpackQuantity + self->P4_HarvestNum;
                        },
                        "仓库空间太紧张了，请先整理一下仓库")};
    o.outcomes = {[self, 土地名, S] {
        if (!self) return;
        // Looks the plot and its crop up again when the option is chosen, and stops without any
        // cost if either is gone.
        土地和作物信息数据类* plot = self->找到土地(土地名);
        if (!plot) return;
        const Crop* c = CropOf(plot->已种植作物);
        if (!c) return;
        Sound2("拖拉机启动");
        ValueManager::Instance()->ChangeValue("WIN2", "A2", -S);
        plot->种植进度 = 0;
        // 999 keeps CropSelfGrowth away from the empty plot, since it only raises values of 0 or
        // less.
        plot->作物自成长索引 = 999;
        self->CalculateHarvestNum(plot->已种植作物);
        DialogManager::Instance()->Play(kHarvestRow);
        NPC_Manager::Instance()->CloseWindow2();
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
        BackPackManager::Instance()->仓库物品增减的函数(c->goods, self->P4_HarvestNum);
        // The random part adds at most 700, so this achievement needs a coefficient of at least
        // 2700, which only a high B5 value gives.
        if (self->P4_HarvestNum >= 3400) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(17, 1);
        // The crop is cleared only after the amount and the goods have been worked out from it,
        // and before the redraw, which then shows the plot as ready for sowing.
        plot->已种植作物 = "无";
        self->Redraw(*plot);
        Save();
    }};
    npc::ShowOptions({o});
}

// Harvests a small plot for both the plain option, with a multiplier of 1, and the ad, with the ad
// manager's. The crop has to be in the record still, because it decides the goods.
void PlantingManager::获得收获奖励函数(const std::string& 土地名, float 收获倍数) {
    const ToolLevel* tool = Tool();
    const int cost = tool ? -tool->harvestS : 0;
    土地和作物信息数据类* r = 找到土地(土地名);
    if (!r) return;
    const Crop* crop = CropOf(r->已种植作物);
    if (!crop) return;
    Sound("铲子挖土");
    ValueManager::Instance()->ChangeValue("WIN2", "A2", cost);
    r->种植进度 = 0;
    r->作物自成长索引 = 999;
    // Rolls the amount anew and overwrites HarvestNum, which the luck below then changes in place.
    CalculateHarvestNum(r->已种植作物);
    // Draws one number for the luck: up to 30 is a rich harvest, 31 to 40 a poor one, and the rest
    // leaves the amount as it is.
    const int roll = engine::Random::Range(1, 101);
    // With a card this runs when the player closes it; without one it is called directly, so the
    // option window is closed in either case.
    auto closeCard = [] {
        NPC_Manager::Instance()->CloseWindow2();
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    };
    Ui_Manager* ui = Ui_Manager::Instance();
    if (roll <= 30) {
        // The result is cut to a whole number: 400 becomes 520 here, or 280 in the poor case.
        HarvestNum = static_cast<int>(std::trunc(static_cast<float>(HarvestNum) * 1.3f));
        EventCard(ui->收获作物_高产_结果图片, "是大丰收呢!<color=red>（收获数量提高30%）", closeCard);
    } else if (roll <= 40) {
        HarvestNum = static_cast<int>(std::trunc(static_cast<float>(HarvestNum) * 0.7f));
        EventCard(ui->收获作物_低产_结果图片,
                  "不知道是天时地利还是人和出了问题,产量似乎不太理想<color=red>（收获数量减少30%）", closeCard);
    } else {
        DialogManager::Instance()->Play(kHarvestRow);
        closeCard();
    }
    // The multiplier comes after the luck, so an ad also multiplies a rich or a poor result. The
    // goods are booked right away and do not wait for the card to close.
    const int q = static_cast<int>(std::trunc(static_cast<float>(HarvestNum) * 收获倍数));
    BackPackManager::Instance()->仓库物品增减的函数(crop->goods, q);
    // Fetches the record again after the calls into other managers, so the pointer does not have
    // to survive them.
    r = 找到土地(土地名);
    if (!r) return;
    r->已种植作物 = "无";
    Redraw(*r);
    // Creates task 4 as long as no crop has been sold yet.
    if (A2_SceneObjectManager::Instance()->是否第一次出售作物 == 0) TaskManager::Instance()->创建任务("4");
    Save();
}

void PlantingManager::CalculateHarvestNum(const std::string& 已种植作物) {
    if (!CropOf(已种植作物)) return;
    const double B = ValueManager::Instance()->currentB5Value;
    // The yield rises with B5 along a curve that flattens out, so early gains count most. At 0 the
    // share is 0; at 1000 it is about 0.148, which gives coefficients of 88 for a small plot and
    // 474 for the big farmland.
    const double grow = 1.0 - std::exp(-0.000160517 * B);
    HarvestCoefficient = static_cast<int>(std::trunc(600.0 * grow));
    // The random part gives even a beginner a harvest, and the coefficient approaches 600 at most.
    // The big farmland follows the same curve with 3200 and a larger random part.
    HarvestNum = engine::Random::Range(50, 90) + HarvestCoefficient;
    P4_HarvestCoefficient = static_cast<int>(std::trunc(3200.0 * grow));
    P4_HarvestNum = engine::Random::Range(400, 700) + P4_HarvestCoefficient;
}

// Makes maintenance due: a tended plot goes from 0 to 1. Plots at 1 are already waiting and empty
// plots at 999 are skipped. The growth percentage itself does not change here, only through
// maintenance.
void PlantingManager::CropSelfGrowth() {
    for (auto& r : 土地和作物信息数据类ListT) {
        if (r.作物自成长索引 > 0) continue;
        r.作物自成长索引 += 1;
        Redraw(r);
    }
}

void PlantingManager::TakingBubble_Farmland_UpdateProgress(const std::string& 土地名, const std::string& 土地阶段,
                                                          int 开垦进度, const std::string& 种植作物, int 种植进度,
                                                          int 自成长索引) {
    GameObject* plot = 土地物体(土地名);
    // Drawing moves the current plot reference to the drawn plot, and a completed draw of
    // reclaimed ground sets it to null at the end. Code that needs the reference after a redraw
    // has to set it again.
    当前NPC作物物体 = plot;
    if (!plot) return;
    // The bubble: first child, its first child, then its second child.
    GameObject* bubble = nullptr;
    if (plot->transform().childCount() > 0) {
        GameObject* a = plot->transform().GetChild(0)->gameObject();
        if (a->transform().childCount() > 0) {
            GameObject* b = a->transform().GetChild(0)->gameObject();
            if (b->transform().childCount() > 1) bubble = b->transform().GetChild(1)->gameObject();
        }
    }
    // Children 3 and 4 are read below, so at least five must exist. A bubble built differently is
    // reported and left untouched.
    if (!bubble || bubble->transform().childCount() < 5) {
        engine::Log::Warning("PlantingManager: " + 土地名 + " 缺少土地气泡");
        return;
    }
    auto* slider = bubble->GetComponent<engine::Slider>();
    GameObject* status = bubble->transform().GetChild(3)->gameObject();
    GameObject* notRented = bubble->transform().GetChild(4)->gameObject();
    auto* text = status->GetComponent<engine::Text>();
    const int n = PlotNumber(土地名);
    // Plot 1 has no rent state, so its labels stay as they are. The two leading zeros in the array
    // let the plot number serve directly as the index.
    if (n >= 2) {
        const int flags[] = {0, 0, 土地2是否已租用, 土地3是否已租用, 土地4是否已租用};
        status->SetActive(flags[n] == 1);
        notRented->SetActive(flags[n] != 1);
    }
    auto setSlider = [slider](int v) {
        if (slider) slider->setValue(static_cast<float>(v));
    };
    auto setText = [text](const std::string& s) {
        if (text) text->text = s;
    };
    engine::SpriteRenderer* picture = n ? ShowPlanting[n - 1].get() : nullptr;
    if (土地阶段 == "待开垦") {
        // Unreclaimed ground shows the reclaiming progress on the slider and returns early, so the
        // crop picture and the crop text are not touched.
        if (开垦进度 == 0) {
            setSlider(0);
            setText("待开垦");
        } else if (开垦进度 < 100) {
            setSlider(开垦进度);
            setText(N(开垦进度) + "%");
        } else {
            setSlider(0);
            setText("可播种");
        }
        return;
    }
    if (土地阶段 == "开垦完成") {
        setSlider(种植进度);
        // A plot at 0 is first drawn as empty. If a crop has just been sown, the next block
        // overwrites both with its first picture and "0%".
        if (种植进度 == 0) {
            setText("可播种");
            if (picture) picture->sprite.clear();
        }
        if (种植作物 != "无") {
            const int cropIndex = 种植作物 == "蔬菜" ? 1 : 种植作物 == "水果" ? 2 : 3;
            const int stage = 种植进度 <= 29 ? 1 : 种植进度 <= 69 ? 2 : 3;
            // Builds the picture name from plot, crop and growth stage. Grain at 44% on plot 4
            // gives "P4_PlantingType3_2", because 44 lies between 30 and 69.
            if (picture) picture->sprite = "P" + N(n) + "_PlantingType" + N(cropIndex) + "_" + N(stage);
            setText(自成长索引 == 1 ? N(种植进度) + "% <color=red>待维护</color>" : N(种植进度) + "%");
            // Comes last on purpose: a ripe crop shows as ready for harvest even when the index
            // would mark it as due for maintenance.
            if (种植进度 >= 99) setText("可收获");
        }
    }
    当前NPC作物物体 = nullptr;
}

// ---- Rent and lease ----------------------------------------------------------------------------

namespace {

int Cash() { return ValueManager::Instance()->currentA1Value; }
int Day() { return RoundManager::Instance()->Day; }
// Takes a positive amount and turns it into a deduction. It does not check the balance, so callers
// compare with Cash first.
void Pay(int amount) { ValueManager::Instance()->ChangeValue("WIN2", "A1", -amount); }
void ListCharges(int amount) { ValueManager::Instance()->WIN2_ValueShow("NextMonthFixedCharges", amount); }

// Returns null for a null parent or a missing child, so calls can be nested down a path and need
// only one test at the end.
GameObject* Kid(GameObject* o, int i) {
    return o && i < o->transform().childCount() ? o->transform().GetChild(i)->gameObject() : nullptr;
}
void SetText(GameObject* o, const std::string& text) {
    if (o)
        if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}
// A panel's text label: its fourth child's second child.
void PanelText(GameObject* panel, const std::string& text) { SetText(Kid(Kid(panel, 3), 1), text); }

// The choice window with a title and up to two options; each option's handler replaces the old ones.
void Choice(const std::string& title, const std::string& first, std::function<void()> onFirst,
            const std::string& second, std::function<void()> onSecond) {
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_7();
    if (ui->WINDOWS_7_Title) ui->WINDOWS_7_Title->text = title;
    auto fill = [](engine::Ref<engine::Button>& b, engine::Ref<engine::Text>& label, const std::string& text,
                   std::function<void()> fn) {
        // A missing button is skipped along with its handler, while the other option still works.
        if (!b) return;
        b->gameObject()->SetActive(true);
        if (label) label->text = text;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
    };
    fill(ui->WINDOWS_7_Options1, ui->WINDOWS_7_Options1_Text, first, std::move(onFirst));
    fill(ui->WINDOWS_7_Options2, ui->WINDOWS_7_Options2_Text, second, std::move(onSecond));
}
void CloseChoice() { Ui_Manager::Instance()->Hide_WINDOWS_7(); }

// The bubble of a plot object: status text shown and not-rented label hidden when rented.
void ShowRented(GameObject* plot, bool rented) {
    // Follows the same path to the bubble as the full redraw but touches only the two rent labels,
    // leaving slider and picture alone.
    GameObject* bubble = Kid(Kid(Kid(plot, 0), 0), 1);
    if (GameObject* status = Kid(bubble, 3)) status->SetActive(rented);
    if (GameObject* label = Kid(bubble, 4)) label->SetActive(!rented);
}

constexpr DialogRow kRentOfferRow = 45_row;
constexpr DialogRow kRentedRow = 47_row;
constexpr DialogRow kBillboardRow = 51_row;
constexpr DialogRow kLeaseSignedRow = 55_row;
constexpr DialogRow kTooLateToEndRow = 1034001_row;
constexpr DialogRow kExtendedRow = 1035001_row;
constexpr DialogRow kGivenUpRow = 1037001_row;
constexpr DialogRow kLeaseEndedRow = 1043001_row;

}  // namespace

// Handles plots 2 and 3 only. The offer panel opens from the dialogue's callback, so this function
// returns before the player has decided anything.
void PlantingManager::土地租用(const std::string& 土地名) {
    if (土地名 != "NPC_Planting2" && 土地名 != "NPC_Planting3") return;
    engine::Ref<PlantingManager> self = this;
    DialogManager::Instance()->Play(kRentOfferRow, [self, 土地名] {
        if (!self) return;
        Ui_Manager* ui = Ui_Manager::Instance();
        GameObject* panel = ui->Panel_ActiveFarmland.get();
        if (panel) panel->SetActive(true);
        ui->BoolActiveNPCcollider();
        // The first month is charged by the days left at 1000 for 30 days: 1000 on day 1, 500 on
        // day 16, 33 on day 30 after rounding down.
        const int F = (31000 - 1000 * Day()) / 30;
        (土地名 == "NPC_Planting2" ? self->P2_FirstFarmlandRentMoney : self->P3_FirstFarmlandRentMoney) = F;
        PanelText(panel, "<color=red>立即支付首月租金" + N(F) + "元 （从租用当天起算）, 并且月固定支出+1000元</color>");
        GameObject* confirm = Kid(panel, 4);
        auto* b = confirm ? confirm->GetComponent<engine::Button>() : nullptr;
        if (!b) return;
        b->onClick.RemoveAllListeners();
        // The price is captured when the panel opens, so the player pays the amount the panel
        // shows.
        b->onClick.AddListener(self.get(), [self, 土地名, F] {
            if (Cash() < F) {
                Toast("资金不足");
                return;
            }
            // Asks again when less than the next month's 1000 would remain. With 1500 in cash and
            // 1000 due now, only 500 would be left, so the warning appears.
            if (Cash() - F - 1000 >= 0) {
                self->租下土地(土地名, F);
                return;
            }
            Choice("当前资金可应付本月租金,但下个月的租金可能会让你陷入困境,确认租用吗？", "确认租用,下个月的租金我会马上赚回来",
                   [self, 土地名, F] {
                       if (self) self->租下土地(土地名, F);
                       CloseChoice();
                   },
                   "取消", CloseChoice);
        });
    });
}

// Carries out the rental without checking the money, which the confirm button has done. The
// monthly rent is set before the fixed charges are updated.
void PlantingManager::租下土地(const std::string& 土地名, int F) {
    const bool two = 土地名 == "NPC_Planting2";
    Pay(F);
    (two ? P2_FarmlandRentMoney : P3_FarmlandRentMoney) = 1000;
    ListCharges(1000);
    ValueManager::Instance()->ChangeValue("WIN2", "C1", 10);
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_2_Return();
    ValueManager::Instance()->UpdateNextMonthFixedCharges();
    if (ui->Panel_ActiveFarmland) ui->Panel_ActiveFarmland->SetActive(false);
    ui->BoolActiveNPCcollider();
    (two ? 土地2是否已租用 : 土地3是否已租用) = 1;
    // Both hometown plots rented: the story opens the big farmland (its event 8) once the rent's
    // talk ends.
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // Runs after the flag for this plot is set, so renting the second of the two triggers it in
    // either order. The event's own marker keeps it from starting again when a plot is given up
    // and rented once more.
    if (土地2是否已租用 == 1 && 土地3是否已租用 == 1 && story && !story->event8Judger) story->Event8();
    DialogManager::Instance()->Play(kRentedRow);
    ShowRented(土地物体(土地名), true);
}

void PlantingManager::退租函数(const std::string& 土地名) {
    GameObject* button = A2_SceneObjectManager::Instance()->WINDOWS_2_Button_4.get();
    // Falls back to the option window's fourth button when the scene manager holds no reference to
    // it.
    if (!button) button = NPC_Manager::Instance()->OptionButton(4);
    if (!button) return;
    NPC_Manager* npc = NPC_Manager::Instance();
    button->SetActive(true);
    npc->激活win2选项时延迟激活点击事件(button);
    NPC_Manager::RenderOptionTexts(button, "退租", "", "");
    auto* b = button->GetComponent<engine::Button>();
    if (!b) return;
    engine::Ref<PlantingManager> self = this;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(this, [self, 土地名] {
        // The option window closes before the question opens, and nothing is changed until the
        // player confirms.
        NPC_Manager::Instance()->CloseWindow2();
        Choice("退租后无法使用土地,是否退租?", "现在退租",
               [self, 土地名] {
                   CloseChoice();
                   if (!self) return;
                   土地和作物信息数据类* r = self->找到土地(土地名);
                   if (!r) return;
                   // The crop is lost without payment, but the reclaiming state is kept, so a plot
                   // rented again can be sown straight away.
                   r->已种植作物 = "无";
                   r->种植进度 = 0;
                   r->作物自成长索引 = 999;
                   self->月固定支出清空(土地名);
                   (土地名 == "NPC_Planting2" ? self->土地2是否已租用 : self->土地3是否已租用) = 0;
                   // The redraw comes after the rent flag is cleared, because it chooses the
                   // bubble's labels from that flag.
                   self->Redraw(*r);
                   DialogManager::Instance()->Play(kGivenUpRow);
                   Toast("土地退租成功");
                   self->当前NPC作物物体 = nullptr;
                   Save();
               },
               "取消", CloseChoice);
    });
}

void PlantingManager::月固定支出清空(const std::string& 土地名) {
    if (土地名 == "NPC_Planting2") P2_FarmlandRentMoney = 0;
    if (土地名 == "NPC_Planting3") P3_FarmlandRentMoney = 0;
    if (土地名 == kBigFarmland) {
        // Remembers the rent before clearing it, because an extension may need the amount later. A
        // second call while the rent is 0 stores 0; 签约土地4 sets both fields anew.
        P4_FarmlandRentMoney_上个月 = P4_FarmlandRentMoney;
        P4_FarmlandRentMoney = 0;
    }
    ValueManager::Instance()->UpdateNextMonthFixedCharges();
}

void PlantingManager::点击告示板() {
    当前NPC作物物体 = 作物4_NPC物体;
    if (GameObject* face = Kid(NPC_Billboard.get(), 0))
        if (auto* anim = face->GetComponent<engine::Animation>()) anim->Play();
    engine::Ref<PlantingManager> self = this;
    DialogManager::Instance()->Play(kBillboardRow, [self] {
        if (self) self->土地4租用();
    });
}

void PlantingManager::点击承租后告示板() {
    当前NPC作物物体 = 作物4_NPC物体;
    engine::Ref<PlantingManager> self = this;
    // Shows the remaining lease in days and rounds, with three days to a round: 30 rounds read as
    // 90 days. Both options can be chosen at any time; their functions decide what is allowed.
    npc::Option extend{"续租", "剩余租期:;", N(3 * 土地4租期回合数) + "天 (" + N(土地4租期回合数) + "回合):;",
                       {npc::RequireSilently([] { return true; })}, "1;", {[self] {
                           if (self) self->土地4续租函数();
                       }}};
    npc::Option end{"退租", ":;", ":;", {npc::RequireSilently([] { return true; })}, "1;", {[self] {
                        if (self) self->土地4退租函数();
                    }}};
    npc::ShowOptions({extend, end});
}

void PlantingManager::土地4租用() {
    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* panel = ui->Panel_ActiveBigFarmland.get();
    if (panel) panel->SetActive(true);
    ui->BoolActiveNPCcollider();
    // The same daily share as for the small plots, at 20000 a month: 20000 on day 1, 10000 on day
    // 16 and 666 on day 30. It is kept in a member because the term buttons use it later.
    const int F = (620000 - 20000 * Day()) / 30;
    P4_FirstFarmlandRentMoney = F;
    PanelText(panel, "<color=red>（大农田土壤肥沃，作物生长速度更快,作物产量高）\n立即支付首月租金" + N(F) +
                         "元租用农田 （本回合起算）, 并且月固定支出+20000元</color>，签约租期越长,租金越优惠");
    GameObject* buttons = Kid(panel, 4);
    if (!buttons) return;
    GameObject* confirm = buttons->FindChild("Btn_确认承租");
    GameObject* terms[] = {buttons->FindChild("Btn_1"), buttons->FindChild("Btn_2"), buttons->FindChild("Btn_3")};
    for (int i = 0; i < 3; ++i) {
        if (!terms[i]) continue;
        // The term buttons stay hidden until the confirm button is pressed, so signing takes two
        // steps: confirm, then choose 3, 6 or 9 months.
        terms[i]->SetActive(false);
        auto* b = terms[i]->GetComponent<engine::Button>();
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        const int months = 3 * (i + 1);
        b->onClick.AddListener(this, [this, months] { 土地4租期_模块函数(months); });
    }
    if (!confirm) return;
    // Must be shown again each time, because pressing it in an earlier visit to the panel hid it.
    confirm->SetActive(true);
    SetText(Kid(confirm, 0), "确认承租，选择租期");
    if (auto* b = confirm->GetComponent<engine::Button>()) {
        b->onClick.RemoveAllListeners();
        engine::Ref<GameObject> c = confirm;
        std::array<engine::Ref<GameObject>, 3> t = {terms[0], terms[1], terms[2]};
        b->onClick.AddListener([c, t] {
            if (c) c->SetActive(false);
            for (const auto& term : t)
                if (term) term->SetActive(true);
        });
    }
}

void PlantingManager::土地4租期_模块函数(int 月数) {
    // Uses the amount stored when the panel opened. With 20000 due on day 1, three months cost
    // 20000 now and monthly, six months 18000 for both, and nine months 17000 for both.
    const int F = P4_FirstFarmlandRentMoney;
    int P = F, R = 20000;
    if (月数 == 6) {
        P = static_cast<int>(std::trunc(static_cast<float>(F) * 0.9f));
        R = 18000;
    } else if (月数 == 9) {
        P = static_cast<int>(std::trunc(static_cast<float>(F) * 0.85f));
        R = 17000;
    }
    if (Cash() < P) {
        Toast("资金不足");
        return;
    }
    // Signs directly if at least 20000 remain after the first payment; otherwise the player has to
    // confirm first.
    if (Cash() - P - 20000 >= 0) {
        签约土地4(月数, P, R);
        return;
    }
    engine::Ref<PlantingManager> self = this;
    Choice("当前资金可应付本月租金,但下个月的租金可能会让你陷入困境,确认租用吗？", "确认租用,下个月的租金我会马上赚回来",
           [self, 月数, P, R] {
               if (self) self->签约土地4(月数, P, R);
               CloseChoice();
           },
           "取消", CloseChoice);
}

void PlantingManager::签约土地4(int 月数, int P, int R) {
    P4_FarmlandRentMoney = R;
    // The second copy of the rent survives when the running rent is cleared, and 土地4续租函数 restores
    // the rent from it.
    P4_FarmlandRentMoney_上个月 = R;
    // A month has ten rounds, so three months give 30.
    土地4租期回合数 = 月数 * 10;
    Pay(P);
    ListCharges(R);
    ValueManager::Instance()->ChangeValue("WIN2", "C1", 300);
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_2_Return();
    ValueManager::Instance()->UpdateNextMonthFixedCharges();
    if (ui->Panel_ActiveBigFarmland) ui->Panel_ActiveBigFarmland->SetActive(false);
    ui->BoolActiveNPCcollider();
    DialogManager::Instance()->Play(kLeaseSignedRow);
    土地4是否已租用 = 1;
    BackPackManager* bag = BackPackManager::Instance();
    bag->农田仓库上限 += 1000;
    bag->UpdateBackpackQuantity();
    ShowRented(作物4_NPC物体.get(), true);
    // Redraws once the rent flag is set, so the bubble shows the planting state and no longer the
    // label for an unrented plot.
    if (土地和作物信息数据类* r = 找到土地(kBigFarmland)) Redraw(*r);
    if (NPC_Billboard) NPC_Billboard->SetActive(false);
    if (NPC_Billboard承租后) NPC_Billboard承租后->SetActive(true);
}

void PlantingManager::土地4退租函数() {
    engine::Ref<PlantingManager> self = this;
    Choice("要退租土地吗?", "确认退租",
           [self] {
               // Closes the first question before anything else, because the second one uses the
               // same window and closing later would hide it.
               CloseChoice();
               if (!self) return;
               // With fewer than ten rounds left, less than one month, the lease cannot be ended
               // early and simply runs out.
               if (self->土地4租期回合数 <= 9) {
                   DialogManager::Instance()->Play(kTooLateToEndRow);
                   return;
               }
               Choice("租用合约未到期,违约退租需支付1个月租金(" + N(self->P4_FarmlandRentMoney) + "元),是否退租?", "现在退租",
                      [self] {
                          if (!self) return;
                          if (Cash() < self->P4_FarmlandRentMoney) {
                              Toast("好像没有那么多钱支付违约金了");
                              return;
                          }
                          // The payment has to come before the lease is ended, because ending it
                          // sets this rent to 0 and the penalty would then be nothing.
                          Pay(self->P4_FarmlandRentMoney);
                          self->结束土地4租约();
                          CloseChoice();
                          Ui_Manager::Instance()->Show_WINDOWS_2_Return();
                          self->当前NPC作物物体 = nullptr;
                          Save();
                      },
                      "取消", CloseChoice);
           },
           "取消", CloseChoice);
}

// What a termination and the lease running out share.
void PlantingManager::结束土地4租约() {
    // Drops the crop and resets the lease, but neither charges money nor saves; the two callers
    // take care of that.
    if (土地和作物信息数据类* r = 找到土地(kBigFarmland)) {
        r->已种植作物 = "无";
        r->种植进度 = 0;
        r->作物自成长索引 = 999;
    }
    土地4租期回合数 = 0;
    土地4是否已租用 = 0;
    if (NPC_Billboard) NPC_Billboard->SetActive(true);
    if (NPC_Billboard承租后) NPC_Billboard承租后->SetActive(false);
    BackPackManager::Instance()->UpdateBackpackQuantity();
    // Clears the rent and updates the fixed charges. The rent flag is already 0 here, so the
    // redraw at the end shows the plot as not rented.
    月固定支出清空(kBigFarmland);
    ShowRented(作物4_NPC物体.get(), false);
    if (土地和作物信息数据类* r = 找到土地(kBigFarmland)) Redraw(*r);
}

void PlantingManager::土地4续租函数() {
    engine::Ref<PlantingManager> self = this;
    Choice("是否延长土地租用时间?\n<color=red>每次延长为3个月,每月租金保持不变", "确认续租",
           [self] {
               if (!self) return;
               // With a month or more left, 30 rounds are added and nothing is charged now. Below
               // ten rounds the rest of the current month must be paid first.
               if (self->土地4租期回合数 >= 10) {
                   self->土地4租期回合数 += 30;
                   // After the month end of the lease's last month the rent was dropped; an
                   // extension brings it back, or every later month would be free.
                   if (self->P4_FarmlandRentMoney == 0 && self->P4_FarmlandRentMoney_上个月 > 0) {
                       self->P4_FarmlandRentMoney = self->P4_FarmlandRentMoney_上个月;
                       ValueManager::Instance()->UpdateNextMonthFixedCharges();
                   }
                   CloseChoice();
                   DialogManager::Instance()->Play(kExtendedRow);
                   return;
               }
               const int R = self->P4_FarmlandRentMoney_上个月;
               // Charges the days left in the month, today included, at the earlier rent: on day
               // 16 with 18000 a month, 15 * 18000 / 30 = 9000. Multiplying first keeps the
               // whole-number division from losing more than the last fraction.
               const int X = (31 - Day()) * R / 30;
               Choice("上期租金已缴清,继续续租需立即支付当月租金" + N(X) + "元（从租用当天起算）, 并且月固定支出+" + N(R) + "元</color>",
                      "确认续租",
                      [self, R, X] {
                          if (!self) return;
                          if (Cash() < X) {
                              Toast("好像没有那么多钱呢");
                              return;
                          }
                          CloseChoice();
                          // The rounds and the payment are booked at once, while the monthly rent
                          // comes back in the dialogue's callback.
                          self->土地4租期回合数 += 30;
                          Pay(X);
                          DialogManager::Instance()->Play(kExtendedRow, [self, R] {
                              if (!self) return;
                              self->P4_FarmlandRentMoney = R;
                              ValueManager::Instance()->UpdateNextMonthFixedCharges();
                              ListCharges(R);
                              Ui_Manager::Instance()->Show_WINDOWS_2_Return();
                          });
                      },
                      "取消", CloseChoice);
           },
           "取消", CloseChoice);
}

void PlantingManager::土地4月租到期自动退租() {
    // Acts only when no rounds are left. The count is also 0 when there is no lease, so a call in
    // that state would announce an end again; the caller must ask only while a lease runs.
    if (土地4租期回合数 != 0) return;
    结束土地4租约();
    PhoneManager::Instance()->CreateNotes(23);
    当前NPC作物物体 = nullptr;
    Save();
    // The end of the lease is already saved here; only the announcement waits two seconds.
    game::Later(this, 2.0f, [] {
        DialogManager* dm = DialogManager::Instance();
        Ui_Manager* ui = Ui_Manager::Instance();
        if (ui->WINDOWS_1 && ui->WINDOWS_1->activeSelf()) {
            // Tell once the chain now running has ended.
            dm->DialogR_EndEvent.Subscribe([] { DialogManager::Instance()->Play(kLeaseEndedRow); });
            return;
        }
        dm->Play(kLeaseEndedRow);
    });
}
