/*
 * Fills the list in `init` and redraws it after a claim.
 */
#pragma once

#include "game/ui/gamefront/bonus/ArchiveListUI.h"

/// The standing achievements.
class ArchiveListView : public ArchiveListUI {
public:
    ArchiveListView();
    void init();

private:
    void claim(const FestivityArchiveVO& archive);
};
