#pragma once

#include "game/ui/gamefront/adventure/QualifierUI.h"
#include "routes/adventure.h"

/// The tournament: enrolment, boosts, the board and the log of the rounds.
class QualifierView : public QualifierUI {
public:
    QualifierView();
    void init();

private:
    void drawControls();
    void drawBoard();
    void drawLog();
    void buyBoost(const QString& boostId);

    /// While a boost is offered: the rounds' end or the screen's takes the question away.
    Lifetime boostOffer;
};
