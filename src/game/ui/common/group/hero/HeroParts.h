#pragma once

// What the layouts of the hero screens and of recruitment share.

#include "db/Records.h"
#include "game/ui/common/group/Cell.h"

/// A hero's name, written downwards; 54 wide leaves room for one character a line.
class NameBanner : public Heading {
public:
    explicit NameBanner(const Props& = {})
        : Heading({.size = theme::title, .align = Align::Center, .wrap = true, .middle = true, .leading = 0, .plate = cell::namePlate, .padding = 6}) {}
};

class NamePlate : public Heading {
public:
    explicit NamePlate(const Props& props)
        : Heading({.align = Align::Center, .plate = props.plate.isEmpty() ? theme::nameStrip : props.plate, .padding = 12}) {}
};

/// An attribute before and after a change.
struct AttrChangeUI : UIClip {
    static constexpr double widthWithoutGain = 184;

    AttrChangeUI()
        : UIClip(620, 46) {}

    DECOR(Plate, at(36, 6, 196, 34), {Plate::Strip});
    CONTROL(Icon, _mcType, at(16, 1, 44, 44));
    CONTROL(BitmapText, _tfNum, at(64, 10, 160, 26), {.align = Align::Center});
    DECOR(Plate, at(386, 6, 220, 34), {Plate::Strip});
    CONTROL(Icon, _mcType_1, at(366, 1, 44, 44));
    CONTROL(BitmapText, _tfNum_1, at(414, 10, 110, 26), {.align = Align::Center});
    CONTROL(Icon, _mcBg, at(526, 9, 26, 28).hidden(), {"png.dialog.icon.增益"});
    CONTROL(Label, _tfNum_add, at(554, 6, 48, 34).hidden(), {.colour = 0x00ff00, .bold = true});

    void show(const AttrHeroVO& attribute, double before, double after) {
        _mcType.setSkin(attribute.getIcon());
        _mcType_1.setSkin(attribute.getIcon());
        _tfNum.setNumber(before);
        _tfNum_1.setNumber(after);
    }
};

using AttrChanges = List<AttrChangeUI, Ref<AttrHeroVO>>;

/// The two boards, 620 wide together, behind a list of AttrChangeUI that starts 56 below their top.
struct ComparisonUI : UIClip {
    CONTROL(Plate, before, at(0, 0, 260, 310), {Plate::Well});
    CONTROL(Plate, after, at(350, 0, 270, 310), {Plate::Well});
    DECOR(Words, at(0, 12, 260, 34), {"png.dialog.txt.基础属性"});
    DECOR(Words, at(350, 12, 270, 34), {"png.dialog.txt.基础属性"});
    DECOR(Icon, centredAt(305, 150, 70, 62), {"png.dialog.icon.绿箭头"});

protected:
    void resized() override {
        before.setHeight(height());
        after.setHeight(height());
    }
};
