/*
 * Takes addresses apart and joins them as plain text, without decoding or validating them. split()
 * gives the parts that shownAddress() and fileAddress() build on, and pathBelow() compares two
 * shown addresses.
 */
#include "base/Address.h"

namespace {

struct Parts {
    QString place, query, fragment;
};

Parts split(const QString& address) {
    // The fragment is cut first, so a question mark inside it does not start a query: "a#b?c" has
    // the fragment "b?c".
    const qsizetype hash = address.indexOf(u'#');
    const QString before = hash < 0 ? address : address.first(hash);
    const qsizetype mark = before.indexOf(u'?');
    return {mark < 0 ? before : before.first(mark), mark < 0 ? QString() : before.mid(mark + 1),
            hash < 0 ? QString() : address.mid(hash + 1)};
}

} // namespace

QString shownAddress(const QString& address) {
    QString shown = split(address).place;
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

QString withQuery(const QString& address, const QString& pairs) {
    const qsizetype hash = address.indexOf(u'#');
    QString joined = hash < 0 ? address : address.first(hash);
    if (!joined.contains(u'?'))
        joined += u'?';
    else if (!joined.endsWith(u'?') && !joined.endsWith(u'&'))
        joined += u'&';
    joined += pairs;
    return hash < 0 ? joined : joined + address.mid(hash);
}

QString fileAddress(const QString& folder, const QString& file) {
    const Parts below = split(folder), own = split(file);
    QString joined = below.place;
    if (!joined.isEmpty() && !joined.endsWith(u'/'))
        joined += u'/';
    joined += own.place;
    for (const QString& query : {own.query, below.query})
        if (!query.isEmpty())
            joined = withQuery(joined, query);
    const QString& fragment = own.fragment.isEmpty() ? below.fragment : own.fragment;
    return fragment.isEmpty() ? joined : joined + u'#' + fragment;
}

std::optional<QString> pathBelow(const QString& folder, const QString& address) {
    QString base = shownAddress(folder);
    if (base.endsWith(u'/'))
        base.chop(1);
    const QString shown = shownAddress(address);
    // The added slash keeps "/cdn2/a" from counting as below "/cdn".
    if (base.isEmpty() || !shown.startsWith(base + u'/'))
        return std::nullopt;
    return shown.mid(base.size() + 1);
}
