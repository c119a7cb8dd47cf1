#pragma once

#include "kit/Cards.h"
#include "kit/Cast.h"
#include "kit/Emblems.h"
#include "kit/Ornaments.h"
#include "kit/Plates.h"

#include <map>

/// Puts off drawing the expression until a worker thread gets to it.
#define DRAW(...) [=]() -> QImage { return __VA_ARGS__; }

namespace art {

/// How a layout is meant to cut the skin. It goes into the listing, not into the library.
struct Cut {
    int frames = 1;
    QString grid;
};

/// All named pictures. "png.dialog.x" goes into the library "dialog"; a name that starts with "ui/" is a file.
/// A name without a dot is an animation of the game library, drawn as a strip of its frames.
class Skins {
public:
    struct Skin {
        std::function<QImage()> draw;
        Cut cut;
    };

    /// Runs every Feature.
    static Skins collect();

    /// Throws when the name is taken.
    void add(const QString& name, std::function<QImage()> draw, Cut cut = {});
    /// Word pictures named `prefix` + each of the blank-separated names. A trailing "_…" or number is not shown.
    void words(const QString& prefix, const QString& names, Letters letters = {});
    /// The track `name` and the fill `name` + "$bar".
    void bar(const QString& name, QSize size, QColor colour, const QString& grid);

    const std::map<QString, Skin>& all() const { return skins; }

private:
    std::map<QString, Skin> skins;
};

/// One of these in each file of features/ adds that feature's skins.
struct Feature {
    explicit Feature(void (*define)(Skins&));
};

} // namespace art
