#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"

// Every engine test starts from an empty world with a fake clock.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
    engine::Runtime& rt() { return engine::Runtime::Get(); }
};
