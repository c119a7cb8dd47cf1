#include "ui/Label.h"

#include "base/Number.h"
#include "display/Runtime.h"

#include <QPainter>
#include <cmath>

namespace {

/// Room for the outline and for glyphs that overhang.
constexpr double bleed = 3;

QImage outlined(const QImage& text, QRgb colour, double thickness) {
    QImage shape = text;
    {
        QPainter painter(&shape);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shape.rect(), QColor(colour));
    }
    QImage result = shape;
    QPainter painter(&result);
    const int straight = std::max(1, roundToInt(thickness)), slanted = std::max(1, roundToInt(thickness * 0.7));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            painter.drawImage(QPoint(dx, dy) * (dx && dy ? slanted : straight), shape);
    painter.drawImage(QPoint(), text);
    return result;
}

} // namespace

Label::Label(const Props& props) : props(props) {
    plate.set(props.plate);
}

void Label::setText(const QString& text) {
    restyle(props.text, text);
}

void Label::setPlate(const QString& skin) {
    if (plate.set(skin))
        invalidate();
}

RichText Label::content() const {
    // Far more than a screen can show; the rest of a hostile text is not worth shaping.
    constexpr int longest = 10'000;
    const QString text = Runtime::current().lang.translate(props.text).left(longest);
    return props.markup ? parseMarkup(text) : plainText(text);
}

QSizeF Label::margins() const {
    return {2 * props.padding, props.wrap ? 2 * props.padding : 0};
}

const Label::Shaped& Label::shaped() const {
    if (cached)
        return *cached;
    const RichText text = content();
    const QSizeF room = givenSize - margins();
    const auto shape = [&](double fit) {
        return std::make_unique<TextBlock>(text, TextFormat{double(props.size), props.bold, props.brush, props.align,
                                                            props.wrap ? room.width() / fit : 0, props.leading});
    };
    double fit = 1;
    auto block = shape(fit);
    if (props.wrap) {
        constexpr double smallest = 0.5, step = 0.1;
        while (room.height() > 0 && block->size().height() * fit > room.height() + bleed && fit > smallest)
            block = shape(fit -= step);
    } else if (room.width() > 0 && block->size().width() > room.width()) {
        fit = room.width() / block->size().width();
    }
    const QSizeF size = props.text.isEmpty() ? QSizeF(0, block->size().height()) : block->size() * fit;
    const QString key = QString::asprintf("%d %x %x %d%d%d%d %g %g %g ", props.size, props.colour,
                                          props.outline.value_or(~0u), int(props.align), props.bold, props.brush,
                                          props.markup, props.leading, size.width(), size.height());
    return cached.emplace(Shaped{std::move(block), fit, size, key + props.text});
}

QStringList Label::lines() const {
    const QTextLayout& layout = shaped().block->layout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << layout.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

QSizeF Label::contentSize() const {
    return shaped().size + margins();
}

QRectF Label::textRect() const {
    if (props.text.isEmpty())
        return {};
    const QSizeF spare = size() - contentSize();
    const QPointF corner(margins().width() / 2 + spare.width() * int(props.align) / 2,
                         margins().height() / 2 + (props.wrap && !props.middle ? 0 : spare.height() / 2));
    return QRectF(corner, shaped().size).adjusted(-bleed, -bleed, bleed, bleed);
}

QRectF Label::paintedRect() const {
    return plate.image().isNull() ? textRect() : textRect() | rect();
}

void Label::paint(const Canvas& canvas) const {
    canvas.drawPicture({plate.image()}, rect(), props.grid);
    const QRectF area = textRect();
    canvas.drawCached(shaped().key, area, [&](double scale) { return render(area.size(), scale); });
}

QImage Label::render(QSizeF area, double scale) const {
    QImage image((area * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setTransform(QTransform::fromScale(scale, scale).translate(bleed, bleed));
        painter.scale(shaped().fit, shaped().fit);
        painter.setPen(QColor(props.colour));
        shaped().block->layout().draw(&painter, {});
    }
    return props.outline ? outlined(image, *props.outline, scale * (props.size >= 30 ? 1.6 : 1)) : image;
}
