#pragma once

#include "display/Node.h"
#include "ui/Skin.h"
#include "ui/TextBlock.h"

/// A strip of glyph pictures and the characters that it holds, in order.
struct Glyphs {
    const char* skin;
    const char* dict;
    int lines = 1;
};

namespace glyphs {
inline constexpr Glyphs num{"png.dialog.bmptxt_num", "0123456789/Lv.%"};
inline constexpr Glyphs green{"png.dialog.bmptxt_green", "0123456789Lv."};
inline constexpr Glyphs money{"png.dialog.bmptxt_money", "0123456789"};
inline constexpr Glyphs level{"png.dialog.bmptxt_level", "0123456789"};
inline constexpr Glyphs lucky{"png.dialog.bmptxt_lucky", "1234567890"};
inline constexpr Glyphs red{"png.dialog.bmptxt_red", "0123456789-+"};
inline constexpr Glyphs large{"png.dialog.bmptxt_48", "0123456789+-X:Lv.%"};
} // namespace glyphs

struct BitmapTextProps {
    Glyphs glyphs = glyphs::num;
    /// Within the control's width.
    Align align = Align::Left;
    double spaceX = 0;
    QString text = "0";
};

/// Digits and a few signs drawn from a strip. A character that the strip lacks leaves a gap.
class BitmapText : public Node {
public:
    using Props = BitmapTextProps;
    explicit BitmapText(const Props& props);

    const QString& text() const { return props.text; }
    void setText(const QString& text) { change(props.text, text); }
    /// Shows the whole part; an unset number is 0.
    void setNumber(double number);
    void setAlign(Align align) { change(props.align, align); }

    /// Where each character starts, and last where the text ends.
    std::vector<int> positions() const;
    QString shownText() const override { return props.text; }

protected:
    QSizeF contentSize() const override;
    QRectF paintedRect() const override;
    void paint(const Canvas& canvas) const override;

private:
    Picture glyph(int index) const;
    std::vector<int> advances() const;

    Props props;
    Skin strip{[this] { invalidate(); }};
};
