#pragma once
// The real main scene with the phone's shop and takeaway, and the toasts they raise.
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/ToastTexts.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"

class PhoneShopFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(2);
        phone = PhoneManager::Instance();
        values = ValueManager::Instance();
        world = A2_SceneObjectManager::Instance();
        values->currentA1Value = 100000;
        Ui_Manager::Instance()->Show_WINDOWS_4_Phone();  // the pages' fields take typing only when shown
    }
    void TearDown() override {
        engine::Random::ClearScript();
        GameFixture::TearDown();
    }

public:
    拼多多商品& Good(const std::string& key) {
        拼多多商品* g = phone->商品(key);
        EXPECT_NE(g, nullptr) << key;
        static 拼多多商品 none;
        return g ? *g : none;
    }
    std::string Field() const { return phone->详情页数量输入框文本->text; }
    void Type(const std::string& text) { phone->详情页数量输入框文本->SubmitText(text); }
    bool Buy() { return phone->购买按钮->Press(); }

    int ToastCount(const std::string& text) {
        int n = 0;
        for (const auto& t : Toasts()) n += t == text;
        return n;
    }
    // Takes every memo off the phone, records and list entries.
    void ClearMemos() {
        phone->备忘录信息ListT.clear();
        std::vector<engine::GameObject*> memos;
        for (const auto& c : phone->NotesLists->children())
            if (c->name == "Notes(Clone)") memos.push_back(c.get());
        for (engine::GameObject* m : memos) engine::Destroy(m);
        Frames(1);
    }
    // Memo indices recorded so far, once their deferred fill has run.
    std::vector<int> MemoIndices() {
        Seconds(0.1);
        std::vector<int> out;
        for (const auto& m : phone->备忘录信息ListT) out.push_back(m.备忘录索引);
        return out;
    }

    PhoneManager* phone = nullptr;
    ValueManager* values = nullptr;
    A2_SceneObjectManager* world = nullptr;
};
