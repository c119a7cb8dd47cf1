/*
 * Makes a picture from a short text: an emoji is recoloured and embossed, a known thing is drawn,
 * and other text is lettered unless it starts in lower case, which is an error. Results are kept
 * per motif and colour.
 */
#include "kit/Emblems.h"

#include "kit/Lettering.h"
#include "kit/Memo.h"
#include "kit/Things.h"

namespace art {
namespace {

bool isEmoji(const QString& motif) {
    // The motif must not be empty. A high surrogate starts any character above U+FFFF.
    const char16_t first = motif.front().unicode();
    return QChar::isHighSurrogate(first) || (first >= 0x2300 && first < 0x2c00);
}

QImage restyledEmoji(const QString& motif, QColor colour) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(109); // the one size that the font holds
    Canvas canvas(160, 160);
    canvas->setFont(font);
    {
        const auto held = holdFonts();
        canvas->drawText(canvas.area(), Qt::AlignCenter, motif);
    }
    const QImage flat = cropped(canvas.done()).scaled(180, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage aged = colour.isValid() ? toned(flat, colour, .85) : toned(flat, mix(bronze, gold, .3), .3);
    return outlined(embossed(padded(mottled(aged, .12), 2), 9, .7), 2);
}

QImage drawEmblem(const QString& motif, QColor colour) {
    if (isEmoji(motif))
        return restyledEmoji(motif, colour);
    Canvas canvas(120, 120, 2);
    // Leaves a margin of 10 for strokes that overshoot; cropping removes what stays empty.
    canvas->translate(10, 10);
    if (drawThing(canvas, motif, colour))
        return cropped(canvas.done());
    if (motif.front().isLower())
        throw std::runtime_error("no such emblem: " + motif.toStdString());
    // Two characters get size 85, four 42.5.
    return word(motif, {.colour = colour.isValid() ? lit(colour, .3) : gold, .size = 170.0 / double(motif.size())});
}

} // namespace

QImage emblem(const QString& motif, QColor colour) {
    static Memo memo;
    // `name()` gives #rrggbb, so alpha plays no part in the key.
    return memo(motif + '|' + (colour.isValid() ? colour.name() : ""), [&] { return drawEmblem(motif, colour); });
}

QImage cast(const QString& motif, QColor material) {
    return toned(emblem(motif), material);
}

} // namespace art
