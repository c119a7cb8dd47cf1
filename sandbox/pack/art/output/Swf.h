#pragma once

#include <QImage>
#include <vector>

namespace art {

/// A picture encoded as the body of a bitmap tag.
struct SwfBitmap {
    static SwfBitmap lossless(const QImage& picture);
    static SwfBitmap jpeg(const QImage& picture);

    int tag = 0;
    QByteArray data;
};

/// Writes an asset library: an uncompressed SWF container of exported bitmaps and sprites.
class SwfWriter {
public:
    void addBitmap(const QString& name, const SwfBitmap& bitmap);
    /// A holder whose only child plays the frames, each centred `lift` pixels above the origin.
    void addClip(const QString& name, const std::vector<QImage>& frames, int lift = 0);
    QByteArray file() const;

private:
    int define(int tag, const QByteArray& body);
    int defineShape(const QImage& picture);

    QByteArray tags;
    std::vector<std::pair<int, QString>> exports;
    int lastId = 0;
};

} // namespace art
