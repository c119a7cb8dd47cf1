#pragma once

#include "server/frame/Maps.h"
#include "server/frame/Realm.h"

namespace sandbox {

/// The errors with which the sample data starts every action's list.
inline constexpr int notNow = 0;
inline constexpr int tooLittle = 1;

/// Ends a call with an error record, and undoes what it did.
struct Refusal : std::runtime_error {
    /// An index into the action's `errors`, or (part of) the text of one. A text that is not there is shown as it is.
    explicit Refusal(const Value& reason) : runtime_error("refused: " + reason.text().toStdString()), reason(reason) {}

    Value reason;
};

/// Acts for one role. Change the records directly: the client is sent the difference afterwards.
class Turn {
public:
    Turn(Realm& realm, Role& role) : realm(realm), role(role), db(realm.db) {}

    Realm& realm;
    Role& role;
    const DataBase& db;

    PassportVO& player() const { return *role.player; }
    ServerVO& server() const { return *realm.server; }
    double now() const { return realm.now(); }

    [[noreturn]] static void refuse(const Value& reason = notNow) { throw Refusal(reason); }
    static void require(const auto& condition, const Value& reason = notNow) {
        if (!static_cast<bool>(condition))
            refuse(reason);
    }
    /// The static record, or a refusal.
    template <class T>
    Ref<T> find(const QString& id) const {
        Ref<T> record = db.get<T>(id);
        require(record);
        return record;
    }
    /// The owned hero of that key, or a refusal.
    PlayerHeroVO& hero(const QString& key) const;
    /// Empty without a VIP record.
    Ref<VipVO> vip() const { return db.get<VipVO>("vip_" + toText(orZero(player().vip))); }

    // Things go by their static record's id: currencies, experience, heroes, souls, equipment, skills, fragments
    // ("pieceskill_3:2"), gift codes, guided tasks and whatever lies in the bag.

    /// Hands the thing over and lists it in `obtaintip`.
    void give(const QString& id, double amount = 1);
    void give(const Records<RewardRow>& rewards);
    /// As give(), unannounced. For a hero, equipment or skill the result is the key of the (last) new one.
    QString grant(const QString& id, double amount = 1);
    /// Refuses with `tooLittle` when the player has too little of a currency or stack.
    void pay(const QString& id, double amount = 1);
    double count(const QString& id) const;
    /// Raises the hero's level with it.
    void giveExp(PlayerHeroVO& hero, double amount);

    /// Sends a field of the player although it has not changed, for the sake of its change event.
    void resend(const QString& field) { role.forcedFields.push_back(field); }
    /// Pushes follow the answer.
    void push(const QString& name, const Value& data) { realm.outbox.push_back({&role, name, data}); }
    /// Pushes a root ("pkresult") under a new id, to this player or to all on the server.
    void pushRoot(const QString& name, const Ref<CacheBase>& record);
    void broadcastRoot(const QString& name, const Ref<CacheBase>& record);
    void announce(const QString& content, const QString& from = "push_server_announce");

    void createRole(const QString& name, const QString& heroId);
    void createGrownRole(const QString& name);
    /// Runs the modules' `newDay` if one has begun, then their `tick`.
    void catchUp();
    /// Moves on to the next guided task of the chain, or to a chain that is waiting.
    void finishTask();

private:
    void grantAttribute(const AttrUseVO& attribute, double amount);
    QString grantHero(const HeroVO& hero);
    void gainLevels();
    void gainVipLevels();
};

} // namespace sandbox
