#include "display/Canvas.h"

#include "base/Memory.h"
#include "base/Number.h"
#include "display/Blend.h"

#include <QHash>
#include <QPainter>
#include <array>
#include <climits>
#include <cmath>

namespace {

constexpr double largestSide = 8192, largestArea = 16 << 20;

/// How far a size must shrink, to at most 1, for a picture of it to be made: a text can be of any length.
double affordable(QSizeF size) {
    return std::min({1.0, largestSide / size.width(), largestSide / size.height(),
                     std::sqrt(largestArea / (size.width() * size.height()))});
}

QImage tinted(QImage image, Tint tint) {
    if (tint == Tint::None)
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int gain = tint == Tint::Bright ? 300 : 200;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = row; pixel != row + image.width(); ++pixel) {
            const int alpha = qAlpha(*pixel), grey = qGray(*pixel) * 7 / 8;
            const auto lit = [&](int channel) { return std::min(alpha, channel * gain >> 8); };
            *pixel = tint == Tint::Grey ? qRgba(grey, grey, grey, alpha)
                                        : qRgba(lit(qRed(*pixel)), lit(qGreen(*pixel)), lit(qBlue(*pixel)), alpha);
        }
    }
    return image;
}

/// The four cuts along one side; margins that do not fit shrink together.
std::array<int, 4> cuts(int length, double before, double after) {
    const double fit = std::min(1.0, length / std::max(1.0, before + after));
    return {0, roundToInt(before * fit), length - roundToInt(after * fit), length};
}

QImage sliced(const QImage& source, Grid grid, QSize size, double scale) {
    // Leaves at least one pixel in the middle to stretch.
    auto fromX = cuts(source.width() - 1, grid.left, grid.right);
    auto fromY = cuts(source.height() - 1, grid.top, grid.bottom);
    ++fromX[2], ++fromX[3], ++fromY[2], ++fromY[3];
    const auto toX = cuts(size.width(), grid.left * scale, grid.right * scale);
    const auto toY = cuts(size.height(), grid.top * scale, grid.bottom * scale);

    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto part = [&](const auto& xs, const auto& ys) {
                return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            };
            const QRect from = part(fromX, fromY), to = part(toX, toY);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to.topLeft(),
                                  source.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    return result;
}

/// For each row of `within`, its first and last column that is not fully transparent; the first lies past the last
/// in a row with none.
std::vector<std::pair<int, int>> shownColumns(const QImage& image, const QRect& within) {
    const QImage pixels =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::pair<int, int>> rows;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int left = within.right() + 1, right = within.left() - 1;
        for (int x = within.left(); x <= within.right(); ++x)
            if (qAlpha(row[x]) != 0)
                left = std::min(left, x), right = std::max(right, x);
        rows.emplace_back(left, right);
    }
    return rows;
}

/// The union of `rects`, as a region holds it: one rectangle for each run of rows, as wide as all that cover those
/// rows. Made at once, where adding them one by one would merge the whole region again for each; one by one where the
/// rectangles covering a row leave a gap between them. A sweep down the rows keeps only the few that cover the rows at
/// hand: an outline's bands each meet only those beside them.
QRegion stacked(std::vector<QRect> rects) {
    std::ranges::sort(rects, {}, &QRect::top);
    std::vector<int> edges;
    for (const QRect& rect : rects)
        edges.insert(edges.end(), {rect.top(), rect.bottom() + 1});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> bands, covering;
    std::vector<std::pair<int, int>> spans;
    std::size_t next = 0;
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const int top = edges[edge], bottom = edges[edge + 1] - 1;
        // Every rectangle that has begun and not ended covers all of these rows: they lie between two edges.
        for (; next < rects.size() && rects[next].top() <= top; ++next)
            covering.push_back(rects[next]);
        std::erase_if(covering, [&](const QRect& rect) { return rect.bottom() < top; });
        if (covering.empty())
            continue;
        spans.clear();
        for (const QRect& rect : covering)
            spans.emplace_back(rect.left(), rect.right());
        std::ranges::sort(spans);
        int covered = spans.front().second;
        for (const auto& [from, to] : spans) {
            if (from > covered + 1) {
                QRegion region;
                for (const QRect& rect : rects)
                    region += rect;
                return region;
            }
            covered = std::max(covered, to);
        }
        const int left = spans.front().first, right = covered;
        if (!bands.empty() && bands.back().bottom() + 1 == top && bands.back().left() == left &&
            bands.back().right() == right)
            bands.back().setBottom(bottom);
        else
            bands.emplace_back(QPoint(left, top), QPoint(right, bottom));
    }
    QRegion region;
    region.setRects(bands.data(), int(bands.size()));
    return region;
}

} // namespace

