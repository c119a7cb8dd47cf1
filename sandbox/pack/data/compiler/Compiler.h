#pragma once

#include "compiler/Source.h"

class DataBase;

namespace pack {

/// Fills the store from the data files. Throws DataError at the first fault.
void compile(const QList<SourceFile>& files, DataBase& db);

/// Throws DataError unless the store has every record that the header's named lookups stand for.
void checkLookups(const SourceFile& header, const DataBase& db);
/// Throws DataError when a table has no row.
void checkTables(const DataBase& db);

} // namespace pack
