#pragma once

#include "base/Record.h"

/// The base of every static record.
struct VOBase : Object {
    RECORD(Object);
    FIELD(QString, id);
    FIELD(QString, uuid);
    FIELD(QString, name);
};
