#pragma once

#include "db/RecordTypes.h"
#include "game/ui/common/group/item/GotoItemUI.h"

/// A row that tells one way of obtaining a thing, with a button that leads there.
class GotoItemView : public GotoItemUI {
public:
    void setDataSource(const Ref<VOBase>& source);
};
