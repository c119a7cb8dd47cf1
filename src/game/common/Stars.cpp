/*
 * Adds up and counts the stars whose ids are listed in the player's techstars.
 */
#include "game/common/Stars.h"

#include "App.h"
#include "db/DataBase.h"

namespace Stars {

QHash<QString, double> bonuses(const PassportVO& player) {
    // A new key starts at 0, so stars for the same attribute add up.
    QHash<QString, double> totals;
    for (const QString& id : player.techstars)
        if (const auto star = App::db->get<StarVO>(id); star && star->attrhero)
            totals[star->attrhero->uuid] += orZero(star->basic);
    return totals;
}

QString techOf(const QString& starId) {
    // tech_1.3 gives tech_1.
    return starId.section(u'.', 0, 0);
}

int countActive(const PassportVO& player, const TechVO& tech) {
    // An id without a star record does not count.
    return int(std::ranges::count_if(
        player.techstars, [&](const QString& id) { return techOf(id) == tech.id && App::db->get<StarVO>(id); }));
}

} // namespace Stars