Picture Picture::cell(const QImage& strip, int index, int columns, int rows) {
    const int width = strip.width() / columns, height = strip.height() / rows;
    return {strip, QRect(index % columns * width, index / columns * height, width, height)};
}

QRect Picture::visible() const {
    const QRect within = source & image.rect();
    if (!image.hasAlphaChannel() || within.isEmpty())
        return within;
    // Found once for each picture: figures and glows stand in wide transparent margins, and what is repainted
    // around them each time they change need not include those.
    static QHash<std::pair<qint64, QRect>, QRect> found;
    const auto key = std::pair(image.cacheKey(), within);
    if (const auto held = found.constFind(key); held != found.cend())
        return *held;
    int left = within.right() + 1, right = within.left() - 1, top = within.bottom() + 1, bottom = within.top() - 1;
    const auto rows = shownColumns(image, within);
    for (int y = 0; y < int(rows.size()); ++y) {
        if (rows[y].first > rows[y].second)
            continue;
        left = std::min(left, rows[y].first), right = std::max(right, rows[y].second);
        top = std::min(top, within.top() + y), bottom = std::max(bottom, within.top() + y);
    }
    const QRect shown =
        left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1) & within;
    // Pictures come and go by the thousand in a long run; forgetting all now and then keeps this small.
    if (found.size() > 4096)
        found.clear();
    found.insert(key, shown);
    return shown;
}

std::vector<QRect> Picture::outline() const {
    static QHash<std::pair<qint64, QRect>, std::vector<QRect>> found;
    const QRect shown = visible();
    const auto key = std::pair(image.cacheKey(), source);
    if (const auto held = found.constFind(key); held != found.cend())
        return *held;
    if (found.size() > 4096)
        found.clear();
    if (shown.isEmpty() || !image.hasAlphaChannel())
        return *found.insert(key, shown.isEmpty() ? std::vector<QRect>() : std::vector{shown});
    const auto rows = shownColumns(image, shown);
    constexpr int bandRows = 24;
    std::vector<QRect> bands;
    for (int top = 0; top < int(rows.size()); top += bandRows) {
        const int bottom = std::min(int(rows.size()), top + bandRows) - 1;
        // A smoothed pixel also takes from the rows and the columns beside it.
        int left = shown.right() + 1, right = shown.left() - 1;
        for (int y = std::max(0, top - 1); y <= std::min(int(rows.size()) - 1, bottom + 1); ++y)
            left = std::min(left, rows[y].first), right = std::max(right, rows[y].second);
        const QRect whole(shown.left(), shown.top() + top, shown.width(), bottom - top + 1);
        bands.push_back(left > right ? QRect()
                                     : QRect(left - 1, whole.top(), right - left + 3, whole.height()) & whole);
    }
    return *found.insert(key, bands);
}

QRegion Picture::outlineOn(const QRectF& target, const QTransform& transform, const QRect& within) const {
    const double scaleX = target.width() / source.width(), scaleY = target.height() / source.height();
    std::vector<QRect> onDevice;
    for (const QRect& band : outline()) {
        const QRectF drawn(target.x() + (band.x() - source.x()) * scaleX, target.y() + (band.y() - source.y()) * scaleY,
                           band.width() * scaleX, band.height() * scaleY);
        // Where bands overlap, the region holds a pixel once, so nothing is drawn twice.
        const QRect mapped = transform.mapRect(drawn).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (!band.isEmpty() && (within.isEmpty() || mapped.intersects(within)))
            onDevice.push_back(mapped);
    }
    const QRegion shape = stacked(std::move(onDevice));
    return within.isEmpty() ? shape : shape & within;
}

