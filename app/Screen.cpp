#include "app/Screen.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

#include "app/DisplayNames.h"
#include "app/SceneNames.h"
#include "app/TerminalText.h"
#include "app/WorldQuery.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/TouchHandlers.h"

namespace host {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Text;

constexpr int kBarCellWidth = 16;
constexpr int kMinColumns = 40;
constexpr float kRowTolerance = 20;  // reference pixels: labels this close in height share a line

std::vector<GameObject*> rootsNamed(std::string_view name) {
    std::vector<GameObject*> out;
    for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes())
        for (const auto& root : scene->roots())
            if (root->IsAlive() && root->activeInHierarchy() && root->name == name) out.push_back(root.get());
    return out;
}

GameObject* findActive(GameObject* root, std::string_view name) {
    GameObject* found = nullptr;
    root->VisitTree(false, [&](const GameObject& o) {
        if (o.name == name) found = const_cast<GameObject*>(&o);
        return found == nullptr;
    });
    return found;
}

bool hiddenByGroup(const GameObject& o) {
    auto* g = o.GetComponent<engine::CanvasGroup>();
    return g && g->enabled() && g->alpha <= 0;
}

// A button or toggle the pointer would click (an enabled one; whether it reacts is its own
// IsInteractable, as for the pointer).
bool isControl(const GameObject& o) {
    auto* b = o.GetComponent<Button>();
    auto* t = o.GetComponent<engine::Toggle>();
    return (b && b->enabled()) || (t && t->enabled());
}

bool interactable(const GameObject& o) {
    if (auto* b = o.GetComponent<Button>(); b && b->enabled()) return b->IsInteractable();
    if (auto* t = o.GetComponent<engine::Toggle>(); t && t->enabled()) return t->IsInteractable();
    return false;
}

// What a label shows now: the revealed part while it is still typing.
std::string shownText(const GameObject& o, const Text& t) {
    if (auto* typing = o.GetComponent<engine::TypingText>(); typing && typing->enabled() && typing->isTyping())
        return typing->VisibleText();
    return t.text;
}

bool blank(std::string_view markup) { return engine::utf8::Trim(PlainText(markup)).empty(); }

engine::Vector2 screenOf(const GameObject& o) {
    const auto p = o.transform().position();
    return {p.x, p.y};
}

