#pragma once

#include "ui/Markup.h"

#include <QTextLayout>

enum class Align { Left, Center, Right };

/// How text looks where a control does not say. The application sets it before it builds any.
struct TextDefaults {
    QString family = "WenQuanYi Micro Hei";
    QString brushFamily = "LXGW WenKai";
    /// Emoji are drawn in it where it is installed; elsewhere they fall back like any other character.
    QString emojiFamily = "Noto Color Emoji";
    int size = 22;
    QRgb colour = 0xffffff;
    std::optional<QRgb> outline;
};
inline TextDefaults textDefaults;

struct TextFormat {
    double size;
    bool bold = false, brush = false;
    Align align = Align::Left;
    /// 0 breaks lines only where the text does.
    double wrapWidth = 0;
    double leading = 0;
    /// Text being typed keeps its lines as they fill: a character carried down to keep another company would move
    /// between lines at each key.
    bool typed = false;
};

/// The stretches (start, length) of a text that show as emoji pictures rather than as symbols of a text face: those
/// that are pictures by default, any character asked to be one with U+FE0F, and what joins or modifies them.
std::vector<std::pair<int, int>> emojiRuns(const QString& text);

/// A text shaped and broken into lines, ready to measure and draw.
class TextBlock {
public:
    TextBlock(const RichText& text, const TextFormat& format);

    /// Of the lines themselves, not of the wrapping width.
    QSizeF size() const { return extent; }
    const QTextLayout& layout() const { return lines; }

private:
    QTextLayout lines;
    QSizeF extent{0, 0};
};
