#pragma once

#include "assets/AssetLibrary.h"
#include "display/Node.h"

struct SpriteClipProps {
    std::shared_ptr<const Sprite> sprite;
};

/// Plays a library's sprite once, a frame at a time, from when it comes onto the stage.
class SpriteClip : public Node {
public:
    using Props = SpriteClipProps;
    explicit SpriteClip(const Props& props) : sprite(props.sprite) {}

    /// Its last frame has been shown.
    std::function<void()> onEnd;

protected:
    QRectF paintedRect() const override;
    void paint(const Canvas& canvas) const override;
    void addedToStage() override;
    void removedFromStage() override { running.end(); }

private:
    const std::vector<Sprite::Piece>& pieces() const;

    std::shared_ptr<const Sprite> sprite;
    std::size_t frame = 0;
    Lifetime running;
};
