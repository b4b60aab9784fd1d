#pragma once
// Reads the game's own sources for what they name, so the content check never depends on a list
// kept by hand.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace codescan {

struct Hit {
    std::string file;  // relative to the source root
    int line = 0;
    std::string what;
};

// The text with comments blanked out (line breaks kept), string and character literals left as
// they are, so a row written only in a comment counts for nothing.
inline std::string StripComments(const std::string& src) {
    std::string out = src;
    enum { Code, Line, Block, Str, Chr } st = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char n = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (st) {
            case Code:
                if (c == '/' && n == '/')
                    st = Line, out[i] = ' ';
                else if (c == '/' && n == '*')
                    st = Block, out[i] = ' ', out[++i] = ' ';
                else if (c == '"')
                    st = Str;
                else if (c == '\'')
                    st = Chr;
                break;
            case Line:
                if (c == '\n')
                    st = Code;
                else
                    out[i] = ' ';
                break;
            case Block:
                if (c == '*' && n == '/')
                    st = Code, out[i] = ' ', out[++i] = ' ';
                else if (c != '\n')
                    out[i] = ' ';
                break;
            case Str:
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    st = Code;
                break;
            case Chr:
                if (c == '\\')
                    ++i;
                else if (c == '\'')
                    st = Code;
                break;
        }
    }
    return out;
}

inline bool IdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

inline int LineOf(const std::string& text, size_t pos) {
    int line = 1;
    for (size_t i = 0; i < pos && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

// Every `<digits>_row` literal of the code (see game/story/DialogRow.h).
inline std::vector<std::pair<int, int>> RowLiterals(const std::string& code) {
    std::vector<std::pair<int, int>> out;  // id, line
    for (size_t at = code.find("_row"); at != std::string::npos; at = code.find("_row", at + 4)) {
        if (at + 4 < code.size() && IdentChar(code[at + 4])) continue;
        size_t begin = at;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(code[begin - 1]))) --begin;
        if (begin == at || (begin > 0 && (IdentChar(code[begin - 1]) || code[begin - 1] == '.'))) continue;
        out.emplace_back(std::stoi(code.substr(begin, at - begin)), LineOf(code, begin));
    }
    return out;
}

// Writes of a presenter's row index (`dialogIndex...` = ...): only the presenter itself may, so
// every row the code plays goes through a `_row` literal.
inline std::vector<int> RowIndexWrites(const std::string& code) {
    std::vector<int> out;
    const std::string name = "dialogIndex";
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + name.size())) {
        if (at > 0 && IdentChar(code[at - 1])) continue;
        size_t i = at + name.size();
        while (i < code.size() && (IdentChar(code[i]) || static_cast<unsigned char>(code[i]) >= 0x80)) ++i;
        while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
        const bool assigns =
            i < code.size() && code[i] == '=' && (i + 1 >= code.size() || code[i + 1] != '=');
        const bool compound = i + 1 < code.size() && std::string("+-*/").find(code[i]) != std::string::npos &&
                              code[i + 1] == '=';
        if (assigns || compound) out.push_back(LineOf(code, at));
    }
    return out;
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every .h and .cpp under root/folder, with its comment-free text.
inline std::vector<std::pair<std::string, std::string>> Sources(const std::filesystem::path& root,
                                                                const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / folder)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        out.emplace_back(std::filesystem::relative(e.path(), root).generic_string(),
                         StripComments(ReadFile(e.path())));
    }
    return out;
}

// Sources() of root/folder, read once per test program: the checks scan the same tree many times.
inline const std::vector<std::pair<std::string, std::string>>& CachedSources(
    const std::filesystem::path& root, const std::string& folder) {
    static std::map<std::string, std::vector<std::pair<std::string, std::string>>> cache;
    const std::string key = (root / folder).string();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Sources(root, folder)).first;
    return it->second;
}

// A cell of one column of a table: the file's line it stands on (the header is line 1) and its text.
struct Cell {
    int line = 0;
    std::string text;
};

// The non-empty cells of the column headed `column` in a comma-separated table with a header row;
// nothing when the header has no such column.
inline std::optional<std::vector<Cell>> ColumnCells(const std::filesystem::path& table, const std::string& column) {
    std::istringstream in(ReadFile(table));
    const auto cellsOf = [](std::string line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        for (size_t from = 0;;) {
            const size_t comma = line.find(',', from);
            cells.push_back(line.substr(from, comma - from));
            if (comma == std::string::npos) return cells;
            from = comma + 1;
        }
    };
    std::string line;
    std::getline(in, line);
    const auto header = cellsOf(line);
    size_t at = 0;
    while (at < header.size() && header[at] != column) ++at;
    if (at == header.size()) return std::nullopt;
    std::vector<Cell> out;
    for (int n = 2; std::getline(in, line); ++n) {
        const auto cells = cellsOf(line);
        if (at < cells.size() && !cells[at].empty()) out.push_back({n, cells[at]});
    }
    return out;
}

}  // namespace codescan
