// Save slots and the JSON record: unreadable text is treated as missing and kept aside.
#include <cstddef>
#include <cstdint>

#include "GameFuzzWorld.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/core/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::EnsureMainScene();
    const std::string text = fuzzing::Text(data, size);
    engine::Preferences::SetString("data1.es3", text);
    (void)engine::SaveSerializer::Load(engine::SaveSlot::InPreferences("data1.es3"));
    engine::Preferences::SetString("fuzz-record", text);
    DataManager::Instance()->自写读档("fuzz-record");
    engine::Log::ClearCapture();
    return 0;
}
