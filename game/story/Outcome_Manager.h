#pragma once
#include <string>

#include "engine/Engine.h"

// The three endings of a game: health, bankruptcy and the ranked standard ending. Each shows a
// confirmation window (title, trigger, picture); the player reads the ending text or skips to the
// menu. The ending texts are data (assets/story/endings.json).
class Outcome_Manager : public engine::Component {
public:
    static inline engine::Ref<Outcome_Manager> _instance;
    static Outcome_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "Outcome_Manager"); }

    engine::Ref<engine::GameObject> OutComeConfirmWindwos;
    engine::Ref<engine::Text> OutComeCondition;
    engine::Ref<engine::Text> OutComeTitle;
    engine::Ref<engine::Button> Btn_LookOutCome;
    engine::Ref<engine::Button> Btn_SkipOutCome;
    engine::Ref<engine::Image> OutComeImage;
    bool 是否屏蔽win16点击继续任意位置功能 = false;
    engine::Ref<engine::GameObject> OutCome;
    engine::Ref<engine::Text> OutComeContent;  // carries the typing animation
    engine::Ref<engine::GameObject> CloseTipsText;

    // Pictures (sprite names).
    std::string OutCome1Sprite, OutCome2Sprite;
    std::string 结局图片_顶级网红设计大V, 结局图片_知名设计师, 结局图片_平凡设计师, 结局图片_虚假的设计师;
    std::string 结局图片_最可爱的人, 结局图片_办公室顶梁柱, 结局图片_铁饭碗, 结局图片_活着就好;
    std::string 结局图片_耕耘泰斗, 结局图片_农业大户, 结局图片_自给自足, 结局图片_俺是耕田滴;

    // Set once an ending has begun; the round close reads it so it never saves or opens a story
    // step over the ending. Not saved: an ended game is never resumed.
    bool 是否已开始结局 = false;

    void Awake() override;
    void Start() override;

    void OutCome1();
    void OutCome2();
    void OutCome标准通关(const std::string& 结婚对象);
    void OutComeVoid(const std::string& _OutComeTitle, const std::string& _OutComeCondition,
                     const std::string& _OutComeSprite, const std::string& _OutComeContent);
    // Bound in the scene to a press on the ending text window.
    void 结局文本窗口直接显示全文本();

private:
    void ReadEnding(const std::string& content);
    void SkipEnding();
    void ResetSaveIndex();
};
