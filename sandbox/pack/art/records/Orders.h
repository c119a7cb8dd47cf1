#pragma once

#include "records/Subject.h"

#include <map>

class DataBase;

namespace art {

struct Order {
    Subject subject;
    /// What follows the id in the file's name.
    QString ending;
};

/// Every picture that a record's getter names, by its path below the records' resource folder.
std::map<QString, Order> ordersFor(const DataBase& data, const Motifs& motifs);

} // namespace art
