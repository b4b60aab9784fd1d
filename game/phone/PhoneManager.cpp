#include "game/phone/PhoneManager.h"

#include <map>
#include <memory>

#include "game/SceneHelpers.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

constexpr int kMemoListLimit = 15;  // children of NotesLists, its two fixed parts included
constexpr int kFirstMemoChild = 2;

engine::Text* TextAt(GameObject* obj, int child, int grandChild) {
    GameObject* o = game::ChildAt(game::ChildAt(obj, child), grandChild);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

// The memo texts by index, read once from assets.
const std::map<int, std::string>& MemoTexts() {
    static const std::map<int, std::string> texts = [] {
        std::map<int, std::string> out;
        const char* path = "phone/memos.json";
        auto text = engine::Assets::LoadText(path);
        nlohmann::ordered_json doc;
        if (!text || !engine::ParseJson(*text, doc, path)) {
            engine::Log::Error(std::string("备忘录文本读取失败: ") + path);
            return out;
        }
        for (const auto& m : doc.value("memos", nlohmann::ordered_json::array())) {
            if (!m.contains("index") || !m.contains("text") || !m["index"].is_number_integer() ||
                !m["text"].is_string()) {
                engine::Log::Warning(std::string(path) + ": 备忘录条目格式错误,已跳过");
                continue;
            }
            out[m["index"].get<int>()] = m["text"].get<std::string>();
        }
        return out;
    }();
    return texts;
}

// The news kinds, read once from assets.
const std::map<int, NewsKind>& NewsKinds() {
    static const std::map<int, NewsKind> kinds = [] {
        std::map<int, NewsKind> out;
        const char* path = "phone/news.json";
        auto text = engine::Assets::LoadText(path);
        nlohmann::ordered_json doc;
        if (!text || !engine::ParseJson(*text, doc, path)) {
            engine::Log::Error(std::string("新闻表读取失败: ") + path);
            return out;
        }
        int at = 0;
        for (const auto& k : doc.value("kinds", nlohmann::ordered_json::array())) {
            ++at;
            auto str = [&k](const char* key) { return k.contains(key) && k[key].is_string(); };
            if (!k.contains("kind") || !k["kind"].is_number_integer() || !str("tag") || !str("icon") ||
                !str("title") || !str("text")) {
                engine::Log::Warning(std::string(path) + ": 第" + std::to_string(at) + "条新闻格式错误,已跳过");
                continue;
            }
            NewsKind n{k["kind"].get<int>(), k["tag"].get<std::string>(), k["icon"].get<std::string>(),
                       k["title"].get<std::string>(), k["text"].get<std::string>()};
            out[n.kind] = std::move(n);
        }
        return out;
    }();
    return kinds;
}

constexpr int kNewsListLimit = 15;  // children of NewsLists, its two fixed parts included
constexpr int kFirstNewsChild = 2;
constexpr const char* kNewsDotTag = "未定义消息绿点";
constexpr const char* kSignUpTag = "线下赛报名新闻";
constexpr float kNewsRowTop = 300, kNewsRowStep = 110;

// News items stack down the list in sibling order.
void StackNews(GameObject* list) {
    if (!list) return;
    const auto& kids = list->children();
    for (int i = kFirstNewsChild; i < static_cast<int>(kids.size()); ++i)
        kids[static_cast<size_t>(i)]->transform().setAnchoredPosition(
            {0, kNewsRowTop - static_cast<float>(i - kFirstNewsChild) * kNewsRowStep});
}

engine::Image* NewsIcon(GameObject* item) {
    GameObject* o = game::ChildAt(game::ChildAt(item, 0), 0);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

engine::Text* TextOf(GameObject* item, int child) {
    GameObject* o = game::ChildAt(item, child);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

void SignUpForCompetition() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    if (story->GameCompetitionIndex != 0) {
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("你已报名,记得准时到线下网咖参加比赛");
        return;
    }
    story->GameCompetitionIndex = 1;
}

std::string Today() {
    RoundManager* rm = RoundManager::Instance();
    return std::to_string(rm->Year) + "年" + std::to_string(rm->Mon) + "月" + std::to_string(rm->Day) + "日";
}

}  // namespace

void PhoneManager::Awake() {
    const bool developer = A1_ScriptManager::Instance()->调试模式;
    game::SetShown(Btn_生成订单.get(), developer);
    game::SetShown(Btn_生成新闻.get(), developer);
}

void PhoneManager::Start() {
    for (auto* screen :
         {&PhonePanel, &MessagePanel, &ChatPanel, &OrderPanel, &DayNewsPanel, &NewsDetailsPanel})
        game::SetShown(screen->get(), false);
    game::SetShown(ChatMessageList.get(), true);
    for (auto* page : {&拼多多首页, &拼多多购买成功页面, &拼多多商品详情页, &备忘录界面, &饿团外卖首页})
        game::SetShown(page->get(), false);
    for (const char* b : {"Button1", "Button2", "Button3", "Button4"})
        game::SetShown(FindDeepChild(ChatPanelTemplate.get(), b), false);
    for (auto* t : {&FriendTemplate, &ChatMessageTemplate, &ChatPanelTemplate, &ChatReplyTemplate, &NewsTemplate})
        game::SetShown(t->get(), false);
    game::SetShown(NotesTemplate.get(), false);
    RestoreChats();
    for (const auto& r : std::vector<新闻信息数据>(新闻信息DataListT))
        新闻信息初始化(r.新闻tag, r.新闻标题, r.新闻图标, r.新闻时间, r.新闻内容, r.是否激活按钮);
    备忘录存档初始化();
}

// ---- Unread dots ----

void PhoneManager::SetPhoneDot(bool shown) {
    game::SetShown(PhoneGreenPoint.get(), shown);
    if (Btn_Phone)
        if (auto* anim = Btn_Phone->GetComponent<engine::Animator>()) anim->SetBool("New", shown);
}

void PhoneManager::Add是否存在消息绿点Data(const std::string& _绿点位置, const std::string& _绿点标签) {
    // One record per friend; every news item and memo keeps its own.
    for (const auto& r : 消息绿点ListT)
        if (r.绿点位置 == "微信" && r.绿点标签 == _绿点标签) return;
    消息绿点ListT.emplace_back(_绿点位置, _绿点标签);
}

void PhoneManager::判断是否显示手机和图标消息绿点的封装函数(const std::string& 消息绿点位置,
                                                            GameObject* 图标绿点) {
    for (const auto& r : 消息绿点ListT) {
        SetPhoneDot(true);
        if (r.绿点位置 == 消息绿点位置) {
            game::SetShown(图标绿点, true);
            return;
        }
    }
}

void PhoneManager::判断是否隐藏手机和图标绿点的封装函数(const std::string& 绿点位置,
                                                        const std::string& 绿点标签, GameObject* 图标绿点) {
    for (auto it = 消息绿点ListT.begin(); it != 消息绿点ListT.end(); ++it)
        if (it->绿点标签 == 绿点标签) {
            消息绿点ListT.erase(it);
            break;
        }
    SetPhoneDot(false);
    game::SetShown(图标绿点, false);
    engine::Ref<GameObject> icon = 图标绿点;
    auto redraw = [this, 绿点位置, icon] {
        for (const auto& r : 消息绿点ListT) {
            SetPhoneDot(true);
            if (r.绿点位置 == 绿点位置) game::SetShown(icon.get(), true);
        }
    };
    if (DelayedExecutionManager* later = DelayedExecutionManager::Instance())
        later->ExecuteWithDelay(0.2f, redraw, this);
    else
        Invoke(redraw, 0.2f);
}

void PhoneManager::遍历清空指定消息绿点的封装函数(const std::string& name) {
    for (int i = static_cast<int>(消息绿点ListT.size()) - 1; i >= 0; --i)
        if (消息绿点ListT[i].绿点位置 == name) 消息绿点ListT.erase(消息绿点ListT.begin() + i);
    auto hideOwnDots = [](GameObject* list, const char* cloneName, int dotChild) {
        if (!list) return;
        const auto& kids = list->children();
        for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i)
            if (kids[i]->name == cloneName) game::SetShown(game::ChildAt(kids[i].get(), dotChild), false);
    };
    if (name == "新闻") {
        hideOwnDots(NewsLists.get(), "News(Clone)", 5);
        判断是否隐藏手机和图标绿点的封装函数("新闻", "新闻", DayNewsGreenPoint.get());
    } else if (name == "备忘录") {
        hideOwnDots(NotesLists.get(), "Notes(Clone)", 1);
        判断是否隐藏手机和图标绿点的封装函数("备忘录", "备忘录", NoteGreenPoint.get());
    }
}

