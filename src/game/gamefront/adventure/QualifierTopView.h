/*
 * Declares a ranking popup that uses one redraw for opening and for updates.
 */
#pragma once

#include "game/ui/gamefront/adventure/QualifierTopUI.h"
#include "routes/adventure.h"

/// The tournament's weekly ranking.
class QualifierTopView : public QualifierTopUI {
public:
    QualifierTopView();
    void init();

private:
    void redraw();
};
