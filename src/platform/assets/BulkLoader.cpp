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
    if (std::max(reader.size().width(), reader.size().height()) > largestSide)
        return {};
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace

QImage BulkLoader::cached(const QString& address) const {
    const QImage* held = pictures.object(address);
    return held ? *held : QImage();
}

void BulkLoader::load(const QString& address, Callback<const QImage&> done) {
    auto& callers = waiting[address];
    callers.push_back(std::move(done));
    if (callers.size() > 1)
        return;
    fetcher.fetch(address, [=, this](const std::optional<QByteArray>& bytes) {
        const QImage image = bytes ? decoded(*bytes) : QImage();
        if (!image.isNull())
            pictures.insert(address, new QImage(image), image.sizeInBytes());
        else if (bytes)
            fetcher.onFailed(address + ": not a picture");
        for (const auto& caller : waiting.take(address))
            guarded([&] { caller(image); });
    });
}
