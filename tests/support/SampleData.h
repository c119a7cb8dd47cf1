#pragma once

#include "db/DataBase.h"

#include <QFile>

/// The sample pack's static records, loaded once and shared, so not to be changed.
inline const DataBase& sampleData() {
    static const auto store = [] {
        auto db = std::make_unique<DataBase>();
        QFile file(PACK_DIR "/ui/brelt/ui/db/brelt.db");
        if (!file.open(QIODevice::ReadOnly) || !db->load(file.readAll()))
            throw std::runtime_error("the sample pack has not been built");
        return db;
    }();
    return *store;
}
