#include "game/story/StoryBuilder.h"

#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"
#include "game/story/Outcome_Manager.h"

namespace game::story {

namespace {

// --- Endings -----------------------------------------------------------------------------------
// The confirmation window (title, trigger, picture, read and skip) and the full-screen ending
// text: a press on it reveals the whole text, and its close hint, shown once the text may be
// closed, leads back to the menu.
void BuildEndings(SceneContext& ctx) {
    auto* om = engine::GameObject::Create("Outcome_Manager")->AddComponent<Outcome_Manager>();
    om->OutCome1Sprite = "Endings/OutCome1";
    om->OutCome2Sprite = "Endings/OutCome2";
    om->结局图片_顶级网红设计大V = "Endings/结局图片_顶级网红设计大V";
    om->结局图片_知名设计师 = "Endings/结局图片_知名设计师";
    om->结局图片_平凡设计师 = "Endings/结局图片_平凡设计师";
    om->结局图片_虚假的设计师 = "Endings/结局图片_虚假的设计师";
    om->结局图片_最可爱的人 = "Endings/结局图片_最可爱的人";
    om->结局图片_办公室顶梁柱 = "Endings/结局图片_办公室顶梁柱";
    om->结局图片_铁饭碗 = "Endings/结局图片_铁饭碗";
    om->结局图片_活着就好 = "Endings/结局图片_活着就好";
    om->结局图片_耕耘泰斗 = "Endings/结局图片_耕耘泰斗";
    om->结局图片_农业大户 = "Endings/结局图片_农业大户";
    om->结局图片_自给自足 = "Endings/结局图片_自给自足";
    om->结局图片_俺是耕田滴 = "Endings/结局图片_俺是耕田滴";

    engine::GameObject* confirm =
        layout::Panel(ctx.canvas, "OutComeConfirmWindwos", {0, 0}, {1100, 800}, false);
    om->OutComeConfirmWindwos = confirm;
    om->OutComeTitle = layout::Label(confirm, "OutComeTitle", "", {0, 330}, {1000, 80});
    om->OutComeCondition = layout::Label(confirm, "OutComeCondition", "", {0, 250}, {1000, 60});
    engine::GameObject* picture = engine::GameObject::CreateUI("OutComeImage", confirm, {0, -10}, {800, 420});
    om->OutComeImage = picture->AddComponent<engine::Image>();
    const auto buttons = layout::Row(2, {0, -320}, 360);
    om->Btn_LookOutCome = layout::MakeButton(confirm, "Btn_LookOutCome", "阅读结局", buttons[0]);
    om->Btn_SkipOutCome = layout::MakeButton(confirm, "Btn_SkipOutCome", "跳过结局", buttons[1]);

    engine::GameObject* text =
        layout::Panel(ctx.canvas, "OutCome", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    om->OutCome = text;
    text->AddComponent<engine::Button>()->onClick.AddPersistentListener(
        [om = engine::Ref<Outcome_Manager>(om)] {
            if (om) om->结局文本窗口直接显示全文本();
        });
    engine::Text* content = layout::Label(text, "OutComeContent", "", {0, 40}, {1600, 900});
    content->gameObject()->AddComponent<engine::TypingText>();
    om->OutComeContent = content;
    engine::Button* close =
        layout::MakeButton(text, "CloseTipsText", "点击此处返回主菜单", {0, -480}, {600, 70});
    close->onClick.AddPersistentListener([] { engine::Runtime::Get().LoadScene("Menu"); });
    close->gameObject()->SetActive(false);
    om->CloseTipsText = close->gameObject();

    Ui_Manager* ui = Ui_Manager::Instance();
    ui->OutComeConfirmWindwos = confirm;
    ui->OutCome = text;
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildEndings(ctx);
}

}  // namespace game::story
