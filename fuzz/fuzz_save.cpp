// Save slots and the JSON record: unreadable text is treated as missing and kept aside.
#include <cstddef>
#include <cstdint>

#include "GameFuzzWorld.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "engine/SetAside.h"
#include "game/core/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::EnsureMainScene();
    const std::string text = fuzzing::Text(data, size);
    engine::Preferences::SetString("data1.es3", text);
    (void)engine::SaveSerializer::Load(engine::SaveSlot::InPreferences("data1.es3"));
    // Forget the record of the input before: a record read or written once is kept in memory
    // and would never be parsed again.
    DataManager::Instance()->清空存档("fuzz-record");
    engine::Preferences::SetString("fuzz-record", text);
    DataManager::Instance()->自写读档("fuzz-record");
    // An unreadable input was kept aside; dropping the copy keeps the store the same size for
    // every input (the next copy would otherwise look for a free name past all earlier ones).
    engine::Preferences::DeleteKey("data1.es3.corrupt");
    engine::Preferences::DeleteKey("fuzz-record.corrupt");
    engine::SetAside::Clear();
    fuzzing::EndInput(20000);
    return 0;
}
