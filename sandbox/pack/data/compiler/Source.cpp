/*
 * Reads a data file line by line into rows, without making records. A line's first character
 * decides its role: "#" a comment, "@" a header, "!" a requirement, "+" an addition, a blank an
 * indented row, anything else a row of the current table. The parser keeps the headers and the
 * current table between lines, so a header has to stand above the rows it describes. Indented rows
 * are hung below the last row read at the level above.
 */
#include "compiler/Source.h"

#include "db/DataBase.h"

#include <QRegularExpression>

namespace pack {
namespace {

// "5|Foo|force=2" gives the plain cells 5 and Foo and the named cell force. An empty part stays as
// an empty plain cell, so the cells after it keep their columns.
void readCells(const QString& text, QStringList& plain, QList<Cell>& named) {
    static const QRegularExpression assignment(R"(^([A-Za-z]\w*)=(.*)$)");
    for (const QString& cell : splitTrimmed(text, '|')) {
        if (const auto match = assignment.match(cell); match.hasMatch())
            named.append({match.captured(1), match.captured(2)});
        else
            plain.append(cell);
    }
}

class Parser {
public:
    void read(const QString& place, const QString& line) {
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            return;
        if (text.startsWith('@'))
            return readHeader(place, text.mid(1));
        // The row takes the headers as they are now; a later header of the same type does not
        // change it.
        Row row{.place = place, .headers = headers};
        // Two blanks make one level; an odd blank is rounded away.
        if (line.startsWith(' '))
            return readIndented(std::move(row), text, line.indexOf(text) / 2);
        if (text.startsWith('!')) {
            row.kind = Row::Kind::Requirement;
            row.cells = splitTrimmed(text.mid(1), ',');
        } else if (text.startsWith('+')) {
            row.kind = Row::Kind::Addition;
            row.target = text.mid(1).section('|', 0, 0).trimmed();
            readCells(text.section('|', 1), row.cells, row.named);
        } else {
            readTableRow(row, text);
        }
        rows.push_back(std::move(row));
    }

    std::vector<Row> rows;

private:
    void readHeader(const QString& place, const QString& text) {
        const QString name = text.section(' ', 0, 0);
        const RecordType* type = DataBase::aliases().value("vo." + name);
        if (!type)
            throw DataError(place, "unknown record type " + name);
        Header header;
        readCells(text.section(' ', 1), header.columns, header.constants);
        // Constants are checked along with the columns, so a misspelt field fails at the header
        // and not at some later row.
        QStringList fields = header.columns;
        for (const Cell& constant : header.constants)
            fields.append(constant.field);
        for (const QString& field : fields)
            if (!type->field(field))
                throw DataError(place, "unknown field " + field + " of " + name);
        headers.insert(name, header);
        // A header for a type without a table describes owned rows; table rows below it still go
        // to the former table.
        if (StaticTables::staticType().field(name))
            table = name;
    }

    void readTableRow(Row& row, const QString& text) const {
        static const QRegularExpression range(R"(^(\d+\.\.\d+)(.*)$)");
        if (table.isEmpty())
            throw DataError(row.place, "a row before any table's header");
        row.target = table;
        readCells(text, row.cells, row.named);
        // "1..30" becomes the repeat and leaves "${n}" as the cell, so the uuid is worked out anew
        // for each n. Text behind the range is kept: "1..3a" leaves "${n}a".
        if (const auto match = range.match(row.cells.value(0)); match.hasMatch()) {
            row.repeat = match.captured(1);
            row.cells[0] = "${n}" + match.captured(2);
        }
    }

    void readIndented(Row row, const QString& text, qsizetype depth) {
        static const QRegularExpression start(R"(^(\w+)(?: (\d+\.\.\d+))?:(.*)$)");
        const auto match = start.match(text);
        if (!match.hasMatch())
            throw DataError(row.place, "an indented row starts with its list's name and a colon");
        row.target = match.captured(1);
        row.repeat = match.captured(2);
        readCells(match.captured(3), row.cells, row.named);
        // Goes down through the last row of each level: depth 2 ends in the children of the last
        // child of the last row.
        std::vector<Row>* siblings = &rows;
        for (; depth > 0 && !siblings->empty(); --depth)
            siblings = &siblings->back().children;
        // Depth is left over when a level was skipped. The list is still the top one when the line
        // has a single blank or no row came before it.
        if (depth > 0 || siblings == &rows)
            throw DataError(row.place, "indent by two blanks below the owner");
        siblings->push_back(std::move(row));
    }

    QHash<QString, Header> headers;
    QString table;
};

} // namespace

// A new parser for each file: headers and the current table do not carry over to the next one.
std::vector<Row> parseRows(const SourceFile& file) {
    Parser parser;
    for (int number = 1; const QString& line : file.text.split('\n'))
        parser.read(file.name + ':' + QString::number(number++), line);
    return std::move(parser.rows);
}

QStringList splitTrimmed(const QString& text, QChar separator) {
    // split would turn an empty text into one empty part, which would then count as a cell.
    QStringList parts = text.trimmed().isEmpty() ? QStringList() : text.split(separator);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace pack
