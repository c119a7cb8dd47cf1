/*
 * Collects the skins by name, each with its drawing function and its cut. Feature objects note
 * their functions when constructed, and collect runs them on a new Skins; a name used twice fails
 * there.
 */
#include "skins/Skins.h"

#include "output/Output.h"

#include <QRegularExpression>

namespace art {
namespace {

std::vector<void (*)(Skins&)>& features() {
    static std::vector<void (*)(Skins&)> list;
    return list;
}

} // namespace

Feature::Feature(void (*define)(Skins&)) {
    features().push_back(define);
}

Skins Skins::collect() {
    Skins skins;
    for (auto define : features())
        define(skins);
    return skins;
}

void Skins::add(const QString& name, std::function<QImage()> draw, Cut cut) {
    if (!skins.try_emplace(name, Skin{std::move(draw), std::move(cut)}).second)
        fail("the skin " + name + " is defined twice");
}

void Skins::words(const QString& prefix, const QString& names, Letters letters) {
    // "close_small" and "close2" both show "close", but stay separate skins under their full
    // names.
    static const QRegularExpression variant("(_.*|\\d+)$");
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
        add(prefix + name, DRAW(word(QString(name).remove(variant), letters)));
}

void Skins::bar(const QString& name, QSize size, QColor colour, const QString& grid) {
    add(name, DRAW(barTrack(size)), {.grid = grid});
    // A bar is two skins, track and filling, cut by the same grid so that they stretch alike.
    add(name + "$bar", DRAW(barFill(size, colour)), {.grid = grid});
}

} // namespace art
