#pragma once

#include "db/Records.h"

/// The record of the application's store whose id is the type's table, "_" and the name in lower case.
Ref<VOBase> namedRecord(const RecordType& type, const char* name);

template <class T>
struct Lookup {
protected:
    using Record = T;
    static Ref<T> find(const char* name) { return namedRecord(T::staticType(), name).template as<T>(); }
};

#define NAMED(NAME)                                                                                                    \
    static Ref<Record> NAME() {                                                                                        \
        return find(#NAME);                                                                                            \
    }                                                                                                                  \
    static_assert(true)
