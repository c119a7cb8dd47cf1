#pragma once

#include "base/Record.h"

namespace amf {

/// Builds the objects and lists of one input, at a cost that stays in proportion to its size.
class Graph {
public:
    Graph(qsizetype inputSize, const AliasTable& aliases);

    /// Null for an alias that is not known.
    const RecordType* typeOf(const QString& alias) const { return aliases.value(alias); }
    /// A plain object when there is no type.
    Value newObject(const RecordType* type = nullptr);
    Value newList();

    /// `referenced` says that the value was met before, and so may be a list that is still being read.
    void setField(Object& record, const Field& field, const Value& value, bool referenced);
    void setMember(Object& object, const QString& name, const Value& value, bool referenced);
    /// Call when a top-level value has been read.
    void complete();

    std::vector<Value> nodes() const;
    /// The nodes, which this then no longer holds, nor discards.
    std::vector<Value> takeNodes();
    void discard();

    /// Counts work that a reference of a byte or two can ask for again and again. Throws when it is too much.
    void spend(qsizetype work);

private:
    struct Postponed {
        Object* record;
        const Field* field;
        Value list;
    };

    bool convertible(Field::Kind kind, const Value& value);

    AliasTable aliases;
    qsizetype allowance;
    std::vector<std::shared_ptr<Object>> allObjects;
    std::vector<std::shared_ptr<Values>> allLists;
    std::vector<Postponed> postponed;
};

} // namespace amf
