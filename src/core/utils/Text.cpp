/*
 * Trims blanks and shortens text to a display width.
 */
#include "core/utils/Text.h"

QString Utils::trim(const QString& text, bool left, bool right) {
    QStringView rest = text;
    while (left && rest.startsWith(u' '))
        rest = rest.sliced(1);
    while (right && rest.endsWith(u' '))
        rest.chop(1);
    return rest.toString();
}

// At width 10, "abcdefghijkl" becomes "abcdef...", as four columns are reserved. The cut never
// falls after a high surrogate, which would split a character.
QString Utils::getMaxLengthText(const QString& text, int width) {
    constexpr int ellipsisWidth = 4;
    qsizetype used = 0;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        used += text[i].unicode() > 0xff ? 2 : 1;
        if (used > width)
            return text.left(kept) + "...";
        if (used <= width - ellipsisWidth && !text[i].isHighSurrogate())
            kept = i + 1;
    }
    return text;
}
