/*
 * Turns a record type and a C++ name into an id and fetches that record from App::db.
 */
#include "db/enum/Lookup.h"

#include "App.h"
#include "db/DataBase.h"

Ref<VOBase> namedRecord(const RecordType& type, const char* name) {
    // App::db is dereferenced here, so it must be set before the first lookup.
    return App::db->getDataById(tableOf(type) + u'_' + QString::fromLatin1(name).toLower());
}
