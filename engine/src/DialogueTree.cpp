/*
 * Loads dialogue trees from JSON and runs them node by node. Parse checks the nodes against the
 * methods and fields registered in TreeBindings and keeps only the entries whose reachable nodes
 * are sound, so register bindings before loading. DialogueTreeController picks an entry by the
 * value of the tree's entry variable, then Run carries out branches, calls and sets at once and
 * stops at lines, choices and chains. Continue, Choose or the chain's callback resumes it.
 * Handlers and presenters may call back into the controller, so state is changed before control is
 * handed to them.
 */
#include "engine/DialogueTree.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {
using json = nlohmann::ordered_json;

// A tree that loops through branches, calls and sets without ever waiting is stopped here.
constexpr int kMaxStepsWithoutWaiting = 100000;

// Empty when the JSON value does not fit the declared type. Float also takes whole numbers, but
// Int refuses 3.0 as well as 3.
std::optional<TreeValue> convert(const json& j, TreeValueType type) {
    switch (type) {
        case TreeValueType::Int:
            if (j.is_number_integer()) {
                // Read as a 64-bit value first, so that 4000000000 is refused and not cut down to
                // 32 bits.
                const auto v = j.get<long long>();
                if (v >= INT32_MIN && v <= INT32_MAX) return TreeValue(static_cast<int>(v));
            }
            return std::nullopt;
        case TreeValueType::Float:
            if (j.is_number()) return TreeValue(j.get<float>());
            return std::nullopt;
        case TreeValueType::Bool:
            if (j.is_boolean()) return TreeValue(j.get<bool>());
            return std::nullopt;
        case TreeValueType::String:
            if (j.is_string()) return TreeValue(j.get<std::string>());
            return std::nullopt;
        case TreeValueType::None: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<DialogueTree::Compare> parseCompare(const std::string& op) {
    using C = DialogueTree::Compare;
    if (op == "==") return C::Equal;
    if (op == "!=") return C::NotEqual;
    if (op == "<") return C::Less;
    if (op == "<=") return C::LessEqual;
    if (op == ">") return C::Greater;
    if (op == ">=") return C::GreaterEqual;
    return std::nullopt;
}

template <class T>
bool compareOrdered(const T& a, const T& b, DialogueTree::Compare c) {
    using C = DialogueTree::Compare;
    switch (c) {
        case C::Equal: return a == b;
        case C::NotEqual: return !(a == b);
        case C::Less: return a < b;
        case C::LessEqual: return a <= b;
        case C::Greater: return a > b;
        case C::GreaterEqual: return a >= b;
    }
    return false;
}

bool compareValues(const TreeValue& a, const TreeValue& b, DialogueTree::Compare c) {
    // Int and float are both widened to double, so int 2 equals float 2.0.
    const auto number = [](const TreeValue& v) -> std::optional<double> {
        if (auto* i = std::get_if<int>(&v)) return *i;
        if (auto* f = std::get_if<float>(&v)) return *f;
        return std::nullopt;
    };
    if (auto x = number(a), y = number(b); x && y) return compareOrdered(*x, *y, c);
    // Values of unlike types, such as a string and an int, count as unequal: != holds and the
    // other operators do not.
    if (a.index() != b.index()) return c == DialogueTree::Compare::NotEqual;
    if (auto* s = std::get_if<std::string>(&a)) return compareOrdered(*s, std::get<std::string>(b), c);
    return compareOrdered(std::get<bool>(a), std::get<bool>(b), c);
}

std::string str(const json& node, const char* key) {
    // A missing key and a value that is not a string both come back empty, which lets callers test
    // one condition for both.
    auto it = node.find(key);
    return (it != node.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Reads one node's fields into n; the fault, or empty when the node is sound.
std::string parseNode(const json& j, DialogueTree::Node& n, const TreeBindings& bindings,
                      const std::string& defaultWindow) {
    using Kind = DialogueTree::Kind;
    using Compare = DialogueTree::Compare;
    const std::string type = str(j, "type");
    n.next = str(j, "next");
    n.speaker = str(j, "speaker");
    n.text = str(j, "text");
    // A window given on the node wins even when it is empty; the tree's default applies only when
    // the key is absent.
    n.window = j.contains("window") ? str(j, "window") : defaultWindow;
    const auto needNext = [&]() -> bool { return !n.next.empty(); };
    if (type == "line") {
        n.kind = Kind::Line;
        if (!j.contains("text") || !j["text"].is_string()) return "台词缺少 text";
        if (!needNext()) return "缺少 next";
    } else if (type == "choice") {
        n.kind = Kind::Choice;
        auto opts = j.find("options");
        if (opts == j.end() || !opts->is_array()) return "选项缺少 options";
        if (opts->size() < 2 || opts->size() > 5) return "选项数必须是2到5个";
        for (const json& o : *opts) {
            if (!o.is_object() || !o.contains("text") || !o["text"].is_string() || str(o, "next").empty())
                return "选项需要 text 和 next";
            n.options.push_back({str(o, "text"), str(o, "next")});
        }
    } else if (type == "branch") {
        n.kind = Kind::Branch;
        n.variable = str(j, "variable");
        n.field = str(j, "field");
        // Equal emptiness means both are given or neither is, and a branch needs exactly one.
        if (n.variable.empty() == n.field.empty()) return "分支需要 variable 或 field 之一";
        // A missing op means equality, while one that is present but unknown is a fault.
        const auto cmp = parseCompare(j.contains("op") ? str(j, "op") : "==");
        if (!cmp) return "未知的比较符";
        n.compare = *cmp;
        // The "then" target goes into next, replacing anything read from a "next" key, so Run
        // takes next when the test holds and elseNext otherwise.
        n.next = str(j, "then");
        n.elseNext = str(j, "else");
        if (n.next.empty() || n.elseNext.empty()) return "分支需要 then 和 else";
        if (!j.contains("value")) return "分支缺少 value";
        if (!n.variable.empty()) {
            // Controller variables are stored as strings, so there is no number to order by.
            if (!j["value"].is_string()) return "变量只能和字符串比较";
            if (n.compare != Compare::Equal && n.compare != Compare::NotEqual)
                return "变量只能用 == 或 !=";
            n.value = j["value"].get<std::string>();
        } else {
            const auto ft = bindings.FieldType(n.field);
            if (!ft) return "未注册的字段 " + n.field;
            // Converting at load time means Run can use the value without checking it again.
            n.value = convert(j["value"], *ft);
            if (!n.value) return "字段 " + n.field + " 是 " + TypeName(*ft) + ", value 类型不符";
            // Ordering operators are left to int and float fields.
            if ((*ft == TreeValueType::Bool || *ft == TreeValueType::String) && n.compare != Compare::Equal &&
                n.compare != Compare::NotEqual)
                return "字段 " + n.field + " 只能用 == 或 !=";
        }
    } else if (type == "call") {
        n.kind = Kind::Call;
        n.method = str(j, "method");
        const auto at = bindings.MethodArgument(n.method);
        if (n.method.empty() || !at) return "未注册的方法 " + n.method;
        // The value stays empty for a method without an argument, which is what Call later matches
        // against None.
        if (*at == TreeValueType::None) {
            if (j.contains("arg")) return "方法 " + n.method + " 不带参数";
        } else {
            if (!j.contains("arg")) return "方法 " + n.method + " 需要 " + TypeName(*at) + " 参数";
            n.value = convert(j["arg"], *at);
            if (!n.value) return "方法 " + n.method + " 的参数应为 " + TypeName(*at);
        }
        if (!needNext()) return "缺少 next";
    } else if (type == "set") {
        n.kind = Kind::Set;
        n.field = str(j, "field");
        const auto ft = bindings.FieldType(n.field);
        if (n.field.empty() || !ft) return "未注册的字段 " + n.field;
        if (!j.contains("value")) return "缺少 value";
        n.value = convert(j["value"], *ft);
        if (!n.value) return "字段 " + n.field + " 是 " + TypeName(*ft) + ", value 类型不符";
        if (!needNext()) return "缺少 next";
    } else if (type == "chain") {
        n.kind = Kind::Chain;
        auto row = j.find("row");
        if (row == j.end() || !row->is_number_integer()) return "缺少整数 row";
        // Same range rule as for Int values, so the cast below keeps the number intact.
        const auto v = row->get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return "row 超出范围";
        n.rowId = static_cast<int>(v);
        if (!needNext()) return "缺少 next";
    } else if (type == "end") {
        n.kind = Kind::End;
        n.next.clear();
    } else {
        return "未知的节点类型 \"" + type + "\"";
    }
    return {};
}

}  // namespace

TreeValueType TypeOf(const TreeValue& v) {
    // The cases follow the order of the alternatives in TreeValue; reordering that variant would
    // mislabel values here.
    switch (v.index()) {
        case 0: return TreeValueType::Int;
        case 1: return TreeValueType::Float;
        case 2: return TreeValueType::Bool;
        default: return TreeValueType::String;
    }
}

const char* TypeName(TreeValueType t) {
    switch (t) {
        case TreeValueType::None: return "无参数";
        case TreeValueType::Int: return "int";
        case TreeValueType::Float: return "float";
        case TreeValueType::Bool: return "bool";
        case TreeValueType::String: return "string";
    }
    return "?";
}

// ---- bindings -------------------------------------------------------------------------------

void TreeBindings::AddMethod(std::string name, std::function<void()> fn) {
    // The wrapper drops the argument, so that methods of all kinds share one signature in the map.
    // Registering a name again replaces the earlier method.
    methods_[std::move(name)] = {TreeValueType::None, [fn = std::move(fn)](const std::optional<TreeValue>&) { fn(); }};
}
void TreeBindings::AddMethodInt(std::string name, std::function<void(int)> fn) {
    // Dereferencing v relies on Call, which compares the argument's type with this one before it
    // runs the function.
    methods_[std::move(name)] = {TreeValueType::Int,
                                 [fn = std::move(fn)](const std::optional<TreeValue>& v) { fn(std::get<int>(*v)); }};
}
void TreeBindings::AddMethodFloat(std::string name, std::function<void(float)> fn) {
    methods_[std::move(name)] = {TreeValueType::Float,
                                 [fn = std::move(fn)](const std::optional<TreeValue>& v) { fn(std::get<float>(*v)); }};
}
void TreeBindings::AddMethodString(std::string name, std::function<void(const std::string&)> fn) {
    methods_[std::move(name)] = {TreeValueType::String, [fn = std::move(fn)](const std::optional<TreeValue>& v) {
                                     fn(std::get<std::string>(*v));
                                 }};
}

void TreeBindings::AddIntField(std::string name, std::function<int()> get, std::function<void(int)> set) {
    // The setter's std::get relies on Set having matched the value's type first; a mismatch would
    // throw.
    fields_[std::move(name)] = {TreeValueType::Int, [get] { return TreeValue(get()); },
                                [set](const TreeValue& v) { set(std::get<int>(v)); }};
}
void TreeBindings::AddFloatField(std::string name, std::function<float()> get, std::function<void(float)> set) {
    fields_[std::move(name)] = {TreeValueType::Float, [get] { return TreeValue(get()); },
                                [set](const TreeValue& v) { set(std::get<float>(v)); }};
}
void TreeBindings::AddBoolField(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    fields_[std::move(name)] = {TreeValueType::Bool, [get] { return TreeValue(get()); },
                                [set](const TreeValue& v) { set(std::get<bool>(v)); }};
}
void TreeBindings::AddStringField(std::string name, std::function<std::string()> get,
                                  std::function<void(const std::string&)> set) {
    fields_[std::move(name)] = {TreeValueType::String, [get] { return TreeValue(get()); },
                                [set](const TreeValue& v) { set(std::get<std::string>(v)); }};
}
// Captures the variable by reference, so it must outlive these bindings or their next Clear. The
// float, bool and string versions work the same way.
void TreeBindings::AddField(std::string name, int& t) {
    AddIntField(std::move(name), [&t] { return t; }, [&t](int v) { t = v; });
}
void TreeBindings::AddField(std::string name, float& t) {
    AddFloatField(std::move(name), [&t] { return t; }, [&t](float v) { t = v; });
}
void TreeBindings::AddField(std::string name, bool& t) {
    AddBoolField(std::move(name), [&t] { return t; }, [&t](bool v) { t = v; });
}
void TreeBindings::AddField(std::string name, std::string& t) {
    AddStringField(std::move(name), [&t] { return t; }, [&t](const std::string& v) { t = v; });
}

std::optional<TreeValueType> TreeBindings::MethodArgument(std::string_view name) const {
    auto it = methods_.find(name);
    // An empty result means the method is unknown; None means it is known and takes no argument.
    // parseNode reports the two differently.
    if (it == methods_.end()) return std::nullopt;
    return it->second.arg;
}
std::optional<TreeValueType> TreeBindings::FieldType(std::string_view name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return it->second.type;
}

bool TreeBindings::Call(std::string_view name, const std::optional<TreeValue>& arg) const {
    auto it = methods_.find(name);
    // A missing argument counts as None. The match is exact, so an int is not accepted for a float
    // method; parseNode has already converted the value to the registered type.
    const TreeValueType given = arg ? TypeOf(*arg) : TreeValueType::None;
    if (it == methods_.end() || it->second.arg != given) {
        Log::Error("对话树调用的方法未注册或参数不符: " + std::string(name));
        return false;
    }
    // An empty function is skipped and still counts as a successful call.
    if (it->second.fn) it->second.fn(arg);
    return true;
}

bool TreeBindings::Set(std::string_view name, const TreeValue& value) const {
    auto it = fields_.find(name);
    // The type must match exactly here too, with no conversion between int and float.
    if (it == fields_.end() || it->second.type != TypeOf(value)) {
        Log::Error("对话树设置的字段未注册或类型不符: " + std::string(name));
        return false;
    }
    if (it->second.set) it->second.set(value);
    return true;
}

std::optional<TreeValue> TreeBindings::Get(std::string_view name) const {
    auto it = fields_.find(name);
    if (it == fields_.end() || !it->second.get) return std::nullopt;
    return it->second.get();
}

void TreeBindings::Clear() {
    // A controller keeps a pointer to its bindings. After this its calls and sets log an error,
    // branches on fields take the else path, and chains are passed over.
    methods_.clear();
    fields_.clear();
    chainPlayer_ = nullptr;
}

TreeBindings& TreeBindings::Shared() {
    // Used by the controller when a tree is loaded without bindings of its own.
    static TreeBindings shared;
    return shared;
}

// ---- parsing --------------------------------------------------------------------------------

std::optional<DialogueTree> DialogueTree::Parse(std::string_view text, std::string_view source,
                                                const TreeBindings& bindings, std::string& error) {
    const std::string src(source);
    // For faults that reject the whole file: they fill error and return nothing. Faults in single
    // nodes or entries are collected in tree.faults and the load goes on.
    const auto fail = [&](const std::string& where, const std::string& what) {
        error = src + (where.empty() ? "" : " 节点 " + where) + ": " + what;
        return std::nullopt;
    };
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        return fail("", "JSON解析失败, 第" + std::to_string(e.byte) + "字节");
    } catch (const std::exception& e) {
        // nlohmann reports a number too large for a double as out_of_range, not parse_error.
        return fail("", std::string("JSON解析失败: ") + e.what());
    }
    if (!doc.is_object()) return fail("", "顶层不是对象");

    DialogueTree tree;
    tree.source = src;
    tree.entryVariable = str(doc, "entryVariable");
    if (tree.entryVariable.empty()) return fail("", "缺少 entryVariable");
    if (auto v = doc.find("variables"); v != doc.end()) {
        if (!v->is_object()) return fail("", "variables 不是对象");
        for (auto it = v->begin(); it != v->end(); ++it) {
            if (!it->is_string()) return fail("", "变量 " + it.key() + " 不是字符串");
            tree.variables[it.key()] = it->get<std::string>();
        }
    }
    const std::string defaultWindow = str(doc, "window");

    auto nodes = doc.find("nodes");
    if (nodes == doc.end() || !nodes->is_array()) return fail("", "缺少 nodes 数组");
    // A faulty node costs only the entries that reach it: each is reported with the file, the
    // entry and the node, and the rest of the tree still loads.
    std::map<std::string, std::string> bad;  // node id -> fault
    std::set<std::string> unnamed;           // nodes with no id, by position
    for (size_t i = 0; i < nodes->size(); ++i) {
        const json& j = (*nodes)[i];
        // Nodes without a usable id are named by position, counted from zero: the first is "#0".
        const std::string at = "#" + std::to_string(i);
        Node n;
        if (!j.is_object()) {
            unnamed.insert(at + ": 节点不是对象");
            continue;
        }
        n.id = str(j, "id");
        if (n.id.empty()) {
            unnamed.insert(at + ": 缺少 id");
            continue;
        }
        if (tree.nodes.count(n.id) || bad.count(n.id)) {
            // No copy of a repeated id is kept. With three nodes called a, the first is stored,
            // the second removes it and marks a as bad, and the third finds it there.
            tree.nodes.erase(n.id);
            bad[n.id] = "id 重复";
            continue;
        }
        if (std::string fault = parseNode(j, n, bindings, defaultWindow); !fault.empty()) {
            bad.emplace(n.id, std::move(fault));
            continue;
        }
        tree.nodes.emplace(n.id, std::move(n));
    }

    // Lists the ids a node can lead to: every option of a choice, both sides of a branch, nothing
    // for an end, and next for the rest. The link check and both graph walks use it, so a new kind
    // of link must be added here.
    const auto successors = [](const Node& n) {
        std::vector<std::string> out;
        if (n.kind == Kind::Choice)
            for (const auto& o : n.options) out.push_back(o.next);
        else if (n.kind != Kind::End)
            out.push_back(n.next);
        if (n.kind == Kind::Branch) out.push_back(n.elseNext);
        return out;
    };
    // A link to a node that is missing, or itself faulty, makes the linking node faulty too.
    for (const auto& [id, n] : tree.nodes)
        for (const auto& s : successors(n))
            if (!tree.nodes.count(s) && !bad.count(s)) bad.emplace(id, "指向不存在的节点 " + s);
    // Removed after the scan because that loop iterates over nodes. A node that links to one of
    // these stays in the map, and the walk from each entry finds the bad one through bad.
    for (const auto& [id, fault] : bad) tree.nodes.erase(id);

    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) return fail("", "缺少 entries 对象");

    // Nodes that can reach an end through sound nodes.
    std::map<std::string, std::vector<std::string>> preds;
    std::set<std::string> reachesEnd;
    std::deque<std::string> work;
    for (const auto& [id, n] : tree.nodes) {
        for (const auto& s : successors(n)) preds[s].push_back(id);
        if (n.kind == Kind::End) {
            reachesEnd.insert(id);
            work.push_back(id);
        }
    }
    while (!work.empty()) {
        const std::string id = work.front();
        work.pop_front();
        // A node is queued only when it is first inserted, so loops in the tree do not keep the
        // search going.
        for (const auto& p : preds[id])
            if (reachesEnd.insert(p).second) work.push_back(p);
    }

    std::set<std::string> reported;  // faulty nodes already named by an entry
    const auto entryFault = [&](const std::string& key, const std::string& node, const std::string& what) {
        tree.faults.push_back(src + " 入口 " + key + (node.empty() ? "" : " 节点 " + node) + ": " + what);
        // Remembering the key lets StartDialogue tell an entry that was rejected from one that
        // does not exist.
        tree.rejectedEntries.insert(key);
    };
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        if (!it->is_string()) {
            entryFault(it.key(), "", "不是节点 id");
            continue;
        }
        const std::string first = it->get<std::string>();
        if (!tree.nodes.count(first) && !bad.count(first)) {
            entryFault(it.key(), first, "指向不存在的节点");
            continue;
        }
        // Walk what the entry reaches; the first faulty node rejects it.
        std::set<std::string> seen{first};
        std::deque<std::string> queue{first};
        // The walk goes breadth first and stops at the first fault, so an entry adds at most one
        // fault to the list.
        bool sound = true;
        while (!queue.empty() && sound) {
            const std::string id = queue.front();
            queue.pop_front();
            if (auto f = bad.find(id); f != bad.end()) {
                entryFault(it.key(), id, f->second);
                reported.insert(id);
                sound = false;
            } else if (!reachesEnd.count(id)) {
                // One dead-end loop rejects the entry even if other paths finish: a choice between
                // an end and a node that links to itself fails at that node.
                entryFault(it.key(), id, "从这里走不到结束节点");
                sound = false;
            } else {
                // The lookup cannot fail, because ids in reachesEnd come from the nodes map.
                for (const auto& s : successors(tree.nodes.at(id)))
                    if (seen.insert(s).second) queue.push_back(s);
            }
        }
        // Storing only sound entries is what lets Run look up node_ without a check: whatever it
        // reaches from here exists.
        if (sound) tree.entries[it.key()] = first;
    }
    // Faulty nodes no entry reaches are reported too, so a check of the file sees them.
    for (const auto& [id, fault] : bad)
        if (!reported.count(id)) tree.faults.push_back(src + " 节点 " + id + ": " + fault);
    for (const auto& u : unnamed) tree.faults.push_back(src + " 节点 " + u);
    return tree;
}

