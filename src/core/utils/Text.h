#pragma once

#include <QString>

namespace Utils {

/// Removes ordinary blanks only.
QString trim(const QString& text, bool left = true, bool right = true);
/// Cuts a text that is wider than `width` and ends it with "...". A character beyond Latin-1 counts two.
QString getMaxLengthText(const QString& text, int width);

} // namespace Utils
