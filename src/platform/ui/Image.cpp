#include "ui/Image.h"

#include "base/Number.h"

#include <cmath>

Image::Image(const Props& props) : grid(props.grid), fit(props.fit), align(props.align) {
    setSkin(props.skin);
}

void Image::setSkin(const QString& skin) {
    if (!source.set(skin))
        return;
    invalidate();
    if (!loading() && !skin.isEmpty())
        arrived();
}

void Image::arrived() {
    invalidate();
    onLoad(!image().isNull());
}

QRectF Image::paintedRect() const {
    const QRectF whole = drawnRect();
    // A nine-slice stretches its middle, so its margins do not map evenly.
    return grid || whole.isEmpty() ? whole : picture().visibleIn(whole);
}

QRegion Image::paintedShape(const QTransform& transform) const {
    const QRectF whole = drawnRect();
    return grid || whole.isEmpty() || transform.isRotating() ? QRegion()
                                                             : picture().outlineOn(whole, transform, QRect());
}

QRectF Image::drawnRect() const {
    if (image().isNull())
        return {};
    if (fit == Fit::Stretch)
        return {offset, size()};
    const QSizeF fitted = contentSize().scaled(size(), Qt::KeepAspectRatio);
    const QSizeF spare = size() - fitted;
    return {offset + QPointF(spare.width() * int(align) / 2, spare.height() / 2), fitted};
}

void Image::paint(const Canvas& canvas) const {
    canvas.drawPicture(picture(), drawnRect(), grid);
}

bool Image::covers(const QTransform& transform, const QRect& area) const {
    const Picture shown = picture();
    if (grid || shown.image.isNull() || shown.image.hasAlphaChannel() || transform.isRotating())
        return false;
    // Its edges may be rounded or smoothed by a pixel, unless they lie between pixels, as a backdrop's that fills the
    // screen does: the strip along the screen's edge would otherwise be painted black and then over.
    const QRectF onDevice = transform.mapRect(drawnRect());
    const auto between = [](double edge) { return std::abs(edge - std::round(edge)) < 1e-6; };
    QRect opaque = onDevice.toRect().adjusted(1, 1, -1, -1);
    if (between(onDevice.left()))
        opaque.setLeft(roundToInt(onDevice.left()));
    if (between(onDevice.top()))
        opaque.setTop(roundToInt(onDevice.top()));
    if (between(onDevice.right()))
        opaque.setRight(roundToInt(onDevice.right()) - 1);
    if (between(onDevice.bottom()))
        opaque.setBottom(roundToInt(onDevice.bottom()) - 1);
    return opaque.contains(area);
}
