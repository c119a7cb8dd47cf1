/*
 * Turns parsed rows into linked records in the database, in fixed phases: table rows, companions,
 * additions, links, derived fields and last the requirements. Compiler::fill is the common path:
 * it expands the formulas of a cell, finds the field and hands the text to assign, which splits
 * lists and then stores a value, makes an owned row or queues a link. References wait in that
 * queue until the records they may name exist. Two separate checks hold the filled database
 * against the lookup headers and look for empty tables.
 */
#include "compiler/Compiler.h"

#include "compiler/Derived.h"
#include "compiler/Formula.h"
#include "db/DataBase.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>

namespace pack {
namespace {

using Kind = Field::Kind;

// An alias such as "vo.hero" gives "hero", which is also the table's name and the prefix of its
// ids.
QString nameOf(const RecordType& type) {
    return type.alias.section('.', 1);
}

bool hasTable(const RecordType& type) {
    return StaticTables::staticType().field(nameOf(type));
}

/// Such records live in their owner's list; all others are referred to.
bool holdsOwnRows(const Field& field) {
    if (field.kind() != Kind::List || field.access->entryKind != Kind::Record)
        return false;
    const RecordType& type = field.access->recordType();
    return !type.alias.isEmpty() && !hasTable(type);
}

const Field& fieldOf(const VOBase& record, const QString& name, const QString& place) {
    if (const Field* field = record.recordType()->field(name))
        return *field;
    throw DataError(place, "unknown field " + name + " of " + nameOf(*record.recordType()));
}

/// Sets the field, or adds to it if it is a list.
void store(VOBase& record, const Field& field, const Value& value) {
    if (field.kind() != Kind::List) {
        field.set(record, value);
        return;
    }
    // A list is read, extended and set back as a whole.
    Values entries = field.get(record).items();
    entries.push_back(value);
    field.set(record, Value::list(std::move(entries)));
}

Header headerFor(const RecordType& type, const Row& row) {
    // Without a header for the type, the cells count as item, value (amount if the type has no
    // value field) and weight.
    return row.headers.value(nameOf(type), {{"item", type.field("value") ? "value" : "amount", "weight"}});
}

/// The values of `n` for which the row is made.
std::vector<double> countsOf(const Row& row, double single) {
    if (row.repeat.isEmpty())
        return {single};
    std::vector<double> counts;
    // Both ends count: "1..3" gives 1, 2, 3, and "3..1" gives nothing.
    for (int n = toInt(row.repeat.section("..", 0, 0)); n <= toInt(row.repeat.section("..", 1)); ++n)
        counts.push_back(n);
    return counts;
}

class Compiler {
public:
    explicit Compiler(DataBase& db) : db(db) {}

    void addRecords(const Row& row) {
        const RecordType& type = *DataBase::aliases().value("vo." + row.target);
        const Header header = headerFor(type, row);
        if (header.columns.value(0) != "uuid" || row.cells.value(0).isEmpty())
            throw DataError(row.place, "a table's row starts with its uuid");
        for (const double n : countsOf(row, toNumber(row.cells[0]))) {
            const auto record = Ref<VOBase>::narrow(type.create());
            // The record is still blank here, so a formula in the uuid cell can build on n alone.
            // A hero row that starts with "1..3" has the cell "${n}" and makes hero_1, hero_2 and
            // hero_3. The uuid field itself is set by fill, from the same cell.
            record->id = row.target + '_' + expandFormulas(row.cells[0], {row.place, n, *record});
            // Entered before fill, so that a duplicate id fails before rows are made under it.
            enter(record, row.place);
            fill(record, header, row, n);
        }
    }

    void addTo(const Row& row) {
        const Ref<VOBase> record = find(row.target, nullptr, row.place);
        // The empty header leaves no room for unnamed cells: an addition sets fields by name or
        // brings indented rows, and an unnamed cell throws.
        fill(record, {}, row, toNumber(record->uuid));
    }

    void require(const Row& row) const {
        for (const QString& id : row.cells)
            if (!db.getDataById(id))
                throw DataError(row.place, "missing well-known record " + id);
    }

