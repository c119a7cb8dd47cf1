#include "ui/TextBlock.h"

#include "base/Number.h"

#include <QFontDatabase>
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

/// Characters whose default presentation is an emoji picture.
bool picturedByDefault(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
        {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
        {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
        {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
        {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
        {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
        {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
        {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F320},
        {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3},
        {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
        {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
        {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
        {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
        {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C},
        {0x1FA80, 0x1FA88}, {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8},
        {0x1FAF0, 0x1FAF8},
    };
    const auto* after = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                         [](char32_t point, const auto& range) { return point < range.first; });
    return after != std::begin(ranges) && c <= std::prev(after)->second;
}

bool regionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

/// Marks that belong to the picture before them: the emoji selector, the keycap, skin tones and flag tags.
bool modifiesPicture(char32_t c) {
    return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

bool emojiFaceInstalled() {
    static QString checked;
    static bool installed = false;
    if (std::exchange(checked, textDefaults.emojiFamily) != textDefaults.emojiFamily)
        installed = QFontDatabase::hasFamily(textDefaults.emojiFamily);
    return installed;
}

/// A stop or a closing mark, which may follow the last character of a line.
bool closes(QChar c) {
    return c.isPunct() || c == u'~' || c == u'～' || c.isSpace() || c == QChar::LineSeparator;
}

int endOf(const QTextLine& line) {
    return line.textStart() + line.textLength();
}

bool endsParagraph(const QString& text, const QTextLine& line) {
    const int end = endOf(line);
    return end >= text.size() || (end > 0 && text[end - 1] == QChar::LineSeparator);
}

/// What is left of the line's paragraph after it is one character alone, maybe followed by its stop: careful
/// typesetting carries one more down to it.
bool strandsTheRest(const QString& text, const QTextLine& line) {
    if (endsParagraph(text, line))
        return false;
    int held = 0;
    for (int i = endOf(line); i < text.size() && text[i] != QChar::LineSeparator && held < 2; ++i)
        held += !closes(text[i]) && !text[i].isLowSurrogate();
    return held == 1;
}

} // namespace

std::vector<std::pair<int, int>> emojiRuns(const QString& text) {
    const QList<uint> points = text.toUcs4();
    const auto units = [](uint point) { return QChar::requiresSurrogates(point) ? 2 : 1; };
    const auto at = [&](qsizetype i) { return i < points.size() ? char32_t(points[i]) : char32_t(0); };
    std::vector<std::pair<int, int>> runs;
    int position = 0;
    for (qsizetype i = 0; i < points.size();) {
        const char32_t c = at(i);
        const bool starts = (picturedByDefault(c) && at(i + 1) != 0xFE0E) || at(i + 1) == 0xFE0F;
        if (!starts) {
            position += units(c);
            ++i;
            continue;
        }
        const int start = position;
        const auto take = [&] { position += units(at(i++)); };
        take();
        if (regionalIndicator(c) && regionalIndicator(at(i)))
            take();
        for (;;) {
            if (modifiesPicture(at(i)))
                take();
            else if (at(i) == 0x200D && i + 1 < points.size())
                take(), take();
            else
                break;
        }
        if (!runs.empty() && runs.back().first + runs.back().second == start)
            runs.back().second += position - start;
        else
            runs.emplace_back(start, position - start);
    }
    return runs;
}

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
    // Left to the fallback, the commonest emoji come out flat from a text face that happens to have them.
    if (emojiFaceInstalled()) {
        QTextCharFormat picture;
        picture.setFontFamilies(QStringList{textDefaults.emojiFamily} + font.families());
        for (const auto& [start, length] : emojiRuns(text.text))
            ranges.append({start, length, picture});
    }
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
    const double width = format.wrapWidth > 0 ? format.wrapWidth : 1e6;
    // False when a character carried down made its paragraph a line longer.
    const auto layOut = [&](bool carry) {
        const QString& laid = lines.text();
        extent = {0, 0};
        bool fits = true, carried = false;
        lines.beginLayout();
        double y = 0;
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(width);
            fits &= !carried || endsParagraph(laid, line);
            carried = carry && line.textLength() > 2 && strandsTheRest(laid, line);
            // Just short of what it holds, the line leaves its last character to the next.
            if (carried)
                line.setLineWidth(line.naturalTextWidth() - 0.5);
            line.setPosition({0, y});
            extent = {std::max(extent.width(), std::ceil(line.naturalTextWidth())), y + std::ceil(line.height())};
            y = extent.height() + format.leading;
        }
        lines.endLayout();
        return fits;
    };
    // Where the last line has no room for one more, the text keeps the lines it had rather than take another.
    if (!layOut(format.wrapWidth > 0 && !format.typed))
        layOut(false);
    for (int i = 0; i < lines.lineCount(); ++i) {
        QTextLine line = lines.lineAt(i);
        line.setPosition({(extent.width() - line.naturalTextWidth()) * int(format.align) / 2, line.y()});
    }
}
