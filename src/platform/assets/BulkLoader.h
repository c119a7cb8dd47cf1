#pragma once

#include "assets/Fetcher.h"

#include <QCache>
#include <QImage>

/// Loads pictures by address, many at a time, and keeps the most used within a budget.
class BulkLoader {
public:
    explicit BulkLoader(Fetcher& fetcher) : fetcher(fetcher) {}

    /// Null unless it is at hand.
    QImage cached(const QString& address) const;
    /// Completes with a null image on failure.
    void load(const QString& address, Callback<const QImage&> done);

private:
    Fetcher& fetcher;
    QCache<QString, QImage> pictures{32 << 20};
    QHash<QString, std::vector<Callback<const QImage&>>> waiting;
};
