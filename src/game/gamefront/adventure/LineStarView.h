#pragma once

#include "game/gamefront/adventure/IAdventureGame.h"
#include "game/ui/gamefront/adventure/LineStarUI.h"

/// The star map: memorise a constellation, then tap its stars in their order.
class LineStarView : public LineStarUI, public IAdventureGame {
public:
    /// These are also the frames of the star picture.
    enum Verdict { Miss, Near, Precise };
    static Verdict judge(QPointF placed, QPointF wanted);

    LineStarView();
    void resetGame() override;

private:
    void beginRound();
    void showPattern(const MissionVO& mission);
    void drawLine();
    void beginRecall();
    void place(QPointF point);
    void judgeStar(int index);
    void finishRound();

    CheckedList<QPointF> placed;
    bool recalling = false, missed = false;
};
