#pragma once
#include <array>
#include <string>

#include "engine/Engine.h"

// The town map and travel between the thirteen places; exactly one place is shown at a time.
class MapsSwitchManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<MapsSwitchManager> _instance;
    static MapsSwitchManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "MapsSwitchManager");
    }

    using ObjRef = engine::Ref<engine::GameObject>;

    // The place objects, in the order of the place list.
    ObjRef Home, ADshop, GovernmentCenter, NetBar, PublicStore, BuildingSite, Hometown, Market, UiWorkingRoom,
        BigFarmland, HighSchool, Stadium, Hospital;
    // Their map buttons (children of 地图按钮父级); the studio's is Btn_GoUiWorkingRoom.
    ObjRef Btn_Home, Btn_ADshop, Btn_GovernmentCenter, Btn_NetBar, Btn_PublicStore, Btn_BuildingSite, Btn_Hometown,
        Btn_Market, Btn_GoUiWorkingRoom, Btn_BigFarmland, Btn_HighSchool, Btn_Stadium, Btn_Hospital;

    ObjRef Maps;                 // the map window
    ObjRef MapsParentTransform;  // parent of the thirteen place objects
    ObjRef 地图按钮父级;         // parent of the map buttons
    int GoToNetbarTimes = 0;
    int 判断旧宅地图是否激活的值 = 0;
    ObjRef ActiveUiWorkingRoom;
    int 载具级别 = 0;  // 0 walking, 1 bicycle, 2 e-scooter, 3 car
    engine::Ref<engine::Text> 载具级别文本;
    float 载具减少体力百分比 = 0;
    engine::Ref<engine::Text> 载具效果文本;
    bool 大农田是否解锁 = false;
    ObjRef 大农田未解锁按钮;
    bool 旧宅是否解锁 = false;
    ObjRef 旧宅未解锁按钮;
    bool 学校是否解锁 = false;
    ObjRef 学校未解锁按钮;
    bool 政务中心是否解锁 = false;
    ObjRef 政务中心未解锁按钮;
    bool 写字楼是否解锁 = false;
    ObjRef 写字楼未解锁按钮;
    int 打车次数 = 0;
    int 连续宅家次数 = 0;  // see the trip: a paid walk to a place other than home resets it

    static constexpr int kPlaceCount = 13;
    // One row per place, in the order of the place list: the one list of the town's places.
    struct PlaceRow {
        ObjRef MapsSwitchManager::*place;
        ObjRef MapsSwitchManager::*button;
        const char* name;
        const char* buttonName;
        const char* label;  // the place's name on its map button, as the player reads it
        bool outdoor;
        float startX, scaleX, scaleY, cameraX;
    };
    static const std::array<PlaceRow, kPlaceCount> kPlaces;
    // The place fields in list order, so callers can walk them.
    static constexpr std::array<ObjRef MapsSwitchManager::*, kPlaceCount> kPlaceFields{
        &MapsSwitchManager::Home,         &MapsSwitchManager::ADshop,      &MapsSwitchManager::GovernmentCenter,
        &MapsSwitchManager::NetBar,       &MapsSwitchManager::PublicStore, &MapsSwitchManager::BuildingSite,
        &MapsSwitchManager::Hometown,     &MapsSwitchManager::Market,      &MapsSwitchManager::UiWorkingRoom,
        &MapsSwitchManager::BigFarmland,  &MapsSwitchManager::HighSchool,  &MapsSwitchManager::Stadium,
        &MapsSwitchManager::Hospital};

    // The place object at list index i (null when unset).
    engine::GameObject* PlaceAt(int i) const;
    // Whether the place at list index i is the one shown.
    bool IsCurrent(int i) const;
    // The shown place (the first in list order), or null.
    engine::GameObject* CurrentPlace() const;

    void Awake() override;
    void Update() override;

    void OpenMaps();
    void CloseMaps();
    void 遍历地图按钮计算体力消耗(float 载具降消耗百分比);
    void SwitchMapsVoid(engine::GameObject* CurrentMap, engine::GameObject* TargetMaps, engine::Button* TargetMapsBtn,
                        int 体力消耗);
    void TaxiFunction(const std::string& TipsText, engine::GameObject* CurrentMap, engine::GameObject* TargetMaps,
                      int 体力消耗);
    void CurrentPosition(engine::GameObject* CurrentPosition);
    void ResetPlayerAndCameraPositionAndScale(engine::GameObject* TargetMapsName);
    void resetToHome();
    void 未解锁地图按钮调用的函数();
    void 旧宅地图激活();
    void 政务中心激活();
    void 高中地图激活();

    // The trip a travel button runs, at stamina cost c.
    void Travel(engine::GameObject* CurrentMap, engine::GameObject* TargetMaps, int c);
    // Taxi price for stamina cost c at the current ride count.
    int TaxiPrice(int c) const;
    // Map distance of two buttons in world units (the canvas is laid over the camera's view).
    static float MapDistance(engine::GameObject* a, engine::GameObject* b);
    // Stamina cost of a walk over map distance d with vehicle reduction r.
    static int WalkCost(float d, float r);

    std::string SaveTypeName() const override { return "MapsSwitchManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override {
        f.Field("GoToNetbarTimes", GoToNetbarTimes);
        f.Field("判断旧宅地图是否激活的值", 判断旧宅地图是否激活的值);
        f.Field("载具级别", 载具级别);
        f.Field("载具减少体力百分比", 载具减少体力百分比);
        f.Field("大农田是否解锁", 大农田是否解锁);
        f.Field("旧宅是否解锁", 旧宅是否解锁);
        f.Field("学校是否解锁", 学校是否解锁);
        f.Field("政务中心是否解锁", 政务中心是否解锁);
        f.Field("写字楼是否解锁", 写字楼是否解锁);
        f.Field("打车次数", 打车次数);
        f.Field("连续宅家次数", 连续宅家次数);
    }

private:
    const PlaceRow* RowOf(const engine::GameObject* place) const;
    void Arrive(engine::GameObject* target);
    void RunPlaceHooks(const std::string& name);
};
