/*
 * Keeps values that a typed field could not hold, so that a merge can still read what the delta
 * gave.
 */
#include "cache/vo/CacheBase.h"

void CacheBase::noteMisfit(const Field& field, const Value& value) {
    // At most one misfit per field: the old one goes first, and an absent value just forgets it.
    std::erase_if(misfits, [&](const auto& misfit) { return misfit.first == field.name; });
    if (!value.isAbsent())
        misfits.emplace_back(field.name, value);
}

Value CacheBase::asGiven(const Field& field) const {
    for (const auto& [name, value] : misfits)
        if (name == field.name)
            return value;
    return field.get(*this);
}

Value carried(const Value& delta, const QString& name) {
    const RecordType* type = delta.isObject() ? delta.sharedObject()->recordType() : nullptr;
    const Field* field = type ? type->field(name) : nullptr;
    return field ? delta.sharedObject()->asGiven(*field) : delta.entries().value(name);
}
