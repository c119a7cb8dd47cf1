#pragma once

#include "display/Node.h"
#include "ui/Skin.h"
#include "ui/TextBlock.h"

struct LabelProps {
    QString text;
    int size = textDefaults.size;
    QRgb colour = textDefaults.colour;
    Align align = Align::Left;
    bool bold = false;
    /// The calligraphic face.
    bool brush = false;
    bool wrap = false;
    /// Wrapped text starts at the top unless this is set; other text is always centred in the height.
    bool middle = false;
    bool markup = false;
    double leading = 4;
    std::optional<QRgb> outline = textDefaults.outline;
    /// A nine-slice behind the text.
    QString plate;
    Grid grid = 12;
    /// Between the text and the left and right edges; wrapped text keeps it above and below too.
    double padding = 0;
};

/// A text. Without a size it is as large as its text; with one, text that would not fit is drawn smaller.
class Label : public Node {
public:
    using Props = LabelProps;
    explicit Label(const Props& props);

    const QString& text() const { return props.text; }
    void setText(const QString& text);
    void setColour(QRgb colour) { restyle(props.colour, colour); }
    void setAlign(Align align) { restyle(props.align, align); }
    void setFontSize(int size) { restyle(props.size, size); }
    void setPlate(const QString& skin);
    QRgb colour() const { return props.colour; }

    /// Measured at once.
    double textWidth() const { return shaped().size.width(); }
    double textHeight() const { return shaped().size.height(); }
    QString shownText() const override { return content().text; }
    /// Where the text itself is drawn, in the label's coordinates; a wide label may hold a short text.
    QRectF textArea() const { return textRect(); }
    /// The text as it wraps, a line each.
    QStringList lines() const;

protected:
    QSizeF contentSize() const override;
    QRectF paintedRect() const override;
    void paint(const Canvas& canvas) const override;
    void resized() override { cached.reset(); }

private:
    struct Shaped {
        std::unique_ptr<TextBlock> block;
        double fit;
        QSizeF size;
        QString key;
    };

    template <class T>
    void restyle(T& member, const T& value) {
        if (change(member, value))
            cached.reset();
    }
    RichText content() const;
    QSizeF margins() const;
    const Shaped& shaped() const;
    QRectF textRect() const;
    QImage render(QSizeF area, double scale) const;

    Props props;
    Skin plate{[this] { invalidate(); }};
    mutable std::optional<Shaped> cached;
};