// ---- Memos ----

const std::string* PhoneManager::备忘录文本(int NotesIndex) {
    const auto& texts = MemoTexts();
    auto it = texts.find(NotesIndex);
    return it == texts.end() ? nullptr : &it->second;
}

void PhoneManager::Add备忘录信息(int _备忘录索引, const std::string& _备忘录内容, const std::string& _时间) {
    备忘录信息ListT.emplace_back(_备忘录索引, _备忘录内容, _时间);
}

void PhoneManager::CreateNotes(int NotesIndex) {
    if (!NotesTemplate || !NotesLists) {
        engine::Log::Warning("PhoneManager.CreateNotes: 备忘录模板或列表未设置");
        return;
    }
    GameObject* memo = engine::Instantiate(NotesTemplate.get(), NotesLists.get());
    if (NotesLists->transform().childCount() > kMemoListLimit) {
        GameObject* oldest = game::ChildAt(NotesLists.get(), kFirstMemoChild);
        engine::Text* text = TextAt(oldest, 0, 0);
        engine::Text* date = TextAt(oldest, 0, 2);
        if (text && date)
            for (int i = static_cast<int>(备忘录信息ListT.size()) - 1; i >= 0; --i)
                if (备忘录信息ListT[i].备忘录内容 == text->text && 备忘录信息ListT[i].时间 == date->text) {
                    备忘录信息ListT.erase(备忘录信息ListT.begin() + i);
                    break;
                }
        if (oldest) engine::Destroy(oldest);
    }
    engine::Ref<GameObject> self = memo;
    auto later = [this](float seconds, std::function<void()> fn) {
        if (DelayedExecutionManager* d = DelayedExecutionManager::Instance())
            d->ExecuteWithDelay(seconds, std::move(fn), this);
        else
            Invoke(std::move(fn), seconds);
    };
    later(0.01f, [self] {
        if (!self) return;
        self->SetActive(true);
        game::SetShown(game::ChildAt(self.get(), 1), true);
        if (engine::Text* date = TextAt(self.get(), 0, 2)) date->text = Today();
    });
    Add是否存在消息绿点Data("备忘录", "备忘录");
    判断是否显示手机和图标消息绿点的封装函数("备忘录", NoteGreenPoint.get());
    if (auto* button = memo->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        // Only the first opening of a memo reads it: a second press must not take another memo's record.
        auto read = std::make_shared<bool>(false);
        button->onClick.AddListener(this, [this, read] {
            if (*read) return;
            *read = true;
            判断是否隐藏手机和图标绿点的封装函数("备忘录", "备忘录", NoteGreenPoint.get());
        });
    }
    later(0.01f, [this, self, NotesIndex] {
        if (!self) return;
        engine::Text* text = TextAt(self.get(), 0, 0);
        engine::Text* date = TextAt(self.get(), 0, 2);
        if (const std::string* t = 备忘录文本(NotesIndex)) {
            if (text) text->text = *t;
        } else {
            engine::Log::Warning("没有这个备忘录索引: " + std::to_string(NotesIndex));
        }
        Add备忘录信息(NotesIndex, text ? text->text : std::string(), date ? date->text : std::string());
    });
}

