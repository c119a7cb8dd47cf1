#pragma once

#include <QImage>
#include <functional>
#include <vector>

/// What the drawing tools share. Failures are thrown as std::runtime_error.
namespace art {

/// `format` is "png" or "jpg".
QByteArray encoded(const QImage& picture, const QString& format);
/// Makes the folders on the way.
void writeFile(const QString& path, const QByteArray& bytes);
/// Calls `job` with 0 to count - 1 on all cores.
void inParallel(size_t count, const std::function<void(size_t)>& job);

struct Labelled {
    QString label;
    QImage picture;
};
void writeContactSheet(const QString& path, std::vector<Labelled> pictures);

/// Runs a tool without a display, and turns an exception into a message and a failing status.
int runTool(int argc, char** argv, const std::function<void(const QStringList& arguments)>& tool);
[[noreturn]] void fail(const QString& message);

} // namespace art
