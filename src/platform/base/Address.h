#pragma once

#include <QString>
#include <optional>

/// What a log line or a screen may say of an address: the address without its user, password, query and fragment,
/// which may hold secrets (a signed link's token, a portal's password).
QString shownAddress(const QString& address);

/// The address of a file below a folder or a server. The file joins below the folder's path, and the folder's query
/// (a signed link's token) and fragment stay after it: "http://host/cdn?sig=X" and "ui/version" give
/// "http://host/cdn/ui/version?sig=X". A query of the file's own comes before the folder's.
QString fileAddress(const QString& folder, const QString& file);

/// Adds pairs ("a=1&b=2") to an address's query, which it may have already, and keeps its fragment last.
QString withQuery(const QString& address, const QString& pairs);

/// The path of a file below a folder, given the addresses of both; nothing when it does not lie below it. Users,
/// queries and fragments do not count.
std::optional<QString> pathBelow(const QString& folder, const QString& address);
