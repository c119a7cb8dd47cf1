/*
 * Supplies the record definitions of StaticTables and DataBase through DEFINE_RECORD.
 */
#include "base/RecordDefinition.h"
#include "db/DataBase.h"

DEFINE_RECORD(StaticTables, "")
DEFINE_RECORD(DataBase, "")
