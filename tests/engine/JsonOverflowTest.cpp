// Regression cases found by the fuzzers: JSON numbers too large for a double are reported by the
// JSON library as out_of_range even in its no-exception mode; every reader must treat them as
// a malformed document.
#include <gtest/gtest.h>

#include "engine/DialogueTree.h"
#include "engine/Json.h"

TEST(JsonOverflowTest, HugeNumbersAreMalformedNotFatal) {
    const char* cases[] = {"5e500e=a", "1e500", "{\"a\": -1e999}", "[1e400]"};
    for (const char* text : cases) {
        EXPECT_TRUE(engine::ParseJsonOrDiscarded(text).is_discarded()) << text;
        nlohmann::ordered_json out;
        EXPECT_FALSE(engine::ParseJson(text, out, "test")) << text;
        engine::TreeBindings bindings;
        std::string error;
        EXPECT_FALSE(engine::DialogueTree::Parse(text, "overflow.json", bindings, error).has_value()) << text;
        EXPECT_NE(error.find("overflow.json"), std::string::npos) << error;
    }
    EXPECT_FALSE(engine::ParseJsonOrDiscarded("{\"a\": 1}").is_discarded());
}
