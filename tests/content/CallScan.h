#pragma once
// What the calls of the game name: the first argument of each call of an operation, resolved to
// the ids it can stand for (a literal, a constant of the same file, the entries of a walked array).
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/CodeScan.h"

namespace codescan {

// The top-level arguments of the call whose "(" is at `open`, as written (blanks kept); none when
// the call is not closed.
inline std::vector<std::string> Arguments(const std::string& code, size_t open) {
    std::vector<std::string> args(1);
    int depth = 0;
    bool inString = false;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (inString) {
            args.back() += c;
            if (c == '\\' && i + 1 < code.size())
                args.back() += code[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) return args;
            --depth;
        }
        if (c == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    return {};
}

// The top-level argument `index` (0: the first) of the call whose "(" is at `open`, trimmed.
inline std::string Argument(const std::string& code, size_t open, int index) {
    const std::vector<std::string> args = Arguments(code, open);
    if (index < 0 || static_cast<size_t>(index) >= args.size()) return {};
    const std::string& arg = args[static_cast<size_t>(index)];
    const auto b = arg.find_first_not_of(" \t\n");
    const auto e = arg.find_last_not_of(" \t\n");
    return b == std::string::npos ? std::string() : arg.substr(b, e - b + 1);
}

inline std::string FirstArgument(const std::string& code, size_t open) { return Argument(code, open, 0); }

inline bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!IdentChar(c) && static_cast<unsigned char>(c) < 0x80) return false;
    return true;
}