void PhoneManager::CreateNotes_初始化(int /*NotesIndex*/, const std::string& _新闻内容,
                                      const std::string& _新闻时间) {
    if (!NotesTemplate || !NotesLists) {
        engine::Log::Warning("PhoneManager.CreateNotes_初始化: 备忘录模板或列表未设置");
        return;
    }
    GameObject* memo = engine::Instantiate(NotesTemplate.get(), NotesLists.get());
    engine::Ref<GameObject> self = memo;
    auto fill = [self, _新闻内容, _新闻时间] {
        if (!self) return;
        self->SetActive(true);
        if (engine::Text* text = TextAt(self.get(), 0, 0)) text->text = _新闻内容;
        if (engine::Text* date = TextAt(self.get(), 0, 2)) date->text = _新闻时间;
    };
    if (DelayedExecutionManager* d = DelayedExecutionManager::Instance())
        d->ExecuteWithDelay(0.1f, fill, this);
    else
        Invoke(fill, 0.1f);
}

void PhoneManager::备忘录存档初始化() {
    for (const auto& r : 备忘录信息ListT) {
        if (r.备忘录内容.empty() && r.时间.empty()) continue;
        CreateNotes_初始化(r.备忘录索引, r.备忘录内容, r.时间);
    }
}

// ---- News ----

