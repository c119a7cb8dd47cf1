/*
 * Opens the input as an asset library and asks for each name both as bitmap and as sprite; a
 * DecodeError is an accepted outcome.
 */
#include "assets/AssetLibrary.h"
#include "base/ByteReader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        const AssetLibrary library(QByteArray::fromRawData(data, qsizetype(size)));
        for (const QString& name : library.names()) {
            library.bitmap(name);
            library.sprite(name);
        }
    } catch (const DecodeError&) {
    }
    return 0;
}
