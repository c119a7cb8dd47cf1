#pragma once

#include "assets/AssetRegistry.h"
#include "assets/Fetcher.h"

#include <QSet>
#include <deque>

struct LoadOptions {
    /// Keep the result, and answer later requests for the address from it.
    bool cache = true;
    Callback<double> progress;
};

/// Serves one request at a time, in the order asked. One that fails completes with nothing.
class Loader {
public:
    Loader(Fetcher& fetcher, AssetRegistry& assets) : fetcher(fetcher), assets(assets) {}

    void loadBytes(const QString& address, Callback<const std::optional<QByteArray>&> done, LoadOptions options = {});
    void loadText(const QString& address, Callback<const std::optional<QString>&> done, LoadOptions options = {});
    /// Adds the library's contents to the asset registry, once. Completes with whether they are there.
    void loadLibrary(const QString& address, Callback<bool> done, Callback<double> progress = {});
    /// Completes when all have ended; the progress is that of the whole batch.
    void loadLibraries(const QStringList& addresses, Callback<> done, Callback<double> progress = {});

    bool busy() const { return !queue.empty() || reports > 0; }

private:
    struct Request {
        QString address;
        bool cache;
        Fetcher::Progress progress;
        Fetcher::Done done;
    };

    void enqueue(Request request);
    void enqueueLibrary(const QString& address, std::function<void(bool)> done, Fetcher::Progress progress);
    Callback<const QString&> brokenPictureIn(const QString& library);
    void serve();
    void finish(const std::optional<QByteArray>& bytes);

    Fetcher& fetcher;
    AssetRegistry& assets;
    std::deque<Request> queue;
    QHash<QString, QByteArray> cached;
    QSet<QString> libraries;
    /// Of bad pictures, not yet told.
    int reports = 0;
    QObject context;
    Lifetime life;
};
