#pragma once

#include "game/ui/gamefront/bonus/ArchiveListItemUI.h"

/// An archive at the step that the player has come to.
class ArchiveListItemView : public ArchiveListItemUI {
public:
    void setDataSource(const Ref<FestivityArchiveVO>& archive);
};
