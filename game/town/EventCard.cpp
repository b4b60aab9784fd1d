/*
 * Wires one shared window, reached through the Ui_Manager singleton, as either a plain notice or a
 * set of choices. Both openers fill in the picture and text first, then replace the code-added
 * listeners on the buttons they use, so a click set up for an earlier card cannot fire for this
 * one. A choice closes the card before its action runs. The picture names that callers may pass in
 * are filled separately, and only where a field is still empty.
 */
#include "game/town/EventCard.h"

#include "engine/Engine.h"
#include "game/core/Ui_Manager.h"

namespace npc {

namespace {

// Shows the window before setting its content; a missing image or text is skipped, so the card
// still opens.
void FillCard(Ui_Manager* ui, const std::string& picture, const std::string& text) {
    ui->Show_WINDOWS_14();
    if (ui->WIN14_Image) ui->WIN14_Image->sprite = picture;
    if (ui->WIN14_Text) ui->WIN14_Text->text = text;
}

}  // namespace

void ShowCard(const std::string& picture, const std::string& text, CardAction onClose) {
    Ui_Manager* ui = Ui_Manager::Instance();
    FillCard(ui, picture, text);
    engine::Button* close = ui->WIN14_CloseBtn.get();
    if (!close) {
        engine::Log::Error("npc::ShowCard: 事件卡没有关闭按钮");
        return;
    }
    close->onClick.RemoveAllListeners();
    // An empty CardAction is not attached, because calling an empty std::function throws.
    if (onClose) close->onClick.AddListener(std::move(onClose));
}

void ShowCardChoices(const std::string& picture, const std::string& text, std::vector<CardChoice> choices) {
    Ui_Manager* ui = Ui_Manager::Instance();
    FillCard(ui, picture, text);
    // This array and `labels` run in parallel: index i must mean the same option in both.
    engine::Ref<engine::Button>* buttons[] = {&ui->WIN14_Options1, &ui->WIN14_Options2, &ui->WIN14_Options3,
                                              &ui->WIN14_Options4};
    engine::Ref<engine::Text>* labels[] = {&ui->WIN14_Options1_Text, &ui->WIN14_Options2_Text,
                                           &ui->WIN14_Options3_Text, &ui->WIN14_Options4_Text};
    for (size_t i = 0; i < choices.size(); ++i) {
        // A fifth choice (i = 4) stops the loop; the first four are already wired and stay usable.
        if (i >= std::size(buttons)) {
            engine::Log::Error("npc::ShowCardChoices: 选项多于四个,多出的不显示");
            return;
        }
        engine::Button* b = buttons[i]->get();
        if (!b) {
            engine::Log::Error("npc::ShowCardChoices: 事件卡缺少选项按钮 " + std::to_string(i + 1));
            // A missing button drops only its own choice; later choices keep their positions.
            continue;
        }
        if (engine::Text* label = labels[i]->get()) label->text = choices[i].label;
        b->gameObject()->SetActive(true);
        b->onClick.RemoveAllListeners();
        // The action moves into the listener because `choices` is gone by the time of the click.
        // Closing first lets the action open another card without that one being closed again.
        b->onClick.AddListener([action = std::move(choices[i].action)] {
            CloseCard();
            if (action) action();
        });
    }
}

void CloseCard() { Ui_Manager::Instance()->Hide_WINDOWS_14(); }

bool CardOpen() {
    // A missing window counts as closed.
    const engine::GameObject* card = Ui_Manager::Instance()->WINDOWS_14_RandomFeedback.get();
    return card && card->activeSelf();
}

void SetEventCardPictures() {
    Ui_Manager* ui = Ui_Manager::Instance();
    struct Picture {
        std::string Ui_Manager::*field;
        const char* sprite;
    };
    const Picture pictures[] = {
        {&Ui_Manager::个人作品_画图按钮_结果图片, "EventCards/个人作品_画图按钮_结果图片"},
        {&Ui_Manager::广告店兼职_结果图片, "EventCards/广告店兼职_结果图片"},
        {&Ui_Manager::维护作物_结果图片, "EventCards/维护作物_结果图片"},
        {&Ui_Manager::收获作物_高产_结果图片, "EventCards/收获作物_高产_结果图片"},
        {&Ui_Manager::收获作物_低产_结果图片, "EventCards/收获作物_低产_结果图片"},
        {&Ui_Manager::买零食中奖_结果图片, "EventCards/买零食中奖_结果图片"},
        {&Ui_Manager::买零食过期_结果图片, "EventCards/买零食过期_结果图片"},
        {&Ui_Manager::看病兼职_结果图片, "EventCards/看病兼职_结果图片"},
        {&Ui_Manager::跑步_结果图片, "EventCards/跑步_结果图片"},
        {&Ui_Manager::撸猫_结果图片, "EventCards/撸猫_结果图片"},
        {&Ui_Manager::搬砖_肌肉拉伤结果, "EventCards/搬砖_肌肉拉伤结果"},
    };
    // Filling only empty fields keeps a name set earlier and makes repeated calls harmless.
    for (const Picture& p : pictures)
        if ((ui->*p.field).empty()) ui->*p.field = p.sprite;
}

}  // namespace npc