// ---- controller -----------------------------------------------------------------------------

bool DialogueTreeController::LoadTree(std::string_view assetPath, const TreeBindings* bindings) {
    const auto text = Assets::LoadText(assetPath);
    if (!text) {
        Log::Error("对话树加载失败: " + std::string(assetPath) + ": 文件不存在");
        tree_.reset();
        return false;
    }
    return LoadTreeText(*text, assetPath, bindings);
}

bool DialogueTreeController::LoadTreeText(std::string_view text, std::string_view source,
                                          const TreeBindings* bindings) {
    // Stopped while the old tree is still in place, so onTreeEnd handlers run before it is
    // replaced.
    if (isRunning()) Stop();
    const TreeBindings& b = bindings ? *bindings : TreeBindings::Shared();
    std::string error;
    auto parsed = DialogueTree::Parse(text, source, b, error);
    if (!parsed) {
        Log::Error("对话树加载失败: " + error);
        // A failed load also drops the previous tree; StartDialogue will then log an error and
        // finish at once.
        tree_.reset();
        return false;
    }
    // These faults do not fail the load: true is returned even when some entries were rejected.
    for (const auto& fault : parsed->faults) Log::Error("对话树条目未加载: " + fault);
    tree_ = std::make_unique<DialogueTree>(std::move(*parsed));
    // Only the address is kept, so bindings passed in must outlive their use by this controller.
    bindings_ = &b;
    // Defaults fill in only names that have no value yet, so what was set earlier, by SetVariable
    // or by a previous tree, survives loading.
    for (const auto& [name, value] : tree_->variables)
        if (!variables_.count(name)) variables_[name] = value;
    return true;
}

