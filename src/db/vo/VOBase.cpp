/*
 * Builds the addresses of pictures below Config::brelt from a record's table, id and a suffix.
 */
#include "db/vo/VOBase.h"

#include "Config.h"
#include "base/Address.h"

QString VOBase::getExtension(const QString& path) {
    return fileAddress(Config::brelt, path);
}

QString VOBase::picture(const char* suffix) const {
    return getExtension("ui/img/" + tableOf(*recordType()) + u'/' + id + suffix);
}
