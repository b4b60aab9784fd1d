// The scripted phone chats of the family and the former colleagues. Each script is a list of steps:
// the lines a step queues one after another in the friend's chat, the reply buttons that lead to the
// next steps, and the story outcome it ends in. The lines wait their reading time in the chat queue.
#include <optional>

#include "game/SceneHelpers.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

using Self = EventAndStoryManager;

namespace {

using engine::GameObject;
using PanelField = engine::Ref<GameObject> PhoneManager::*;

// 微信对话整合函数 compares its last argument with this exact text and then zeroes the queue's wait; any
// other text leaves the wait as it is.
constexpr const char* kFirstLine = "第一句";
constexpr float kButtonWait = 0.2f;   // the wait a queued reply button leaves for what follows
// Steps and the value of a script's branch function share one set of names, so this word must not
// be used as the name of a real step: RunStep would replace it with run.branch before searching.
constexpr const char* kBranch = "分支";  // a reply leading here goes to the branch fixed at the start
constexpr const char* kAmount = "{金额}";  // replaced by the mother's money in decimal

// The friends the scripts talk through, by the panel name the lines are queued with.
struct ChatTarget {
    // The key that scripts and 微信对话整合函数 use to find the row; it is compared as whole text, so both
    // spellings must agree exactly.
    const char* panelName;
    // Compared with 好友名称 in the phone's friend list, and added there when a script with addsFriend
    // finds it missing.
    const char* friendName;
    const char* tag;
    // This and the next two are pointers to members, resolved on PhoneManager::Instance() at each
    // use. The table can therefore stay constant although a friend's entry and panel may be filled
    // in later, when the friend is added.
    std::string PhoneManager::*head;
    PanelField entry;
    PanelField panel;
};
// Each panel named in Scripts() needs a row here, because 开始剧本对话 dereferences the lookup result
// directly. Press also keeps pointers to these rows, which works because the array lives as long
// as the program.
const ChatTarget kTargets[] = {
    {"老妈面板", "老妈", "老妈好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_mother,
     &PhoneManager::ChatFriend_mother, &PhoneManager::ChatMessagePanel_Mother},
    {"老哥面板", "老哥", "老哥好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Brother,
     &PhoneManager::ChatFriend_Brother, &PhoneManager::ChatMessagePanel_Brother},
    {"前同事阿华面板", "前同事阿华", "前同事阿华好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_aHua,
     &PhoneManager::ChatFriend_aHua, &PhoneManager::ChatMessagePanel_aHua},
    {"何同学面板", "何同学", "何同学好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Hetongxue,
     &PhoneManager::ChatFriend_Hetongxue, &PhoneManager::ChatMessagePanel_Hetongxue},
};

// Returns the row itself rather than a copy, or null for an unlisted panel name.
const ChatTarget* TargetNamed(const std::string& panelName) {
    for (const ChatTarget& t : kTargets)
        if (panelName == t.panelName) return &t;
    return nullptr;
}

// One message of a step. The text may hold the kAmount marker, which RunStep fills in when it
// queues the line.
struct ChatLine {
    // True is queued as speaker "对方", false as "你"; the two take different paths through
    // PhoneManager, since a friend's message also needs the entry, tag and head picture.
    bool friendSpeaks;
    std::string text;
    bool frees = false;  // the last line of an exchange lets the player leave the chat
};
// M and P build lines of the friend and of the player that leave the phone's back buttons covered.
// Their "free" forms uncover them, so an exchange should end in one of those, or the player stays
// locked in the chat unless its outcome or a later step opens it.
ChatLine M(std::string text) { return {true, std::move(text)}; }
ChatLine P(std::string text) { return {false, std::move(text)}; }
ChatLine Mfree(std::string text) { return {true, std::move(text), true}; }
ChatLine Pfree(std::string text) { return {false, std::move(text), true}; }

// The next step is looked up by name at the press, not when the table is built, so a misspelt name
// shows up as a logged error on the tap.
struct ChatReply {
    std::string label;
    std::string next;  // the step its press runs
};

// One stretch of chat between two taps. RunStep handles it in a fixed order: the effects of the
// press, the lines, the reply buttons, the queued outcome, then after and rowAfter. A step without
// replies ends the script.
struct ChatStep {
    std::string name = {};
    std::vector<ChatLine> lines = {};
    // The slot name comes from the position, so the chat panel needs as many buttons as the
    // longest list; the career choice uses four.
    std::vector<ChatReply> replies = {};  // "Button1", "Button2", ... in order
    const char* outcome = nullptr;   // the story outcome, queued after the lines
    float outcomeWait = 0;           // 0: the reading time of the last line
    // Used where the outcome may refuse, as with lending: applying it first means no line promises
    // money that the player does not have.
    bool outcomeAtPress = false;     // applied at the press, before any line; a refusal ends the step
    // Gives the player a way on after a refusal. Without it the step just ends, and the buttons
    // hidden by the press stay hidden.
    void (*onRefused)(Self&) = nullptr;
    // Points to one of the int reply flags of the manager, so the table can name the flag without
    // holding an instance; the help chat marks event6BoolReply this way when the player says he is
    // short of money.
    int Self::*answeredAtPress = nullptr;  // set to 2 at the press
    bool waitsForButton = false;     // the first line waits the 0.2 s the pressed button left
    // Without this, old buttons remain until the first queued line runs and clears the panel's
    // ButtonList.
    bool hideRepliesAtOnce = false;  // the panel's reply buttons go at once, not with the first line
    bool repliesAtOnce = false;      // the buttons are set at once, not queued
    // A plain function pointer, so a lambda given here cannot capture; it receives the manager
    // that is current when the queue reaches it.
    void (*after)(Self&) = nullptr;  // queued after everything else
    std::optional<DialogRow> rowAfter = std::nullopt;  // queued after everything else, in the talk window
};

// A whole chat as a small graph: replies name steps, and steps may fork or end. In "爷爷对话", for
// example, step 1 leads to 2, which forks to A (ends in "Event10.同意") or B, and B forks again to
// B1 (the same outcome) or B2 ("Event10.拒绝").
struct ChatScript {
    const char* name;
    const char* panel;
    bool addsFriend = false;  // the friend is added first when not yet one
    bool opensPhone = false;  // the phone opens on the chat
    std::vector<ChatStep> steps = {};  // the first starts the chat
    std::string (*branch)(Self&) = nullptr;  // fixed when the script starts
};

// One running script: what was fixed when it started.
struct ChatRun {
    // Points into the static table of Scripts(), so copies of the run held by buttons stay valid
    // for as long as the player takes to answer.
    const ChatScript* script = nullptr;
    std::string branch;
    // The mother's gift as it stood at the start, so the sum written in a later line does not
    // follow changes to motherRandomMoney.
    int amount = 0;
};

// Wraps the member function so that it fits the plain function pointers onRefused and after. The
// loan chat uses it for both: to offer the two choices, and to offer them again after a refusal.
void LoanChoices(Self& s) { s.老哥借钱事件重新生成选项(); }

// Takes the figure from the same constants that define the growth, so label and rate cannot drift
// apart: kUndecidedGrowth, 0.15, gives "15" and the label reads "提高15%".
std::string Percent(float rate) { return std::to_string(Self::走向百分比(rate)); }

// Built once, at the first call, and constant from then on, so pointers to its scripts and steps
// may be kept. Outcome texts must be keys that 剧本结果 knows. The blind date, partner and vegetable
// price chats name no outcome: they are talk without a result of their own.
const std::vector<ChatScript>& Scripts() {
    static const std::vector<ChatScript> table = {
        {.name = "卖地对话", .panel = "老妈面板", .opensPhone = true,
         .steps = {
             {.name = "1",
              .lines = {M("儿子，在县城安顿好了吧？跟你说个事啊，昨天有人想要收购我们老家的那块地")},
              .replies = {{"回复： 能卖多少钱?", "2"}}},
             {.name = "2",
              .lines = {P("老家那块地啊? 能卖多少钱,那么偏僻又普通的地"),
                        M("卖不了多少钱，买家也是说我们那块地地方偏僻，值不了多少钱"),
                        M("我想了一下，好像也是这么回事我们也用不到老家那块地，与其荒废了，不如卖了算了"),
                        M("但是吧，你老爸说价格太便宜了，不想卖，我们讨论了一晚上，最后也没定下来要不要卖"),
                        M("本来想问下你哥的意见的，想了想你哥感觉也不靠谱，你帮爸妈出出主意呗")},
              .replies = {{"回复： 还是留着吧，说不定那块地以后有用呢", "3"}}},
             {.name = "3",
              .lines = {P("太便宜的话，还是留着吧，说不定那块地以后有用呢"),
                        M("行吧，那就先留着吧，你有空也可以过去看看，很久没有回过那边老家的旧宅了吧？"),
                        Pfree("嗯嗯,自从上大学以后,清明也没时间回去,已经很久没回老房子看看了")},
              .outcome = "Event2"},
         }},
        {.name = "前同事对话", .panel = "前同事阿华面板", .addsFriend = true, .opensPhone = true,
         .steps = {
             {.name = "1",
              .lines = {M("自从你离职，好久没跟你聊了，最近在做些什么呢，还有没有继续做设计？")},
              .replies = {{"回复： 没在做UI设计了", "A"}, {"回复： 还在做呢，有单子吗？", "B"}}},
             {.name = "A",
              .lines = {P("回老家发展了，没怎么做UI设计了呢"), M("这样，那太可惜了，我还想找你做个单子呢"),
                        P("好吧，你问问别人咯~"), M("别人我不放心啊，只有你的审美我信得过"),
                        M("UI设计是一个互联网设计工作，可以自己在网上发展一下业务啊，做好了可比打工赚得多了。"),
                        P("说得简单，哪有那么容易做起来"), M("是这么说没错，不过总得尝试一下吧"),
                        Pfree("嗯嗯，知道了，有空试试吧，没什么其他事我去“搬砖”了，不跟你聊了")},
              .outcome = "Event9.A"},
             {.name = "B",
              .lines = {P("怎么,华总,有单子要做吗!?"), M("也不是，就是最近公司遇到了困难，工资都快发不出了"),
                        M("你小子真是未卜先知啊，提前跑路了"), P("这样。。。  还好我现在做自由职业了"),
                        P("自己做作品卖，或者在网上接单，不过现在刚起步，只能温饱哈哈。"),
                        M("真好啊，不用看领导脸色"), P("害，也不是很好，哪天说不定就饿死了"),
                        Pfree("得了，不和你聊了，准备干活了,不然真饿死了")},
              .outcome = "Event9.B"},
         }},
        {.name = "考公对话", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("对了~儿啊"), Mfree("你还记得小时候跟你很好的那个何同学吗，现在还有联系不咯？")},
              .replies = {{"点击回复：很久没联系咯", "2"}},
              .hideRepliesAtOnce = true},
             {.name = "2",
              .lines = {P("记得是记得，很久没联系咯，怎么了突然问起这个。"), M("这样啊，我昨天去买菜的时候，遇到他妈妈了"),
                        M("我跟她闲聊着，然后聊到了她儿子，她儿子现在出息咯，当公务员了，吃穿不愁，前途一片光明。"),
                        M("她还说，反正你现在回县城发展了，有时间建议你也去考看看，你了解过这方面没，要不要试试？")},
              .replies = {{"点击回复：了解过一点", "A"}, {"点击回复：这方面还真没了解过", "B"}}},
             {.name = "A",
              .lines = {P("公务员啊，以前倒是有了解过一点，但是没想过真往这方面走"),
                        P("也是，现在回县城了，好像确实是一个不错的选择，我先看看吧~"),
                        M("是啊，你自己看看，想做什么我和老爸都支持你的了"),
                        M("我得到消息,<color=red>政务中心那边在招助理帮忙整理资料</color>,需要的话你可以去了解下,可以"
                          "<color=red>了解一些考公相关的东西</color>,也有点收入"),
                        Pfree("好嘞~")},
              .outcome = "Event12"},
             {.name = "B",
              .lines = {P("公务员啊，这方面还真没了解过，但是印象中收入不高，而且难考"),
                        M("唉哟~你不懂，虽然月薪不高，但是胜在稳定"),
                        M("而且福利好，有时候还有买房优惠，是很多人求之不得的工作咧"),
                        M("你别看大城市工资高，但支出也多，能剩下来的，其实也没比乡下公务员多多少"),
                        M("而且还不稳定，说不定哪天公司就倒闭了，换了公司能不能有之前的待遇还不好说呢"),
                        P("这样啊，那我了解下看看先咯~"), M("嗯，你要是觉得合适，我和老爸都支持你的"),
                        M("我得到消息,<color=red>政务中心那边在招助理帮忙整理资料</color>,需要的话你可以去了解下,可以"
                          "<color=red>了解一些考公相关的东西</color>,也有点收入"),
                        Pfree("好嘞~")},
              .outcome = "Event12"},
         }},
        {.name = "老妈帮忙对话", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("儿子，一个人在外面住，没遇到什么困难吧？")},
              .replies = {{"回复：  没有困难", "A"}, {"回复：  没钱了", "B"}},
              .hideRepliesAtOnce = true},
             {.name = "A",
              .lines = {P("没遇到，放心吧，都这么大个人了，还能遇到什么困难"),
                        M("没事就好，你回来县城也有些天了，目前也没找到合适的工作吧？所以我担心你"),
                        M("如今你虽然已经长大成人了，但还没成家，当今社会不像我们以前那个年代，用钱的地方还很多"),
                        M(std::string("说来惭愧，爸妈也都是穷人，经济上也帮不了你什么大忙，这里是") + kAmount +
                          "块钱，你先拿去用着，多吃点好的，别让身子出问题")},
              .replies = {{"回复： 知道了妈", "A2"}}},
             {.name = "A2",
              .lines = {Pfree("知道了妈，不用担心，儿子过得很好的,你和老爸也要照顾好自己")},
              .outcome = "Event6"},
             {.name = "B",
              .lines = {P("也不算困难吧，就是现在搬回县城住，刚安顿下来，用掉了一笔钱，现在手上的钱只够生活费了"),
                        P("不过我最近找到一些兼职，自给自足没问题的，不用担心"),
                        M(std::string("就知道你没钱了，呐，这里是") + kAmount + "块钱，你先用着"),
                        M("你说回县城发展，想做自己的事情，想好要做什么了吗")},
              .replies = {{"回复： 谢谢老妈啦！", "B2"}},
              .answeredAtPress = &Self::event6BoolReply},
             {.name = "B2",
              .lines = {P("谢谢老妈啦！ 目前在做自由设计师，同时也在寻找其他的尝试，看看有没有更合适的"),
                        Mfree("嗯嗯，你从小那么聪明，相信你会成功的，加油")},
              .outcome = "Event6"},
         }},
        {.name = "爷爷对话", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("儿子，在忙呢吧？ 有空了跟你商量个事，关于你爷爷的")},
              .replies = {{"回复： 老妈你说呗", "2"}}},
             {.name = "2",
              .lines = {P("老妈你说呗，爷爷去年那次受伤住院，现在恢复的怎么样了，我回县城这些天，还没有去看望过爷爷"),
                        M("诶...你爷爷他啊...也许是年纪太大了，胃口和精神上都恢复的挺好的，但腿脚却不行了"),
                        M("爷爷他现在走不动路了，从半年前开始都是你伯娘在照护"),
                        M("现在你伯娘有些事情要抽身处理，需要人顶替一下"),
                        M("我看大家伙都要工作，没有空，正好你在县城，你有没有时间去照护爷爷")},
              .replies = {{"点击回复：【没时间也要去（体力-30）】", "A"}, {"回复：我也没时间", "B"}}},
             {.name = "A",
              .lines = {P("我有时间的，我自由身嘛，别的不敢说，时间还是能自由安排的。"),
                        P("再说了，我也很久没有去看望爷爷了，记得很小的时候爷爷非常疼我的，现在爷爷老了，我再忙也得挤出时间去照护他。"),
                        Mfree("好~  懂事的孩子，我这就跟你伯娘说一下。")},
              .outcome = "Event10.同意"},
             {.name = "B",
              .lines = {P("老妈，我这边也安排的非常满档，可能抽不出那么多时间"),
                        M("这样吗...那行吧，先这样吧，我们再问问其他亲戚想想办法"),
                        M("但其实我觉得你还是先放下手上的事，去照护爷爷好些，小时候爷爷最疼你，现在爷爷老了，正是需要你的时候呢")},
              .replies = {{"点击回复：【我明白了（体力-30）】", "B1"}, {"回复：这次真的没有空", "B2"}}},
             {.name = "B1",
              .lines = {P("我明白了，手边的的琐事弄完我就过去爷爷那边~"), Mfree("嗯嗯")},
              .outcome = "Event10.同意"},
             {.name = "B2",
              .lines = {P("过几天我再去看望爷爷吧，现在真的太忙了"), Mfree("好吧，那你先忙吧，老妈另外想办法")},
              .outcome = "Event10.拒绝"},
         }},
        {.name = "老哥对话", .panel = "老哥面板", .addsFriend = true,
         .steps = {
             {.name = "1",
              .lines = {Mfree("弟弟，好久没见了，最近过得怎么样")},
              .replies = {{"点击回复：【是啊，没机会见你啊】", "2"}},
              .hideRepliesAtOnce = true,
              .repliesAtOnce = true},
             {.name = "2",
              .lines = {P("是啊，上了大学以后就很久没见了呢，你过年也不回家看看爸妈"),
                        M("诶，我也想回，就是没赚到什么钱，又没找到对象"),
                        M("没法风风光光的回去，到时候七大姑八大姨问起来，你懂的，很丢脸"),
                        P("其实没什么吧，不管他们就是了"),
                        M("不说那些，老弟，你好像去年就毕业了是吧，现在在哪混？"),
                        P("我啊，回县城咯... 我可不像你，我才不怕别人说三道四，我要追求自己想要的生活"),
                        P("行了老哥，说吧，突然联系我，是不是遇到什么事了？"),
                        M("还是老弟懂我，你老哥我读书少，没什么能力，摸爬滚打了几年，也没赚到什么钱。"),
                        M("前几天意外有一次机会，朋友让我去他的烧烤摊帮忙做了一天，你别说，那一个小摊子赚的还挺多。"),
                        M("所以这不，我想自己弄一个，要是弄成了，以后也算有份稳定工作。"),
                        P("所以你是想找我借钱？ - -"),
                        Mfree("哈哈是的，老弟你要相信你亲哥我，借我1000，等我赚到了钱马上还你")},
              .after = LoanChoices},
             {.name = "借",
              .lines = {P("哎真是服了你了，得了得了，谁叫你是我亲哥。"),
                        P("这里是1000块，我也很穷，这可是我为数不多的钱了，你可一定要成功啊。"),
                        M("放心老弟，你在我最穷困潦倒的时候愿意帮我，等我赚到钱了,双倍还你！"),
                        Pfree("还双倍还我呢，别打水漂就谢天谢地了！")},
              .outcome = "Event11.借",
              .outcomeAtPress = true,
              .onRefused = LoanChoices,
              .after = [](Self&) { Ui_Manager::Instance()->Show_WINDOWS_2_Return(); }},
             {.name = "不借",
              .lines = {P("老弟我也无能为力啊，现在自身难保，饭都快吃不起了"),
                        M("... 老弟你咋混那么惨，好歹本科生一个搞成这样子"),
                        Mfree("得了得了，那你照顾好自己，我问问别人去")},
              .outcome = "Event11.不借",
              .outcomeAtPress = true},
         }},
        {.name = "老爸的梦对话", .panel = "老妈面板", .opensPhone = true,
         .steps = {
             {.name = "1",
              .lines = {M("儿子，起床了没？"), M("你老爸今天一早起来跟我说，昨天他做了一个梦，梦到你抱了个娃回家，哈哈哈")},
              .replies = {{"回复： 啊?", "2"}}},
             {.name = "2",
              .lines = {P("啊?..."), M("然后啊，就跟我扒拉了半天，让我催你找对象结婚"),
                        M("那我不就跟他解释了嘛，这种事急不得要找到合适的，但他就不听啊，你知道的你老爸的牛脾气"),
                        M("我就说了，你不能干催啊，得拿出点行动，这样才有动力是不，然后你才他怎么说？"),
                        M("你老爸啊，他说你如果在<color=red>近期能找到对象，就给你奖励1万块钱！</color>"),
                        M("你怎么样，自己有没有喜欢的？1万块钱哦，不要白不要")},
              .replies = {{"回复： 要啊", "A"}, {"回复： 算了，不强求", "B"}},
              .waitsForButton = true},
             {.name = "A",
              .lines = {P("。。。。。。"), P("虽然，但是，确实不要白不要，我努力努力吧。。。"), Mfree("好嘞！加油，等你好消息")},
              .outcome = "Event14.要",
              .waitsForButton = true},
             {.name = "B",
              .lines = {P("虽然1万块确实很有吸引力，但是这事不能强求啊老妈。。。"), Mfree("行吧,那你自己把握,也别太晚了!")},
              .outcome = "Event14.不要",
              .waitsForButton = true},
         }},
        {.name = "职业走向对话", .panel = "老妈面板", .opensPhone = true,
         .steps = {
             {.name = "1",
              .lines = {M("儿子，回来县城也有一段时间啦怎么样"),
                        M("想好以后要做什么了吗，还是继续做设计师?\n<color=red>（注意，重要选项，影响未来属性成长速度）</color>")},
              .replies = {{"回复： 不想定死一条路（美术，行政，农才获取速度永久提高" + Percent(Self::kUndecidedGrowth) + "%）",
                           "U"},
                          {"回复： 做设计（美术获取速度永久提高" + Percent(Self::kChosenGrowth) + "%）", "D"},
                          {"回复： 我想考公（行政获取速度永久提高" + Percent(Self::kChosenGrowth) + "%）", "C"},
                          {"回复： 我想种地（农才获取速度永久提高" + Percent(Self::kChosenGrowth) + "%）", "F"}}},
             {.name = "U",
              .lines = {P("还没想好，虽然之前有点设计底子，但不想那么快把自己定死在一条路上"),
                        M("这样啊,其实做设计也不错的，你爸有一个同学的儿子就是做设计，现在在城南新区那边开了个设计公司，生活可好了咧,"
                          "<color=red>你也可以试试,自己开个设计工作室</color>"),
                        M("或者,你如果不做设计,也可以试试考公务员的,之前跟你说过了吧,你中学那个朋友何同学,现在过得也很不错,"
                          "<color=red>平常多做做题,加把劲考个公务员,日子慢慢就会好起来啦</color>"),
                        P("嗯嗯,这些都在我的考虑范围内的,除此之外我还想过发展农业的,<color=red>把老家的地利用起来,起色了再扩大规模继续做</color>"),
                        Mfree("这样啊，那你先尝试吧，看看什么合适，再确定也不迟")},
              .outcome = "Event13.不定"},
             {.name = "D",
              .lines = {P("还是继续做设计咯"),
                        P("毕竟之前有底子,方向也明确些,<color=red>通过做我的个人作品在网上售卖，或者接一些商业订单，慢慢存些钱，"
                          "有钱了以后自己开个工作室，把工作室经营好，在县城里应该也足够过好下半辈子咯~</color>"),
                        M("这样啊，你想好了就行，我和你爸也没什么好的建议能给你，你决定了我们就支持你，加油~！"),
                        Pfree("嗯嗯")},
              .outcome = "Event13.设计",
              .outcomeWait = 1},
             {.name = "C",
              .lines = {P("我其实是想考公"),
                        P("最近了解了一下，考公在县城里确实是一条很好的路子，<color=red>在家就可以做题备考</color>，只要考上了，"
                          "<color=red>工作稳定不会丢，收入也够用，而且福利待遇好，资历够了还有买房补贴。表现好的话，还可以晋升</color>，"
                          "唯一缺点可能就是枯燥吧"),
                        M("是啊，想考公很好啊，我和你爸都希望你考的，加油！爸妈相信你肯定能考上的"), Pfree("嗯嗯")},
              .outcome = "Event13.考公",
              .outcomeWait = 1},
             {.name = "F",
              .lines = {P("老妈，我说我想种地你信吗"), M("啊？"), M("什么意思？"), P("就是字面意思，种地，我想种地。"),
                        P("之前不是有人收购我们老家那边的土地，我们没卖么。后来我去了解了一下，也在那块地尝试了种植，我感觉我挺喜欢种地的生活的"),
                        M("儿子，我记得你小时候脑袋也没有被门夹过啊，怎么会有这种想法，种地很辛苦的，又苦又累有没钱，你确定要种地？"),
                        P("哎呀，当然不是一直死种地咯，我是想先把老家那块地利用起来，然后把周围邻居的地也租过来，扩大种植，等存到一定钱了，"
                          "去租个农田，走大规模种植路子"),
                        M("噢噢这样啊，虽然说起来好像可以，但其中的困难肯定很多的，你想好了吗"),
                        P("嗯，试试吧，先迈出第一步呗"), Mfree("那好吧")},
              .outcome = "Event13.种地",
              .outcomeWait = 1},
         }},
        {.name = "老爸欠债对话", .panel = "老妈面板", .opensPhone = true,
         .steps = {
             {.name = "1",
              .lines = {M("儿子,有空吗,想跟你聊聊,关于你老爸的事情")},
              .replies = {{"回复： 老爸的事?", "2"}}},
             {.name = "2",
              .lines = {P("老爸的事情?还得跟我聊?老妈,什么事情你说呗"),
                        M("诶,这件事本来不想跟你说的,其实半年前,你爸胃出血了,很严重,幸运的是抢救及时,才把你爸从鬼门关拉了回来"),
                        M("但那次事情后,家里的积蓄全部花光了,还跟亲戚朋友借了15万"),
                        M("现在债主找上门了,说给我们1个半月的时间,还不上就要把我们的房子抵给他们..."), P("啊!?"),
                        P("这么大的事情怎么不早跟我说"),
                        M("我们也知道你的情况也不乐观,就一直没跟你说,现在实在是没办法补上这个窟窿了,所以才想跟你聊聊,看你有没有什么办法"),
                        M("你也不用有压力,实在没办法到时候我们把房子抵了,住出租房就行了")},
              .replies = {{"回复： 事到如今,也只能走一步是一步了", "3"}},
              .waitsForButton = true},
             {.name = "3",
              .lines = {Pfree("诶,事到如今,也没什么能立刻解决的办法了,只能走一步是一步了")},
              .outcome = "Event17",
              .waitsForButton = true},
         }},
        {.name = "债务解决对话", .panel = "老妈面板", .opensPhone = true,
         .steps = {
             {.name = "1", .lines = {M("儿子啊,不用给家里筹钱啦")}, .replies = {{"回复： 怎...怎么了,债主不要钱了?", "2"}}},
             {.name = "2",
              .lines = {P("怎么就不用了?债主不打算要这笔钱了吗"), M("那倒不是,哈哈,你爸他自己搞定了。你爸他买的彩票中了大奖哈哈哈"),
                        M("钱全部还清了,还有多呢")},
              .replies = {{"回复： 真的?", kBranch}},
              .waitsForButton = true},
             {.name = "任务27.车",
              .lines = {P("真的?俺们家终于也被老天眷顾了一回!"), P("哎,这样就还上了,那我辛苦凑的钱没用了"),
                        M("辛苦儿子了,没事,钱你自己留着,你爸也知道你这么为家里着想,<color=red>打算把家里的车子送给你用了</color>"),
                        M("反正家里用不上这车,一年没开几次"),
                        Pfree("喔喔,那我就却之不恭啦,正好最近经常在县城里跑东跑西,没车确实不太方便")},
              .outcome = "任务27.车",
              .waitsForButton = true},
             {.name = "任务27.两万",
              .lines = {P("真的?俺们家终于也被老天眷顾了一回!"), P("哎,这样就还上了,那我辛苦凑的钱没用了"),
                        M("辛苦儿子了,没事,钱你自己留着,你爸也知道你这么为家里着想,<color=red>打算再给你2万块钱</color>"),
                        M("你现在自己打拼，也需要钱，这些钱也算是你的启动金吧~"), Pfree("喔喔,那我就却之不恭啦哈哈")},
              .outcome = "任务27.两万",
              .waitsForButton = true},
             {.name = "任务27.无",
              .lines = {P("真的?俺们家终于也被老天眷顾了一回!"),
                        P("还好,我还担心说还债日期要到了,钱都没凑够,要怎么办,可能真得抵房子了"),
                        M("是啊,我和你爸都打算抵房子了,这下好了,啥事都没有了"), P("好啊,没事了就好,老天保佑!"),
                        Mfree("嗯嗯")},
              .outcome = "任务27.无",
              .outcomeAtPress = true,
              .waitsForButton = true},
         },
         .branch = [](Self&) { return Self::任务27分支(ValueManager::Instance()->currentA1Value); }},
        {.name = "何同学喜讯对话", .panel = "何同学面板", .opensPhone = true,
         .steps = {
             {.name = "1", .lines = {M("成了！")}, .replies = {{"回复： 【什么成了？】", "2"}}},
             {.name = "2",
              .lines = {P("什么玩意成了？"), M("我跟你说！我女神答应跟我交往了！"), P("wtf！？恭喜啊何子，这可是件大事！"),
                        M("谢谢谢谢，话说回来你有大功，多亏了你的指引和推动，改天约，我请客~！")},
              .replies = {{"回复： 【害~那算什么大功】", "A"}, {"回复： 【行，这回非得吃你一餐大的！】", "B"}}},
             {.name = "A",
              .lines = {P("那能算什么大功，重要的还是你自己勇敢面对，请客就不用啦，以后别有了夫人忘了兄弟就行哈哈~"),
                        Mfree("那必不可能，好兄弟一辈子，更何况我们那么多年铁哥们了~")},
              .outcome = "何同学事件8"},
             {.name = "B",
              .lines = {P("这可是你说的啊，到时候我非得吃你一餐大的，不然都对不起我为了帮你出主意死去的脑细胞~"),
                        Mfree("哈哈哈，好说好说~")},
              .outcome = "何同学事件8"},
         }},
        {.name = "相亲对话", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("儿子,最近有没有谈对象啊？妈这边有个条件很好的女孩也在相亲，要不要认识认识")},
              .replies = {{"点击回复： 不用了", "不用"}}},
             {.name = "不用",
              .lines = {P("啊？...老妈，我还没到需要相亲的时候吧"), M("怎么还没到时候? 我像你这么大的时候,已经和你老爸结婚啦"),
                        P("...你们那年代不一样,行了老妈,这方面您就别操心了,我心里有数"), Pfree("先这样,我去忙了")}},
         }},
        {.name = "催对象对话.单身", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("小子,年纪不小了,该谈对象啦")},
              .replies = {{"点击回复： 无语...", "无语"}, {"点击回复： 搞钱要紧", "搞钱"}}},
             {.name = "无语", .lines = {Pfree("知道了知道了...")}},
             {.name = "搞钱",
              .lines = {P("老妈,我都快穷疯了,哪有钱找对象,搞钱要紧!"), M("这什么话,边搞钱边找对象又不冲突~"),
                        Pfree("行了行了...知道了")}},
         }},
        {.name = "催对象对话.恋爱", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("儿子,什么时候带个媳妇回来")},
              .replies = {{"点击回复： 行了妈... 我努力努力", "努力"}, {"点击回复： 还早,别催了~", "还早"}}},
             {.name = "努力",
              .lines = {P("行了妈... 别问了,时候到了会带回去给你看看的哈"), Mfree("好了好了~ 等你好消息咯")}},
             {.name = "还早", .lines = {P("还没到那一步呢"), Mfree("行吧,感情方面急不来,你自己把握咯")}},
         }},
        {.name = "菜价对话", .panel = "老妈面板",
         .steps = {
             {.name = "1",
              .lines = {Mfree("儿子我跟你说啊,今天遇到个倒霉事,<color=red>菜市场的菜全部涨价了,好像是有个商人大量收购蔬果</color>,"
                              "搞得整个市场的菜价都涨了")},
              .replies = {{"点击回复： 问题不大", "不大"}, {"点击回复： 太好啦!", "太好"}}},
             {.name = "不大", .lines = {P("没事老妈,不就是涨几毛钱嘛,又不是每天都这么贵"), Pfree("明天就降回来了~")}},
             {.name = "太好",
              .lines = {P("太好啦老妈! 我等的就是这一天!"),
                        Mfree("好你个不孝子,你妈我买菜涨价你还拍手叫好是吧?! 我看你是皮痒了!")},
              .rowAfter = 1020001_row},
         }},
    };
    return table;
}

