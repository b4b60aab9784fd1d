#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {

// A value a tree compares with or writes: int, float, bool or string.
using TreeValue = std::variant<int, float, bool, std::string>;
enum class TreeValueType { None, Int, Float, Bool, String };
TreeValueType TypeOf(const TreeValue& v);
const char* TypeName(TreeValueType t);

// The names trees may call or set. The game registers them once; a tree that names anything
// not registered does not load.
class TreeBindings {
public:
    using ChainPlayer = std::function<void(int rowId, std::function<void()> done)>;

    void AddMethod(std::string name, std::function<void()> fn);
    void AddMethodInt(std::string name, std::function<void(int)> fn);
    void AddMethodFloat(std::string name, std::function<void(float)> fn);
    void AddMethodString(std::string name, std::function<void(const std::string&)> fn);

    // A field read by branches and written by set nodes, through accessors.
    void AddIntField(std::string name, std::function<int()> get, std::function<void(int)> set);
    void AddFloatField(std::string name, std::function<float()> get, std::function<void(float)> set);
    void AddBoolField(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    void AddStringField(std::string name, std::function<std::string()> get,
                        std::function<void(const std::string&)> set);
    // The same for a variable that outlives every tree run (fixtures, statics).
    void AddField(std::string name, int& target);
    void AddField(std::string name, float& target);
    void AddField(std::string name, bool& target);
    void AddField(std::string name, std::string& target);

    // Plays a dialogue-table chain and calls `done` when it has ended.
    void SetChainPlayer(ChainPlayer player) { chainPlayer_ = std::move(player); }
    const ChainPlayer& chainPlayer() const { return chainPlayer_; }

    // Argument type of a method (None: takes none); nullopt when not registered.
    std::optional<TreeValueType> MethodArgument(std::string_view name) const;
    std::optional<TreeValueType> FieldType(std::string_view name) const;
    // Run-time use by the controller; false (logged) when the name or type does not fit.
    bool Call(std::string_view name, const std::optional<TreeValue>& arg) const;
    bool Set(std::string_view name, const TreeValue& value) const;
    std::optional<TreeValue> Get(std::string_view name) const;

    void Clear();
    // The bindings the game registers into; controllers use it unless given others.
    static TreeBindings& Shared();

private:
    struct Method {
        TreeValueType arg = TreeValueType::None;
        std::function<void(const std::optional<TreeValue>&)> fn;
    };
    struct Field {
        TreeValueType type = TreeValueType::None;
        std::function<TreeValue()> get;
        std::function<void(const TreeValue&)> set;
    };
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, Field, std::less<>> fields_;
    ChainPlayer chainPlayer_;
};

// One tree as loaded from its data file (format: assets/trees/README.md).
struct DialogueTree {
    enum class Kind { Line, Choice, Branch, Call, Set, Chain, End };
    enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
    struct Option {
        std::string text;
        std::string next;
    };
    struct Node {
        std::string id;
        Kind kind = Kind::End;
        std::string speaker, text, window;   // line, choice prompt
        std::vector<Option> options;         // choice
        std::string variable, field;         // branch on a variable or on a bound field; set: field
        Compare compare = Compare::Equal;    // branch
        std::optional<TreeValue> value;      // branch operand, set value, call argument
        std::string method;                  // call
        int rowId = 0;                       // chain
        std::string next, elseNext;          // elseNext: branch when false
    };

    std::string source;          // file name, for messages
    std::string entryVariable;   // the variable whose value picks the entry
    std::map<std::string, std::string> variables;  // initial values
    std::map<std::string, std::string> entries;    // entry key -> node id
    std::map<std::string, Node> nodes;
    // What did not load, each naming the file, the entry and the node; an entry that reaches a
    // faulty node (unregistered name, wrong argument, broken link, no way to an end) is left out.
    std::vector<std::string> faults;
    std::set<std::string> rejectedEntries;

    // Parses and checks a tree: node kinds and links, registered names and argument types, and
    // that every node reachable from an entry can reach an end. A fault of a node rejects only
    // the entries that reach it (listed in `faults`); nullopt, with `error` naming the file, when
    // the file itself is unreadable.
    static std::optional<DialogueTree> Parse(std::string_view text, std::string_view source,
                                             const TreeBindings& bindings, std::string& error);
};

class DialogueTreeController;

// What the game shows. Lines wait for controller.Continue(); choices for controller.Choose(i).
class TreePresenter {
public:
    virtual ~TreePresenter() = default;
    struct Line {
        std::string speaker, text, window;
    };
    virtual void ShowLine(DialogueTreeController& controller, const Line& line) = 0;
    virtual void ShowChoices(DialogueTreeController& controller, const Line& prompt,
                             const std::vector<std::string>& options) = 0;
};

// Holds one tree and runs it. Start picks the entry by the tree's entry variable.
class DialogueTreeController : public Component {
public:
    // Loads assets/<path> against the bindings (the shared ones when null). On failure the
    // error is logged, the controller holds no tree and the call returns false.
    bool LoadTree(std::string_view assetPath, const TreeBindings* bindings = nullptr);
    bool LoadTreeText(std::string_view text, std::string_view source, const TreeBindings* bindings = nullptr);
    bool hasTree() const { return tree_ != nullptr; }
    const DialogueTree* tree() const { return tree_.get(); }

    // String variables of the tree.
    void SetVariable(std::string_view name, std::string_view value);
    std::string GetVariable(std::string_view name) const;

    // Starts at the entry the entry variable names. A running tree is restarted with the new
    // key (logged); an unknown key is logged and the tree ends at once.
    void StartDialogue();
    // Whether the loaded tree has a sound entry for the key.
    bool HasEntry(std::string_view key) const;
    // The shown line has been read.
    void Continue();
    // Option i (0-based) of the shown choice.
    void Choose(int index);
    // Ends a running tree now (reported as an end that was not reached).
    void Stop();

    bool isRunning() const { return state_ != State::Idle; }
    bool waitingForLine() const { return state_ == State::WaitingLine; }
    bool waitingForChoice() const { return state_ == State::WaitingChoice; }
    const std::string& currentKey() const { return key_; }
    const std::string& currentNode() const { return node_; }

    // The presenter; `lifetime`, when given, is the object whose destruction detaches it.
    void SetPresenter(TreePresenter* presenter, const Object* lifetime = nullptr);

    // Reported to the owner: the entry key at the start; the key and whether an end node was
    // reached (false when interrupted, stopped or the key was unknown) at the end.
    Event<const std::string&> onTreeStart;
    Event<const std::string&, bool> onTreeEnd;

private:
    enum class State { Idle, Running, WaitingLine, WaitingChoice, WaitingChain };
    void Run();
    void Finish(bool reachedEnd);
    TreePresenter* presenter() const;

    std::unique_ptr<DialogueTree> tree_;
    const TreeBindings* bindings_ = nullptr;
    std::map<std::string, std::string, std::less<>> variables_;
    State state_ = State::Idle;
    std::string key_, node_;
    uint64_t run_ = 0;
    int depth_ = 0;
    TreePresenter* presenter_ = nullptr;
    std::weak_ptr<char> presenterToken_;
    bool presenterOwned_ = false;
};

}  // namespace engine
