/*
 * Marks the requested digit in a list and hands the tapped row's index, not its digit, to the
 * requester's callback before it closes.
 */
#include "game/gamefront/adventure/LuckySelectView.h"

#include "game/gamefront/adventure/Bets.h"

LuckySelectView::LuckySelectView() {
    _mcList.onRender([this](LuckyBallUI& cell, int digit) {
        cell._tfNum.setNumber(digit);
        cell._mcBack.setVisible(digit == request.value);
    });
    _mcList.onTap([this](int, int index) {
        // The request is emptied before its callback runs, so nothing of it stays behind in the
        // view.
        std::exchange(request, {}).callback(index);
        close();
    });
}

void LuckySelectView::init(const LuckySelectArgs& args) {
    request = args;
    _mcList.setRows(Bets::upTo(9));
    open();
}
