/*
 * Builds the shade from at most four rectangles around the opening, and replaces them at each
 * call.
 */
#pragma once

#include "display/Shape.h"

/// Darkens its area, all but one rectangle.
class Shade : public Node {
public:
    void setOpening(const QRectF& opening) {
        const QRectF whole = rect();
        removeChildren();
        // Above, left, right, below. An opening flush with the left edge makes the second one zero
        // wide, so it is skipped.
        for (const QRectF& part : {QRectF(whole.topLeft(), QPointF(whole.right(), opening.top())),
                                   QRectF(QPointF(0, opening.top()), opening.bottomLeft()),
                                   QRectF(opening.topRight(), QPointF(whole.right(), opening.bottom())),
                                   QRectF(QPointF(0, opening.bottom()), whole.bottomRight())})
            if (part.isValid())
                add<Rectangle>({part});
    }
};
