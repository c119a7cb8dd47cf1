#pragma once

#include "base/Value.h"

namespace ParamUtil {

/// A flag, a whole number, a path into the last result ("$R.0.name"), or else the text.
Value parseValue(const QString& text, const Value& lastResult = nullptr);
/// Follows names and list positions; null where the path leads nowhere.
Value valueOf(const QStringList& path, Value value);
/// For the log: "{a=1,c={0=x}}", without the empty entries.
QString toString(const Value& value);

} // namespace ParamUtil