// Null for an unknown name, which 开始剧本对话 reports as a chat that could not start. "老妈给钱对话" is not
// found here because it has no table entry.
const ChatScript* ScriptNamed(const std::string& name) {
    for (const ChatScript& s : Scripts())
        if (name == s.name) return &s;
    return nullptr;
}

// Step names need to be unique only within one script, since the search stays inside it; with a
// duplicate the first one wins.
const ChatStep* StepNamed(const ChatScript& script, const std::string& name) {
    for (const ChatStep& s : script.steps)
        if (name == s.name) return &s;
    return nullptr;
}

// Null while the friend has no chat panel; 开始剧本对话 uses this as the test for whether the person is
// a friend yet.
GameObject* PanelOf(const ChatTarget& t) { return (PhoneManager::Instance()->*t.panel).get(); }

// Switches both covers together, so the player cannot leave the chat by one back button while the
// other is blocked.
void SetCovers(bool on) {
    PhoneManager* phone = PhoneManager::Instance();
    game::SetShown(phone->Dialog_PhoneBackBtnInteraction, on);
    game::SetShown(phone->Dialog_ChatBackBtnInteraction, on);
}

// Shows a reply button of a panel with its label and one press in place of its run-time ones.
void SetReplyButton(GameObject* panel, const std::string& name, const std::string& label, std::function<void()> press) {
    GameObject* o = PhoneManager::FindDeepChild(panel, name);
    // One test covers both a missing object and an object without a Button component; the chat
    // then goes on without this reply and the log names it.
    engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning("剧本对话: 聊天面板缺少按钮 " + name);
        return;
    }
    // Needed because each queued line switches off the children of ButtonList, so a button is
    // normally hidden when its turn comes.
    o->SetActive(true);
    // The label is expected on the first child. When there is none, or it has no Text, the button
    // still works with its old label.
    if (o->transform().childCount() > 0)
        if (auto* text = o->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()) text->text = label;
    // The same few buttons serve every step, so without this a tap would also run the press of the
    // reply shown there before.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(press));
}

