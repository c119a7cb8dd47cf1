/*
 * Steps through a sprite by one frame at each onFrame signal while on the stage, and draws the
 * pieces of the current one. With three frames, two signals advance it and the third calls onEnd.
 * Leaving the stage keeps the frame reached.
 */
#include "ui/SpriteClip.h"

#include "display/Runtime.h"

const std::vector<Sprite::Piece>& SpriteClip::pieces() const {
    static const std::vector<Sprite::Piece> none;
    // Without a sprite or frames nothing is drawn, yet onEnd still runs at the first signal.
    return sprite && frame < sprite->frames.size() ? sprite->frames[frame] : none;
}

QRectF SpriteClip::paintedRect() const {
    QRectF covered;
    for (const auto& piece : pieces())
        covered |= piece.transform.mapRect(QRectF(piece.picture.rect()));
    return covered;
}

void SpriteClip::paint(const Canvas& canvas) const {
    for (const auto& piece : pieces()) {
        Canvas placed = canvas;
        placed.transform = piece.transform * canvas.transform;
        placed.alpha *= piece.alpha;
        placed.scaling = true;
        placed.drawPicture({piece.picture}, piece.picture.rect());
    }
}

void SpriteClip::addedToStage() {
    Runtime::current().onFrame.connect(running, [this] {
        if (sprite && frame + 1 < sprite->frames.size()) {
            change(frame, frame + 1);
            return;
        }
        running.end();
        if (onEnd)
            onEnd();
    });
}
