/*
 * Answers requests for bytes, from files below a root folder or over HTTP. fetch() resolves the
 * address and wraps the caller's callback in one that lowers the pending count and reports a
 * failure before passing the answer on. readFile() or get() supplies that answer, and get() may
 * try again first, with the request still counted as pending.
 */
#include "assets/Fetcher.h"

#include "base/Address.h"
#include "base/Guard.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Schemes are case-insensitive: "HTTP://host/" is as remote as "http://host/".
bool isRemote(const QString& address) {
    return address.startsWith("http://", Qt::CaseInsensitive) || address.startsWith("https://", Qt::CaseInsensitive);
}

} // namespace

void Fetcher::fetch(const QString& address, Done done, Progress progress) {
    const QString resolved = resolve(address);
    const Done finish = [=, this, done = std::move(done)](const std::optional<QByteArray>& bytes) {
        --pending;
        guarded([&] {
            if (!bytes)
                failed(named(resolved));
            done(bytes);
        });
    };
    ++pending;
    // One try left after the first makes two. A local read is queued, so that it too answers on a
    // later turn.
    if (isRemote(resolved))
        get(resolved, 1, finish, progress);
    else
        QMetaObject::invokeMethod(
            &context, [=, this] { finish(readFile(resolved)); }, Qt::QueuedConnection);
}

void Fetcher::failed(const QString& file, const QString& reason) {
    onFailed(reason.isEmpty() ? file : file + ": " + reason);
    if (!failedFiles.contains(file)) {
        failedFiles.insert(file);
        onFileFailed(file);
    }
}

QString Fetcher::nameOf(const QString& address) const {
    return named(resolve(address));
}

QString Fetcher::named(const QString& resolved) const {
    if (!resolved.contains(u':'))
        return shownAddress(resolved);
    // The nearest folder is the one that leaves the shortest path.
    std::optional<QString> path;
    QString from;
    // If one folder leaves ui/star.png and another star.png, the second names the file; on a tie
    // the earlier folder stays.
    for (const Folder& folder : folders()) {
        if (const auto below = pathBelow(folder.address, resolved); below && (!path || below->size() < path->size())) {
            path = below;
            from = folder.name;
        }
    }
    return path ? *path + " from " + from : QStringLiteral("a remote address");
}

std::optional<QByteArray> Fetcher::readFile(const QString& address) const {
    // A folder's query means nothing to the file system.
    const QString clean = QDir::cleanPath(shownAddress(address));
    // Checked after cleaning, which folds a/../b.png into b.png but turns a/../../b.png into
    // ../b.png, outside the root and refused. The colon rules out drive letters and Qt's resource
    // paths.
    if (clean.contains(u':') || clean.contains(u'\0') || clean.startsWith(u'/') || clean.section(u'/', 0, 0) == "..")
        return std::nullopt;
    QFile file(root + u'/' + clean);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largest)
        return std::nullopt;
    return file.readAll();
}

void Fetcher::get(const QString& url, int triesLeft, const Done& done, const Progress& progress) {
    if (!network)
        network = new QNetworkAccessManager(&context);
    QNetworkReply* reply = network->get(QNetworkRequest(QUrl(url)));
    const auto request = std::make_shared<Lifetime>();
    // Arming the same name replaces the timer, so the 10 seconds count from the last progress:
    // bytes at second 9 move the limit to second 19.
    const auto watch = [=, this] { timers.doOnce(*request, "time-out", timeOut, [reply] { reply->abort(); }); };
    watch();

    QObject::connect(reply, &QNetworkReply::downloadProgress, &context, [=](qint64 received, qint64 total) {
        // The total counts as well, so a declared size over the limit stops the transfer before
        // that much has arrived.
        if (std::max(received, total) > largest)
            return reply->abort();
        watch();
        if (progress && total > 0)
            guarded([&] { progress(double(received) / double(total)); });
    });
    // Queued, because abort() emits finished from within itself, and the answer would otherwise
    // run inside the handler that aborted.
    QObject::connect(
        reply, &QNetworkReply::finished, &context,
        [=, this] {
            // Retires the time-out, which holds a bare pointer to the reply that is about to be
            // deleted.
            request->end();
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError)
                done(reply->readAll());
            else if (triesLeft > 0)
                get(url, triesLeft - 1, done, progress);
            else
                done(std::nullopt);
        },
        Qt::QueuedConnection);
}
