/*
 * Binds an attribute to its icon; the tap handler holds the record, so rebinding replaces both.
 */
#include "game/common/group/hero/HeroAttrItemView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"

void HeroAttrItemView::setDataSource(const Ref<AttrHeroVO>& attribute) {
    _mcImg.setSkin(Looks::iconOf(attribute));
    _mcImg.onClick = [attribute] {
        if (attribute)
            App::dialog->alert(attribute->desc);
    };
}