    // Runs the steps in the order they were queued, so a list of references keeps the order in
    // which its entries were read.
    void link() const {
        for (const auto& step : links)
            step();
    }

private:
    void enter(const Ref<VOBase>& record, const QString& place) {
        if (places.contains(record->id))
            throw DataError(place, "duplicate id " + record->id + ", first at " + places[record->id]);
        places.insert(record->id, place);
        db.add(record);
    }

    // Unnamed cells come first, then the header's constants, then named cells. A named cell thus
    // replaces a constant of the same plain field, but adds to a list. A formula sees the plain
    // values set before it; references are still unset. Text that ends up empty leaves its field
    // untouched.
    void fill(const Ref<VOBase>& record, const Header& header, const Row& row, double n) {
        if (row.cells.size() > header.columns.size())
            throw DataError(row.place, "more cells than columns");
        const auto set = [&](const Cell& cell) {
            const QString text = expandFormulas(cell.text, {row.place, n, *record});
            if (!text.isEmpty())
                assign(record, fieldOf(*record, cell.field, row.place), text, row);
        };
        for (int i = 0; i < row.cells.size(); ++i)
            set({header.columns[i], row.cells[i]});
        std::ranges::for_each(header.constants, set);
        std::ranges::for_each(row.named, set);

        for (const Row& child : row.children) {
            const Field& list = fieldOf(*record, child.target, child.place);
            if (!holdsOwnRows(list))
                throw DataError(child.place, child.target + " is not a list of rows");
            // The list of a record's first indented row becomes its main list. Lists filled from a
            // cell do not claim that place.
            if (!mainLists.contains(record->id))
                mainLists.insert(record->id, list.name);
            // By default n is the row's position, 0 for the first. A range changes n but not the
            // uuid: "1..3" in an empty list makes the rows 0, 1, 2 with n = 1, 2, 3.
            for (const double count : countsOf(child, list.get(*record).items().size()))
                addOwnRow(record, list, child, count);
        }
    }

    void addOwnRow(const Ref<VOBase>& owner, const Field& list, const Row& row, double n) {
        const RecordType& type = list.access->recordType();
        const auto record = Ref<VOBase>::narrow(type.create());
        // Read before store makes the list longer, so the rows count from 0.
        record->uuid = QString::number(list.get(*owner).items().size());
        // The second row under hero_1 is hero_1.1 in the main list, but hero_1.skills.1 in another
        // list named skills.
        record->id = owner->id + (mainLists.value(owner->id) == list.name ? "" : '.' + list.name) + '.' + record->uuid;
        enter(record, row.place);
        store(*owner, list, record);
        fill(record, headerFor(type, row), row, n);
    }

    void assign(const Ref<VOBase>& record, const Field& field, const QString& text, const Row& row) {
        if (field.kind() != Kind::List)
            return assignOne(record, field, field.kind(), text, row.place);
        // For owned rows an entry splits once more: "gold*5, wood*3" makes two rows of two cells,
        // whose columns headerFor names.
        for (const QString& entry : splitTrimmed(text, ',')) {
            if (holdsOwnRows(field))
                addOwnRow(record, field,
                          {.place = row.place, .cells = splitTrimmed(entry, '*'), .headers = row.headers},
                          field.get(*record).items().size());
            else
                assignOne(record, field, field.access->entryKind, entry, row.place);
        }
    }

    // Texts, numbers and flags are stored at once, where later formulas can use them; the other
    // kinds wait for link().
    void assignOne(const Ref<VOBase>& record, const Field& field, Kind kind, QString text, const QString& place) {
        switch (kind) {
        case Kind::Text:
            return store(*record, field, text.replace("\\r", "\r"));
        case Kind::Number:
            return store(*record, field, numberOf(text, place));
        case Kind::Flag:
            if (text != "true" && text != "false")
                throw DataError(place, text + " is neither true nor false");
            return store(*record, field, text == "true");
        default:
            // It may name a record that comes later.
            links.push_back([=, this, &field] {
                store(*record, field,
                      kind == Kind::Record ? find(text, &field.access->recordType(), place) : untyped(text, place));
            });
        }
    }

