/*
 * Each frame, sets a label's horizontal fit from its current width and text length: at the maximum
 * width the rectangle is pinned so the text can wrap, otherwise it follows its preferred width.
 */
#include "game/core/TextAuto.h"

int TextAuto::Utf16Length(std::string_view text) {
    int units = 0;
    for (char32_t cp : engine::utf8::Decode(text)) units += cp >= 0x10000 ? 2 : 1;
    return units;
}

void TextAuto::Update() {
    engine::GameObject* target = Text.get();
    auto* fitter = target ? target->GetComponent<engine::ContentSizeFitter>() : nullptr;
    auto* label = target ? target->GetComponent<engine::Text>() : nullptr;
    if (!fitter || !label) {
        if (!reportedMissing_)
            engine::Log::Warning("TextAuto: " + gameObject()->name + " 缺少文本或尺寸适配");
        reportedMissing_ = true;
        return;
    }
    using Fit = engine::ContentSizeFitter::FitMode;
    engine::Transform& rect = target->transform();
    if (rect.sizeDelta.x >= SingleLineMaxTextWidth) {
        rect.sizeDelta.x = SingleLineMaxTextWidth;
        fitter->horizontalFit = Fit::Unconstrained;
    } else {
        fitter->horizontalFit = Fit::PreferredSize;
    }
    // Comes last so a short text overrides the pin; otherwise a reused bubble would stay wide, its
    // width still equal to the limit.
    if (Utf16Length(label->text) < SingleLineMaxTextNum) fitter->horizontalFit = Fit::PreferredSize;
}
