// XML and JSON readers: malformed documents are logged, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::XmlDocument doc;
    (void)doc.Parse(text, "fuzz.xml");
    nlohmann::ordered_json j;
    (void)engine::ParseJson(text, j, "fuzz");
    engine::Log::ClearCapture();
    return 0;
}