// A literal's value: the text of "..." or the digits of an integer; empty when it is neither.
inline std::optional<std::string> LiteralValue(const std::string& s) {
    static const std::regex str(R"re(^"([^"\\]*)"$)re"), num(R"re(^-?\d+$)re");
    std::smatch m;
    if (std::regex_match(s, m, str)) return m[1].str();
    if (std::regex_match(s, num)) return s;
    return std::nullopt;
}

// Every literal inside the braces that follow `at`.
inline std::vector<std::string> LiteralsInBraces(const std::string& code, size_t at) {
    std::vector<std::string> out;
    const size_t open = code.find('{', at);
    if (open == std::string::npos) return out;
    int depth = 0;
    size_t close = open;
    for (; close < code.size(); ++close) {
        if (code[close] == '{') ++depth;
        if (code[close] == '}' && --depth == 0) break;
    }
    static const std::regex lit(R"re("([^"\\]*)"|\b(\d+)\b)re");
    const std::string body = code.substr(open, close - open);
    for (std::sregex_iterator it(body.begin(), body.end(), lit), end; it != end; ++it)
        out.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return out;
}

// What an argument names: its literal, a constant of the file, or the entries of the array a
// range-for over it walks. Empty when it comes from elsewhere (a table row, a parameter).
inline std::vector<std::string> Resolve(const std::string& code, const std::string& arg) {
    if (auto v = LiteralValue(arg)) return {*v};
    std::smatch m;
    // A choice between two literals: either.
    static const std::regex choice(R"re(^[^?]*\?\s*("[^"\\]*"|-?\d+)\s*:\s*("[^"\\]*"|-?\d+)$)re");
    if (std::regex_match(arg, m, choice)) return {*LiteralValue(m[1].str()), *LiteralValue(m[2].str())};
    // An element of an array: any of its entries.
    if (std::regex_match(arg, m, std::regex(R"re(^([A-Za-z_][A-Za-z0-9_]*)\s*\[.*\]$)re"))) {
        const std::regex array("\\b" + m[1].str() + R"re(\s*\[[^\]]*\]\s*=\s*\{)re");
        std::smatch a;
        if (std::regex_search(code, a, array))
            return LiteralsInBraces(code, static_cast<size_t>(a.position(0)));
        return {};
    }
    if (!IsIdentifier(arg)) return {};
    const std::regex constant("\\b" + arg + R"re(\s*(?:=|\{)\s*("[^"\\]*"|-?\d+)\s*[;}])re");
    if (std::regex_search(code, m, constant))
        if (auto v = LiteralValue(m[1].str())) return {*v};
    const std::regex loop(R"re(for\s*\([^:;()]*\b)re" + arg + R"re(\s*:\s*([A-Za-z_][A-Za-z0-9_]*)\s*\))re");
    if (std::regex_search(code, m, loop)) {
        const std::regex array("\\b" + m[1].str() + R"re(\s*(?:\[[^\]]*\])?\s*(?:=\s*)?\{)re");
        std::smatch a;
        if (std::regex_search(code, a, array))
            return LiteralsInBraces(code, static_cast<size_t>(a.position(0)));
    }
    return {};
}

struct Named {
    std::string where;
    std::string id;
};

// Every id the calls of `operation` name in the sources under root/folder.
inline std::vector<Named> NamedBy(const std::filesystem::path& root, const std::string& operation,
                                  const std::string& folder = "game", int argument = 0) {
    std::vector<Named> out;
    for (const auto& [file, code] : CachedSources(root, folder)) {
        for (size_t at = code.find(operation); at != std::string::npos; at = code.find(operation, at + 1)) {
            if (at > 0 && (IdentChar(code[at - 1]) || static_cast<unsigned char>(code[at - 1]) >= 0x80))
                continue;
            size_t open = at + operation.size();
            if (open >= code.size() || code[open] != '(') continue;
            // A declaration or definition names no id.
            const size_t lineStart = code.rfind('\n', at) + 1;
            const std::string before = code.substr(lineStart, at - lineStart);
            if (before.find("void ") != std::string::npos || before.find("bool ") != std::string::npos ||
                before.find("int ") != std::string::npos ||
                before.find("::" + operation) != std::string::npos ||
                before.find("static ") != std::string::npos || before.find("const ") != std::string::npos)
                continue;
            const std::string arg = Argument(code, open, argument);
            for (const auto& id : Resolve(code, arg))
                out.push_back({file + ":" + std::to_string(LineOf(code, at)), id});
        }
    }
    return out;
}

// The name a definition gives itself: the identifier before its "(" (Chinese letters included).
inline std::string DefinedName(const std::string& header) {
    const size_t open = header.find('(');
    size_t end = open;
    while (end > 0 && header[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 &&
           (IdentChar(header[begin - 1]) || static_cast<unsigned char>(header[begin - 1]) >= 0x80))
        --begin;
    return header.substr(begin, end - begin);
}

// Functions of the sources that hand their own string parameter on as argument `argument` of
// `operation` (`void Sound(const std::string& clip) { ...播放按钮音效(clip); }`): calls of them name
// what the operation gets too. Each with the place of that parameter in its own list. A lambda has
// no name and counts for nothing.
using SourceList = std::vector<std::pair<std::string, std::string>>;
inline std::set<std::pair<std::string, int>> Forwarders(const std::string& operation,
                                                        const SourceList& sources, int argument = 0) {
    std::set<std::pair<std::string, int>> out;
    for (const auto& [file, code] : sources) {
        for (size_t at = code.find(operation + "("); at != std::string::npos;
             at = code.find(operation + "(", at + 1)) {
            if (at > 0 && (IdentChar(code[at - 1]) || static_cast<unsigned char>(code[at - 1]) >= 0x80))
                continue;
            const std::string arg = Argument(code, at + operation.size(), argument);
            if (!IsIdentifier(arg)) continue;
            // The nearest string parameter of that name before the call, and the list it is in.
            size_t param = std::string::npos;
            for (const char* form : {"std::string& ", "std::string ", "char* "}) {
                const size_t p = code.rfind(form + arg, at);
                const size_t e = p == std::string::npos ? p : p + std::string(form).size() + arg.size();
                if (p != std::string::npos && e < code.size() && !IdentChar(code[e]) &&
                    (param == std::string::npos || p > param))
                    param = p;
            }
            if (param == std::string::npos) continue;
            const size_t open = code.rfind('(', param);
            const size_t close = code.find(')', param);
            const size_t brace = code.find('{', close);
            if (open == std::string::npos || close == std::string::npos || brace == std::string::npos ||
                brace > at)
                continue;
            const size_t lineStart = code.rfind('\n', open) + 1;
            const std::string name = DefinedName(code.substr(lineStart, close - lineStart));
            int place = 0;
            for (size_t c = open + 1, depth = 0; c < param; ++c) {
                if (code[c] == '(' || code[c] == '<') ++depth;
                if ((code[c] == ')' || code[c] == '>') && depth > 0) --depth;
                place += code[c] == ',' && depth == 0;
            }
            if (!name.empty() && name != operation) out.emplace(name, place);
        }
    }
    return out;
}

// Every name the calls of `operations`, and of the functions that forward to them, pass.
inline std::vector<Named> NamedThrough(const std::filesystem::path& root,
                                       std::vector<std::string> operations) {
    std::vector<Named> out;
    std::set<std::pair<std::string, int>> seen;
    std::vector<std::pair<std::string, int>> todo;
    for (const auto& op : operations) todo.emplace_back(op, 0);
    const SourceList& sources = CachedSources(root, "game");
    while (!todo.empty()) {
        const auto next = todo.back();
        todo.pop_back();
        if (!seen.insert(next).second) continue;
        for (auto& n : NamedBy(root, next.first, "game", next.second)) out.push_back(std::move(n));
        for (const auto& f : Forwarders(next.first, sources, next.second)) todo.push_back(f);
    }
    return out;
}

}  // namespace codescan
