// Effect strings: whatever the text, the change path applies what it can and never crashes.
#include <cstddef>
#include <cstdint>

#include "GameFuzzWorld.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::EnsureMainScene();
    ValueManager::Instance()->属性变更整合封装函数("WIN2", fuzzing::Text(data, size));
    engine::Runtime::Get().Step(1.0f / 30.0f);
    // Closed as a player closes it: its rows would otherwise pile up and be laid out every frame.
    Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    engine::Runtime::Get().Step(1.0f / 30.0f);
    // The attributes drift with the inputs and what their thresholds start (hint tasks, phone
    // friends, promotion windows) stays: a fresh scene every few hundred inputs keeps them alike.
    fuzzing::EndInput(250);
    return 0;
}