// Replaces the first marker only, and returns text without one unchanged. With an amount of 500,
// "这里是{金额}块钱" becomes "这里是500块钱".
std::string Filled(const std::string& text, int amount) {
    std::string out = text;
    if (const size_t at = out.find(kAmount); at != std::string::npos)
        out.replace(at, std::string(kAmount).size(), std::to_string(amount));
    return out;
}

// Puts an action behind the lines already queued. When the queue is not registered the action is
// dropped and logged, not run early, so an outcome queued this way is then not applied.
void Queue(Self& s, float wait, std::function<void()> action) {
    if (DelayedExecutionManager* q = DelayedExecutionManager::Instance())
        q->AddTaskToQueue(wait, std::move(action), &s);
    else
        engine::Log::Error("剧本对话: DelayedExecutionManager 未注册, 步骤未执行");
}

// Declared ahead because the two functions need each other: Press runs a step, and a step builds
// the presses of its replies.
void RunStep(Self& s, const ChatRun& run, const std::string& name);

// A reply takes its buttons away at once, so a second tap cannot run its step twice.
std::function<void()> Press(const ChatRun& run, const ChatTarget& target, std::string next) {
    // Runs long after the step that made it has returned, so it owns copies of the run and the
    // step name and keeps a pointer to the table row, not to a local. The manager is looked up
    // again at the tap.
    return [run, target = &target, next = std::move(next)] {
        // Must come before RunStep: a refused loan shows its two buttons again inside that call,
        // and hiding afterwards would take them away.
        PhoneManager::Instance()->HideChatPanelBtn(PanelOf(*target));
        RunStep(*Self::Instance(), run, next);
    };
}

