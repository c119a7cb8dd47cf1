#include "db/DataBase.h"

#include "amf/Amf.h"
#include "base/Zlib.h"

#include <unordered_set>

namespace {

constexpr qsizetype largestFile = 256 << 20;

/// Empties every object and list that can be reached from the value, which lets cycles go.
void release(const Value& root) {
    std::vector<Value> reached{root};
    std::unordered_set<const void*> seen;
    const auto reach = [&](const Value& value) {
        const void* address =
            value.isList() ? static_cast<void*>(value.sharedList().get()) : value.sharedObject().get();
        if (address && seen.insert(address).second)
            reached.push_back(value);
    };
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Value value = reached[next];
        for (const Value& item : value.items())
            reach(item);
        for (const auto& entry : value.entries())
            reach(entry.second);
        if (value.isList())
            *value.sharedList() = {};
        if (!value.isObject())
            continue;
        Object& object = *value.sharedObject();
        if (const RecordType* type = object.recordType())
            for (const Field& field : type->fields)
                if (field.kind() >= Field::Kind::List)
                    reach(field.get(object));
        object.clear();
    }
}

} // namespace

DataBase::~DataBase() {
    // What was made by hand is reached from the tables; what was read, also where the tables do not reach.
    release(contents());
    for (const auto& weak : readObjects)
        if (const auto object = weak.lock())
            object->clear();
    for (const auto& weak : readLists)
        if (const auto list = weak.lock())
            *list = {};
}

const AliasTable& DataBase::aliases() {
#define ENTRY(Record, alias) &Record::staticType(),
    static const AliasTable table = [] {
        AliasTable byAlias;
        for (const RecordType* type : {STATIC_RECORDS(ENTRY) CACHE_RECORDS(ENTRY)})
            byAlias.insert(type->alias, type);
        return byAlias;
    }();
#undef ENTRY
    return table;
}

bool DataBase::load(QByteArrayView file) {
    std::vector<Value> read;
    try {
        const QByteArray bytes = inflated(file, largestFile);
        amf::Reader reader(bytes, aliases());
        const Value root = reader.readAmf3();
        if (!root.isObject()) {
            reader.discard();
            return false;
        }
        setDataBase(root);
        read = reader.takeNodes();
    } catch (const DecodeError&) {
        return false;
    }
    // What the store passed over may hold itself in a cycle, which only emptying frees. Rather than look for such
    // cycles now, in a second walk over all that was read, what outlives the reader is emptied when the store goes.
    for (Value& node : read) {
        if (node.isList() ? node.sharedList().use_count() == 1 : node.sharedObject().use_count() == 1)
            node = {}; // nothing else holds it
        else if (node.isList())
            readLists.emplace_back(node.sharedList());
        else
            readObjects.emplace_back(node.sharedObject());
    }
    read = {};
    std::erase_if(readObjects, [](const auto& weak) { return weak.expired(); });
    std::erase_if(readLists, [](const auto& weak) { return weak.expired(); });
    return true;
}

void DataBase::setDataBase(const Value& root) {
    objEntities = root["entities"].isObject() ? root["entities"] : Value::object();
    const Value modules = root["modules"];
    for (const auto& [name, rows] : modules.entries()) {
        const Field* table = StaticTables::staticType().field(name);
        if (!table)
            continue;
        // Readers walk tables without looking for holes.
        Values fitting;
        for (const Value& row : rows.items())
            if (row.isObject() && row.sharedObject()->recordType() == &table->access->recordType())
                fitting.push_back(row);
        table->set(*this, Value::list(std::move(fitting)));
    }
}

void DataBase::add(const Ref<VOBase>& record) {
    objEntities.set(record->id, record);
    if (const Field* table = StaticTables::staticType().field(tableOf(*record->recordType()))) {
        Values rows = table->get(*this).items();
        rows.push_back(record);
        table->set(*this, Value::list(std::move(rows)));
    }
}

QByteArray DataBase::save() const {
    amf::Writer writer;
    writer.writeAmf3(contents());
    return deflated(writer.bytes());
}

void DataBase::dropPlayer() {
    playing.end();
    passport = nullptr;
    server = nullptr;
    agent = nullptr;
}

Value DataBase::contents() const {
    const Value modules = Value::object();
    for (const Field& table : StaticTables::staticType().fields)
        modules.set(table.name, Value::list(table.get(*this).items()));
    return Value::object({{"entities", objEntities}, {"modules", modules}});
}
