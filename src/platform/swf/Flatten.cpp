/*
 * Turns one character of the dictionary into frames, each a flat list of pictures with their
 * transform and alpha. framesOf and play call each other: play runs a sprite's tags over a Stage,
 * and compose asks framesOf for whatever is placed there, down to bitmaps and shapes. Results are
 * kept by id, so a character used in many places is worked out once. Nesting depth, piece count
 * and picture bytes are counted across the whole run, and exceeding any of them throws.
 */
#include "swf/Flatten.h"

#include "swf/Bitmaps.h"
#include "swf/Shapes.h"
#include "swf/Stage.h"

namespace swf {
namespace {

using Frame = std::vector<Sprite::Piece>;
using Frames = std::vector<Frame>;

class Flattener {
public:
    explicit Flattener(const Dictionary& dictionary) : dictionary(dictionary) {}

    /// Never empty: what is undefined, or of a kind that is not drawn, has one frame without pictures.
    const Frames& framesOf(quint16 id) {
        if (const auto known = flattened.find(id); known != flattened.end())
            return known->second;
        // Counts the calls in progress, not the finished ones, because known characters return
        // above. A sprite that holds itself is not yet in `flattened`, so it comes back here until
        // the limit is passed.
        if (++depth > deepest) // also ends a sprite that holds itself
            throw DecodeError("sprites are nested too deeply");
        // An undefined id gives a default Tag with code End, which matches no branch below and
        // leaves the single blank frame.
        const Tag tag = dictionary.characters.value(id);
        Frames frames(1);
        if (isBitmap(tag.code))
            frames[0].push_back({counted(decodeBitmap(tag, dictionary.jpegTables))});
        else if (isShape(tag.code))
            frames[0] = piecesOfShape(tag);
        else if (tag.code == Tag::Code::Sprite)
            frames = play(tag);
        --depth;
        return flattened[id] = std::move(frames);
    }

private:
    static constexpr int deepest = 32;

    Frame piecesOfShape(const Tag& shape) {
        Frame pieces;
        for (const BitmapFill& fill : bitmapFills(shape)) {
            // Also makes the [0][0] below valid: framesOf gives a bitmap exactly one frame with
            // one piece.
            if (!isBitmap(dictionary.characters.value(fill.bitmap).code))
                continue;
            // A shape may show only a part of its bitmap, as with a sheet of frames.
            const QImage& whole = framesOf(fill.bitmap)[0][0].picture;
            // Takes the outline back from points to pixels. With a transform that halves, an
            // outline 50 points wide covers 100 pixels.
            const QRectF covered = fill.transform.inverted().map(fill.outline).boundingRect();
            // The first cut keeps far-off coordinates out of the conversion to integers; the
            // second removes what rounding may have added past the picture's edge.
            const QRect part = covered.intersected(whole.rect()).toRect().intersected(whole.rect());
            // A cut-out is new memory and is charged, while the whole picture was charged when it
            // was decoded. The translation applies first, so pixel 0 of a part that starts at x =
            // 64 lands where pixel 64 of the whole would.
            if (!part.isEmpty())
                pieces.push_back({part == whole.rect() ? whole : counted(whole.copy(part)),
                                  QTransform::fromTranslate(part.x(), part.y()) * fill.transform});
        }
        return pieces;
    }

    Frames play(const Tag& sprite) {
        ByteReader in(sprite.body);
        in.bytes(2); // the frame count, which the tags tell more reliably
        const std::vector<Tag> tags = readTags(in);
        Stage stage;
        Frames frames;
        // frames.size() is the number of the frame being built, so a placement records the first
        // frame that shows it.
        for (const Tag& tag : tags) {
            if (tag.code == Tag::Code::ShowFrame)
                frames.push_back(compose(stage, frames.size()));
            else
                applyTag(stage, tag, frames.size());
        }
        // The stage stands still while the nested animations run on: one shown frame holding a
        // 12-frame sprite gets 11 more. As longestOn gives at least 1, a sprite without any
        // ShowFrame still ends up with a frame.
        if (frames.size() <= 1)
            for (const size_t length = longestOn(stage); frames.size() < length;)
                frames.push_back(compose(stage, frames.size()));
        return frames;
    }

    size_t longestOn(const Stage& stage) {
        size_t length = 1;
        for (const auto& [level, placed] : stage)
            length = std::max(length, framesOf(placed.character).size());
        return length;
    }

    Frame compose(const Stage& stage, size_t frame) {
        // The extra 1 makes an empty frame cost something too, so a long run of them also reaches
        // the limit.
        spend(piecesLeft, 1 + std::ssize(stage));
        Frame pieces;
        for (const auto& [level, placed] : stage) {
            if (!placed.visible || placed.isMask)
                continue;
            const Frames& frames = framesOf(placed.character);
            // Nested sprites loop from the frame they entered on: one of 4 frames placed on frame
            // 3 shows its frame (9 - 3) % 4 = 2 on frame 9.
            const Frame& shown = frames[(frame - placed.since) % frames.size()];
            spend(piecesLeft, std::ssize(shown));
            // The piece's own transform applies before that of its placement, and alphas multiply
            // through the levels.
            for (const Sprite::Piece& piece : shown)
                pieces.push_back({piece.picture, piece.transform * placed.transform, piece.alpha * placed.alpha});
        }
        return pieces;
    }

    QImage counted(QImage picture) {
        spend(pictureBytesLeft, picture.sizeInBytes());
        return picture;
    }

    /// Nesting multiplies, so a few bytes could otherwise ask for any amount.
    static void spend(qsizetype& left, qsizetype amount) {
        left -= amount;
        if (left < 0)
            throw DecodeError("sprite is too large");
    }

    const Dictionary& dictionary;
    // A std::map, as references handed out by framesOf stay valid when further characters are
    // inserted.
    std::map<quint16, Frames> flattened;
    int depth = 0;
    qsizetype piecesLeft = 200'000;
    qsizetype pictureBytesLeft = 256 << 20;
};

} // namespace

Sprite flatten(const Dictionary& dictionary, quint16 id) {
    // framesOf returns a reference into the temporary Flattener, which is gone after this
    // statement.
    return {Flattener(dictionary).framesOf(id)};
}

} // namespace swf
