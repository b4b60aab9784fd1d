#include "game/story/DialogManager.h"

void DialogManager::Showdialogrow_R(const std::string& /*是否概率事件*/) {
    engine::NotBuiltYet("DialogManager.Showdialogrow_R");
}
