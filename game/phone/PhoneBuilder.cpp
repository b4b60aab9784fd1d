#include "game/phone/PhoneBuilder.h"

#include "game/core/Ui_Manager.h"
#include "game/phone/IconGreenPointManager.h"
#include "game/phone/PhoneManager.h"
#include "game/scenes/Layout.h"

namespace game::phone {

namespace {

using engine::GameObject;
using layout::Label;
using layout::MakeButton;
using layout::Panel;

// The phone window with its home-screen dots and the memo screen. The phone is a 600x1000 panel
// right of centre; the memo list holds a title and a rule as its two fixed first children.
void BuildPhoneShell(SceneContext& ctx) {
    auto* phone = GameObject::Create("PhoneManager")->AddComponent<PhoneManager>();
    GameObject::Create("IconGreenPointManager")->AddComponent<IconGreenPointManager>();

    Ui_Manager* ui = Ui_Manager::Instance();
    GameObject* window = ui->WINDOWS_4_Phone.get();
    if (!window) {
        window = Panel(ctx.canvas, "WINDOWS_4_Phone", {500, 0}, {600, 1000}, false);
        ui->WINDOWS_4_Phone = window;
    }

    // The phone button of the main screen with its dot.
    engine::Button* btnPhone = MakeButton(ctx.canvas, "Btn_Phone", "手机", {860, -300}, {160, 160});
    btnPhone->gameObject()->AddComponent<engine::Animator>();
    phone->Btn_Phone = btnPhone->gameObject();
    phone->PhoneGreenPoint = Panel(btnPhone->gameObject(), "PhoneGreenPoint", {60, 60}, {30, 30}, false);

    // Memo app icon and its dot on the home screen.
    engine::Button* iconNote = MakeButton(window, "Icon_Note", "备忘录", {180, 300}, {140, 140});
    phone->Icon_Note = iconNote->gameObject();
    phone->NoteGreenPoint = Panel(iconNote->gameObject(), "NoteGreenPoint", {55, 55}, {26, 26}, false);

    GameObject* notes = Panel(window, "备忘录界面", {0, 0}, {600, 1000}, false);
    phone->备忘录界面 = notes;
    GameObject* list = GameObject::CreateUI("NotesLists", notes, {0, -40}, {560, 880});
    Label(list, "备忘录标题", "备忘录", {0, 400}, {560, 60});
    Panel(list, "分隔线", {0, 365}, {560, 4});
    phone->NotesLists = list;
    // A memo: child 0 holds the text (first child) and the date (third child); child 1 is its dot.
    GameObject* tpl = Panel(notes, "Notes", {0, 0}, {540, 120}, false);
    tpl->AddComponent<engine::Button>();
    GameObject* content = GameObject::CreateUI("Content", tpl, {0, 0}, {520, 110});
    Label(content, "Text (Legacy)", "", {0, 15}, {500, 70});
    Panel(content, "分隔", {0, -25}, {500, 2});
    Label(content, "时间", "", {150, -40}, {200, 30});
    Panel(tpl, "NoteDot", {250, 45}, {20, 20}, false);
    phone->NotesTemplate = tpl;
    MakeButton(notes, "Btn_关闭备忘录", "返回", {-220, 460}, {120, 60})->onClick.AddPersistentListener([] {
        if (GameObject* screen = PhoneManager::Instance()->备忘录界面.get()) screen->SetActive(false);
    });
    iconNote->onClick.AddPersistentListener([] {
        if (GameObject* screen = PhoneManager::Instance()->备忘录界面.get()) screen->SetActive(true);
    });
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildPhoneShell(ctx);
}

}  // namespace game::phone
