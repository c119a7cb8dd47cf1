#pragma once

#include <QByteArray>

/// Inflates one zlib stream. Throws DecodeError when it is corrupt, cut short or would exceed `limit` bytes.
QByteArray inflated(QByteArrayView stream, qsizetype limit);
QByteArray deflated(QByteArrayView bytes, int level = 6);
