#pragma once

#include "db/RecordTypes.h"
#include "game/ui/common/group/hero/HeroAttrItemUI.h"

/// An attribute's icon, which explains the attribute when tapped.
class HeroAttrItemView : public HeroAttrItemUI {
public:
    void setDataSource(const Ref<AttrHeroVO>& attribute);
};
