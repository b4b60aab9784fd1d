#pragma once
// The round's story talk that comes up in the talk window (round 1's right after a new game):
// a player reads it through before doing anything else. Round 1's talk ends in the mother's first
// message, on which the phone opens: the player answers it, reads what follows and puts the phone away.
#include <string>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Utf8.h"
#include "game/phone/PhoneManager.h"

namespace story_talk {

// The privacy consent of the title, shown until a player of this data directory accepted it:
// accepts it as a player starting the game for the first time does. True when it was asked.
inline bool AcceptConsent(host::Session& session) {
    if (!host::HasWindow(session.Capture(), "个人信息保护政策弹窗")) return false;
    session.Execute("p 同意按钮");
    session.Execute("w 0.1");
    return true;
}

// Taps through the talk window while it is open; returns how many taps it took.
inline int ReadTalk(host::Session& session, int maxTaps = 40) {
    int taps = 0;
    while (taps < maxTaps && host::HasWindow(session.Capture(), "WINDOWS_1")) {
        session.Execute("p Btn_Next");
        ++taps;
    }
    return taps;
}

// The first reply button a scripted chat of the phone offers ("回复：...", "点击回复：..."), by its
// number; 0 when none shows. The friends' own chats label theirs "点击回复:" and are left alone.
inline int ReplyOnScreen(host::Session& session, const std::string& part = "回复：") {
    const host::ScreenModel screen = session.Capture();
    if (!host::HasWindow(screen, "WINDOWS_4_Phone")) return 0;
    for (const auto& b : screen.buttons)
        if (engine::utf8::Contains(b.text, part)) return b.number;
    return 0;
}

// Presses the first reply each time the chat offers one (each press plays out its lines);
// returns how many replies it gave.
inline int AnswerChat(host::Session& session, int maxReplies = 12) {
    int replies = 0;
    while (replies < maxReplies) {
        const int reply = ReplyOnScreen(session);
        if (reply == 0) break;
        session.Execute("p " + std::to_string(reply));
        ++replies;
    }
    return replies;
}

// Whether a friend's message waits unread (the friend's dot in the chat app).
inline bool Unread(const std::string& friendName) {
    for (const auto& dot : PhoneManager::Instance()->消息绿点ListT)
        if (dot.绿点位置 == "微信" && dot.绿点标签 == friendName + "好友列表消息绿点") return true;
    return false;
}

// Answers what the story's chats wait for, as a player: a chat the phone opened on is answered
// where it is; a message that only lit the phone's dot is opened from the friend list. Reads the
// talk the answers bring and puts the phone away. The talk and the value-change window that may
// lie over the phone are the caller's to close first. Returns how many replies it gave.
inline int AnswerStoryChats(host::Session& session) {
    const host::ScreenModel screen = session.Capture();
    if (host::HasWindow(screen, "WINDOWS_1") || host::HasWindow(screen, "WINDOWS_2_Return")) return 0;
    int replies = AnswerChat(session);
    bool opened = false;
    for (const char* name : {"老妈", "老哥"}) {  // the others' chats open the phone themselves
        if (!Unread(name)) continue;
        if (!host::HasWindow(session.Capture(), "WINDOWS_4_Phone")) session.Execute("p 手机");
        opened = true;
        session.Execute("p Icon_Chat");
        session.Execute(std::string("p ") + name);
        replies += AnswerChat(session);
        ReadTalk(session);
        session.Execute("p 返回好友列表");
    }
    if (replies == 0 && !opened) return 0;
    ReadTalk(session);
    if (host::HasWindow(session.Capture(), "WINDOWS_4_Phone")) {
        session.Execute("p 返回好友列表");
        session.Execute("p 收起手机");
    }
    return replies;
}

// Reads the talk; when it leaves a chat waiting on the phone, answers it, reads the talk its
// answer brings and puts the phone away. Returns how many taps and replies it took.
inline int ReadThrough(host::Session& session, int maxTaps = 40) {
    int taps = ReadTalk(session, maxTaps);
    taps += AnswerStoryChats(session);
    return taps;
}

}  // namespace story_talk
