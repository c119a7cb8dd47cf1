#pragma once

#include <QString>

/// What a log line or a screen may say of an address: the address without its user, password, query and fragment,
/// which may hold secrets (a signed link's token, a portal's password).
QString shownAddress(const QString& address);
