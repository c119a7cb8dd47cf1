#pragma once

#include "cache/vo/CacheBase.h"

namespace sandbox {

/// Shares nothing with the original. Throws on a cycle and on a static record, which must travel as its id.
Value deepCopy(const Value& value);

/// What turns `before` into `after` by the client's merge rule; nothing when they are equal.
/// It carries the record's id, and shares values with `after`.
Ref<CacheBase> diff(const CacheBase& before, const CacheBase& after);

} // namespace sandbox
