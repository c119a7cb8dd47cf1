/*
 * Puts a hero's figure in front of a halo and stretches both to the portrait's size at each
 * resize.
 */
#include "game/ui/common/group/RewardParts.h"

#include "game/common/group/Looks.h"

Portrait::Portrait(const Props& props)
    : halo(add<Icon>({}, {"png.index.btn.外发光"})), figure(add<Icon>()) {
    figure.setSkin(Looks::figureOf(props.heroId));
}

void Portrait::resized() {
    halo.setSize(width(), height());
    figure.setSize(width(), height());
}
