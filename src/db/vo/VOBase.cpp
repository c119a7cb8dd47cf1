#include "db/vo/VOBase.h"

#include "Config.h"

QString VOBase::getExtension(const QString& path) {
    return Config::brelt + u'/' + path;
}

QString VOBase::picture(const char* suffix) const {
    return getExtension("ui/img/" + tableOf(*recordType()) + u'/' + id + suffix);
}