// An unread dot: a plain picture named as the game names its dots, shown.
bool isDot(const GameObject& o) {
    if (o.GetComponent<Text>()) return false;
    for (std::string_view ending : names::kDotNameEndings)
        if (o.name.size() >= ending.size() && o.name.compare(o.name.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    return false;
}

// Item pictures by sprite, so that a good the game shows only as its picture reads by its name.
using PictureNames = std::map<std::string, std::string, std::less<>>;
PictureNames itemPictures() {
    PictureNames out;
    if (ItemAndShopManager* items = ItemAndShopManager::_instance.get())
        for (const auto& r : items->物品和商品信息类ListT)
            if (!r.物品图标.empty()) out.emplace(r.物品图标, r.物品名称);
    return out;
}

// Texts of a control's subtree in reading order, joined by a blank; a control nested inside has
// its own. `seeThrough`: also the texts a transparent group hides (for a control one can press
// but not see). An item's picture reads as the item's name unless a label already says it; a
// shown unread dot adds its marker.
std::string textsOf(const GameObject& root, bool seeThrough, const PictureNames* pictures = nullptr) {
    std::vector<std::pair<engine::Vector2, std::string>> found, named;
    bool dot = false;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (!o.activeSelf() || (&o != &root && isControl(o)) || (!seeThrough && hiddenByGroup(o))) return;
        if (auto* t = o.GetComponent<Text>(); t && t->enabled() && !blank(shownText(o, *t)))
            found.push_back({screenOf(o), shownText(o, *t)});
        if (auto* img = o.GetComponent<engine::Image>(); pictures && img && img->enabled() && !img->sprite.empty())
            if (auto it = pictures->find(img->sprite); it != pictures->end()) named.push_back({screenOf(o), it->second});
        if (&o != &root && isDot(o)) dot = true;
        for (const auto& child : o.children()) walk(*child);
    };
    walk(root);
    for (auto& n : named) {
        bool said = false;
        for (const auto& f : found) said = said || PlainText(f.second).find(n.second) != std::string::npos;
        if (!said) found.push_back(std::move(n));
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > kRowTolerance) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    std::string out;
    for (const auto& [pos, text] : found) out += (out.empty() ? "" : " ") + text;
    if (dot) out += (out.empty() ? "" : " ") + std::string(names::kDotMarker);
    return out;
}

// Which drawn elements lie over which: the pointer's hit test, read once for the whole screen.
// Drawing order is the pre-order walk of the loaded scenes; an element drawn later lies above.
class Cover {
public:
    Cover() {
        for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes())
            for (const auto& root : scene->roots()) walk(*root, true);
    }
    bool known(const GameObject& o) const { return spans_.count(&o) > 0; }
    int index(const GameObject& o) const { return spans_.at(&o).first; }
    bool inside(const GameObject& o, const GameObject& root) const {
        const auto& [first, last] = spans_.at(&root);
        const int i = index(o);
        return i >= first && i <= last;
    }
    // Some point of it is not under an element drawn above it (its own subtree is part of it). A
    // control counts as covered where a press would go to something else; a label only where a
    // panel lies over it (the talk window's tap-anywhere button lies over its text, not hiding it).
    bool Visible(const GameObject& o, bool pressed) const {
        if (!o.transform().isRect || !known(o)) return true;
        const engine::ScreenRect r = engine::GetScreenRect(o.transform());
        std::vector<const engine::ScreenRect*> over;
        const auto& [first, last] = spans_.at(&o);
        for (const auto& t : targets_)
            if (t.index > last && (pressed || t.panel) && overlaps(t.rect, r)) over.push_back(&t.rect);
        if (over.empty()) return true;
        auto bare = [&](engine::Vector2 p) {
            for (const auto* c : over)
                if (c->Contains(p)) return false;
            return true;
        };
        if (bare({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2})) return true;
        constexpr int kSteps = 10;  // as finely as a press looks for a bare part of a control
        for (int j = 0; j <= kSteps; ++j)
            for (int i = 0; i <= kSteps; ++i)
                if (bare({r.xMin + (r.xMax - r.xMin) * static_cast<float>(i) / kSteps,
                          r.yMin + (r.yMax - r.yMin) * static_cast<float>(j) / kSteps}))
                    return true;
        return false;
    }
    // Plain pictures (no control) below `root`, which may be panels laid over others.
    std::vector<const GameObject*> PanelsBelow(const GameObject& root) const {
        std::vector<const GameObject*> out;
        for (const auto& t : targets_)
            if (t.panel && t.object != &root && known(root) && inside(*t.object, root)) out.push_back(t.object);
        return out;
    }

private:
    struct Target {
        const GameObject* object;
        int index;
        engine::ScreenRect rect;
        bool panel;  // a picture, not a control nor inside one
    };
    static bool overlaps(const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    }
    static bool target(const GameObject& o) {
        if (auto* img = o.GetComponent<engine::Image>(); img && img->enabled() && img->raycastTarget) return true;
        if (auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) return true;
        if (auto* btn = o.GetComponent<Button>(); btn && btn->enabled()) return true;
        return false;
    }
    void walk(const GameObject& o, bool hits, bool inControl = false) {
        if (!o.activeSelf() || !o.IsAlive()) return;
        if (auto* g = o.GetComponent<engine::CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) hits = false;
        const int at = next_++;
        const bool control = isControl(o);
        if (hits && o.transform().isRect && target(o)) {
            auto* img = o.GetComponent<engine::Image>();
            targets_.push_back({&o, at, engine::GetScreenRect(o.transform()),
                                !control && !inControl && img && img->enabled() && img->raycastTarget});
        }
        for (const auto& child : o.children()) walk(*child, hits, inControl || control);
        spans_[&o] = {at, next_ - 1};
    }
    int next_ = 0;
    std::unordered_map<const GameObject*, std::pair<int, int>> spans_;  // draw index, last index below
    std::vector<Target> targets_;
};

struct Collector {
    const std::set<const Text*>& barTexts;
    const PictureNames& pictures;
    std::vector<ScreenItem> items;
    std::vector<GameObject*> controlOf;  // parallel to items; null for labels
    std::vector<const GameObject*> sourceOf;  // parallel to items: the control, label or field
    std::vector<bool> pressable;

