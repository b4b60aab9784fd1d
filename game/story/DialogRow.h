#pragma once
// A dialogue-table row id the code plays. Code names a row only as a literal with the `_row`
// suffix (`20071_row`, `constexpr DialogRow kRow = 29_row;`), and the presenters take nothing else:
// the content check (tests/content) scans game/ for `<digits>_row` and fails on any such row the
// dialogue table lacks or whose chain does not end, so no list of rows is kept by hand.
// Ids that come from data (tree files, event XML, tables) go through DialogRow::FromData; the
// content check reads those files itself.

struct DialogRow {
    int id = 0;

    static constexpr DialogRow FromData(int id) { return DialogRow(id); }
    friend constexpr bool operator==(DialogRow, DialogRow) = default;

private:
    constexpr explicit DialogRow(int v) : id(v) {}
    friend consteval DialogRow operator""_row(unsigned long long id);
};

consteval DialogRow operator""_row(unsigned long long id) { return DialogRow(static_cast<int>(id)); }
