/*
 * Announces a round, as a fight or as a bye, and adds the news to the chat log. init() takes a
 * deep copy of the stored result, settles the outcome and passes both to showFight(), or calls
 * showBye() if there is no result. The battle button keeps that copy for its replay.
 */
#include "game/gamefront/adventure/QualifierResultView.h"

#include "core/global/ChatManager.h"
#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "routes/battle.h"

namespace {

/// Shares no record with the original, into which the next round may be merged.
Value copyOf(const Value& value) {
    if (value.isList()) {
        Values items;
        for (const Value& item : value.items())
            items.push_back(copyOf(item));
        return Value::list(items);
    }
    // Values that are neither lists nor records are returned as they are. Records are followed
    // through all their fields, so a record must not lead back to itself, or the copying would not
    // end.
    const auto record = value.as<CacheBase>();
    if (!record)
        return value;
    const auto copy = record->recordType()->create();
    for (const Field& field : record->recordType()->fields)
        field.set(*copy, copyOf(field.get(*record)));
    return copy;
}

} // namespace

void QualifierResultView::init() {
    const auto fight = copyOf(App::db->pkresult).as<PKResultVO>();
    // No result means a bye, which counts as won.
    const bool won = !fight || isNonZero(App::db->passport->qualifierwin);
    _mcSuccess.setVisible(won);
    _mcFail.setVisible(!won);
    if (fight)
        showFight(fight, won);
    else
        showBye();
    open();
}

void QualifierResultView::showBye() {
    _tfDesc.setText("恭喜您，本轮轮空。");
    _btnBattle.setVisible(false);
    _btnOk.setX(okAlone);
    App::chatMessage->addQual("恭喜您，本轮轮空。取得胜利,获得积分100。");
}

void QualifierResultView::showFight(const Ref<PKResultVO>& fight, bool won) {
    // The result screen reads `winner` as the player's own outcome, whichever side he was on.
    const int outcome = won ? 1 : 2;
    // Stores the player's outcome in the copy and keeps the winning side's number. The two
    // together tell his side: if he won and side 2 won, outcome 1 differs from winner 2, so he was
    // second and the opponent is named first.
    const int winner = toInt(std::exchange(fight->winner, outcome));
    const QString& opponent = App::db->passport->qualifieropp;
    _tfDesc.setText(winner == outcome ? "您 VS " + opponent : opponent + " VS 您");
    // The line contains the opponent's name, so markup characters in it are escaped before it is
    // logged.
    App::chatMessage->addQual(escapeMarkup(_tfDesc.text()) +
                              (won ? ",您取得胜利，获得积分100。" : ",您失败了，获得积分50。"));
    _btnBattle.onClick = [=] {
        Utils::forgetObtainedItems();
        App::dialog->showPanel<BattleFightView>(
            {.result = fight, .panel = Screen::of<QualifierView>(), .winner = winner});
    };
}
