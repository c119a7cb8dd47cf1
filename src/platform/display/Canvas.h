#pragma once

#include "base/Memory.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

/// The margins of a nine-slice, which keep their size while the middle stretches.
struct Grid {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr Grid() = default;
    constexpr Grid(int all) : Grid(all, all, all, all) {}
    constexpr Grid(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom) {}
    explicit operator bool() const { return left || top || right || bottom; }
    bool operator==(const Grid&) const = default;
};

/// A picture, or one cell of a strip.
struct Picture {
    QImage image;
    QRect source = image.rect();

    /// Cell `index`, row by row, of the image cut into equal cells.
    static Picture cell(const QImage& strip, int index, int columns, int rows);

    /// The part of `source` that is not fully transparent, with a transparent pixel around it wherever there is room.
    /// Empty for a picture with nothing to show.
    QRect visible() const;
    /// The share of `target` that the visible part takes when the whole picture is drawn there.
    QRectF visibleIn(const QRectF& target) const;
    /// The visible part cut into bands of rows, each as wide as what shows in it and in the rows beside it, so that
    /// a figure's outline is followed more closely than by one rectangle. Found once for each picture; a copy, as the
    /// store of those found changes with every other picture asked.
    std::vector<QRect> outline() const;
    /// Where the outline's bands lie on the device, within `within` unless it is empty, when the whole picture is
    /// drawn at `target`; with a pixel more on each side for smoothing and rounding.
    QRegion outlineOn(const QRectF& target, const QTransform& transform, const QRect& within) const;
};

enum class Tint { None, Bright, Dim, Grey };

/// Pictures and texts as they appear on the device, so that painting is copying. The least lately used go first, but
/// never one that the last few frames used: where a frame needs more than the budget, as layers of full-screen
/// pictures beneath a change do, each would push out the next that it needs, and every frame would make them all
/// again. What they hold beyond the budget goes once they go unused.
class PictureCache {
public:
    struct Key {
        qint64 image;
        QString text;
        QRect source;
        Grid grid;
        /// Negative where mirrored.
        QSize size;
        Tint tint;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, key.image, key.text, key.source, key.size);
        }
    };

    /// For the pictures, and apart from them for the copies at the sizes that a slight scaling passes through.
    void setBudget(qsizetype bytes, qsizetype sizedBytes) {
        budget = bytes;
        sizedBudget = sizedBytes;
        makeRoom();
    }
    QImage get(const Key& key, const std::function<QImage()>& render);
    /// A copy of a picture at one of the sizes that a slight scaling passes through, kept apart from the rest, which
    /// they would push out. Null where there is no room for it.
    QImage getSized(const Key& key, const std::function<QImage()>& render);
    /// A frame that paints begins. Copies at sizes unused for some frames go.
    void nextFrame();

private:
    struct Sized {
        QImage image;
        qint64 used;
    };

    struct Kept {
        std::unique_ptr<memory::Held<QImage>> held;
        qint64 used;
    };
    struct Hash {
        size_t operator()(const Key& key) const { return qHash(key, 0); }
    };

    void dropIdle();
    /// Drops the least lately used pictures that no recent frame used, until the rest fit the budget.
    void makeRoom();

    std::unordered_map<Key, Kept, Hash> images;
    qsizetype imageBytes = 0, budget = 0;
    QHash<Key, Sized> sized;
    qsizetype sizedBytes = 0, sizedBudget = 0;
    qint64 frame = 0;
};

/// What a node paints on, in its own coordinates.
struct Canvas {
    QPainter& painter;
    PictureCache& cache;
    QTransform transform;
    double alpha = 1;
    Tint tint = Tint::None;
    /// Its size changes from frame to frame, so a copy at device size would be used only once.
    bool scaling = false;
    /// But by little, and through the same few sizes again and again, as a breath does: copies at those are kept.
    bool slightly = false;

    void drawPicture(const Picture& picture, const QRectF& target, Grid grid = {}) const;
    /// Draws what `render` gives for a scale, asking only when `key` is new at that size.
    void drawCached(const QString& key, const QRectF& target, const std::function<QImage(double scale)>& render) const;
    /// Draws straight onto the device.
    void draw(const std::function<void(QPainter&)>& paint) const;

private:
    bool upscaleOnto(const Picture& picture, const QRect& shown, const QRectF& onDevice, const QRegion& within) const;
    /// False where a copy `sized` for a slight scaling cannot be made.
    bool place(PictureCache::Key key, const QRectF& target, const std::function<QImage(QSize)>& render,
               bool sized = false) const;
};
