/*
 * Each load becomes a Request in one queue, and only its front is in progress: enqueue() calls
 * serve() when the queue was idle, and finish() pops the front and starts the next. Library loads
 * ride the same queue, with a completion that decodes the bytes into the asset registry and
 * remembers the address in libraries.
 */
#include "assets/Loader.h"

#include "base/ByteReader.h"
#include "base/Guard.h"

void Loader::loadBytes(const QString& address, Callback<const std::optional<QByteArray>&> done, LoadOptions options) {
    enqueue({address, options.cache, options.progress, std::move(done)});
}

void Loader::loadText(const QString& address, Callback<const std::optional<QString>&> done, LoadOptions options) {
    enqueue({address, options.cache, options.progress, [done = std::move(done)](const auto& bytes) {
                 done(bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt);
             }});
}

void Loader::loadLibrary(const QString& address, Callback<bool> done, Callback<double> progress) {
    enqueueLibrary(address, std::move(done), std::move(progress));
}

void Loader::loadLibraries(const QStringList& addresses, Callback<> done, Callback<double> progress) {
    const int count = int(addresses.size());
    for (int i = 0; i < count; ++i) {
        // Only the last entry's end calls done, which relies on the queue serving in order; a
        // failed library does not stop the batch.
        const auto ended = [=](bool) {
            if (i == count - 1)
                done();
        };
        // The second of four libraries, half fetched, reports (1 + 0.5) / 4 = 0.375.
        enqueueLibrary(addresses[i], ended, [=](double fraction) { progress((i + fraction) / count); });
    }
}

void Loader::enqueueLibrary(const QString& address, std::function<void(bool)> done, Fetcher::Progress progress) {
    enqueue({address, false, std::move(progress), [=, this](const auto& bytes) {
                 const QString name = fetcher.nameOf(address);
                 try {
                     if (bytes && !libraries.contains(address)) {
                         assets.addLibrary(std::make_shared<AssetLibrary>(*bytes, brokenPictureIn(name)));
                         // Reached only if decoding did not throw, so a later request fetches a
                         // broken library again.
                         libraries.insert(address);
                     }
                 } catch (const DecodeError& error) {
                     fetcher.failed(name, error.what());
                 }
                 done(libraries.contains(address));
             }});
}

Callback<const QString&> Loader::brokenPictureIn(const QString& library) {
    // Pictures are decoded as they are drawn, and what hears of it may draw too.
    return {life, [=, this](const QString& what) {
                // Counted until the queued report runs, which keeps busy() true in between.
                ++reports;
                QMetaObject::invokeMethod(
                    &context,
                    [=, this] {
                        --reports;
                        guarded([&] { fetcher.failed(library, what); });
                    },
                    Qt::QueuedConnection);
            }};
}

void Loader::enqueue(Request request) {
    queue.push_back(std::move(request));
    if (queue.size() == 1)
        serve();
}

void Loader::serve() {
    const Request& request = queue.front();
    // What is already held is answered through the event loop, so done does not run inside the
    // call that asked.
    if (libraries.contains(request.address) || (request.cache && cached.contains(request.address)))
        QMetaObject::invokeMethod(
            &context, [this] { guarded([this] { finish(cached.value(queue.front().address)); }); },
            Qt::QueuedConnection);
    else
        fetcher.fetch(
            request.address, [this](const auto& bytes) { finish(bytes); }, request.progress);
}

void Loader::finish(const std::optional<QByteArray>& bytes) {
    const Request request = std::move(queue.front());
    queue.pop_front();
    if (bytes && request.cache)
        cached.insert(request.address, *bytes);
    // The next request starts before done runs: if done enqueued into an empty queue first,
    // enqueue() would serve that request and this check would serve it again.
    if (!queue.empty())
        serve();
    request.progress(1);
    request.done(bytes);
}