// Runs one step to the point where everything is queued and then returns; the lines, buttons and
// outcome appear later, as the queue reaches them. The order of the blocks below is therefore the
// order the player sees.
void RunStep(Self& s, const ChatRun& run, const std::string& name) {
    const ChatScript& script = *run.script;
    // The debt chat's "真的?" reply leads to kBranch. If the branch function returned "任务27.车" at
    // the start, the step of that name runs, so its return values must match step names exactly.
    const ChatStep* step = StepNamed(script, name == kBranch ? run.branch : name);
    const ChatTarget* target = TargetNamed(script.panel);
    if (!step || !target) {
        engine::Log::Error(std::string("剧本对话: ") + script.name + " 没有步骤 " + name);
        return;
    }
    // Done at the tap rather than in the queue, so the flag already reads as answered while the
    // lines are still being shown.
    if (step->answeredAtPress) s.*step->answeredAtPress = 2;
    // The last operand applies the outcome, and short-circuiting keeps it from being called for
    // steps whose outcome belongs in the queue. On a refusal nothing has been queued yet, so the
    // chat looks as it did before the tap.
    if (step->outcome && step->outcomeAtPress && !s.剧本结果(step->outcome)) {
        if (step->onRefused) step->onRefused(s);
        return;
    }
    // In step 2 of "老爸的梦对话" this is false, so its first line keeps the 0.2 s left by the last
    // queued button; in a step without the flag the first line clears the wait.
    bool first = !step->waitsForButton;
    for (const ChatLine& line : step->lines) {
        // The sense is turned round here: a line that frees the player passes false for covering
        // the back buttons. The last line to run decides the state they are left in.
        s.微信对话整合函数(script.panel, line.friendSpeaks ? "对方" : "你", !line.frees, Filled(line.text, run.amount),
                           first ? kFirstLine : "");
        first = false;
    }
    GameObject* panel = PanelOf(*target);
    if (step->hideRepliesAtOnce) PhoneManager::Instance()->HideChatPanelBtn(panel);
    // Slots count from 1, so reply 0 goes to "Button1" and reply 3 to "Button4".
    for (size_t i = 0; i < step->replies.size(); ++i) {
        const std::string slot = "Button" + std::to_string(i + 1);
        const ChatReply& reply = step->replies[i];
        if (step->repliesAtOnce)
            SetReplyButton(panel, slot, reply.label, Press(run, *target, reply.next));
        else
            s.整合激活微信按钮函数(panel, slot, reply.label, Press(run, *target, reply.next));
    }
    // Queued after the lines, so the result arrives once the player has had time to read them. The
    // key is copied into a string, and the manager is fetched when the task runs.
    if (step->outcome && !step->outcomeAtPress)
        Queue(s, step->outcomeWait, [key = std::string(step->outcome)] { Self::Instance()->剧本结果(key); });
    // In the lending step this closes the exchange: the outcome was applied at the tap, and the
    // return to window 2 waits until the last line has had its turn.
    if (step->after) Queue(s, 0, [after = step->after] { after(*Self::Instance()); });
    // The row is copied into the task. It comes after the chat lines, so the talk window does not
    // cut in while the mother's answer is still to come.
    if (step->rowAfter) Queue(s, 0, [row = *step->rowAfter] { DialogManager::Instance()->Play(row); });
}

