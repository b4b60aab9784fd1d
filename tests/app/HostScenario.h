#pragma once
// A host session on a fresh data directory of its own, started again as a player quits and comes
// back: the base of the host scenarios.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "StoryTalk.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"

class HostScenario : public ::testing::Test {
protected:
    HostScenario(std::string dirTag, unsigned seed) : dirTag_(std::move(dirTag)), seed_(seed) {}

    void SetUp() override { dataDir_ = host::MakeFreshDataDir(dirTag_); }
    void TearDown() override {
        session_.reset();
        engine::Random::ClearScript();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir_);
    }
    // A new session on the same data directory, as the player starting the game again (the
    // privacy terms accepted on the first start); another seed changes what the game draws afresh.
    host::Session& Start() { return Start(seed_); }
    host::Session& Start(uint64_t seed) {
        session_.reset();
        engine::Runtime::Reset();
        host::SessionOptions o = sessionOptions_;
        o.dataDir = dataDir_;
        o.seed = seed;
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        EXPECT_TRUE(session_->Start(&error)) << error;
        story_talk::AcceptConsent(*session_);
        return *session_;
    }
    // Runs a command and returns the screen it leads to.
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message << "\n" << session_->Screen();
        return session_->Screen();
    }
    bool Open(std::string_view window) const { return host::HasWindow(session_->Capture(), window); }
    // A new game from the title screen, with round 1's story talk read through; returns the screen.
    std::string NewGame() {
        const std::string s = Do("p 新游戏");
        EXPECT_EQ(session_->Capture().sceneName, "MainScene") << s;
        story_talk::ReadThrough(*session_);
        return session_->Screen();
    }

    std::string dataDir_;
    std::unique_ptr<host::Session> session_;
    host::SessionOptions sessionOptions_;  // what Start gives every session besides its directory and seed

private:
    std::string dirTag_;
    unsigned seed_;
};
