#include "kit/Lettering.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace art {
namespace {

QFont brushFont(int size) {
    QFont font("LXGW WenKai");
    font.setBold(true);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The face is thickened: even the bold weight is too thin to carry a bevel.
QImage face(Canvas& canvas, const Path& shape, double weight, QColor colour) {
    canvas.fill(shape, Qt::white);
    canvas->strokePath(shape, QPen(Qt::white, weight, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    const QRectF bounds = shape.boundingRect();
    const QColor deep = colour == gold ? mix(gold, amber, .6) : dim(colour, .12);
    return silhouette(canvas.done(),
                      vertical(bounds.top(), bounds.bottom(), {lit(colour, .85), lit(colour, .3), deep}));
}

} // namespace

std::unique_lock<std::mutex> holdFonts() {
    static std::mutex fonts;
    return std::unique_lock(fonts);
}

Path glyphs(const QString& text, double size) {
    const auto held = holdFonts();
    constexpr int drawnSize = 100;
    const QFont font = brushFont(drawnSize);
    Path result;
    result.setFillRule(Qt::WindingFill);
    double baseline = 0;
    for (const QString& row : text.split('\n')) {
        result.addText(-QFontMetricsF(font).horizontalAdvance(row) / 2, baseline, font, row);
        baseline += drawnSize * 1.12;
    }
    return QTransform::fromScale(size / drawnSize, size / drawnSize).map(result);
}

Path glyphsIn(const QString& text, QRectF area) {
    const Path shape = glyphs(text, 100);
    const QRectF bounds = shape.boundingRect();
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    return QTransform::fromScale(scale, scale).map(shape.translated(-bounds.center())).translated(area.center());
}

QImage word(const QString& text, const Letters& letters) {
    const Path shape = glyphs(text, letters.size);
    QRectF reach = shape.boundingRect();
    if (!letters.band.isEmpty()) {
        const QRectF band = glyphs(letters.band, letters.size).boundingRect();
        reach.setTop(std::min(reach.top(), band.top()));
        reach.setBottom(std::max(reach.bottom(), band.bottom()));
    }
    const QRectF bounds = inset(reach, -letters.size * .06);
    Canvas canvas(bounds.width(), bounds.height());
    const QImage flat = face(canvas, shape.translated(-bounds.topLeft()), letters.size * .036, letters.colour);
    const int edge = std::max(1, qRound(letters.size * .065));
    return cropped(outlined(embossed(flat, letters.size * .035, .55), edge, letters.edge), !letters.band.isEmpty());
}

QString upright(const QString& text) {
    return text.split("", Qt::SkipEmptyParts).join('\n');
}

QImage digitStrip(const QString& characters, QSize cell, QColor colour) {
    constexpr int fine = 4;
    const double width = cell.width() * fine, height = cell.height() * fine, edge = height * .075;
    // One size and one baseline for the whole strip: a character fitted to its cell on its own came out smaller and
    // higher than the others. A sign that reaches beyond the digits shrinks them all a little instead.
    std::vector<Path> shapes;
    QRectF reach = glyphs("0", 100).boundingRect();
    const double zero = reach.height();
    for (const QChar character : characters) {
        shapes.push_back(glyphs(character, 100));
        reach |= shapes.back().boundingRect();
    }
    const double scale = std::min((height - 3.6 * edge) / zero, (height - 3 * edge) / reach.height());
    const double baseline =
        std::clamp(height - 1.9 * edge, 1.5 * edge - reach.top() * scale, height - 1.5 * edge - reach.bottom() * scale);

    Path row;
    row.setFillRule(Qt::WindingFill);
    for (int i = 0; i < characters.size(); ++i) {
        const Path shape = QTransform::fromScale(scale, scale).map(shapes[i]);
        const QRectF bounds = shape.boundingRect();
        const double squeeze = std::min(1.0, (width - 2.5 * edge) / bounds.width());
        // A full stop advances by half a cell only.
        const double centre = width * (i + (characters[i] == '.' ? .3 : .5));
        row.addPath(QTransform(squeeze, 0, 0, 1, centre - bounds.center().x() * squeeze, baseline).map(shape));
    }
    Canvas canvas(width * double(characters.size()), height);
    canvas.stroke(row, ink, 2.7 * edge);
    Canvas faces(canvas.area().width(), height);
    canvas->drawImage(0, 0, face(faces, row, edge * .75, colour));
    return canvas.done().scaledToHeight(cell.height(), Qt::SmoothTransformation);
}

QImage prose(const QString& text, int width, int size, QColor colour) {
    // Filled as outlines, as every other lettering is, so that no glyph that a thread rendered before plays a part.
    auto held = holdFonts();
    const QFont font = brushFont(size);
    // A layout breaks only at a line separator, where drawn text broke at a new line too.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Path shape;
    shape.setFillRule(Qt::WindingFill);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height});
        shape.addText(0, height + line.ascent(), font,
                      layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed());
        height += line.height();
    }
    layout.endLayout();
    held.unlock();
    Canvas canvas(width, std::ceil(height));
    canvas.fill(shape, colour);
    return outlined(canvas.done(), 1);
}

} // namespace art
