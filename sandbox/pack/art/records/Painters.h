#pragma once

#include "kit/Cards.h"
#include "kit/Emblems.h"
#include "kit/Ornaments.h"
#include "kit/Plates.h"
#include "records/Subject.h"

#include <map>

namespace art {

/// Who draws which picture of which table. A picture is told by what follows the id in its file name: "_pic.png".
class Painters {
public:
    using Painter = std::function<QImage(const Subject&)>;

    /// Runs every PainterSet.
    static Painters collect();

    /// `tables` is blank-separated; "*" serves the tables without a painter of their own. Throws when one is taken.
    void add(const QString& tables, const QString& ending, const Painter& painter);
    /// Throws when nobody paints it.
    const Painter& find(const QString& table, const QString& ending) const;

private:
    std::map<std::pair<QString, QString>, Painter> painters;
};

/// One of these in each file of painters/ adds that file's painters.
struct PainterSet {
    explicit PainterSet(void (*define)(Painters&));
};

/// The subject's emblem, in its colour.
QImage emblemOf(const Subject& subject);
/// The picture on the lit ground of an item cell.
QImage onGround(const QImage& picture, QColor ground);
/// The frames of a skill's animation.
std::vector<QImage> skillClip(const Subject& skill);

} // namespace art
