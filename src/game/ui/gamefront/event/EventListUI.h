/*
 * Builds the event screen from a column of selectable entries on the left and a stack of detail
 * panes on the right. The five panes share one position and start hidden, so nothing appears
 * beside the list until the pane for the chosen entry is shown, and the previous one has to be
 * hidden again.
 */
#pragma once

#include "game/gamefront/bug/GiftInfoView.h"
#include "game/gamefront/event/EventItemView.h"
#include "game/gamefront/event/EventSignItem.h"
#include "game/gamefront/event/EventStickItemView.h"
#include "game/gamefront/event/LoginSignView.h"

struct EventEntryUI : UIClip {
    EventEntryUI()
        : UIClip(220, 89) {}
    CONTROL(Clip, selectBox, at(0, 0, 220, 89), {.skin = "png.dialog.btn.tab_侧边", .rows = 2, .grid = 20});
    CONTROL(Heading, _tfTitle, at(16, 18, 188, 52), {.size = theme::heading, .align = Align::Center});
    CONTROL(RedDot, _mcTipBg, at(188, 6));
};

struct EventListUI : UIPanel {
    using Entries = List<EventEntryUI, Value>;
    /// Every pane is 914 × 590.
    static inline const Place pane = at(310, 96).hidden();

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.活动"});
    DECOR(Plate, at(56, 96, 244, 590), {Plate::Well});
    // Six entries of 89 with five gaps of 6 take 564, which leaves 13 above and below inside the
    // 590-high well.
    CONTROL(Entries, _mcList, at(68, 109), {.rows = 6, .spaceY = 6, .selectable = true});
    CONTROL(EventItemView, _mcEvent, pane);
    CONTROL(EventStickItemView, _mcStick, pane);
    CONTROL(EventSignItem, _mcEventSign, pane);
    CONTROL(GiftInfoView, _mcCDKEY, pane);
    CONTROL(LoginSignView, _mcLoginSign, pane);
};
