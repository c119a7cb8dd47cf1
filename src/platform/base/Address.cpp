#include "base/Address.h"

QString shownAddress(const QString& address) {
    QString shown = address.section(u'#', 0, 0).section(u'?', 0, 0);
    const qsizetype scheme = shown.indexOf(u"://");
    if (scheme < 0)
        return shown;
    const qsizetype host = scheme + 3;
    const qsizetype path = shown.indexOf(u'/', host);
    const qsizetype user = shown.first(path < 0 ? shown.size() : path).lastIndexOf(u'@');
    if (user >= host)
        shown.remove(host, user + 1 - host);
    return shown;
}