// The phone opens on the friend's chat, over whatever chat was left open.
void OpenChat(const ChatTarget& target) {
    PhoneManager* phone = PhoneManager::Instance();
    Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
    phone->closeAllChatMessagePanel();
    game::SetShown(phone->ChatPanel, true);
    game::SetShown(PanelOf(target), true);
    phone->HideChatPanelBtn(PanelOf(target));
}

// Asked separately from the panel check, because the name list and the chat panel are two records,
// and adding a name without asking could list the friend twice.
bool HasFriendName(const std::string& name) {
    for (const auto& r : PhoneManager::Instance()->好友名称DataListT)
        if (r.好友名称 == name) return true;
    return false;
}

}  // namespace

std::vector<std::string> EventAndStoryManager::剧本列表() {
    std::vector<std::string> names;
    for (const ChatScript& s : Scripts()) names.push_back(s.name);
    // This chat is handled directly in 开始剧本对话 and has no table entry, so it is added by hand to
    // keep the list complete.
    names.push_back("老妈给钱对话");
    return names;
}

// Queues the message and returns; panel, covers and wait change when the task runs. Each shown
// line sets the wait for the next task from its own length, which is how a row of calls turns into
// a paced conversation.
void EventAndStoryManager::微信对话整合函数(const std::string& 对话面板, const std::string& 当前谁说话,
                                            bool 是否屏蔽关闭按钮, const std::string& 说话内容,
                                            const std::string& 是否第一句) {
    DelayedExecutionManager* queue = DelayedExecutionManager::Instance();
    if (!queue) {
        engine::Log::Error("剧本对话: DelayedExecutionManager 未注册, 消息未发送: " + 说话内容);
        return;
    }
    // Happens at the call, not inside the task, so whatever wait an earlier chat left behind does
    // not hold up the first line.
    if (是否第一句 == kFirstLine) queue->延迟时间 = 0;
    // The texts are captured by value, since the caller's strings may be gone by the time the task
    // runs.
    queue->AddTaskToQueue(
        0,
        [对话面板, 当前谁说话, 是否屏蔽关闭按钮, 说话内容] {
            const ChatTarget* target = TargetNamed(对话面板);
            if (!target) {
                engine::Log::Warning("剧本对话: 没有这个聊天面板 " + 对话面板);
                return;
            }
            PhoneManager* phone = PhoneManager::Instance();
            GameObject* panel = PanelOf(*target);
            // Showing a line clears the replies, so buttons cannot be tapped in the middle of an
            // exchange; the step's own buttons are queued behind its lines and come up afterwards.
            if (GameObject* list = PhoneManager::FindDeepChild(panel, "ButtonList"))
                for (const auto& child : list->children()) child->SetActive(false);
            // Any other speaker name adds no message, but the covers and the reading time below
            // still take effect.
            if (当前谁说话 == "你")
                phone->CreateChatMessage_Reply(panel, 说话内容);
            else if (当前谁说话 == "对方")
                phone->CreateChatMessage((phone->*target->entry).get(), target->tag, phone->*target->head, panel,
                                         说话内容);
            SetCovers(是否屏蔽关闭按钮);
            // Replaces the wait, so the next task in the queue leaves time to read this line. The
            // queue is looked up again because this runs later than the check above.
            if (DelayedExecutionManager* q = DelayedExecutionManager::Instance())
                q->延迟时间 = DialogManager::Instance()->ReadingDelay(说话内容);
        },
        this);
}

