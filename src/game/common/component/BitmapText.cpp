/*
 * Draws text with glyphs cut from one strip image. advances() lays the characters out from 0,
 * positions() shifts them by the alignment, and both measuring and painting build on these.
 */
#include "game/common/component/BitmapText.h"

#include "base/Number.h"

BitmapText::BitmapText(const Props& props) : props(props) {
    setInput(false);
    strip.set(props.glyphs.skin);
}

void BitmapText::setNumber(double number) {
    setText(QString::number(toInt64(number)));
}

Picture BitmapText::glyph(int index) const {
    // The dictionary has one byte per character, so its length is the number of cells.
    return Picture::cell(strip.image(), index, int(qstrlen(props.glyphs.dict)), props.glyphs.lines);
}

std::vector<int> BitmapText::advances() const {
    std::vector<int> starts{0};
    // Yields one entry more than there are characters, the last being the total width without
    // trailing space. With cells 20 wide and a spacing of 2, "1,2" gives 0, 22, 33, 53.
    for (int left = int(props.text.size()); const QChar character : props.text) {
        const double share = character == u',' || character == u'.' ? 0.5 : 1;
        const int end = toInt(starts.back() + glyph(0).source.width() * share);
        starts.push_back(--left > 0 ? toInt(end + props.spaceX * share) : end);
    }
    return starts;
}

std::vector<int> BitmapText::positions() const {
    std::vector<int> starts = advances();
    const int indent = toInt((width() - starts.back()) * int(props.align) / 2);
    for (int& start : starts)
        start += indent;
    return starts;
}

QSizeF BitmapText::contentSize() const {
    return QSizeF(advances().back(), glyph(0).source.height());
}

QRectF BitmapText::paintedRect() const {
    const auto [first, last] = std::ranges::minmax(positions());
    // Adds a full cell because a comma or point advances by half but is painted whole.
    return QRectF(first, 0, last - first + glyph(0).source.width(), glyph(0).source.height());
}

void BitmapText::paint(const Canvas& canvas) const {
    const std::vector<int> starts = positions();
    for (int i = 0; i < props.text.size(); ++i) {
        // A character outside the dictionary is not drawn but still takes its space.
        if (const auto index = QLatin1String(props.glyphs.dict).indexOf(props.text[i]); index >= 0) {
            const Picture picture = glyph(int(index));
            canvas.drawPicture(picture, QRectF(QPointF(starts[i], 0), picture.source.size()));
        }
    }
}
