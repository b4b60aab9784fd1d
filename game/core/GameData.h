#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// One achievement as kept in the JSON record; it outlives a single game.
struct 成就数据类 {
    int 成就ID = 0;
    std::string 成就标题;
    std::string 成就条件文本;
    int 成就进度 = 0;
    int 成就目标进度 = 0;
    bool 是否已达成 = false;
    std::string 是否隐藏达成条件;  // "隐藏" or empty
    std::string 是否已删除;        // "已删除" or empty

    成就数据类() = default;
    成就数据类(int _成就ID, std::string _成就标题, std::string _成就条件文本, int _成就进度,
               int _成就目标进度, bool _是否已达成, std::string _是否隐藏达成条件, std::string _是否已删除)
        : 成就ID(_成就ID),
          成就标题(std::move(_成就标题)),
          成就条件文本(std::move(_成就条件文本)),
          成就进度(_成就进度),
          成就目标进度(_成就目标进度),
          是否已达成(_是否已达成),
          是否隐藏达成条件(std::move(_是否隐藏达成条件)),
          是否已删除(std::move(_是否已删除)) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(成就数据类, 成就ID, 成就标题, 成就条件文本, 成就进度,
                                                成就目标进度, 是否已达成, 是否隐藏达成条件, 是否已删除)

// The JSON record under preference key "0": which slot the next game scene loads, the privacy
// consent and the achievements.
struct GameData {
    int es3存档索引 = 0;
    bool 是否显示信息保护协议窗口 = false;
    std::vector<成就数据类> 成就数据listT;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, es3存档索引, 是否显示信息保护协议窗口,
                                                成就数据listT)
