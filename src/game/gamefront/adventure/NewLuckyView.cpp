/*
 * Runs the screen of a three-digit bet. The constructor fills in the cost and the prizes, and
 * init() then keeps the countdown and the standing bet up to date. A tap on a digit opens the
 * select popup, whose answer is written into the list's rows. Those rows are the only place where
 * the chosen digits are kept, and bet() sends them as text.
 */
#include "game/gamefront/adventure/NewLuckyView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/gamefront/adventure/Bets.h"

namespace {

// The third row gets a null record from the constructor and is drawn from the PARTICIPANT lottery
// instead.
constexpr int participationRow = 2;

bool isCopper(const Ref<AttrUseVO>& currency) {
    return currency == AttrUseEnum::M1();
}

QString pictureOf(const Ref<AttrUseVO>& currency) {
    return currency ? currency->getIconbg() : QString();
}

// Gives the number to stand before a "万": 30,000 becomes "3".
QString inWan(double amount) {
    return toText(toInt(amount / 10'000));
}

/// Writes the text so far, and puts the "万" behind it.
void writeWithWan(Label& label, const QString& text, Node& wan) {
    // The text must be set first, because its width decides where the "万" goes.
    label.setText(text);
    wan.setX(label.x() + label.textWidth() + 2);
    wan.setVisible(true);
}

void drawParticipation(LuckyPrizeUI& cell) {
    const auto participant = LotteryEnum::PARTICIPANT();
    if (participant->rewards.empty())
        return;
    // The ends of the list are taken as the range, so the rewards must be ordered from least to
    // most.
    const double least = participant->rewards.front()->m2, most = participant->rewards.back()->m2;
    cell._mcIcon.setSkin(pictureOf(participant->bidtype));
    if (!isCopper(participant->bidtype))
        return cell._tfAmount.setText(toText(least) + "-" + toText(most));
    // The first "万" stands in the gap before the dash.
    writeWithWan(cell._tfAmount, inWan(least), cell._mcWan1);
    writeWithWan(cell._tfAmount, inWan(least) + "　-" + inWan(most), cell._mcWan2);
}

void drawPrize(LuckyPrizeUI& cell, const Ref<LotteryBonusVO>& prize, int row) {
    // Both signs are hidden first, since only the copper range shows them again.
    cell._mcWan1.setVisible(false);
    cell._mcWan2.setVisible(false);
    if (row == participationRow) {
        drawParticipation(cell);
    } else if (prize) {
        cell._mcIcon.setSkin(pictureOf(prize->bonustype));
        cell._tfAmount.setText(toText(prize->m2));
    }
}

} // namespace

NewLuckyView::NewLuckyView() {
    const auto lottery = LotteryEnum::RANK();
    _tfCost.setText(isCopper(lottery->bidtype) ? inWan(lottery->m2) : toText(lottery->m2));
    _mcWan.setVisible(isCopper(lottery->bidtype));
    _mcIcon.setSkin(pictureOf(lottery->bidtype));
    _mcReward.onRender(drawPrize);
    _mcReward.setRows({lottery->rewards.value(0), lottery->rewards.value(1), nullptr});

    _mcList.onRender([](LuckySlotUI& cell, int digit) { cell._tfNum.setNumber(digit); });
    _mcList.onTap([this](int, int slot) { chooseDigit(slot); });
    _btnAction.onClick = [this] { bet(); };
    _btnHistory.onClick = [] { App::dialog->showPanel<LuckyRewardView>({}, false); };
}

void NewLuckyView::init() {
    // Comes before drawBet(), which replaces these starting digits only when a full bet stands.
    _mcList.setRows({1, 1, 1});
    _mcList.setSelectedIndex(-1);
    drawCountdown();
    drawBet();
    every("countdown", 1000, [this] { drawCountdown(); });
    listen(PassportEvent::LOTTERY_UPDATE, [this] { drawBet(); });
    open();
}

void NewLuckyView::drawBet() {
    const Bets::Picks digits = Bets::parse(App::db->passport->lottery);
    // With fewer digits than a full bet the rows are left alone, so an update does not wipe out
    // what the player has chosen so far.
    betStands = digits.size() >= Bets::hourlyDigits;
    if (betStands)
        _mcList.setRows(digits);
    _mcList.setInput(!betStands);
    _btnAction.setSkin(Bets::buttonSkin(betStands));
}

void NewLuckyView::drawCountdown() {
    const QTime now = TimeUtils::localNow().time();
    // Counts down to the next full hour. At 14:20:30, 20 * 60 + 30 = 1,230 seconds have gone, so
    // 1,230,000 milliseconds are taken off HOUR.
    _tfTime.setText(TimeUtils::getCountdownTimeToString(TimeUtils::HOUR - (now.minute() * 60 + now.second()) * 1000));
}

void NewLuckyView::chooseDigit(int slot) {
    const auto onChosen = [=, this](int index) {
        Bets::Picks digits = _mcList.rows();
        // The popup answers with a row index counted from 0, while the digits start at 1: index 4
        // sets a 5. The rows are read when the answer comes, so the other two slots keep their
        // current digits.
        digits[slot] = index + 1;
        _mcList.setRows(digits);
        _mcList.setSelectedIndex(-1);
    };
    App::dialog->showPanel<LuckySelectView>({_mcList.rows()[slot], {shown, onChosen}}, false);
}

void NewLuckyView::bet() {
    // A standing bet changes the button's skin but not its handler, so this check is what stops a
    // second bet.
    if (!betStands)
        App::action->stick.lottery(Bets::textOf(_mcList.rows()),
                                   {shown, [] { App::dialog->alert("已投注，请等待开奖"); }});
}
