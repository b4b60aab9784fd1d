// Dialogue-tree loader: any text must parse or fail with a message, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/DialogueTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::TreeBindings bindings;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)engine::DialogueTree::Parse(text, "fuzz.json", bindings, error);
    return 0;
}
