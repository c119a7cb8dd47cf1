/*
 * Walks the bit-packed records of a shape and collects, for each bitmap fill, the points of the
 * edges that have it on either side. The pen, the two current sides and the style numbers carry
 * over from record to record, so everything must be read in order, even what is then dropped.
 * Styles may be replaced midway; fills gathered before that stay in the result. The byte reader
 * and the bit reader advance through the same data, whole bytes for styles and bits for records.
 */
#include "swf/Shapes.h"

#include <optional>

namespace swf {
namespace {

using enum Tag::Code;

class ShapeReader {
public:
    explicit ShapeReader(const Tag& shape) : code(shape.code), in(shape.body) {}

    std::vector<BitmapFill> read() {
        skipRectangle(in);
        if (code == Shape4) {
            skipRectangle(in);
            in.byte();
        }
        readStyles();
        // A set bit starts an edge. A clear bit is followed by five change flags, and all five
        // clear ends the shape.
        for (;;) {
            if (reader.flag())
                readEdge();
            else if (const int changes = reader.bits(5))
                readChanges(changes);
            else
                break;
        }
        // Drops fills that no edge borders. This has to wait until the end, because fillOfStyle
        // holds positions in `fills`.
        std::erase_if(fills, [](const BitmapFill& fill) { return fill.outline.isEmpty(); });
        return fills;
    }

private:
    int colourSize() const { return code == Shape3 || code == Shape4 ? 4 : 3; }

    int readCount() {
        const int count = in.byte();
        // In the first shape version 0xff is simply 255; in later ones it announces a 16-bit
        // count.
        return count == 0xff && code != Shape ? in.little<quint16>() : count;
    }

    void readStyles() {
        // Each new table numbers its styles from 1 again, while `fills` keeps growing.
        fillOfStyle.clear();
        for (int style = 1, count = readCount(); style <= count; ++style) {
            // Colours and gradients use up a number as well: a colour followed by the first bitmap
            // gives style 2 at position 0. Style 0 means no fill and never becomes a key.
            if (const auto fill = readFill()) {
                fillOfStyle[style] = fills.size();
                fills.push_back(*fill);
            }
        }
        for (int left = readCount(); left > 0; --left)
            skipLineStyle();
        // In the middle of a shape the reader still holds bits from before the styles; they must
        // go before the new widths are read.
        reader.align();
        fillBits = reader.bits(4);
        lineBits = reader.bits(4);
    }

    std::optional<BitmapFill> readFill() {
        constexpr int solid = 0, focalGradient = 0x13, firstBitmapKind = 0x40;
        const int kind = in.byte();
        if (kind >= firstBitmapKind) {
            const auto bitmap = in.little<quint16>();
            // The matrix scales pixels to twips.
            return BitmapFill{bitmap, readMatrix(in).scale(1 / twipsPerPoint, 1 / twipsPerPoint)};
        }
        if (kind == solid) {
            in.bytes(colourSize());
        } else {
            readMatrix(in);
            // Each stop is a position byte and a colour, so two stops with alpha take 2 * (1 + 4)
            // = 10 bytes.
            const int stops = in.byte() & 0x0f;
            in.bytes(stops * (1 + colourSize()) + (kind == focalGradient ? 2 : 0));
        }
        return std::nullopt;
    }

    void skipLineStyle() {
        in.bytes(2); // width
        const int flags = code == Shape4 ? in.little<quint16>() : 0;
        // Bits 4 and 5 holding 2 add a two-byte value, and bit 3 puts a fill in place of the
        // colour. That fill's result is dropped, so bitmaps on lines are not collected.
        const bool mitred = (flags >> 4 & 3) == 2, filled = flags & 8;
        if (mitred)
            in.bytes(2);
        if (filled)
            readFill();
        else
            in.bytes(colourSize());
    }

    void readChanges(int changes) {
        // The fields follow in the order tested below. New styles come last, since the side and
        // line numbers of this record still use the old bit widths.
        enum { Move = 1, LeftFill = 2, RightFill = 4, Line = 8, NewStyles = 16 };
        if (changes & Move)
            pen = readOffset(reader.bits(5));
        if (changes & LeftFill)
            sides[0] = reader.bits(fillBits);
        if (changes & RightFill)
            sides[1] = reader.bits(fillBits);
        if (changes & Line)
            reader.bits(lineBits);
        if (changes & NewStyles)
            readStyles();
    }

    void readEdge() {
        const bool straight = reader.flag();
        const int size = reader.bits(4) + 2;
        if (!straight) {
            // A curve is taken as two straight lines through its control point. The curve lies
            // within their bounds, so the outline never covers too little.
            drawBy(readOffset(size));
            drawBy(readOffset(size));
        } else if (reader.flag()) {
            drawBy(readOffset(size));
        } else {
            const QPointF direction = reader.flag() ? QPointF(0, 1) : QPointF(1, 0);
            drawBy(direction * reader.signedBits(size) / twipsPerPoint);
        }
    }

    QPointF readOffset(int size) {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated.
        const int x = reader.signedBits(size);
        return QPointF(x, reader.signedBits(size)) / twipsPerPoint;
    }

    void drawBy(QPointF offset) {
        for (const int style : sides)
            if (fillOfStyle.contains(style))
                fills[fillOfStyle[style]].outline << pen << pen + offset;
        pen += offset;
    }

    Tag::Code code;
    ByteReader in;
    BitReader reader{in};
    std::vector<BitmapFill> fills;
    QHash<int, size_t> fillOfStyle;
    int fillBits = 0;
    int lineBits = 0;
    int sides[2] = {};
    QPointF pen;
};

} // namespace

bool isShape(Tag::Code code) {
    return code == Shape || code == Shape2 || code == Shape3 || code == Shape4;
}

std::vector<BitmapFill> bitmapFills(const Tag& shape) {
    return ShapeReader(shape).read();
}

} // namespace swf
