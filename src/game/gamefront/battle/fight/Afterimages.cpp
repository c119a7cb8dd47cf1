/*
 * Moves spare images around a fighter's picture during its attacks. The images are made once, as
 * hidden children of the fighter's view, and then reused: `borrow` dresses them, `summon` readies
 * one, and `fly` sends it off and hides it on arrival. Being hidden is also what marks an image as
 * free for `leaveTrail`.
 */
#include "game/gamefront/battle/fight/Afterimages.h"

#include "App.h"
#include "base/Random.h"

namespace {

constexpr QPointF patterns[3][4] = {{{0, -200}, {0, -100}, {0, 100}, {0, 200}},
                                    {{250, -180}, {100, -150}, {100, 200}, {250, 250}},
                                    {{100, -100}, {-100, -100}, {-100, 150}, {100, 150}}};

} // namespace

Afterimages::Afterimages(View& fighter, Image& picture) : fighter(fighter), picture(picture) {
    for (Image*& image : images)
        image = &fighter.add<Image>(at().scaled(picture.scaleX()).hidden().named("afterimage"));
}

void Afterimages::borrow(const QString& skin, QPointF offset) {
    for (Image* image : images) {
        image->setSkin(skin);
        image->setOffset(offset.x(), offset.y());
    }
}

// Takes the first hidden image; with all four still fading, the call does nothing. An image is
// free again after 0.5 s.
void Afterimages::leaveTrail() {
    for (int index = 0; index < count; ++index)
        if (!images[index]->visible())
            return fly(summon(index, picture.pos()), 0.5, {.alpha = 0});
}

void Afterimages::dart(bool allTargets) {
    for (int index = 0; index < count; ++index) {
        if (allTargets)
            fly(summon(index), 0.6, {.x = 800, .y = (index - 1) * 100, .alpha = 0.6});
        else
            fly(summon(index), 0.3, {.x = 500, .alpha = 0.4, .delay = 0.1 * index});
    }
}

void Afterimages::gatherAndStrike(bool allTargets) {
    const auto& pattern = App::random->pick(patterns);
    for (int index = 0; index < count; ++index) {
        Image& image = summon(index);
        const QPointF post = pattern[index];
        // `summon` has put the image at the back, so it is raised to stand in front of the
        // picture. Only a post with y <= 0 then goes in at the picture's own index, behind it.
        image.raise();
        if (post.y() <= 0)
            fighter.addChildAt(image, fighter.indexOf(picture));

        const QPointF target = allTargets ? QPointF(800, patterns[0][index].y()) : QPointF(500, 0);
        const auto strike = [this, &image, target] {
            fly(image, 0.3, {.x = target.x(), .y = target.y(), .alpha = 0.2, .delay = 0.8});
        };
        fighter.tween(image, 0.3, {.x = post.x(), .y = post.y(), .alpha = 0.6, .onComplete = strike});
    }
}

void Afterimages::clear() {
    for (Image* image : images) {
        View::stopTweens(*image);
        image->setVisible(false);
        image->setSkin({});
    }
}

Image& Afterimages::summon(int index, QPointF place) {
    Image& image = *images[index];
    // A tween left from an earlier flight would go on moving the image and hide it at its end.
    View::stopTweens(image);
    image.setPos(place.x(), place.y());
    image.setAutoAlpha(1);
    image.lower();
    return image;
}

void Afterimages::fly(Image& image, double seconds, Tween to) {
    to.onComplete = [&image] { image.setVisible(false); };
    fighter.tween(image, seconds, std::move(to));
}
