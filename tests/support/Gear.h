#pragma once

#include "server/world/Holdings.h"
#include "support/Client.h"

/// The hero at that place of the line-up.
inline PlayerHeroVO& stagedHero(const Client& game, int place = 0) {
    return *game.player().getPlayerhero(game.player().stagefighter[place].text());
}

/// Keys, such as "equip_7:a", with their amounts.
using Stacks = std::vector<std::pair<QString, double>>;

/// Leaves the player these skills and pieces, unworn, and the heroes' innate skills.
inline void ownOnly(Client& game, const Stacks& stacks) {
    game.edit([&](sandbox::Turn& turn) {
        PassportVO& player = turn.player();
        Texts innate;
        for (const auto& hero : player.playerheroList()) {
            innate.push_back(hero->skill1);
            for (const char* slot : {"skill2", "skill3", "equip1", "equip2", "equip3", "equip4", "equip5"})
                hero->set(slot, QString(""));
        }
        for (const auto& skill : player.skillList())
            if (!innate.contains(skill->id))
                sandbox::put(player.skill, skill->id, 0);
        for (const auto& piece : player.equipList())
            sandbox::put(player.equip, piece->id, 0);
        for (const auto& [key, amount] : stacks)
            sandbox::putStack(key.startsWith("skill") ? *player.skill : *player.equip, key, key.section(u':', 0, 0),
                              amount);
    });
}

inline void wear(Client& game, int place, const char* slot, const QString& key) {
    game.edit([&](sandbox::Turn& turn) { turn.hero(stagedHero(game, place).id).set(slot, key); });
}

/// The keys of a list's rows, in order.
template <class List>
QStringList keysIn(const List& list) {
    QStringList keys;
    for (const auto& row : list.rows())
        keys.append(row.id);
    return keys;
}
