/*
 * Lets the player pick five numbers by tapping or at random and sends them as one text. `choice`
 * is what everything shares: update() loads it from the passport, toggle() and pickAtRandom()
 * change it, and the cells draw their mark from it, so a change shows only after the list is
 * refreshed.
 */
#include "game/gamefront/adventure/LuckyView.h"

#include "game/Game.h"

namespace {
constexpr int highestNumber = 20, numbersToPick = 5;
} // namespace

LuckyView::LuckyView() {
    _mcList.onRender([this](LuckyBallUI& cell, int number) {
        // Pads to two places: 7 shows as 07.
        cell._tfNum.setText(toText(number).rightJustified(2, u'0'));
        cell._mcBack.setVisible(choice.contains(number));
    });
    _mcList.onTap([this](int number) { toggle(number); });
    _mcList.setRows(Bets::upTo(highestNumber));
    _btnRandom.onClick = [this] { pickAtRandom(); };
    _btnAction.onClick = [this] { bet(); };
    _btnInfo.onClick = [] { App::dialog->showPanel<VoteRewardView>(); };
}

void LuckyView::init() {
    update();
    open();
}

void LuckyView::update() {
    choice = Bets::parse(App::db->passport->vote);
    const bool betStands = !choice.empty();
    _mcList.setInput(!betStands);
    _mcRandom.setVisible(!betStands);
    _btnAction.setInput(!betStands);
    _btnAction.setSkin(Bets::buttonSkin(betStands));
    _mcList.refresh();
}

// A second tap takes a number back. With five chosen, a tap on a sixth changes nothing until one
// is removed.
void LuckyView::toggle(int number) {
    if (choice.contains(number))
        choice.removeAt(choice.indexOf(number));
    else if (choice.size() < numbersToPick)
        choice.push_back(number);
    _mcList.refresh();
}

void LuckyView::pickAtRandom() {
    choice = {};
    // A number already drawn is drawn again; the loop can end because five different numbers fit
    // into twenty.
    while (choice.size() < numbersToPick)
        if (const int number = App::random->between(1, highestNumber); !choice.contains(number))
            choice.push_back(number);
    _mcList.refresh();
}

void LuckyView::bet() {
    // An incomplete choice is not sent. After the answer, update() reads the bet back from the
    // passport and locks the controls if it stands.
    if (choice.size() == numbersToPick)
        App::action->stick.vote(Bets::textOf(Bets::ascending(choice)), {shown, [this] { update(); }});
}