const NewsKind* PhoneManager::新闻种类(int NewsIndex) {
    const auto& kinds = NewsKinds();
    auto it = kinds.find(NewsIndex);
    return it == kinds.end() ? nullptr : &it->second;
}

std::string PhoneManager::NewsIconSprite(const std::string& field) const {
    const std::pair<const char*, const std::string*> icons[] = {
        {"NewsIcon_Games", &NewsIcon_Games},       {"NewsIcon_Design", &NewsIcon_Design},
        {"NewsIcon_MovingBricks", &NewsIcon_MovingBricks}, {"NewsIcon_Weather", &NewsIcon_Weather},
        {"NewsIcon_Notice", &NewsIcon_Notice},     {"NewsIcon_publicStore", &NewsIcon_publicStore},
        {"NewsIcon_设计角", &NewsIcon_设计角},
    };
    for (const auto& [name, sprite] : icons)
        if (field == name) return *sprite;
    return {};
}

void PhoneManager::Add新闻信息数据(const std::string& _新闻tag, const std::string& _新闻标题,
                                   const std::string& _新闻图片, const std::string& _新闻时间,
                                   const std::string& _新闻内容, bool _是否激活按钮) {
    新闻信息DataListT.emplace_back(_新闻tag, _新闻标题, _新闻图片, _新闻时间, _新闻内容, _是否激活按钮);
}

void PhoneManager::ShowNewsDetails(const std::string& title, const std::string& text, const std::string& date,
                                   bool signUp) {
    game::SetShown(NewsDetailsPanel.get(), true);
    if (NewsDetails_Title) NewsDetails_Title->text = title;
    if (NewsDetails_Content) NewsDetails_Content->text = text;
    if (NewsDetails_TimeText) NewsDetails_TimeText->text = date;
    engine::Button* btn = Btn_NewsDetails_Btn1.get();
    if (!btn) return;
    btn->gameObject()->SetActive(signUp);
    if (!signUp) return;
    if (GameObject* label = game::ChildAt(btn->gameObject(), 0))
        if (auto* t = label->GetComponent<engine::Text>()) t->text = "我要报名参加线下赛";
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(SignUpForCompetition);
}

