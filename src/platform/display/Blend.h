#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <array>
#include <vector>

/// Loops over pixels that the painter would do more slowly or in more passes.
namespace blend {

/// The picture that `painter` paints straight onto, one device pixel to a point, where these loops can write into it;
/// null where it paints onto anything else or through a transform or another composition.
QImage* plainDevice(QPainter& painter);

/// The registers that the loops may use: the widest that the processor has, or those that every processor of its kind
/// has, as on one that lacks the others.
enum class Width { Widest, Narrow };

/// From now on, the widest registers that the loops may pick: Narrow has each take the path of a processor without
/// the wide ones, so that the same tests run both on any machine.
void limitWidth(Width width);

/// A row of `count` pixels that lie `alpha` (of 255) of the way from `from` to `to`, rounded as the painter rounds a
/// translucent blit.
void row(quint32* out, const quint32* from, const quint32* to, int count, int alpha);

/// A row of `count` pixels that lie `along` of the way from the first of four ends to the second, and from the third
/// to the fourth, and `across` of the way between those: what two fades that overlap make of their four ends. Rounded
/// once, at the end.
void bilinear(quint32* out, const std::array<const quint32*, 4>& ends, int count, double along, double across);

/// For each row of some pictures of one size, the runs of pixels [from, to) in which they differ.
using Runs = std::vector<std::vector<std::pair<int, int>>>;

/// The runs of the rows and columns of `area`, a rectangle of the first `count` of `ends`, onto `onto` with the ends'
/// origin at `at`: as `row` of the first two at `opacity`, or as `bilinear` of all four at `opacity` and
/// `otherOpacity`. One call for a piece of a fade, rather than one for each run.
void runs(QImage& onto, QPoint at, const std::array<QImage, 4>& ends, int count, const Runs& differ, const QRect& area,
          double opacity, double otherOpacity);

/// Smooths the `source` part of a premultiplied `picture` up to `target`, a rectangle on `onto`, and lays it over
/// what is there with `alpha` (of 255), within `within`: as the painter's smooth scaling does, in one pass and without
/// gathering pixels one by one, and alike in whatever pieces `within` comes. `onto` is a `plainDevice`. False, having
/// drawn nothing, where the scaling does not allow it.
bool upscaleOver(QImage& onto, const QRegion& within, const QImage& picture, const QRect& source, const QRectF& target,
                 int alpha);

} // namespace blend