    void add(ScreenItem item, const GameObject& source, GameObject* control, bool canPress) {
        items.push_back(std::move(item));
        sourceOf.push_back(&source);
        controlOf.push_back(control);
        pressable.push_back(canPress);
    }

    // `seen`: no transparent group above; controls there still take presses, so they are listed.
    void visit(const GameObject& o, bool seen = true) {
        if (!o.activeSelf() || o.name == names::kToastRoot) return;
        seen = seen && !hiddenByGroup(o);
        if (isControl(o)) {
            auto* toggle = o.GetComponent<engine::Toggle>();
            const bool isToggle = !(o.GetComponent<Button>() && o.GetComponent<Button>()->enabled());
            std::string text = textsOf(o, !seen, &pictures);
            if (text.empty() || text == names::kDotMarker) {
                const std::string tableName = DisplayNames::Game().NameOf(o);
                text = tableName + (text.empty() || tableName.empty() ? "" : " ") + text;
            }
            if (engine::utf8::Trim(text).empty() || text == names::kDotMarker) text = "（按钮）";
            if (isToggle) text += toggle->isOn() ? "（开）" : "（关）";
            add({true, text, 0, screenOf(o)}, o, const_cast<GameObject*>(&o), interactable(o));
            // Its labels are its text; a control inside it is a control of its own.
            std::function<void(const GameObject&)> nested = [&](const GameObject& c) {
                if (!c.activeSelf()) return;
                if (isControl(c)) return visit(c, seen);
                for (const auto& child : c.children()) nested(*child);
            };
            for (const auto& child : o.children()) nested(*child);
            return;
        }
        if (auto* field = o.GetComponent<engine::InputField>(); seen && field && field->enabled())
            add({false, "［输入框：" + (field->text.empty() ? std::string("（空）") : Escaped(field->text)) + "］", 0,
                 screenOf(o)},
                o, nullptr, false);
        if (auto* t = o.GetComponent<Text>();
            seen && t && t->enabled() && !barTexts.count(t) && !blank(shownText(o, *t)))
            add({false, shownText(o, *t), 0, screenOf(o)}, o, nullptr, false);
        for (const auto& child : o.children()) visit(*child, seen);
    }
};

// A child of the canvas that is itself a control or a label, not a window holding some.
bool loose(const GameObject& o) {
    return o.GetComponent<Button>() || o.GetComponent<engine::Toggle>() || o.GetComponent<Text>();
}

std::vector<std::vector<size_t>> readingRows(const std::vector<ScreenItem>& items) {
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].screen.y > items[b].screen.y; });
    std::vector<std::vector<size_t>> rows;
    for (size_t i : order) {
        if (rows.empty() || items[rows.back().front()].screen.y - items[i].screen.y > kRowTolerance)
            rows.push_back({});
        rows.back().push_back(i);
    }
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [&](size_t a, size_t b) { return items[a].screen.x < items[b].screen.x; });
    return rows;
}

GameObject* currentPlace(const std::vector<GameObject*>& worlds, std::string* label) {
    for (const auto& row : MapsSwitchManager::kPlaces)
        for (GameObject* w : worlds)
            if (GameObject* found = findActive(w, row.name); found && found != w) {
                *label = row.label;
                return found;
            }
    // A scene without the town's places: the first shown child that holds something to touch.
    for (GameObject* w : worlds)
        for (const auto& child : w->children()) {
            if (!child->activeSelf() || child->name == names::kPlayer) continue;
            bool holds = false;
            child->VisitTree(false, [&](const GameObject& o) {
                holds = IsTouchable(o);
                return !holds;
            });
            if (holds) return child.get();
        }
    return nullptr;
}

// The screen as lines of terminal text, none wider than the terminal.
struct Lines {
    int columns;  // 0: as wide as it takes
    static constexpr int kUnlimitedRule = 80;
    std::string out;