    static double numberOf(const QString& text, const QString& place) {
        const double number = toNumber(text);
        if (std::isnan(number))
            throw DataError(place, text + " is not a number");
        return number;
    }

    Value untyped(const QString& text, const QString& place) const {
        // Text that starts with a letter is an id, so a bare true is looked up as a record.
        // Anything else is JSON, put in brackets so that a lone 5 parses as the list [5], whose
        // first entry is taken.
        if (!text[0].isLetter()) {
            const std::optional<Value> json = Value::fromJson('[' + text + ']');
            if (!json)
                throw DataError(place, "bad JSON " + text);
            return json->items().front();
        }
        const Value record = find(text.section('*', 0, 0), nullptr, place);
        if (!text.contains('*'))
            return record;
        // "item_3*20" becomes an object with the record item_3 as its item and 20 as its value.
        return Value::object({{"item", record}, {"value", numberOf(text.section('*', 1), place)}});
    }

    Ref<VOBase> find(const QString& key, const RecordType* type, const QString& place) const {
        // A reference may leave out the table: "3" for a type with the table hero is tried as "3",
        // then as "hero_3". Without a type, or for one that has no table, the prefix is attruse. A
        // record of the wrong type does not end the search.
        const QString table = type && hasTable(*type) ? nameOf(*type) : "attruse";
        for (const QString& id : {key, QString(table + '_' + key)}) {
            const Ref<VOBase> record = db.getDataById(id);
            if (record && (!type || fits(*record, *type)))
                return record;
        }
        throw DataError(place, db.getDataById(key) ? key + " is of the wrong type" : "dangling id " + key);
    }

    /// A base type has no alias; what derives from it has all its fields.
    static bool fits(const VOBase& record, const RecordType& type) {
        // An aliased type has to be the record's very own; a type that merely has the same fields
        // does not pass.
        const RecordType& own = *record.recordType();
        if (!type.alias.isEmpty())
            return &own == &type;
        return std::ranges::all_of(type.fields, [&](const Field& field) { return own.field(field.name); });
    }

    DataBase& db;
    // By id: where the record was entered, so that a duplicate can name the first place.
    QHash<QString, QString> places;
    /// By owner: the list whose rows have the short ids.
    QHash<QString, QString> mainLists;
    std::vector<std::function<void()>> links;
};

} // namespace

void compile(const QList<SourceFile>& files, DataBase& db) {
    std::vector<Row> rows;
    for (const SourceFile& file : files)
        std::ranges::move(parseRows(file), std::back_inserter(rows));

    Compiler compiler(db);
    const auto forRows = [&](Row::Kind kind, auto step) {
        for (const Row& row : rows)
            if (row.kind == kind)
                (compiler.*step)(row);
    };
    // The order matters. Additions may name companions and queue links of their own,
    // completeRecords follows the linked references, and a requirement may ask for a record that
    // was derived last.
    forRows(Row::Kind::Record, &Compiler::addRecords);
    addCompanions(db);
    forRows(Row::Kind::Addition, &Compiler::addTo);
    compiler.link();
    completeRecords(db);
    forRows(Row::Kind::Requirement, &Compiler::require);
}

// A NAMED line belongs to the last Lookup line above it: after "Lookup<HeroVO>", an indented
// "NAMED(Foo)" asks for the record hero_foo.
void checkLookups(const SourceFile& header, const DataBase& db) {
    static const QRegularExpression lookup(R"(: Lookup<(\w+)VO>)"), member(R"(^\s+NAMED\((\w+)\))");
    QString table;
    for (int number = 0; const QString& line : header.text.split('\n')) {
        ++number;
        if (const auto match = lookup.match(line); match.hasMatch())
            table = match.captured(1);
        const auto match = member.match(line);
        const QString id = (table + '_' + match.captured(1)).toLower();
        if (match.hasMatch() && !db.getDataById(id))
            throw DataError(header.name + ':' + QString::number(number), "missing well-known record " + id);
    }
}

// The database is itself read as an object here, with its tables as list fields.
void checkTables(const DataBase& db) {
    for (const Field& table : StaticTables::staticType().fields)
        if (table.get(db).items().empty())
            throw DataError(table.name, "the table is empty");
}

} // namespace pack
