#pragma once

#include <QHash>
#include <QStringList>
#include <optional>
#include <stdexcept>

// The layout of a data file (see README.md), before any record is made of it.
namespace pack {

struct DataError : std::runtime_error {
    DataError(const QString& place, const QString& what) : runtime_error((place + ": " + what).toStdString()) {}
};

struct SourceFile {
    QString name;
    QString text;
};

struct Cell {
    QString field;
    QString text;
};

struct Header {
    QStringList columns;
    QList<Cell> constants;
};

struct Row {
    enum class Kind { Record, Addition, Requirement };

    /// "file:line".
    QString place;
    Kind kind = Kind::Record;
    /// The table; for an indented row the owner's list; for an addition the id.
    QString target;
    /// "1..30", or empty.
    QString repeat;
    QStringList cells;
    QList<Cell> named;
    /// The headers in force, by type.
    QHash<QString, Header> headers;
    std::vector<Row> children;
};

std::vector<Row> parseRows(const SourceFile& file);
/// The trimmed parts; none of an empty text.
QStringList splitTrimmed(const QString& text, QChar separator);

} // namespace pack
