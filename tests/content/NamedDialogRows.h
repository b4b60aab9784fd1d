#pragma once
// Every dialogue-table row id the game's code plays, with who plays it. Code that names a new row
// id adds it here; the content check makes sure the table holds it and that its chain ends.
#include <vector>

struct NamedDialogRow {
    int id;
    const char* namedBy;
};

inline const std::vector<NamedDialogRow>& NamedDialogRows() {
    static const std::vector<NamedDialogRow> rows = {
        {29, "ValueManager.SettlementNextMonthFixedCharges: month-end charges"},
        {1036001, "RoundManager round start: a lease is about to run out"},
        {1224001, "ValueManager round-start mood rule: mood too low"},
        {1208001, "MapsSwitchManager.未解锁地图按钮调用的函数: a place not unlocked yet"},
    };
    return rows;
}
