#pragma once

#include "kit/Canvas.h"

#include <mutex>

namespace art {

struct Letters {
    QColor colour = gold;
    /// The height of a character in pixels.
    double size = 60;
    QColor edge{0x2a, 0x10, 0x08};
    /// Characters whose reach above and below the line the picture keeps, cropped only at its sides: words drawn on
    /// one band share their size and baseline wherever they are fitted, though one has a digit that reaches lower.
    QString band;
};

/// Held while a font is asked for outlines, sizes or a drawing. The art is drawn on many threads, and fonts asked on
/// several at once gave outlines that differed a little from one build to the next.
[[nodiscard]] std::unique_lock<std::mutex> holdFonts();
/// The outlines of brush characters; lines are centred on x = 0 and the first stands on y = 0.
Path glyphs(const QString& text, double size);
/// The same, as large as fits and centred in the area.
Path glyphsIn(const QString& text, QRectF area);
/// A word picture: bevelled, outlined brush lettering, tightly cropped. It may have several lines.
QImage word(const QString& text, const Letters& letters = {});
/// One character below the other.
QString upright(const QString& text);
/// One row of equal cells, a character to a cell.
QImage digitStrip(const QString& characters, QSize cell, QColor colour);
/// Left-aligned, wrapped paragraphs, cut to the height that they need.
QImage prose(const QString& text, int width, int size = 34, QColor colour = parchment);

} // namespace art
