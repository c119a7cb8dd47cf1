#include "base/Zlib.h"
#include "db/DataBase.h"
#include "db/TextForm.h"

#include <cstdlib>

/// An even first byte deflates the rest, so that what changes is the records and not the checksum; an odd one
/// takes the rest as the file itself. A file that loads saves as one that loads again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    DataBase store;
    if (!store.load(data[0] % 2 == 0 ? deflated(rest, 1) : rest.toByteArray()))
        return 0;
    for (const Field& table : StaticTables::staticType().fields) {
        const Value rows = table.get(store);
        for (const Value& row : rows.items())
            textForm(*row.sharedObject(), Nested::ById);
    }
    DataBase again;
    if (!again.load(store.save()))
        std::abort();
    return 0;
}
