/*
 * Pops a message up and, as it closes, passes the button's choice on to the matching callback.
 */
#pragma once

#include "game/ui/common/dialog/AlertUI.h"
#include "game/ui/common/dialog/ConfirmUI.h"
#include "routes/stock.h"

/// A message that shows at once; its buttons' callbacks run as it starts to leave.
template <class Layout>
class MessageView : public Layout {
public:
    void init(const MessageArgs& args) {
        message = args;
        this->_tfInfo.setText(args.info);
        this->staysAbove = args.staysAbove;
        // When that lifetime ends, the view closes with an empty type, so neither callback runs.
        // The weak pointer covers a view that has gone first.
        if (args.until)
            args.until->onEnd([self = this->weak_from_this()] {
                if (const auto view = self.lock())
                    static_cast<MessageView&>(*view).close({});
            });
        this->popup();
    }

    void close(const QString& type) override {
        // A second tap while the view is leaving must not run a callback again.
        if (this->isClosing())
            return;
        Layout::close(type);
        if (type == "ok")
            message.ok();
        else if (type == "cancel")
            message.cancel();
    }

private:
    MessageArgs message;
};

class AlertView : public MessageView<AlertUI> {};
class ConfirmView : public MessageView<ConfirmUI> {};
