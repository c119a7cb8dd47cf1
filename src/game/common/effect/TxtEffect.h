/*
 * Floats its text up by 100 in 1.7 seconds and then removes itself from its parent.
 */
#pragma once

#include "core/ui/core/Effect.h"
#include "game/ui/Theme.h"
#include "ui/Label.h"

/// A line of green text that rises and goes.
class TxtEffect : public Effect {
public:
    CONTROL(Label, _tfText, at(-50, 0),
            {.size = theme::text, .colour = 0x38D838, .bold = true, .markup = true, .outline = 0});

    void init(const Value& text) override {
        _tfText.setText(text.text());
        // Centring needs the new text's width, so the text is set first.
        _tfText.setPos(-_tfText.width() / 2, 0);
        tween(_tfText, 1.7, {.y = -100, .onComplete = [this] { removeFromParent(); }});
    }
};
