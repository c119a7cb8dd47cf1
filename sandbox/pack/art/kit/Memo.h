#pragma once

#include <QImage>
#include <future>
#include <map>
#include <mutex>

namespace art {

/// Draws a costly picture once, however many threads ask for it.
class Memo {
public:
    QImage operator()(const QString& key, const std::function<QImage()>& draw) {
        std::unique_lock lock(mutex);
        const auto picture = pictures.try_emplace(key, std::async(std::launch::deferred, draw)).first->second;
        lock.unlock();
        return picture.get();
    }

private:
    std::mutex mutex;
    std::map<QString, std::shared_future<QImage>> pictures;
};

} // namespace art
