#pragma once

#include "game/ui/plugin/gateway/NoticeUI.h"
#include "routes/login.h"

/// The portal's maintenance or broadcast notice.
class NoticeView : public NoticeUI {
public:
    NoticeView() { _tfNotice.scrollBar().scrollsByDrag = _tfNotice.scrollBar().scrollsByWheel = false; }

    void init(const NoticeArgs& args) {
        // Its line breaks are its tags.
        _tfNotice.setText(QString(args.text).remove(u'\r').remove(u'\n'));
        _tfNotice.scrollBar().jumpTo(0);
        open();
    }
};
