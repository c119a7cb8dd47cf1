/*
 * Lays out a battle's introduction: a scroll that unrolls, columns of text over it, the battle's
 * name and a start button. Widening _mcPanel drives the effect, as ScrollBoard::resized() then
 * uncovers more of the paper and moves the right roller.
 */
#pragma once

#include "game/ui/Kit.h"

/// A painted scroll between two rollers. Made wider, it unrolls from its middle.
class ScrollBoard : public Plate {
public:
    using Plate::Plate;

protected:
    // The clip is in the paper's own coordinates, so setX must come first. At width 300 the paper
    // moves to (300 - 1060) / 2 = -380 and shows its part from 400 to 660, which is 20 to 280 on
    // the board. At 1100 the whole paper shows.
    void resized() override {
        paper.setX((width() - paper.width()) / 2);
        paper.setClip(QRectF(20 - paper.x(), 0, width() - 40, paper.height()));
        rightRoller.setX(width() - 40);
    }

private:
    Image& paper = add<Image>(at(0, 12, 1060, 516), {"png.battle.卷轴画"});
    // Nothing reads this reference; the initialiser is there to add the roller, which keeps its
    // place at every width.
    [[maybe_unused]] Image& leftRoller = add<Image>(at(-8, -30, 48, 600), {"png.battle.卷轴杆"});
    Image& rightRoller = add<Image>(at(0, -30, 48, 600), {"png.battle.卷轴杆"});
};

struct BattleIntroColumnUI : UIClip {
    BattleIntroColumnUI()
        : UIClip(80, 514) {}

    // Wrapping within a width of 80 makes the text run down the column.
    CONTROL(Label, _tfText, at(0, 0, 80, 514), {.size = theme::poster, .colour = theme::ink, .align = Align::Center, .bold = true, .brush = true, .wrap = true, .leading = -10, .outline = std::nullopt});
};

struct BattleIntroUI : UIPanel {
    using Columns = List<BattleIntroColumnUI, QString>;

    CONTROL(Image, _mcBack, fullScreen, {"png.comp.black"});
    CONTROL(ScrollBoard, _mcPanel, at(90, 112, 1100, 540));
    CONTROL(Columns, _mcDesc, at(1030, 157), {.free = true});
    CONTROL(Image, _mcName, at(475, 66, 330, 91));
    CONTROL(Button, _btnStart, at(460, 614, 450, 120).scaled(0.8), {"png.dialog.btn.btn_新的征程"});
};