// The queued form of SetReplyButton: the button appears only after the lines queued before it, so
// the player reads the message before being able to answer.
void EventAndStoryManager::整合激活微信按钮函数(GameObject* 消息面板, const std::string& buttonName,
                                                const std::string& buttonText, std::function<void()> callback) {
    DelayedExecutionManager* queue = DelayedExecutionManager::Instance();
    if (!queue) {
        engine::Log::Error("剧本对话: DelayedExecutionManager 未注册, 按钮未显示: " + buttonText);
        return;
    }
    // The task holds the panel through a Ref and asks it for the object when it runs, instead of
    // keeping the bare pointer it was given.
    engine::Ref<GameObject> panel = 消息面板;
    queue->AddTaskToQueue(
        0,
        [panel, buttonName, buttonText, callback = std::move(callback)] {
            SetReplyButton(panel.get(), buttonName, buttonText, callback);
            // Replaces the reading time that has just passed, so several replies come up 0.2 s
            // apart. What remains after the last one is the wait that steps with waitsForButton
            // keep.
            if (DelayedExecutionManager* q = DelayedExecutionManager::Instance()) q->延迟时间 = kButtonWait;
        },
        this);
}

// Reached from the end of step 2, once the brother has asked, and again from a refused "借", so the
// player can choose anew after each failed attempt.
void EventAndStoryManager::老哥借钱事件重新生成选项() {
    const ChatScript* script = ScriptNamed("老哥对话");
    const ChatTarget* target = TargetNamed("老哥面板");
    // A fresh run with no branch and amount 0 is enough here, because no step of this script uses
    // kBranch or the money marker.
    const ChatRun run{script, "", 0};
    SetReplyButton(PanelOf(*target), "Button1", "点击回复：【借给他】", Press(run, *target, "借"));
    SetReplyButton(PanelOf(*target), "Button2", "点击回复：【不借，没钱】", Press(run, *target, "不借"));
}