void DialogueTreeController::SetVariable(std::string_view name, std::string_view value) {
    variables_[std::string(name)] = std::string(value);
}

std::string DialogueTreeController::GetVariable(std::string_view name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? std::string() : it->second;
}

void DialogueTreeController::SetPresenter(TreePresenter* presenter, const Object* lifetime) {
    presenter_ = presenter;
    // Needed beside the token because an empty weak_ptr also reads as expired; without the flag, a
    // presenter set without a lifetime object would be treated as gone.
    presenterOwned_ = lifetime != nullptr;
    presenterToken_ = lifetime ? lifetime->LivenessToken() : std::weak_ptr<char>();
}

TreePresenter* DialogueTreeController::presenter() const {
    // Once the lifetime object is gone the raw pointer is no longer handed out, and Run ends the
    // dialogue at the next line or choice.
    if (presenterOwned_ && presenterToken_.expired()) return nullptr;
    return presenter_;
}

void DialogueTreeController::StartDialogue() {
    const std::string owner = gameObject() ? gameObject()->name : std::string();
    // Copied before any handler runs, so a handler that changes the entry variable does not alter
    // which entry this start uses.
    const std::string key = tree_ ? GetVariable(tree_->entryVariable) : std::string();
    if (isRunning()) {
        Log::Warning("对话树正在运行, 以新的key重新开始: " + owner + " " + key_ + " -> " + key);
        // Listeners get the end of the old run, with its own key, before the start of the new one.
        Finish(false);
    }
    // Each run has its own number. Finish raises it too, so a start handler that stops the
    // dialogue is noticed below as well as one that restarts it.
    const uint64_t run = ++run_;
    key_ = key;
    node_.clear();
    state_ = State::Running;
    onTreeStart.Invoke(key);
    if (run_ != run || !IsAlive()) return;  // restarted or destroyed by a start handler
    if (!tree_) {
        Log::Error("对话树控制器没有加载树: " + owner);
        // The start event has already gone out, so each failure from here on ends through Finish
        // to give listeners the matching end event.
        Finish(false);
        return;
    }
    auto entry = tree_->entries.find(key);
    if (entry == tree_->entries.end() && tree_->rejectedEntries.count(key)) {
        Log::Error("对话树入口加载时有误, 已结束: " + tree_->source + " " + tree_->entryVariable + "=" + key);
        Finish(false);
        return;
    }
    if (entry == tree_->entries.end()) {
        Log::Warning("对话树没有这个入口: " + tree_->source + " " + tree_->entryVariable + "=" + key);
        Finish(false);
        return;
    }
    node_ = entry->second;
    Run();
}

