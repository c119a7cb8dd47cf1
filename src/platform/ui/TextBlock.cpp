#include "ui/TextBlock.h"

#include "base/Number.h"

#include <cmath>

namespace {

QTextCharFormat charFormat(const RichText::Style& style) {
    QTextCharFormat format;
    if (style.colour)
        format.setForeground(QColor(*style.colour));
    if (style.size)
        format.setProperty(QTextFormat::FontPixelSize, style.size);
    if (style.bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    return format;
}

} // namespace

TextBlock::TextBlock(const RichText& text, const TextFormat& format) {
    QFont font;
    font.setFamilies({format.brush ? textDefaults.brushFamily : textDefaults.family, TextDefaults().family});
    font.setPixelSize(std::max(1, roundToInt(format.size)));
    font.setBold(format.bold);
    // Unhinted widths scale evenly, so a line breaks at the same place on every screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    QList<QTextLayout::FormatRange> ranges;
    for (const auto& span : text.spans)
        ranges.append({span.start, span.length, charFormat(span.style)});
    QTextOption option;
    // Looking for the end of a word anew on every line takes quadratic time in a text that is one long word.
    constexpr int longestByWords = 20'000;
    if (format.wrapWidth <= 0)
        option.setWrapMode(QTextOption::ManualWrap);
    else if (text.text.size() > longestByWords)
        option.setWrapMode(QTextOption::WrapAnywhere);
    else
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    lines.setText(QString(text.text).replace(u'\n', QChar::LineSeparator));
    lines.setFont(font);
    lines.setFormats(ranges);
    lines.setTextOption(option);
    lines.setCacheEnabled(true);
    lines.beginLayout();
    double y = 0;
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(format.wrapWidth > 0 ? format.wrapWidth : 1e6);
        line.setPosition({0, y});
        extent = {std::max(extent.width(), std::ceil(line.naturalTextWidth())), y + std::ceil(line.height())};
        y = extent.height() + format.leading;
    }
    lines.endLayout();
    for (int i = 0; i < lines.lineCount(); ++i) {
        QTextLine line = lines.lineAt(i);
        line.setPosition({(extent.width() - line.naturalTextWidth()) * int(format.align) / 2, line.y()});
    }
}
