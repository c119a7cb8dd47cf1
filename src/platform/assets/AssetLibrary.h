#pragma once

#include "base/Lifetime.h"

#include <QHash>
#include <QImage>
#include <QTransform>
#include <memory>
#include <vector>

/// An animation, flattened: every frame lists its pictures from back to front.
struct Sprite {
    struct Piece {
        QImage picture;
        /// From the picture's pixels to the sprite's points.
        QTransform transform;
        double alpha = 1;
    };

    std::vector<std::vector<Piece>> frames;
};

/// The exported bitmaps and sprites of one .swf container. They are decoded when asked for, and not kept.
class AssetLibrary {
public:
    /// Throws DecodeError. `onBroken` hears of the first picture that cannot be decoded: its name and why.
    explicit AssetLibrary(const QByteArray& file, Callback<const QString&> onBroken = {});
    ~AssetLibrary();

    QStringList names() const;
    /// Premultiplied or opaque; null when the name is no bitmap or its data is bad.
    QImage bitmap(const QString& name) const;
    /// Null when the name is no sprite or its data is bad.
    std::shared_ptr<const Sprite> sprite(const QString& name) const;

private:
    void broken(const QString& name, const std::exception& error) const;

    class Contents;
    std::unique_ptr<Contents> contents;
    mutable Callback<const QString&> onBroken;
};
