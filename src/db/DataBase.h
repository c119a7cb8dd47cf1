#pragma once

#include "base/Lifetime.h"
#include "db/StaticTables.h"

/// The static records, by table and by id, and the roots of the player cache.
/// It owns the static records: they refer to each other in cycles, so it empties them all when it goes.
class DataBase : public StaticTables {
public:
    RECORD(StaticTables);
    FIELD(Ref<PassportVO>, passport);
    FIELD(Ref<ServerVO>, server);
    FIELD(Ref<AnnouncementVO>, announcement);
    FIELD(Ref<AgentVO>, agent);
    FIELD(Ref<ChatMessageVO>, chatmessage);
    FIELD(Ref<TrainingVO>, training);
    FIELD(Ref<PKResultVO>, pkresult);
    FIELD(Ref<ErrorCodeVO>, errorcode);

    DataBase() = default;
    ~DataBase() override;

    /// Every record type, for the readers of the file and of the link.
    static const AliasTable& aliases();

    /// Takes in the static-data file. When it is missing or corrupt the result is false and nothing changes.
    [[nodiscard]] bool load(QByteArrayView file);
    /// Takes in the decoded file: `entities` (id to record) and `modules` (table name to records).
    void setDataBase(const Value& root);
    /// Enters a record made by hand under its id, and at the end of its table if its type has one.
    void add(const Ref<VOBase>& record);
    /// The static-data file that load() reads.
    QByteArray save() const;

    Ref<VOBase> getDataById(const QString& id) const { return get<VOBase>(id); }
    /// Nothing when no record has the id, or one of another type; following that nothing names the id.
    template <class T>
    Ref<T> get(const QString& id) const {
        return objEntities.entries().value(id).as<T>(id);
    }

    /// What a logout or a change of server drops. Ends `playing` first.
    void dropPlayer();
    /// Ends with the player's records: for what must outlast a screen but not its player.
    Lifetime playing;

private:
    Value contents() const;

    Value objEntities = Value::object();
    /// What the files read hold, and may hold in cycles that nothing else can reach.
    std::vector<std::weak_ptr<Object>> readObjects;
    std::vector<std::weak_ptr<Values>> readLists;
};
