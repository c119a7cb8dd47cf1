#pragma once

#include "assets/Fetcher.h"
#include "base/Memory.h"

#include <QCache>
#include <QImage>

/// Loads pictures by address, many at a time, and keeps the most used within a budget.
class BulkLoader {
public:
    /// The image is null for a picture that could not be had.
    struct Loaded {
        QImage image;
        /// Far smaller than the image, and enough to get it back at once.
        QByteArray file;

        /// Nothing else shares its picture.
        bool isDetached() const { return image.isDetached(); }
    };

    explicit BulkLoader(Fetcher& fetcher) : fetcher(fetcher) {}

    /// Empty unless it is at hand.
    Loaded cached(const QString& address) const;
    void load(const QString& address, Callback<const Loaded&> done);
    /// From the cache, or else from the file.
    Loaded decode(const QString& address, const QByteArray& file);

private:
    Fetcher& fetcher;
    QCache<QString, memory::Held<Loaded>> pictures{16 << 20};
    QHash<QString, std::vector<Callback<const Loaded&>>> waiting;
};
