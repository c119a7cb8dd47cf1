#pragma once

#include "display/Node.h"
#include "ui/Skin.h"
#include "ui/TextBlock.h"

enum class Fit {
    Stretch,
    /// As large as fits without distortion.
    Contain
};

struct ImageProps {
    QString skin;
    Grid grid;
    Fit fit = Fit::Stretch;
    /// Where a contained picture stands.
    Align align = Align::Center;
};

class Image : public Node {
public:
    using Props = ImageProps;
    explicit Image(const Props& props);

    /// A new skin is there (true) or cannot be had (false). For one at hand this happens within setSkin().
    Signal<bool> onLoad;

    const QString& skin() const { return source.name(); }
    bool loading() const { return source.loading(); }
    const QImage& image() const { return source.image(); }
    /// A library name or an address; empty shows nothing.
    void setSkin(const QString& skin);
    /// Moves the picture within the control, which then scales and turns about its own origin.
    void setOffset(double x, double y) { change(offset, QPointF(x, y)); }

protected:
    virtual Picture picture() const { return {image()}; }
    QSizeF contentSize() const override { return picture().source.size().expandedTo({0, 0}); }
    QRectF paintedRect() const override;
    QRegion paintedShape(const QTransform& transform) const override;
    void paint(const Canvas& canvas) const override;
    bool covers(const QTransform& transform, const QRect& area) const override;
    void removedFromStage() override { source.rest(); }

private:
    /// Where the whole picture goes, its transparent margins included.
    QRectF drawnRect() const;
    void arrived();

    Skin source{[this] { arrived(); }};
    Grid grid;
    Fit fit;
    Align align;
    QPointF offset;
};