bool DialogueTreeController::HasEntry(std::string_view key) const {
    // Entries rejected at load are not in this map, so they count as absent.
    return tree_ && tree_->entries.count(std::string(key));
}

void DialogueTreeController::Continue() {
    // Ignored unless a line is showing, so a repeated or late call does not skip a node.
    if (state_ != State::WaitingLine || !tree_) return;
    node_ = tree_->nodes.at(node_).next;
    state_ = State::Running;
    Run();
}

void DialogueTreeController::Choose(int index) {
    if (state_ != State::WaitingChoice || !tree_) return;
    const auto& options = tree_->nodes.at(node_).options;
    // An index out of range leaves the state at WaitingChoice, and the player can still choose.
    if (index < 0 || index >= static_cast<int>(options.size())) {
        Log::Warning("对话树选项超出范围: " + tree_->source + " 节点 " + node_ + " 选项 " + std::to_string(index));
        return;
    }
    node_ = options[static_cast<size_t>(index)].next;
    state_ = State::Running;
    // When called from inside ShowChoices this returns at once, and the Run already active goes on
    // from the new node.
    Run();
}

void DialogueTreeController::Stop() {
    if (isRunning()) Finish(false);
}

void DialogueTreeController::Finish(bool reachedEnd) {
    // Copied because an onTreeEnd handler may start another dialogue, which overwrites key_ while
    // the event is still being delivered.
    const std::string key = key_;
    // Idle is set before the event so that a handler can start anew without the finished run being
    // taken for a running one.
    state_ = State::Idle;
    node_.clear();
    // Makes chain callbacks from the finished run stale, as they compare the number they captured.
    ++run_;
    onTreeEnd.Invoke(key, reachedEnd);
}