QRectF Picture::visibleIn(const QRectF& target) const {
    if (source.isEmpty())
        return {};
    const QRect shown = visible();
    if (shown == source)
        return target;
    if (shown.isEmpty())
        return {};
    const double scaleX = target.width() / source.width(), scaleY = target.height() / source.height();
    return {target.x() + (shown.x() - source.x()) * scaleX, target.y() + (shown.y() - source.y()) * scaleY,
            shown.width() * scaleX, shown.height() * scaleY};
}

namespace {

/// Frames for which a copy at a size may go unused before it goes: a breath passes through its sizes far more often.
constexpr qint64 idleFrames = 300;
/// A frame repaints only what changed, which may lie elsewhere from one frame to the next: what the last few used
/// stays.
constexpr qint64 recentFrames = 4;

} // namespace

void PictureCache::nextFrame() {
    // Copies of a figure that is no longer shown would otherwise stay until another's needed their room.
    if (++frame % idleFrames == 0)
        dropIdle();
    if (imageBytes > budget)
        makeRoom();
}

void PictureCache::makeRoom() {
    if (imageBytes <= budget)
        return;
    std::vector<std::pair<qint64, const Key*>> idle;
    for (const auto& [key, kept] : images)
        if (kept.used < frame - recentFrames)
            idle.emplace_back(kept.used, &key);
    std::ranges::sort(idle, {}, &std::pair<qint64, const Key*>::first);
    for (const auto& [used, key] : idle) {
        if (imageBytes <= budget)
            break;
        const auto found = images.find(*key);
        imageBytes -= found->second.held->bytes;
        images.erase(found);
    }
}

void PictureCache::dropIdle() {
    for (auto held = sized.begin(); held != sized.end();)
        if (held->used < frame - idleFrames) {
            sizedBytes -= held->image.sizeInBytes();
            if (held->image.isDetached())
                memory::letGo(held->image.sizeInBytes());
            held = sized.erase(held);
        } else {
            ++held;
        }
}

QImage PictureCache::getSized(const Key& key, const std::function<QImage()>& render) {
    if (const auto held = sized.find(key); held != sized.end()) {
        held->used = frame;
        return held->image;
    }
    const qsizetype bytes = qsizetype(std::abs(key.size.width())) * std::abs(key.size.height()) * 4;
    if (sizedBytes + bytes > sizedBudget) {
        // Only copies left unused for a while make room: taking the place of one in use would have both made again
        // and again.
        dropIdle();
        if (sizedBytes + bytes > sizedBudget)
            return {};
    }
    const QImage image = render();
    sizedBytes += image.sizeInBytes();
    sized.insert(key, {image, frame});
    return image;
}

QImage PictureCache::get(const Key& key, const std::function<QImage()>& render) {
    if (const auto held = images.find(key); held != images.end()) {
        held->second.used = frame;
        return held->second.held->value;
    }
    const QImage image = render();
    images.insert_or_assign(key, Kept{std::make_unique<memory::Held<QImage>>(image, image.sizeInBytes()), frame});
    imageBytes += image.sizeInBytes();
    makeRoom();
    return image;
}