// Checks first, then fixes the run's values, opens the phone if asked and runs the first step.
// True means the chat has started, not that it is finished: the outcome comes later, after the
// player's replies.
bool EventAndStoryManager::开始剧本对话(const std::string& 剧本名) {
    engine::Log::Info("剧本对话: " + 剧本名);
    PhoneManager* phone = PhoneManager::Instance();
    if (剧本名 == "老妈给钱对话") {
        // Not queued: her message and its one reply come at once; the money follows the reply.
        const ChatTarget* mother = TargetNamed("老妈面板");
        // Checked before anything is shown, so a false return leaves neither a message nor a
        // button behind.
        GameObject* panel = PanelOf(*mother);
        if (!panel) {
            engine::Log::Error("剧本对话: 老妈的聊天面板不存在, " + 剧本名 + " 未开始");
            return false;
        }
        // Kept for both the message and the payment, so the sum paid is the sum she named even if
        // motherRandomMoney changes before the tap.
        const int amount = motherRandomMoney;
        phone->CreateChatMessage((phone->*mother->entry).get(), mother->tag, phone->*mother->head, panel,
                                 "儿子,最近是不是揭不开锅了,别以为什么事都不跟家里说我就不知道,这里是" +
                                     std::to_string(amount) + "块钱,你拿着,咱家里虽然穷,但是不至于让你挨饿");
        // The tap removes the button, so the gift cannot be collected twice, and covers the back
        // buttons until the money has arrived. Both delays start at the tap: the reply shows after
        // 1 s and the payment follows at 4 s, 3 s later.
        SetReplyButton(panel, "Button1", "点击回复：老妈你怎么知道的", [amount, mother] {
            PhoneManager::Instance()->HideChatPanelBtn(PanelOf(*mother));
            SetCovers(true);
            Self* self = Self::Instance();
            game::Later(self, 1, [mother] {
                PhoneManager::Instance()->CreateChatMessage_Reply(
                    PanelOf(*mother), "老妈你怎么知道的...最近确实手头有点紧,感谢老妈救急啦");
            });
            // Pays straight through ValueManager rather than through 剧本结果. Uncovering the back
            // buttons belongs to this last step, since nothing after it would do so.
            game::Later(self, 4, [amount] {
                ValueManager::Instance()->ChangeValue("WIN2", "A1", amount);
                Ui_Manager::Instance()->Show_WINDOWS_2_Return();
                SetCovers(false);
            });
        });
        return true;
    }
    const ChatScript* script = ScriptNamed(剧本名);
    if (!script) {
        engine::Log::Error("剧本对话: 没有这个剧本 " + 剧本名);
        return false;
    }
    const ChatTarget& target = *TargetNamed(script->panel);
    // Panel and name are tested one by one, so a friend who has only one of the two gets just the
    // missing part, and starting the script again adds nothing.
    if (script->addsFriend) {
        if (!PanelOf(target))
            phone->*target.entry = phone->AddNewFriend(target.friendName, target.tag, phone->*target.head,
                                                       phone->*target.panel);
        if (!HasFriendName(target.friendName)) phone->Add好友名称Data(target.friendName);
    }
    // Comes after the adding above, so it mainly stops scripts that do not add their friend, such
    // as those of the mother and 何同学. It also comes before OpenChat, so a failed start does not
    // open the phone.
    if (!PanelOf(target)) {
        engine::Log::Error(std::string("剧本对话: ") + target.friendName + "还不是好友, " + 剧本名 + " 未开始");
        return false;
    }
    // The branch is decided now and not at the reply that uses it: for the debt chat the cash at
    // the first message counts, and money gained or spent during the talk does not change the
    // ending.
    const ChatRun run{script, script->branch ? script->branch(*this) : "", motherRandomMoney};
    // Opened before the first step because OpenChat hides the panel's reply buttons, which would
    // also remove any that a step sets at once.
    if (script->opensPhone) OpenChat(target);
    // The first entry of the list is the start whatever its name, so a script needs at least one
    // step and their order matters in that one place.
    RunStep(*this, run, script->steps.front().name);
    return true;
}
