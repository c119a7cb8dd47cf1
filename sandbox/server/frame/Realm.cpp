#include "server/frame/Realm.h"

#include "server/frame/Diff.h"
#include "server/frame/Module.h"
#include "server/world/GrownRole.h"

#include <cmath>

namespace sandbox {
namespace {

/// In place, so that whoever holds the record goes on seeing the live one.
void restore(Object& record, const Value& saved) {
    for (const Field& field : record.recordType()->fields)
        field.set(record, field.get(*saved.sharedObject()));
}

} // namespace

double Realm::now() const {
    return std::floor(clock.now() / 1000);
}

QString Realm::today() const {
    return dayKey(clock);
}

void Realm::open() {
    const auto entry = std::ranges::find(serverList, sid, &ServerEntry::sid);
    rivals = makeRivals(db, clock, random);
    server = makeServer(db, sid, entry == std::end(serverList) ? "" : entry->name, rivals, clock);
    agent = makeAgent();
    runHooks(&Hooks::newServer, *this);
}

Role& Realm::roleOf(const QString& account) {
    const auto [place, isNew] = roles.try_emplace(account);
    Role& role = place->second;
    if (isNew) {
        role.id = QString("passport:sandbox:%1:%2").arg(sid).arg(newId());
        if (sid == grownServer)
            Turn(*this, role)
                .createGrownRole(roles.size() == 1 ? "玄甲将军" : "玄甲将军" + QString::number(roles.size()));
    }
    return role;
}

Records<PassportVO> Realm::everyone() const {
    Records<PassportVO> players = rivals;
    for (const auto& [account, role] : roles)
        if (role.player)
            players.push_back(role.player);
    return players;
}

Ref<PassportVO> Realm::playerOf(const QString& id) const {
    for (const auto& player : everyone())
        if (player->id == id)
            return player;
    return {};
}

Transaction::Transaction(Realm& realm)
    : realm(realm), server(deepCopy(realm.server)), notes(deepCopy(realm.notes)), roles(realm.roles),
      pushes(realm.outbox.size()) {
    for (auto& [account, role] : roles) {
        role.player = deepCopy(role.player).as<PassportVO>();
        role.notes = deepCopy(role.notes);
    }
}

Transaction::~Transaction() {
    if (committed)
        return;
    restore(*realm.server, server);
    realm.notes = notes;
    realm.outbox.resize(pushes);
    for (auto& [account, saved] : roles) {
        Role& role = realm.roles[account];
        if (saved.player) {
            restore(*role.player, saved.player);
            saved.player = role.player;
        }
        role = saved;
    }
}

} // namespace sandbox
