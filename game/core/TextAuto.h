#pragma once
#include "engine/Engine.h"

// Lets a bubble grow with its text up to a maximum width, then keeps that width and wraps.
class TextAuto : public engine::Cloneable<TextAuto> {
public:
    engine::Ref<engine::GameObject> Text;  // holds the label and its content-size fitter
    float SingleLineMaxTextWidth = 0;
    int SingleLineMaxTextNum = 0;

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(Text); }

    // Length in 16-bit units, as the text's length counts it.
    static int Utf16Length(std::string_view text);

private:
    bool reportedMissing_ = false;
};
