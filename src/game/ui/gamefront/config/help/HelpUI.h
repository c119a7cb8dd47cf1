/*
 * Lays out the guide screen: selectable topics on the left and the entries of a topic on the
 * right. An entry has a label, a name, a wrapped description and a button to go to its subject.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

struct HelpTopicUI : UIClip {
    HelpTopicUI()
        : UIClip(260, 90) {}

    /* The name "selectBox" identifies this two-frame background, as it has no member; keep it when
       changing the skin. */
    DECOR(Clip, at(0, 0, 260, 90).named("selectBox"), {.skin = "png.dialog.btn.tab_侧边", .rows = 2, .grid = 20});
    CONTROL(Heading, _tfTitle, at(20, 21, 220, 48), {.size = theme::title, .align = Align::Center});
};

struct HelpEntryUI : UIClip {
    HelpEntryUI()
        : UIClip(850, 180) {}

    DECOR(Plate, at(0, 0, 850, 180), {.kind = Plate::Card});
    CONTROL(Clip, _mcLabel, at(18, 20, 232, 52), {.skin = "png.dialog.卷标", .rows = 2});
    CONTROL(Heading, _tfName, at(34, 26, 186, 40), {.markup = true});
    CONTROL(Label, _tfDesc, at(32, 88, 610, 80), {.size = theme::text, .wrap = true, .leading = 8});
    CONTROL(Button, _btnGo, at(664, 60, 160, 60), {.skin = "png.dialog.btn.前往底", .caption = "png.dialog.txt.前往", .grid = 24});
};

struct HelpUI : UIPanel {
    using Topics = List<HelpTopicUI, Ref<HelpVO>>;
    using Entries = List<HelpEntryUI, Ref<HelpItemVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.攻略"});
    CONTROL(Topics, _mcList, at(54, 108, 260, 570), {.rows = 6, .spaceY = 6, .selectable = true});
    DECOR(Plate, at(330, 100, 900, 586));
    /* Three entries fill the height, 3 * 180 + 2 * 9 = 558, and 874 - 850 = 24 pixels remain at
       the side for the bar. */
    CONTROL(Entries, _mcList1, at(345, 114, 874, 558), {.rows = 3, .spaceY = 9, .bar = theme::verticalBar});
};
