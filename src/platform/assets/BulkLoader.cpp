/*
 * Fetches pictures, decodes them and caches each one together with its file. load() gathers
 * callers by address, so that one fetch serves all who ask while it is under way; decode() looks
 * in the cache first and fills it after. Failures are not cached, so a later load tries again.
 */
#include "assets/BulkLoader.h"

#include "base/Guard.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QImage decoded(QByteArray bytes) {
    constexpr int largestSide = 4096;
    QBuffer buffer(&bytes);
    // Goes by the content, whatever the address ends in, and leaves Qt's other decoders out of reach.
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    // The size is known from the header, before the pixels are decoded; at 4096 a side, they would
    // take 64 MB.
    if (std::max(reader.size().width(), reader.size().height()) > largestSide)
        return {};
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace

BulkLoader::Loaded BulkLoader::cached(const QString& address) const {
    const auto* held = pictures.object(address);
    return held ? held->value : Loaded();
}

BulkLoader::Loaded BulkLoader::decode(const QString& address, const QByteArray& file) {
    if (const auto* held = pictures.object(address))
        return held->value;
    const Loaded picture{decoded(file), file};
    if (picture.image.isNull())
        return {};
    // A 1000 by 1000 picture with a file of 200,000 bytes costs 4,200,000: three fit the 16 MB
    // budget, and a fourth pushes out the least recently used.
    const qsizetype cost = picture.image.sizeInBytes() + file.size();
    pictures.insert(address, new memory::Held<Loaded>(picture, cost), cost);
    return picture;
}

void BulkLoader::load(const QString& address, Callback<const Loaded&> done) {
    auto& callers = waiting[address];
    callers.push_back(std::move(done));
    if (callers.size() > 1)
        return;
    fetcher.fetch(address, [=, this](const std::optional<QByteArray>& bytes) {
        const Loaded picture = bytes ? decode(address, *bytes) : Loaded();
        if (bytes && picture.image.isNull())
            fetcher.failed(fetcher.nameOf(address), "not a picture");
        // Taken out before the calls, so a caller that loads the same address again starts a new
        // fetch.
        for (const auto& caller : waiting.take(address))
            guarded([&] { caller(picture); });
    });
}
