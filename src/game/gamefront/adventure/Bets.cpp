/*
 * Converts bets between text and number lists and supplies small helpers for showing them; the
 * functions share no state.
 */
#include "game/gamefront/adventure/Bets.h"

#include <QStringList>

namespace Bets {

Picks parse(const QString& bet) {
    Picks picks;
    // Just the whole text "0" stands for no bet. Zeros among other numbers count, so "0:4:0" gives
    // 0, 4 and 0.
    if (!bet.isEmpty() && bet != u"0")
        for (const QString& part : bet.split(u':'))
            picks.push_back(toInt(part));
    return picks;
}

QString textOf(const Picks& picks, const QString& separator) {
    QStringList parts;
    for (const int pick : picks)
        parts << QString::number(pick);
    return parts.join(separator);
}

Picks ascending(Picks picks) {
    std::ranges::sort(picks);
    return picks;
}

Picks upTo(int highest) {
    Picks picks;
    for (int number = 1; number <= highest; ++number)
        picks.push_back(number);
    return picks;
}

QString buttonSkin(bool betStands) {
    return betStands ? "png.dialog.btn.已投注" : "png.dialog.btn.投注";
}

} // namespace Bets
