/*
 * Works out the player's progress in the campaign: which battles are open, what follows them, and
 * the stars and tries of each. Progress is read from the passport on every call, so the answers
 * change as soon as the passport does.
 */
#include "game/gamefront/battle/CampaignRules.h"

#include "game/Game.h"

#include <QRegularExpression>

namespace campaign {

QString currentBattleId() {
    const QString& id = App::db->passport->currentwar;
    return id.isEmpty() ? "war_1.0" : id;
}

Ref<WarVO> warOf(const QString& battleId) {
    const auto war = App::db->get<WarVO>(battleId.section(u'.', 0, 0));
    return war ? war : App::db->war.value(0);
}

QString nextBattleId(const QString& battleId) {
    static const QRegularExpression form(R"(^war_(\d+)\.(\d+)$)");
    const auto parts = form.match(battleId);
    if (!parts.hasMatch())
        return "last";
    const double war = toNumber(parts.captured(1)), battle = toNumber(parts.captured(2));
    // After war_3.2 this tries war_3.3 and then war_4.0, and takes the first that has a record.
    for (const auto& [number, place] : {std::pair(war, battle + 1), std::pair(war + 1, 0.0)})
        if (const QString id = "war_" + toText(number) + u'.' + toText(place); App::db->get<WarBattleVO>(id))
            return id;
    return "last";
}

bool isOpen(const WarVO& war, int battleIndex) {
    const QString current = currentBattleId();
    // Pairs compare the war first and the battle second. With war_3.2 as the current one, every
    // battle of war 2 is open and so is 3.2, but 3.3 is not. The parts are compared as numbers,
    // because as text "10" would come before "9".
    return std::pair(toInt(war.uuid), battleIndex) <=
           std::pair(toInt(warOf(current)->uuid), toInt(current.section(u'.', 1, 1)));
}

int starsOf(const WarBattleVO& battle) {
    const auto won = App::db->passport->getWarstar(battle.id);
    return won ? toInt(won->amount) : 0;
}

int starsOf(const WarVO& war) {
    int total = 0;
    for (const auto& battle : war.battles)
        total += starsOf(*battle);
    return total;
}

double triesLeft(const WarBattleVO& battle) {
    return battle.wartype->challenge - numberIn(App::db->passport->warchallenge, battle.id);
}

Texts splitDialog(const QString& story) {
    constexpr int columnLength = 8;
    static const QRegularExpression breaks("[，。\r\n]");
    QStringList clauses = story.split(breaks);
    // A story that ends in a full stop leaves an empty clause behind it, which would become a
    // blank column.
    while (!clauses.isEmpty() && clauses.last().isEmpty())
        clauses.removeLast();
    Texts columns;
    for (const QString& clause : clauses)
        for (int start = 0; start == 0 || start < clause.size(); start += columnLength)
            columns.push_back(clause.mid(start, columnLength));
    return columns;
}

bool raisedLevel(double gained) {
    const auto levels = ExpConfigEnum::PASSPORT();
    if (!levels)
        return false;
    double remaining = orZero(App::db->passport->exp);
    for (const auto& level : levels->exps) {
        // What remains is the experience within the present level. With levels of 100 and 200 and
        // a total of 120, 20 remain: a gain of 30 crossed the border, a gain of 20 began exactly
        // on it and did not.
        if (remaining < level->exp)
            return remaining < gained;
        remaining -= level->exp;
    }
    return false;
}

} // namespace campaign
