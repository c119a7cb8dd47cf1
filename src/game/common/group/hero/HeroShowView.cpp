/*
 * Stands a character on the pedestal of its grade and lets it breathe by two tweens that start
 * each other. Each setDataSource goes through show, which stops the old breath, places the picture
 * and starts again if the view is on the stage. Off the stage, the breath waits for addedToStage.
 */
#include "game/common/group/hero/HeroShowView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"

namespace {
constexpr double breathOut = 0.99, breathIn = 1.01;
constexpr int silhouettes = 30;
} // namespace

void HeroShowView::setDataSource(const Ref<PlayerHeroVO>& hero) {
    show(hero ? hero->templateDict() : nullptr, Looks::stageGradeOf(hero), bool(hero));
    // After show, which hides the awakenings.
    if (hero && hero->breakup > 0) {
        _tfBreakup.setNumber(hero->breakup);
        _tfBreakup.setVisible(true);
        _mcBreakup.setVisible(true);
    }
}

void HeroShowView::setDataSource(const Ref<CharVO>& character) {
    show(character, Looks::gradeOf(character).as<HeroQualityVO>(), bool(character));
}

void HeroShowView::setDataSource(const QString& id) {
    const auto character = App::db->get<CharVO>(id);
    // A non-empty id without a record still breathes, as a silhouette.
    show(character, Looks::gradeOf(character).as<HeroQualityVO>(), !id.isEmpty());
}

void HeroShowView::show(const Ref<CharVO>& character, const Ref<HeroQualityVO>& grade, bool breathes) {
    stopTweens(_mcHead);
    _mcBreakup.setVisible(false);
    _tfBreakup.setVisible(false);

    if (character) {
        place(character, character->getPic(), grade);
    } else {
        // Picks among the first 30 heroes, or among all if there are fewer.
        const auto anyone = App::db->hero.value(App::random->below(std::min(silhouettes, App::db->hero.size())));
        place(anyone, anyone ? anyone->getShadow() : QString(), App::db->heroquality.value(1));
    }

    breathing = breathes;
    if (stage())
        addedToStage();
}

void HeroShowView::place(const Ref<CharVO>& character, const QString& picture, const Ref<HeroQualityVO>& grade) {
    _mcBack.setSkin(grade ? grade->getStand() : QString());
    _mcHead.setSkin(picture);
    if (character)
        _mcHead.setOffset(orZero(character->picX), orZero(character->picY));
}

void HeroShowView::addedToStage() {
    if (breathing)
        breathe(breathOut);
}

void HeroShowView::breathe(double depth) {
    // Taken once, before the first breath; a later reading could catch the picture in mid-breath
    // and make its size drift.
    if (!numScale)
        numScale = _mcHead.scaleY();
    // Breathing out scales the height by 0.99 and the width by 0.9801, breathing in by 1.01 and
    // 1.0201. The random delay keeps several figures out of step.
    tween(_mcHead, 1,
          {.scaleX = *numScale * depth * depth,
           .scaleY = *numScale * depth,
           .delay = App::random->next() * 0.3,
           .onComplete = [this, depth] { breathe(depth < 1 ? breathIn : breathOut); }});
}
