#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

// One plot and its crop.
struct 土地和作物信息数据类 {
    std::string 土地游戏物体名称;  // "NPC_Planting1" .. "NPC_Planting4"; 4 is the big farmland
    int 开垦进度 = 0;              // 0, 50 or 100
    std::string 土地阶段;          // "待开垦" or "开垦完成"
    std::string 已种植作物;        // "无", "蔬菜", "水果" or "粮食作物"
    int 种植进度 = 0;              // ripe at 99 or more
    int 作物自成长索引 = 999;      // 999 no crop, 0 not due yet, 1 due for maintenance

    土地和作物信息数据类() = default;
    土地和作物信息数据类(std::string 名称, int 开垦, std::string 阶段, std::string 作物, int 进度, int 自成长)
        : 土地游戏物体名称(std::move(名称)),
          开垦进度(开垦),
          土地阶段(std::move(阶段)),
          已种植作物(std::move(作物)),
          种植进度(进度),
          作物自成长索引(自成长) {}
};
ENGINE_JSON_RECORD(土地和作物信息数据类, 土地游戏物体名称, 开垦进度, 土地阶段, 已种植作物, 种植进度, 作物自成长索引)

// The four farm plots, their crops and leases.
class PlantingManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<PlantingManager> _instance;
    static PlantingManager* Instance() { return engine::FindOrCreateInstance(_instance, "PlantingManager"); }

    using ObjRef = engine::Ref<engine::GameObject>;

    std::vector<土地和作物信息数据类> 土地和作物信息数据类ListT;
    int PlantingType1HarverstTime = 3;
    int PlantingType2HarverstTime = 5;
    int PlantingType3HarverstTime = 10;
    int HarvestCoefficient = 0, HarvestNum = 0;
    int P4_HarvestCoefficient = 0, P4_HarvestNum = 0;

    // Rent and lease.
    int 土地2是否已租用 = 0, 土地3是否已租用 = 0;
    int P2_FirstFarmlandRentMoney = 0, P3_FirstFarmlandRentMoney = 0, P4_FirstFarmlandRentMoney = 0;
    int 土地4是否已租用 = 0;  // 1 while the big farmland is leased
    int 土地4租期回合数 = 0;  // rounds left of the big-farmland lease
    int P2_FarmlandRentMoney = 0;
    int P3_FarmlandRentMoney = 0;
    int P4_FarmlandRentMoney = 0;
    int P4_FarmlandRentMoney_上个月 = 0;  // the lease's rent, kept while the last month drops it

    // Plot view.
    float activationDistance = 3.5f;
    ObjRef 作物1_NPC物体, 作物2_NPC物体, 作物3_NPC物体, 作物4_NPC物体;
    ObjRef 当前NPC作物物体;
    ObjRef NPC_Billboard, NPC_Billboard承租后;
    std::array<engine::Ref<engine::SpriteRenderer>, 4> ShowPlanting;  // P1_ShowPlanting .. P4_ShowPlanting

    std::string SaveTypeName() const override { return "PlantingManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Start() override;
    void Update() override;

    void 初始化作物数据类();
    void Add土地和作物信息数据(const std::string& 土地游戏物体名称, int 开垦进度, const std::string& 土地阶段,
                               const std::string& 已种植作物, int 种植进度, int 作物自成长索引);
    void 开垦函数(const std::string& 土地名);
    void 播种函数(const std::string& 土地名);
    void 维护函数(const std::string& 土地名);
    void 生成收获按钮函数(const std::string& 土地名, const std::string& 是否有双倍收获广告);
    void 获得收获奖励函数(const std::string& 土地名, float 收获倍数);
    void CalculateHarvestNum(const std::string& 已种植作物);
    void CropSelfGrowth();
    void TakingBubble_Farmland_UpdateProgress(const std::string& 土地名, const std::string& 土地阶段, int 开垦进度,
                                              const std::string& 种植作物, int 种植进度, int 自成长索引);
    // Touch of plot 1..4.
    void 点击土地(int plot);

    // Rent and lease flows of the plots and the billboard.
    void 土地租用(const std::string& 土地名);
    void 退租函数(const std::string& 土地名);
    void 月固定支出清空(const std::string& 土地名);
    void 点击告示板();
    void 点击承租后告示板();
    void 土地4租用();
    void 土地4租期_模块函数(int 月数);
    void 土地4续租函数();
    void 土地4退租函数();
    void 土地4月租到期自动退租();

    土地和作物信息数据类* 找到土地(const std::string& 土地名);
    engine::GameObject* 土地物体(const std::string& 土地名) const;
    // Growth time of a crop, 0 for none.
    int 成长时间(const std::string& 作物) const;

private:
    void Redraw(const 土地和作物信息数据类& r);
    void 普通维护(const std::string& 土地名, int step, int S, int M, bool fertiliser);
    void 租下土地(const std::string& 土地名, int F);
    void 签约土地4(int 月数, int P, int R);
    void 结束土地4租约();
};
