#pragma once

#include "ui/Image.h"
#include "ui/View.h"

/// Four fading copies of a fighter's picture, among the parts of its view.
class Afterimages {
public:
    Afterimages(View& fighter, Image& picture);

    void borrow(const QString& skin, QPointF offset);
    /// Leaves one where the picture is now, if one is free.
    void leaveTrail();
    /// They dart at the enemy: one behind the other, or abreast.
    void dart(bool allTargets);
    /// They spread out around the fighter, wait for the battle cry, and strike.
    void gatherAndStrike(bool allTargets);
    void clear();

private:
    static constexpr int count = 4;

    Image& summon(int index, QPointF place = {});
    void fly(Image& image, double seconds, Tween to);

    View& fighter;
    Image& picture;
    std::array<Image*, count> images;
};
