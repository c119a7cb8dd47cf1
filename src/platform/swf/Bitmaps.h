#pragma once

#include "swf/Tags.h"

#include <QImage>

namespace swf {

bool isBitmap(Tag::Code code);
/// Premultiplied or opaque. Throws DecodeError.
QImage decodeBitmap(const Tag& tag, QByteArrayView jpegTables);

} // namespace swf
