#include "Config.h"

#include <cstdlib>

/// Reads the text as config.json and as a portal's answer are read. What was read writes as JSON that reads back the
/// same.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::optional<Value> json = Value::fromJson(QString::fromUtf8(data, qsizetype(size)));
    if (!json)
        return 0;
    for (const auto& [key, value] : json->entries())
        Config::set(key, value);
    Config::reset();
    looselyEqual((*json)["code"], 0);
    (*json)["content"].text();
    json->toString();
    json->toInt();

    const QString written = json->toJson();
    const std::optional<Value> again = Value::fromJson(written);
    if (!again || again->toJson() != written)
        std::abort();
    return 0;
}
