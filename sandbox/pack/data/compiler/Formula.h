#pragma once

#include "base/Value.h"

namespace pack {

/// What a formula can name: `n`, and the number fields of the record being made.
struct Scope {
    QString place;
    double n;
    const Object& record;
};

/// Replaces every "${…}" by its result.
QString expandFormulas(const QString& text, const Scope& scope);

} // namespace pack
