#pragma once

#include "base/Clock.h"
#include "base/Random.h"
#include "db/DataBase.h"

#include <map>

namespace sandbox {

/// The portal's server ids.
inline constexpr int grownServer = 1;
inline constexpr int freshServer = 2;
inline constexpr int unopenedServer = 3;

struct ServerEntry {
    int sid;
    const char* zone;
    const char* name;
    const char* status;
};

inline constexpr ServerEntry serverList[] = {
    {grownServer, "一区", "桃园结义", "normal"},
    {freshServer, "二区", "群雄逐鹿", "normal"},
    {unopenedServer, "三区", "赤壁烽火", "prepared"},
};

/// An account's place on one server.
struct Role {
    QString id;
    /// Missing until the role is created.
    Ref<PassportVO> player;
    /// What the modules remember of the role and never send.
    Value notes = Value::object();
    /// The day key for which its daily counts stand.
    QString day;
    /// Guided tasks that were unlocked while another was running.
    Texts waitingTasks;
    /// Fields of `player` that the next delta carries even if they are unchanged.
    Texts forcedFields;
};

struct Push {
    /// Null for everybody on the server.
    const Role* receiver;
    QString name;
    Value data;
};

/// The machine's time, and whatever a server has skipped.
class RealmClock final : public Clock {
public:
    RealmClock(const Clock& machine) : machine(machine) {}

    double now() const override { return machine.now() + skipped; }
    double ticks() const override { return machine.ticks(); }
    QTimeZone zone() const override { return machine.zone(); }
    void skip(double milliseconds) { skipped += milliseconds; }

private:
    const Clock& machine;
    double skipped = 0;
};

/// One game server.
struct Realm {
    const DataBase& db;
    RealmClock clock;
    int sid;
    Random random{1};
    Ref<ServerVO> server;
    Ref<AgentVO> agent;
    /// The made-up other players.
    Records<PassportVO> rivals;
    /// What the modules remember of the server and never send.
    Value notes = Value::object();
    /// By account.
    std::map<QString, Role> roles;
    std::vector<Push> outbox;
    /// Starts well above the numbers of the rivals and their belongings.
    int lastId = 10'000;

    /// Whole epoch seconds, as records hold them.
    double now() const;
    QDateTime localNow() const { return clock.local(clock.now()); }
    /// The key of the per-day maps.
    QString today() const;
    QString newId() { return QString::number(++lastId); }

    /// Makes the server's state.
    void open();
    /// On the grown server, an account's first visit finds a grown role.
    Role& roleOf(const QString& account);
    /// Roles and rivals alike.
    Records<PassportVO> everyone() const;
    /// One of them, or nothing.
    Ref<PassportVO> playerOf(const QString& id) const;
};

/// Puts a server's state and its roles back as they were, unless it is told to keep the changes.
class Transaction {
public:
    explicit Transaction(Realm& realm);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() { committed = true; }

private:
    Realm& realm;
    Value server;
    Value notes;
    std::map<QString, Role> roles;
    size_t pushes;
    bool committed = false;
};

} // namespace sandbox