    // A line, cut where it is wider than the terminal; the rest carries on under the indent.
    void add(std::string_view indent, const std::string& terminalText) {
        const int indentWidth = static_cast<int>(indent.size());
        for (const auto& line : engine::utf8::Split(terminalText, "\n")) {
            const auto pieces =
                columns ? WrapLine(line, std::max(1, columns - indentWidth)) : std::vector<std::string>{line};
            for (std::string piece : pieces) {
                while (!piece.empty() && piece.back() == ' ') piece.pop_back();
                out += std::string(indent) + piece + "\n";
            }
        }
    }
    void rule(std::string_view title) {
        std::string line = title.empty() ? std::string() : "── " + std::string(title) + " ";
        const int width = columns ? columns : kUnlimitedRule;
        for (int have = Columns(line); have < width; ++have) line += "─";
        out += (columns ? WrapLine(line, columns).front() : line) + "\n";
    }
    // Pieces on one line, `gap` apart, going on to the next line when one no longer fits.
    void pack(std::string_view indent, const std::vector<std::string>& plain, const std::vector<std::string>& shown,
              int gap) {
        std::string line;
        int have = 0;
        const int room = columns - static_cast<int>(indent.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            const int w = Columns(plain[i]);
            if (columns && have > 0 && have + gap + w > room) {
                add(indent, line);
                line.clear();
                have = 0;
            }
            if (have > 0) {
                line += std::string(static_cast<size_t>(gap), ' ');
                have += gap;
            }
            line += shown[i];
            have += w;
        }
        if (!line.empty()) add(indent, line);
    }
};

std::string distanceText(float d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(d));
    return std::string(buf) == "-0.0" ? "0.0" : buf;
}

}  // namespace

GameObject* FindPlayer() {
    for (GameObject* w : rootsNamed(names::kWorld))
        if (GameObject* p = findActive(w, names::kPlayer)) return p;
    return GameObject::Find(names::kPlayer);
}

bool IsTouchable(const GameObject& object) {
    return object.tag == names::kTouchableTag && object.activeInHierarchy() && object.name != names::kPlayer &&
           HasEnabledCollider(object);
}

bool TouchDoesSomething(const GameObject& object) {
    return !TouchTestedWithoutHandler(object);
}

// The labels on a world object, in tree order (a plot's growth and state).
std::string worldTexts(const GameObject& root) {
    std::string out;
    root.VisitTree(false, [&](const GameObject& o) {
        if (hiddenByGroup(o)) return true;
        if (auto* t = o.GetComponent<Text>(); t && t->enabled() && !blank(shownText(o, *t)))
            out += (out.empty() ? "" : " ") + shownText(o, *t);
        return true;
    });
    return out;
}

void ControlNumbers::Apply(ScreenModel& m) {
    std::vector<std::pair<engine::Ref<GameObject>, int>> kept;
    std::vector<int> numberOf(m.buttons.size(), 0);
    for (size_t i = 0; i < m.buttons.size(); ++i)
        for (const auto& [control, number] : numbers_)
            if (control && control.get() == m.buttons[i].control.get()) numberOf[i] = number;
    for (size_t i = 0; i < m.buttons.size(); ++i)
        if (numberOf[i]) kept.push_back({m.buttons[i].control, numberOf[i]});
    auto taken = [&](int n) {
        for (const auto& k : kept)
            if (k.second == n) return true;
        return false;
    };
    int next = 1;
    for (size_t i = 0; i < m.buttons.size(); ++i) {
        if (numberOf[i]) continue;
        while (taken(next)) ++next;
        numberOf[i] = next;
        kept.push_back({m.buttons[i].control, next});
    }
    // The window rows show the same numbers.
    std::vector<int> byOld(m.buttons.size() + 1, 0);
    for (size_t i = 0; i < m.buttons.size(); ++i) byOld[static_cast<size_t>(m.buttons[i].number)] = numberOf[i];
    for (auto& win : m.windows)
        for (auto& row : win.rows)
            for (auto& item : row)
                if (item.number > 0 && static_cast<size_t>(item.number) < byOld.size())
                    item.number = byOld[static_cast<size_t>(item.number)];
    for (size_t i = 0; i < m.buttons.size(); ++i) m.buttons[i].number = numberOf[i];
    numbers_ = std::move(kept);
}

const ShownButton* ButtonNumbered(const ScreenModel& model, int number) {
    for (const auto& b : model.buttons)
        if (b.number == number) return &b;
    return nullptr;
}

