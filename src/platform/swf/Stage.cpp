/*
 * Applies the tags of a timeline to the map of what stands at each depth. applyTag picks the
 * layout by tag code; Place2 and Place3 share place(), which is told by flags which fields are
 * present. Those fields have no lengths of their own, so each must be consumed in order to reach
 * the next. Reading can stop early, as every tag has its own body.
 */
#include "swf/Stage.h"

namespace swf {
namespace {

/// Of a colour transform, only what it makes of a fully opaque pixel's alpha.
double readAlpha(ByteReader& in) {
    BitReader reader(in);
    const bool adds = reader.flag(), multiplies = reader.flag();
    const int size = reader.bits(4);
    // Terms come as red, green, blue and alpha, so three are passed over.
    const auto alphaTerm = [&] {
        for (int channel = 0; channel < 3; ++channel)
            reader.bits(size);
        return reader.signedBits(size);
    };
    // Multipliers are stored before addends, hence the separate statement. A multiplier of 128 and
    // an addend of 51 give 0.5 + 0.2 = 0.7.
    const double factor = multiplies ? alphaTerm() / 256.0 : 1;
    return std::clamp(factor + (adds ? alphaTerm() / 255.0 : 0), 0.0, 1.0);
}

void skipFilters(ByteReader& in) {
    enum { GradientGlow = 4, Convolution = 5, GradientBevel = 7 };
    // Indexed by filter kind. Kinds 4, 5 and 7 also have a part of variable length, which is
    // skipped first.
    constexpr int fixedSizes[] = {23, 9, 15, 27, 19, 13, 80, 19};
    for (int left = in.byte(); left > 0; --left) {
        const quint8 kind = in.byte();
        // Without a known size there is no way to find what follows, so this cannot be passed
        // over.
        if (kind >= std::size(fixedSizes))
            throw DecodeError("unknown filter");
        if (kind == GradientGlow || kind == GradientBevel)
            in.bytes(in.byte() * 5);
        if (kind == Convolution)
            in.bytes(in.byte() * in.byte() * 4);
        in.bytes(fixedSizes[kind]);
    }
}

void place(Stage& stage, ByteReader& in, int flags, size_t frame) {
    enum {
        Move = 1,
        Character = 2,
        Matrix = 4,
        Colour = 8,
        Ratio = 0x10,
        Name = 0x20,
        Clips = 0x40,
        Filters = 0x100,
        Blend = 0x200,
        Cached = 0x400,
        ClassName = 0x800,
        Visible = 0x2000,
    };
    const auto depth = in.little<quint16>();
    // Must come before stage[depth], which would create an empty placement for a change to
    // nothing.
    if (!(flags & Character) && !stage.contains(depth))
        return;
    Placement& placed = stage[depth];
    if (flags & ClassName)
        readText(in);
    if (flags & Character) {
        // With Move the new character takes over the transform, alpha and mask state of the one it
        // replaces; without it, all return to their defaults. Either way it starts from its own
        // first frame.
        if (!(flags & Move))
            placed = {};
        placed.character = in.little<quint16>();
        placed.since = frame;
    }
    if (flags & Matrix)
        placed.transform = readMatrix(in);
    if (flags & Colour)
        placed.alpha = readAlpha(in);
    // A later change that carries no clip depth leaves a mask a mask.
    placed.isMask |= bool(flags & Clips);
    // Everything from here on is read only to get to the visibility byte at the end.
    if (!(flags & Visible))
        return;
    if (flags & Ratio)
        in.bytes(2);
    if (flags & Name)
        readText(in);
    if (flags & Clips)
        in.bytes(2);
    if (flags & Filters)
        skipFilters(in);
    in.bytes(bool(flags & Blend) + bool(flags & Cached));
    placed.visible = in.byte();
}

} // namespace

void applyTag(Stage& stage, const Tag& tag, size_t frame) {
    ByteReader in(tag.body);
    switch (tag.code) {
    case Tag::Code::Place: {
        const auto character = in.little<quint16>();
        const auto depth = in.little<quint16>();
        stage[depth] = {character, frame, readMatrix(in)};
        break;
    }
    case Tag::Code::Place2:
        place(stage, in, in.byte(), frame);
        break;
    case Tag::Code::Place3:
        place(stage, in, in.little<quint16>(), frame);
        break;
    // Differs from Remove2 only by the leading character id. Removing from an empty depth does
    // nothing.
    case Tag::Code::Remove:
        in.bytes(2); // the character
        [[fallthrough]];
    case Tag::Code::Remove2:
        stage.erase(in.little<quint16>());
        break;
    default:
        break;
    }
}

} // namespace swf
