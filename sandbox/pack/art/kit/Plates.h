#pragma once

#include "kit/Lettering.h"

/// The furniture of screens. Sizes are pixels.
namespace art {

struct Plate {
    QColor colour = umber;
    QColor rim = gold;
    double rimWidth = 2;
    double radius = 8;
    /// The reach of the cast corner pieces; 0 for none.
    double corners = 0;
    /// Shaded like a well instead of a raised card.
    bool sunken = false;
    double opacity = 1;
};

/// Fit for nine-slicing with a grid beyond its radius and corner pieces.
QImage plate(QSize size, const Plate& style = {});
/// A double gold frame with corner pieces; grid 64.
QImage window(QColor colour, double opacity = 1);
/// A lacquered button; grid 24.
QImage button(QColor colour, QSize size = {180, 64});
/// The same with a caption.
QImage wordButton(const QString& caption, QColor colour = amber, QSize size = {270, 96});
/// A gold-rimmed disc bearing the picture, which may be null.
QImage medallion(const QImage& emblem, QColor colour = lacquer, int size = 144);
/// A medallion with a caption across its foot.
QImage menuButton(const QImage& emblem, const QString& caption, QColor colour = wine);
/// A tilted seal impression: "已领取".
QImage stamp(const QString& text, QColor colour = flame);
/// A plaque between clouds, with a title unless the text is empty.
QImage ribbon(const QString& text = {}, QColor colour = lacquer, QSize size = {600, 108});
/// A band that fades out at both ends, between gold lines.
QImage band(QSize size, QColor colour = ink);
/// A wide advertisement: rays, a headline, a smaller line and a picture at the left.
QImage banner(const QString& headline, const QString& subline, const QImage& emblem, QColor colour = lacquer);
/// A small swallow-tailed flag with a text; blanks give an empty one of that length.
QImage tag(const QString& text, QColor colour = lacquer);
/// Numbered rules on a transparent ground.
QImage ruleSheet(const QStringList& rules, int width = 960);
/// The track and the fill of a progress or scroll bar. The fill has the track's size and lies inside its rim.
QImage barTrack(QSize size);
QImage barFill(QSize size, QColor colour);
/// The open square frame of an item or a head.
QImage cellBorder(QColor colour, int size = 195);
/// What lies behind an item or a head: a lit, patterned square.
QImage cellGround(QColor colour, int size = 180);
/// A shining frame for what is selected; grid 24.
QImage selection(QSize size, QColor colour = gold);
/// A burst of light; frames of a clip differ in `turn`.
QImage radiance(int size, QColor colour = gold, double turn = 0);
/// A bevelled arrow; 0 degrees points right, 90 down.
QImage arrow(double degrees, QColor colour = gold);
/// A bevelled shape drawn in a 100 × 100 square.
QImage symbol(const Path& shape, QColor colour = gold);

} // namespace art
