/*
 * Lets the four technology pictures meet at one height, fades them out and then runs `done`.
 * `showTechBuff` resets and places the pictures, `rise` chains the two movements, and `moveAll`
 * applies one tween to all four.
 */
#include "game/gamefront/battle/fight/TechBuffView.h"

#include "db/Records.h"

namespace {

void prepare(Image& picture, const Ref<TechVO>& technology, double y) {
    picture.setY(y);
    picture.setSkin(technology ? technology->getIcon() : QString());
}

} // namespace

void TechBuffView::showTechBuff(const Side& left, const Side& right, Callback<> done) {
    if (!left.complete() && !right.complete())
        return done();
    // Must come before the skins are set and the load is awaited, since it clears the skins and
    // ends `shown`.
    gc();
    prepare(_mcTech0_0, left.debuff, 300);
    prepare(_mcTech0_1, left.buff, 800);
    prepare(_mcTech1_0, right.debuff, 300);
    prepare(_mcTech1_1, right.buff, 800);
    if (_mcTech0_1.loading())
        _mcTech0_1.onLoad.connect(shown, [this, done] { rise(done); });
    else
        rise(done);
}

void TechBuffView::rise(Callback<> done) {
    moveAll(0.3, {.y = 490, .alpha = 1, .delay = 0.5},
            [this, done] { moveAll(0.4, {.alpha = 0, .delay = 0.5}, done); });
}

void TechBuffView::moveAll(double seconds, const Tween& to, std::function<void()> done) {
    for (Image* picture : pictures) {
        // The last picture alone carries `done`, so it runs once and not four times.
        Tween own = to;
        if (picture == pictures.back())
            own.onComplete = done;
        tween(*picture, seconds, std::move(own));
    }
}

void TechBuffView::gc() {
    shown.end();
    for (Image* picture : pictures) {
        picture->setAlpha(0);
        picture->setSkin({});
    }
}
