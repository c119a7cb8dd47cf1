#pragma once

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

/// A text and the stretches of it that differ from the control's own style.
struct RichText {
    struct Style {
        std::optional<QRgb> colour;
        /// 0 keeps the control's size.
        int size = 0;
        bool bold = false, italic = false, underline = false;

        bool operator==(const Style&) const = default;
    };
    struct Span {
        int start, length;
        Style style;
    };

    /// Lines end in "\n".
    QString text;
    std::vector<Span> spans;
};

/// Reads font (color, size), b, i, u, br, p, h1 and entities. Other tags are dropped; nothing is loaded or opened.
RichText parseMarkup(const QString& markup);
RichText plainText(QString text);

/// Makes any text, such as another player's, safe to put into markup.
QString escapeMarkup(const QString& text);
/// Markup wrapped in a colour.
QString coloured(const QString& markup, QRgb colour);