void PhoneManager::CreateNews(int NewsIndex) {
    if (!NewsTemplate || !NewsLists) {
        engine::Log::Warning("PhoneManager.CreateNews: 新闻模板或列表未设置");
        return;
    }
    GameObject* item = engine::Instantiate(NewsTemplate.get(), NewsLists.get());
    if (NewsLists->transform().childCount() > kNewsListLimit) {
        GameObject* oldest = game::ChildAt(NewsLists.get(), kFirstNewsChild);
        engine::Text* title = TextOf(oldest, 1);
        engine::Text* date = TextOf(oldest, 3);
        if (title && date)
            for (int i = static_cast<int>(新闻信息DataListT.size()) - 1; i >= 0; --i)
                if (新闻信息DataListT[i].新闻标题 == title->text && 新闻信息DataListT[i].新闻时间 == date->text) {
                    新闻信息DataListT.erase(新闻信息DataListT.begin() + i);
                    break;
                }
        // Trimmed even without a record (a bare item, say): otherwise the list would never shrink again.
        if (oldest) engine::Destroy(oldest);
    }
    StackNews(NewsLists.get());
    engine::Ref<GameObject> self = item;
    game::Later(this, 0.01f, [self] {
        if (!self) return;
        self->SetActive(true);
        if (engine::Text* date = TextOf(self.get(), 3)) date->text = Today();
    });
    game::Later(this, 0.01f, [this, self, NewsIndex] {
        if (!self) return;
        const NewsKind* kind = 新闻种类(NewsIndex);
        if (!kind) return;
        self->tag = kind->tag;
        if (kind->tag == kSignUpTag) EventAndStoryManager::Instance()->GameCompetitionStartRoundIndex = 0;
        engine::Image* icon = NewsIcon(self.get());
        if (icon) icon->sprite = NewsIconSprite(kind->icon);
        if (engine::Text* title = TextOf(self.get(), 1)) title->text = kind->title;
        Add是否存在消息绿点Data("新闻", "新闻");
        判断是否显示手机和图标消息绿点的封装函数("新闻", DayNewsGreenPoint.get());
        const bool signUp = kind->tag == kSignUpTag;
        if (auto* button = self->GetComponent<engine::Button>()) {
            // Only the first opening reads the item: a second press must not take another item's record.
            auto read = std::make_shared<bool>(false);
            button->onClick.AddListener(this, [this, self, NewsIndex, signUp, read] {
                if (!self) return;
                const NewsKind* k = 新闻种类(NewsIndex);
                for (int i = self->transform().childCount() - 1; i >= 0; --i)
                    if (GameObject* c = game::ChildAt(self.get(), i); c && c->tag == kNewsDotTag) engine::Destroy(c);
                if (!*read) {
                    *read = true;
                    判断是否隐藏手机和图标绿点的封装函数("新闻", "新闻", DayNewsGreenPoint.get());
                }
                engine::Text* date = TextOf(self.get(), 3);
                ShowNewsDetails(k ? k->title : std::string(), k ? k->text : std::string(),
                                date ? date->text : std::string(), signUp);
            });
        }
        engine::Text* date = TextOf(self.get(), 3);
        Add新闻信息数据(self->tag, kind->title, icon ? icon->sprite : std::string(), date ? date->text : std::string(),
                        kind->text, signUp);
    });
}

void PhoneManager::新闻信息初始化(const std::string& _新闻tag, const std::string& _新闻标题,
                                  const std::string& _新闻图片, const std::string& _新闻时间,
                                  const std::string& _新闻内容, bool _是否激活按钮) {
    if (!NewsTemplate || !NewsLists) {
        engine::Log::Warning("PhoneManager.新闻信息初始化: 新闻模板或列表未设置");
        return;
    }
    GameObject* item = engine::Instantiate(NewsTemplate.get(), NewsLists.get());
    StackNews(NewsLists.get());
    engine::Ref<GameObject> self = item;
    game::Later(this, 0.01f, [self, _新闻时间] {
        if (!self) return;
        self->SetActive(true);
        if (engine::Text* date = TextOf(self.get(), 3)) date->text = _新闻时间;
    });
    item->tag = _新闻tag;
    // Only the registration item restarts the competition check; any other item leaves it alone.
    if (_新闻tag == kSignUpTag) EventAndStoryManager::Instance()->GameCompetitionStartRoundIndex = 0;
    if (engine::Image* icon = NewsIcon(item)) icon->sprite = _新闻图片;
    if (engine::Text* title = TextOf(item, 1)) title->text = _新闻标题;
    game::SetShown(game::ChildAt(item, 5), false);
    if (auto* button = item->GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this, _新闻标题, _新闻内容, _新闻时间, _是否激活按钮] {
            ShowNewsDetails(_新闻标题, _新闻内容, _新闻时间, _是否激活按钮);
        });
}

engine::GameObject* PhoneManager::FindDeepChild(engine::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (child->name == name) return child.get();
    for (const auto& child : parent->children())
        if (engine::GameObject* found = FindDeepChild(child.get(), name)) return found;
    return nullptr;
}
