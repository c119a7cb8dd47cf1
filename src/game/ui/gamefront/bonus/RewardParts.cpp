/*
 * Builds a portrait from a glow and a hero's picture, both stretched to the portrait's size.
 */
#include "game/ui/gamefront/bonus/RewardParts.h"

#include "db/DataBase.h"

Portrait::Portrait(const Props& props)
    : halo(add<Icon>({}, {"png.index.btn.外发光"})), figure(add<Icon>()) {
    // An unknown hero id leaves the figure without a skin, so only the glow shows.
    if (const auto hero = App::db->get<HeroVO>(props.heroId))
        figure.setSkin(hero->getPic());
}

void Portrait::resized() {
    halo.setSize(width(), height());
    figure.setSize(width(), height());
}
