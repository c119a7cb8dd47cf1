/*
 * Encodes pictures, writes files, spreads jobs over threads and wraps a tool's main program.
 * Errors go through fail as exceptions; inParallel carries them from the worker threads to its
 * caller, and runTool turns them into a message and status 1. The contact sheet measures and
 * paints text, so it needs the application that runTool creates.
 */
#include "output/Output.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QThreadPool>
#include <future>
#include <iostream>
#include <malloc.h>

namespace art {

QByteArray encoded(const QImage& picture, const QString& format) {
    // For a PNG a high "quality" means light, quick compression.
    QBuffer buffer;
    if (!picture.save(&buffer, qPrintable(format), format == "png" ? 80 : 90))
        fail("cannot encode a picture as " + format);
    return buffer.data();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Writing is buffered, so a full disk may show only at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail("cannot write " + path);
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    // On Qt's own pool, because painting from any other thread is split into tiny jobs for that pool.
    std::vector<std::packaged_task<void()>> tasks;
    // All tasks are stored before the first one starts, because the pool's jobs refer to them in
    // place and a growing vector would move them.
    for (size_t index = 0; index < count; ++index)
        tasks.emplace_back([&job, index] { job(index); });
    for (auto& task : tasks)
        QThreadPool::globalInstance()->start([&task] { task(); });
    // This must stay ahead of get, which rethrows the first failure by index: leaving earlier
    // would destroy tasks still running. A job must not call inParallel itself, as it would wait
    // here for its own thread.
    QThreadPool::globalInstance()->waitForDone();
    for (auto& task : tasks)
        task.get_future().get();
}

void writeContactSheet(const QString& path, std::vector<Labelled> pictures) {
    // Heights are compared in steps of 50, so 100 to 149 count as equal and keep their given
    // order.
    std::ranges::stable_sort(pictures, {}, [](const Labelled& one) { return one.picture.height() / 50; });
    constexpr int width = 1900, gap = 8, labelHeight = 18;
    const QSize largest(620, 400);
    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(12);

    std::vector<QRect> places;
    QPoint at(gap, gap);
    int bottom = 0;
    for (const auto& [label, picture] : pictures) {
        // Shrinks to fit but never enlarges: 1240 × 400 becomes 620 × 200, while 100 × 50 stays.
        const QSize size = picture.size().boundedTo(picture.size().scaled(largest, Qt::KeepAspectRatio));
        const int advance = std::max(size.width(), QFontMetrics(font).horizontalAdvance(label)) + gap;
        if (at.x() + advance > width)
            at = {gap, bottom + gap};
        places.emplace_back(at + QPoint(0, labelHeight), size);
        bottom = std::max(bottom, places.back().bottom());
        at.rx() += advance;
    }

    QImage sheet(width, bottom + gap, QImage::Format_RGB32);
    sheet.fill(0xff3a3836);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::lightGray);
    for (size_t i = 0; i < places.size(); ++i) {
        painter.drawText(places[i].topLeft() - QPoint(0, 4), pictures[i].label);
        painter.drawImage(
            places[i], pictures[i].picture.scaled(places[i].size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    writeFile(path, encoded(sheet, "png"));
}

int runTool(int argc, char** argv, const std::function<void(const QStringList&)>& tool) {
    // Handing every freed picture back to the kernel would cost a quarter of the time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Qt reads the platform when the application is created, so it is set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // Qt complains of a missing runtime folder
    const QGuiApplication application(argc, argv);
    try {
        // Without this check Qt would silently substitute another font.
        for (const QString family : {"LXGW WenKai", "Noto Color Emoji"})
            if (!QFontDatabase::hasFamily(family))
                fail("the font " + family + " is not installed");
        tool(application.arguments().mid(1));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}

void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace art