void DialogueTreeController::Run() {
    if (depth_ > 0) return;  // the loop below picks the new state up
    ++depth_;
    // Counts the nodes handled by this one call. Lines answered from within ShowLine count too,
    // since they continue in the same loop; a later Continue starts again from zero.
    int steps = 0;
    while (state_ == State::Running && tree_ && IsAlive()) {
        if (++steps > kMaxStepsWithoutWaiting) {
            Log::Error("对话树陷入循环, 已结束: " + tree_->source + " 节点 " + node_);
            Finish(false);
            break;
        }
        const DialogueTree::Node n = tree_->nodes.at(node_);  // a copy: calls may reload the tree
        switch (n.kind) {
            case DialogueTree::Kind::Line:
            case DialogueTree::Kind::Choice: {
                TreePresenter* p = presenter();
                if (!p) {
                    Log::Error("对话树没有显示界面, 已结束: " + tree_->source + " 节点 " + n.id);
                    // The break below leaves only the switch; it is the Idle state set by Finish
                    // that ends the loop.
                    Finish(false);
                    break;
                }
                const TreePresenter::Line line{n.speaker, n.text, n.window};
                if (n.kind == DialogueTree::Kind::Line) {
                    // Set before the presenter is called, so that a Continue made inside ShowLine
                    // is accepted and not ignored.
                    state_ = State::WaitingLine;
                    p->ShowLine(*this, line);
                } else {
                    state_ = State::WaitingChoice;
                    std::vector<std::string> texts;
                    for (const auto& o : n.options) texts.push_back(o.text);
                    p->ShowChoices(*this, line, texts);
                }
                break;
            }
            case DialogueTree::Kind::Branch: {
                bool result = false;
                if (!n.variable.empty()) {
                    // A variable that was never set compares as an empty string, so != "x" holds
                    // for it.
                    result = compareValues(TreeValue(GetVariable(n.variable)), *n.value, n.compare);
                } else if (auto v = bindings_->Get(n.field)) {
                    result = compareValues(*v, *n.value, n.compare);
                }
                // A field that is no longer registered leaves result false and leads to the else
                // side, whatever the operator.
                node_ = result ? n.next : n.elseNext;
                break;
            }
            case DialogueTree::Kind::Call:
                // Moved on before the call: if the method restarts the dialogue, the new position
                // must not be overwritten afterwards.
                node_ = n.next;
                bindings_->Call(n.method, n.value);
                break;
            case DialogueTree::Kind::Set:
                // Advanced first for the same reason, as a setter can run arbitrary code.
                node_ = n.next;
                bindings_->Set(n.field, *n.value);
                break;
            case DialogueTree::Kind::Chain: {
                node_ = n.next;
                const auto& player = bindings_->chainPlayer();
                if (!player) {
                    Log::Error("对话树无法播放对话链 " + std::to_string(n.rowId) + ": 没有设置播放方法");
                    // The state is still Running, so the chain is skipped and the dialogue goes on
                    // with the next node.
                    break;
                }
                // Set before the player runs, because it may call back at once; the callback's Run
                // then returns and this loop carries on.
                state_ = State::WaitingChain;
                const uint64_t run = run_;
                std::weak_ptr<char> alive = LivenessToken();
                player(n.rowId, [this, run, alive] {
                    // Liveness is tested first, as the other checks read members. The run number
                    // turns away callbacks from an earlier run, and the state check a second call
                    // for the same chain.
                    if (alive.expired() || run_ != run || state_ != State::WaitingChain) return;
                    state_ = State::Running;
                    Run();
                });
                break;
            }
            // If an onTreeEnd handler starts a new dialogue, its own Run returns early and the new
            // run is played by this loop.
            case DialogueTree::Kind::End: Finish(true); break;
        }
    }
    --depth_;
}

}  // namespace engine