bool HasWindow(const ScreenModel& model, std::string_view id) {
    for (const auto& w : model.openWindows)
        if (w == id) return true;
    return false;
}

// The engine asks this of buttons and toggles; an input field takes typing under the same groups.
bool groupsAllowInteraction(const GameObject& o) {
    for (const GameObject* up = &o; up; up = up->parent())
        if (auto* g = up->GetComponent<engine::CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

engine::InputField* TopInputField() {
    engine::InputField* found = nullptr;
    for (GameObject* canvas : rootsNamed(names::kCanvas))
        canvas->VisitTree(false, [&](const GameObject& o) {
            if (hiddenByGroup(o)) return true;
            if (auto* f = o.GetComponent<engine::InputField>(); f && f->isActiveAndEnabled() && f->interactable &&
                                                                 groupsAllowInteraction(o))
                found = f;
            return true;
        });
    return found;
}

ScreenModel CaptureScreen() {
    ScreenModel m;
    m.sceneName = engine::Runtime::Get().activeSceneName();
    for (const auto& t : names::kSceneTitles)
        if (t.scene == m.sceneName) m.sceneTitle = t.title;
    const auto canvases = rootsNamed(names::kCanvas);

    std::set<const Text*> barTexts;
    std::vector<std::vector<BarCell>> rows;
    for (const auto& entry : names::kBar) {
        Text* text = nullptr;
        for (GameObject* c : canvases)
            if (GameObject* o = findActive(c, entry.object); o && !text) text = o->GetComponent<Text>();
        if (!text || !text->enabled()) continue;
        barTexts.insert(text);
        if (rows.size() <= static_cast<size_t>(entry.row)) rows.resize(static_cast<size_t>(entry.row) + 1);
        rows[static_cast<size_t>(entry.row)].push_back({std::string(entry.caption), text->text});
    }
    for (auto& r : rows)
        if (!r.empty()) m.bar.push_back(std::move(r));

    const Cover cover;
    const PictureNames pictures = itemPictures();
    for (GameObject* canvas : canvases) {
        // Controls and labels placed straight on the canvas make one block; every other shown
        // child is a window of its own, in drawing order.
        std::vector<std::pair<std::string, std::vector<const GameObject*>>> blocks;
        blocks.push_back({"", {}});
        for (const auto& child : canvas->children()) {
            if (!child->activeSelf() || child->name == names::kToastRoot) continue;
            if (loose(*child)) blocks.front().second.push_back(child.get());
            else blocks.push_back({child->name, {child.get()}});
        }
        for (const auto& [name, roots] : blocks) {
            Collector col{barTexts, pictures, {}, {}, {}, {}};
            for (const GameObject* root : roots) col.visit(*root);
            if (!name.empty() && !col.items.empty()) m.openWindows.push_back(name);
            // Buttons of one window that read alike are told apart by the table's name for them
            // (the map's locked places all read "未解锁").
            std::map<std::string, int> alike;
            for (size_t i = 0; i < col.items.size(); ++i)
                if (col.controlOf[i]) ++alike[col.items[i].text];
            for (size_t i = 0; i < col.items.size(); ++i)
                if (col.controlOf[i] && alike[col.items[i].text] > 1) {
                    const std::string tableName = DisplayNames::Game().NameOf(*col.controlOf[i]);
                    if (!tableName.empty() && PlainText(col.items[i].text).find(tableName) == std::string::npos)
                        col.items[i].text = tableName + " " + col.items[i].text;
                }
            // A panel of the window laid over another part of it (an app screen over the phone's
            // home screen) is a window of its own: what it holds, and what is drawn over it, is
            // listed after what lies beneath it, never mixed into the same rows.
            std::vector<const GameObject*> layers;
            if (!name.empty())
                for (const GameObject* panel : cover.PanelsBelow(*roots.front())) {
                    const engine::ScreenRect r = engine::GetScreenRect(panel->transform());
                    for (const GameObject* source : col.sourceOf)
                        if (source->transform().isRect && cover.known(*source) &&
                            cover.index(*source) < cover.index(*panel) && !cover.inside(*source, *panel)) {
                            const engine::ScreenRect s = engine::GetScreenRect(source->transform());
                            if (s.xMin >= r.xMin && s.xMax <= r.xMax && s.yMin >= r.yMin && s.yMax <= r.yMax) {
                                layers.push_back(panel);
                                break;
                            }
                        }
                }
            // Numbered in reading order over the whole window, covered controls too, so that a
            // control's number does not depend on what lies over it.
            std::vector<bool> visible(col.items.size());
            std::vector<int> numberOf(col.items.size(), 0);
            for (size_t i = 0; i < col.items.size(); ++i)
                visible[i] = cover.Visible(*col.sourceOf[i], col.controlOf[i] != nullptr);
            for (const auto& rowIdx : readingRows(col.items))
                for (size_t i : rowIdx)
                    if (col.items[i].isButton && col.pressable[i]) {
                        numberOf[i] = static_cast<int>(m.buttons.size()) + 1;
                        m.buttons.push_back({col.controlOf[i], col.controlOf[i]->name, PlainText(col.items[i].text),
                                             col.items[i].screen, numberOf[i], !visible[i]});
                    }
            // Only what can be seen (and so pressed) shows, in the topmost layer it lies in.
            std::vector<std::vector<size_t>> byLayer(layers.size() + 1);
            for (size_t i = 0; i < col.items.size(); ++i) {
                const GameObject& source = *col.sourceOf[i];
                if (!visible[i]) continue;
                size_t at = 0;
                for (size_t l = 0; l < layers.size(); ++l) {
                    const GameObject& layer = *layers[l];
                    if (!cover.known(source)) break;
                    const bool holds = cover.inside(source, layer) ||
                                       (cover.index(layer) < cover.index(source) &&
                                        engine::GetScreenRect(layer.transform()).Contains(screenOf(source)));
                    if (holds) at = l + 1;
                }
                byLayer[at].push_back(i);
            }
            for (const auto& members : byLayer) {
                if (members.empty()) continue;
                std::vector<ScreenItem> shown;
                for (size_t i : members) shown.push_back(col.items[i]);
                ShownWindow win;
                win.name = name;
                for (const auto& rowIdx : readingRows(shown)) {
                    std::vector<ScreenItem> row;
                    for (size_t k : rowIdx) {
                        const size_t i = members[k];
                        ScreenItem item = col.items[i];
                        item.number = numberOf[i];
                        row.push_back(std::move(item));
                    }
                    win.rows.push_back(std::move(row));
                }
                m.windows.push_back(std::move(win));
            }
        }
        if (GameObject* toasts = findActive(canvas, names::kToastRoot))
            for (const auto& toast : toasts->children())
                if (toast->activeSelf() && !hiddenByGroup(*toast)) {
                    std::string text = textsOf(*toast, false);
                    if (!text.empty()) m.toasts.push_back(text);
                }
    }

    const auto worlds = rootsNamed(names::kWorld);
    std::string placeLabel;
    GameObject* place = currentPlace(worlds, &placeLabel);
    m.hasPlace = place != nullptr;
    if (place) {
        m.placeId = place->name;
        m.placeName = placeLabel.empty() ? place->name : placeLabel;
    }
    GameObject* player = FindPlayer();
    if (player) {
        m.hasPlayer = true;
        m.playerX = player->transform().position().x;
    }
    auto addThings = [&](const GameObject& root) {
        root.VisitTree(false, [&](const GameObject& o) {
            if (!IsTouchable(o)) return true;
            ShownThing t;
            t.object = const_cast<GameObject*>(&o);
            t.id = o.name;
            t.name = DisplayNames::Game().NameOf(o);
            if (t.name.empty()) t.name = o.name;
            t.texts = worldTexts(o);
            if (PlainText(t.texts) == t.name) t.texts.clear();  // the label it is named after
            if (player) {
                t.hasDistance = true;
                t.distance = engine::Vector3::Distance(player->transform().position(), o.transform().position());
            }
            (TouchDoesSomething(o) ? m.things : m.bystanders).push_back(std::move(t));
            return true;
        });
    };
    if (place) addThings(*place);
    else
        for (GameObject* w : worlds) addThings(*w);
    // Left to right along the strip, as the player sees the place.
    for (auto* list : {&m.things, &m.bystanders})
        std::stable_sort(list->begin(), list->end(), [](const ShownThing& a, const ShownThing& b) {
            return a.object->transform().position().x < b.object->transform().position().x;
        });
    return m;
}

std::string RenderScreen(const ScreenModel& m, bool colour, int columns) {
    Lines out{columns > 0 ? std::max(columns, kMinColumns) : 0, {}};
    out.rule(m.sceneTitle);
    for (const auto& row : m.bar) {
        // Cells at a fixed pitch; a cell wider than the pitch takes two.
        std::vector<std::string> plain, shown;
        for (const auto& cell : row) {
            const std::string text = cell.caption.empty() ? cell.text : cell.caption + " " + cell.text;
            const int pitch = (Columns(text) + 2 + kBarCellWidth - 1) / kBarCellWidth * kBarCellWidth - 2;
            plain.push_back(PlainText(text) + std::string(static_cast<size_t>(pitch - Columns(text)), ' '));
            shown.push_back(PadTo(text, pitch, colour));
        }
        if (!plain.empty()) {  // no blanks at the end of a line
            plain.back() = PlainText(row.back().caption.empty() ? row.back().text
                                                                : row.back().caption + " " + row.back().text);
            shown.back() = ToTerminal(row.back().caption.empty() ? row.back().text
                                                                 : row.back().caption + " " + row.back().text,
                                      colour);
        }
        out.pack(" ", plain, shown, 2);
    }
    for (const auto& win : m.windows) {
        out.rule(win.name.empty() ? std::string("画面") : std::string("窗口"));
        for (const auto& row : win.rows) {
            auto shown = [&](const ScreenItem& item) {
                if (!item.isButton) return item.text;
                return (item.number ? "[" + std::to_string(item.number) + "] " : std::string("[-] ")) + item.text;
            };
            bool multiLine = false;
            for (const auto& item : row) multiLine = multiLine || PlainText(item.text).find('\n') != std::string::npos;
            if (multiLine || row.size() == 1) {
                for (const auto& item : row) out.add("  ", ToTerminal(shown(item), colour));
                continue;
            }
            std::vector<std::string> plain, terminal;
            for (const auto& item : row) {
                plain.push_back(PlainText(shown(item)));
                terminal.push_back(ToTerminal(shown(item), colour));
            }
            out.pack("  ", plain, terminal, 4);
        }
    }
    if (!m.toasts.empty()) {
        out.rule("提示");
        for (const auto& t : m.toasts) out.add("  ", ToTerminal(t, colour));
    }
    if (m.hasPlace || !m.things.empty() || !m.bystanders.empty()) {
        std::string title = m.hasPlace ? "地点 " + m.placeName : std::string("周围");
        if (m.hasPlayer) title += "（你在 x = " + distanceText(m.playerX) + "）";
        out.rule(title);
        if (m.things.empty()) out.add("  ", "（现在没有能点的人或物）");
        // The touchable ones by their numbers, and among them, left to right, those who are only
        // there: "(-)", as a button that cannot be pressed shows "[-]".
        std::vector<std::pair<int, const ShownThing*>> shown;
        for (size_t i = 0; i < m.things.size(); ++i) shown.push_back({static_cast<int>(i) + 1, &m.things[i]});
        for (const auto& b : m.bystanders) shown.push_back({0, &b});
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.second->object && b.second->object &&
                   a.second->object->transform().position().x < b.second->object->transform().position().x;
        });
        int nameWidth = 0;
        for (const auto& [number, t] : shown) nameWidth = std::max(nameWidth, Columns(t->name));
        const bool wide = m.things.size() >= 10;
        for (const auto& [number, t] : shown) {
            std::string line = number ? "(" + std::to_string(number) + ") " : std::string("(-) ");
            if (wide && (number == 0 || number < 10)) line += " ";
            line += t->hasDistance ? PadTo(t->name, nameWidth, false) + "  距离 " + distanceText(t->distance)
                                   : PlainText(t->name);
            if (!t->texts.empty()) line += "  " + ToTerminal(t->texts, colour);
            out.add("  ", line);
        }
    }
    out.rule("");
    return out.out;
}

}  // namespace host
