#pragma once

#include "anim/Timers.h"

#include <QObject>
#include <QSet>

class QNetworkAccessManager;

/// Gets the bytes at an address: a file below the root folder, or an http or https GET.
/// It tries twice, and always answers on a later turn of the loop.
class Fetcher {
public:
    using Done = std::function<void(const std::optional<QByteArray>&)>;
    using Progress = std::function<void(double fraction)>;

    static constexpr int timeOut = 10'000;
    static constexpr qsizetype largest = 256 << 20;

    Fetcher(const QString& root, Timers& timers) : root(root), timers(timers) {}

    /// A place that files come from, at the address that is fetched, and how messages call it.
    struct Folder {
        QString address;
        QString name;
    };

    /// Turns what callers ask for into the address that is fetched.
    std::function<QString(const QString&)> resolve = [](const QString& address) { return address; };
    /// Asked whenever a remote file is named, since the places may change.
    std::function<std::vector<Folder>()> folders = [] { return std::vector<Folder>(); };
    /// Names what could not be had, as nameOf() does, and then why after ": " when there is more to say.
    Signal<const QString&> onFailed;
    /// Names each file that failed, once a run: a damaged library may fail picture by picture.
    Signal<const QString&> onFileFailed;

    /// How messages name an address, which may hold secrets in its host, user, query or fragment: a local file by its
    /// path, a remote one by its path below the nearest of the folders ("ui/version from the resource server"), and
    /// any other remote address not at all.
    QString nameOf(const QString& address) const;

    void fetch(const QString& address, Done done, Progress progress = {});
    /// Tells of a file, named as nameOf() names it, that could not be had or whose bytes are bad.
    void failed(const QString& file, const QString& reason = {});
    bool busy() const { return pending > 0; }

private:
    QString named(const QString& resolved) const;
    std::optional<QByteArray> readFile(const QString& path) const;
    void get(const QString& url, int triesLeft, const Done& done, const Progress& progress);

    QString root;
    Timers& timers;
    int pending = 0;
    QSet<QString> failedFiles;
    QNetworkAccessManager* network = nullptr;
    /// Parent of all that is in flight.
    QObject context;
};
