#pragma once
// The game in the host, as a player plays it: a new game with its opening read through, and the
// player's reading of what a round brings up.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"
#include "app/Screen.h"
#include "engine/Engine.h"
#include "game/phone/PhoneManager.h"

namespace bench {

// The opening of a new game with seed 1 as a player goes through it: the talk, the mother's
// first message answered and the phone put away.
inline constexpr const char* kOpening[] = {"p 新游戏", "p Btn_Next", "w 1",          "p Btn_Next", "w 1",
                                           "p Btn_Next", "p 回复：", "p 回复：",       "w 1",        "p Btn_Next",
                                           "w 1",        "p Btn_Next", "p 返回好友列表", "p 收起手机"};

// Whether a friend's message waits unread (the friend's dot in the chat app).
inline bool Unread(const std::string& friendName) {
    for (const auto& dot : PhoneManager::Instance()->消息绿点ListT)
        if (dot.绿点位置 == "微信" && dot.绿点标签 == friendName + "好友列表消息绿点") return true;
    return false;
}

// A host session on a fresh data directory, standing at home after the opening.
class HostGame {
public:
    HostGame() : dir_(host::MakeFreshDataDir("county-town-bench")) {
        engine::Runtime::Reset();
        host::SessionOptions o;
        o.dataDir = dir_;
        o.seed = 1;
        session_ = std::make_unique<host::Session>(o);
        ok_ = session_->Start(&error_);
        for (const char* line : kOpening)
            if (ok_) ok_ = !Do(line).bad;
    }
    ~HostGame() {
        session_.reset();
        engine::Runtime::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HostGame(const HostGame&) = delete;
    HostGame& operator=(const HostGame&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    host::CommandOutcome Do(const std::string& line) {
        host::CommandOutcome out = session_->Execute(line);
        if (out.bad) error_ = line + ": " + out.message;
        return out;
    }
    host::Session& session() { return *session_; }

    // What a player does with what the round brought up: reads the talk on, closes the
    // value-change window, answers the chats the story waits for (opening the phone for a message
    // that only lit its dot) and puts the phone away. `look` runs around each look at the screen
    // (a benchmark leaves its own looking out of the time).
    template <class Look>
    void ReadOn(Look&& look) {
        for (int i = 0; i < 60; ++i) {
            look(true);
            const host::ScreenModel screen = session_->Capture();
            std::vector<std::string> next;
            auto button = [&](std::string_view part) -> int {
                for (const auto& b : screen.buttons)
                    if (b.text.find(part) != std::string::npos) return b.number;
                return 0;
            };
            if (host::HasWindow(screen, "WINDOWS_1")) {
                next = {"p Btn_Next"};
            } else if (host::HasWindow(screen, "WINDOWS_2_Return")) {
                next = {"p 确定"};
            } else if (host::HasWindow(screen, "WINDOWS_4_Phone")) {
                if (int reply = button("回复："))
                    next = {"p " + std::to_string(reply)};
                else if (button("返回好友列表"))
                    next = {"p 返回好友列表"};
                else
                    next = {"p 收起手机"};
            } else {
                for (const char* name : {"老妈", "老哥"})
                    if (Unread(name)) {
                        next = {"p 手机", "p Icon_Chat", std::string("p ") + name};
                        break;
                    }
            }
            look(false);
            if (next.empty()) return;
            for (const std::string& line : next) Do(line);
        }
    }

private:
    std::string dir_;
    std::unique_ptr<host::Session> session_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace bench
