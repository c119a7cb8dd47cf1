/*
 * Shows an attribute's icon and its value; binding another special value overwrites both.
 */
#pragma once

#include "game/common/group/Looks.h"
#include "game/common/group/equip/EquipValues.h"
#include "game/ui/common/group/equip/EquipAttrUI.h"

/// One special value of a piece.
class EquipAttrView : public EquipAttrUI {
public:
    void setDataSource(const SpecialValue& special) {
        _mcIcon.setSkin(Looks::iconOf(special.attribute));
        _tfAtt.setNumber(special.value);
    }
};
