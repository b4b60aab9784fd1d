#include "game/core/Ui_Manager.h"

void Ui_Manager::Awake() {}
void Ui_Manager::Start() {}
void Ui_Manager::BoolActiveNPCcollider() {}
void Ui_Manager::Show_WINDOWS_2_Return() {}
void Ui_Manager::Close_WINDOWS_2_Return() {}
void Ui_Manager::Show_WINDOWS_4_Phone() {}
void Ui_Manager::Hide_WINDOWS_4() {}
void Ui_Manager::Show_WINDOWS_6() {}
void Ui_Manager::Hide_WINDOWS_6() {}
void Ui_Manager::Show_WINDOWS_7() {}
void Ui_Manager::Hide_WINDOWS_7() {}
void Ui_Manager::Show_WINDOWS_8() {}
void Ui_Manager::Hide_WINDOWS_8() {}
void Ui_Manager::Show_WINDOWS_11() {}
void Ui_Manager::Hide_WINDOWS_11() {}
void Ui_Manager::Show通用文本介绍窗口() {}
void Ui_Manager::Hide通用文本介绍窗口() {}
void Ui_Manager::打开窗口并修改通用文本介绍窗口内容的函数(const std::string&) {}
void Ui_Manager::Show_WINDOWS_14() {}
void Ui_Manager::ResetAllwin14Option() {}
void Ui_Manager::Hide_WINDOWS_14() {}
void Ui_Manager::changeWin14TitleAndImage(int, const std::string&) {}
void Ui_Manager::changeWin16Image(const std::string&) {}
void Ui_Manager::Show_WINDOWS_17() {}
void Ui_Manager::Hide_WINDOWS_17() {}
void Ui_Manager::Show_WINDOWS_19() {}
void Ui_Manager::Hide_WINDOWS_19() {}
void Ui_Manager::Show_WINDOWS_20() {}
void Ui_Manager::Show_WINDOWS_21() {}
void Ui_Manager::Hide_WINDOWS_20() {}
void Ui_Manager::Hide_WINDOWS_21() {}
void Ui_Manager::Btn_UserValuePanel() {}
void Ui_Manager::一键入QQ群() {}
void Ui_Manager::自遗忘题量说明() {}
void Ui_Manager::高效插件说明() {}
void Ui_Manager::网购临时卖场说明() {}
void Ui_Manager::属性说明() {}
void Ui_Manager::月支说明() {}
void Ui_Manager::健康说明() {}
void Ui_Manager::心情说明() {}
void Ui_Manager::是否显示测试按钮() {}
void Ui_Manager::无限金币() {}
void Ui_Manager::无限体力() {}
void Ui_Manager::无限健康() {}
void Ui_Manager::无限心情() {}
void Ui_Manager::BuildRegistry() {}
bool Ui_Manager::AnyRegisteredWindowOpen() const { return false; }