void Canvas::drawPicture(const Picture& picture, const QRectF& target, Grid grid) const {
    if (picture.source.isEmpty() || target.isEmpty())
        return;
    if ((scaling || transform.isRotating()) && !grid && tint == Tint::None) {
        // Only what shows: a figure's margins cost as much to scale as the figure.
        const QRect shown = picture.visible();
        if (shown.isEmpty())
            return;
        const QRectF part = picture.visibleIn(target);
        // A copy at each size makes a step a blend rather than a smoothing; but copies of a picture drawn much larger
        // than it is would outweigh it many times over.
        constexpr double largestCopied = 1.25;
        const QRectF onDevice = transform.mapRect(part);
        const auto copy = [&](QSize size) {
            return picture.image.copy(shown).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        if (scaling && slightly && !transform.isRotating() &&
            onDevice.width() * onDevice.height() <= largestCopied * shown.width() * shown.height() &&
            place({.image = picture.image.cacheKey(), .source = shown}, part, copy, true))
            return;
        const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : QRect();
        const QRegion within = transform.isRotating() ? QRegion() : picture.outlineOn(target, transform, area);
        if (!transform.isRotating() && within.isEmpty())
            return;
        if (scaling && slightly && upscaleOnto(picture, shown, transform.mapRect(part), within))
            return;
        draw([&](QPainter& device) {
            device.setRenderHint(QPainter::Antialiasing, transform.isRotating());
            // Scaling costs as much in a figure's transparent corners as in the figure.
            if (!transform.isRotating()) {
                device.resetTransform();
                device.setClipRegion(within, Qt::IntersectClip);
                device.setTransform(transform);
            }
            device.drawImage(part, picture.image, shown);
        });
        return;
    }
    place({.image = picture.image.cacheKey(), .source = picture.source, .grid = grid}, target, [&](QSize size) {
        const QImage whole =
            picture.source == picture.image.rect() ? picture.image : picture.image.copy(picture.source);
        return grid ? sliced(whole, grid, size, size.width() / target.width())
                    : whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

/// A breath of a figure drawn larger than its picture, straight onto the device where the painter paints onto a
/// plain picture with nothing but a clip: the painter's own smoothing gathers each pixel's four one by one.
bool Canvas::upscaleOnto(const Picture& picture, const QRect& shown, const QRectF& onDevice,
                         const QRegion& within) const {
    QImage* device = blend::plainDevice(painter);
    if (!device || transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0)
        return false;
    const QRegion clipped = painter.hasClipping() ? within & painter.clipRegion() : within;
    return blend::upscaleOver(*device, clipped, picture.image, shown, onDevice,
                              roundToInt(std::clamp(alpha, 0.0, 1.0) * 255));
}

void Canvas::drawCached(const QString& key, const QRectF& target, const std::function<QImage(double)>& render) const {
    if (!target.isEmpty())
        place({.text = key}, target, [&](QSize size) {
            return render(std::min(size.width() / target.width(), largestSide / target.height()));
        });
}

void Canvas::draw(const std::function<void(QPainter&)>& paint) const {
    painter.save();
    painter.setTransform(transform);
    painter.setOpacity(alpha);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    paint(painter);
    painter.restore();
}

bool Canvas::place(PictureCache::Key key, const QRectF& target, const std::function<QImage(QSize)>& render,
                   bool sized) const {
    const QRectF onDevice = transform.mapRect(target);
    const bool upright = (sized || !scaling) && !transform.isRotating() && affordable(onDevice.size()) == 1;
    if (sized && !upright)
        return false;
    const QSizeF wanted = upright ? onDevice.size() : target.size() * affordable(target.size());
    // Edges rounded each on its own, so that the side a scaling holds in place does not waver by a pixel.
    const QSize size = sized ? QSize(std::max(1, roundToInt(onDevice.right()) - roundToInt(onDevice.left())),
                                     std::max(1, roundToInt(onDevice.bottom()) - roundToInt(onDevice.top())))
                             : QSize(std::max(1, roundToInt(wanted.width())), std::max(1, roundToInt(wanted.height())));
    const bool flipX = upright && transform.m11() < 0, flipY = upright && transform.m22() < 0;
    key.size = QSize(flipX ? -size.width() : size.width(), flipY ? -size.height() : size.height());
    key.tint = tint;
    const auto make = [&] { return tinted(render(size), tint).mirrored(flipX, flipY); };
    const QImage ready = sized ? cache.getSized(key, make) : cache.get(key, make);
    if (ready.isNull())
        return false;

    if (!upright) {
        draw([&](QPainter& device) { device.drawImage(target, ready); });
        return true;
    }
    painter.setOpacity(alpha);
    painter.drawImage(QPoint(roundToInt(onDevice.x()), roundToInt(onDevice.y())), ready);
    return true;
}
