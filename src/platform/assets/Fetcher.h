#pragma once

#include "anim/Timers.h"

#include <QObject>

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

    /// Turns what callers ask for into the address that is fetched.
    std::function<QString(const QString&)> resolve = [](const QString& address) { return address; };
    /// Names what could not be had, as nameOf() does.
    Signal<const QString&> onFailed;

    /// How messages name an address: a file by its path, a remote address not at all, since it may hold secrets.
    QString nameOf(const QString& address) const;

    void fetch(const QString& address, Done done, Progress progress = {});
    bool busy() const { return pending > 0; }

private:
    std::optional<QByteArray> readFile(const QString& path) const;
    void get(const QString& url, int triesLeft, const Done& done, const Progress& progress);

    QString root;
    Timers& timers;
    int pending = 0;
    QNetworkAccessManager* network = nullptr;
    /// Parent of all that is in flight.
    QObject context;
};
