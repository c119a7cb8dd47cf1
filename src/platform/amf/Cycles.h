#pragma once

#include "base/Record.h"

namespace amf {

/// Frees decoded objects and lists that nothing holds but each other, which counting references alone never does.
class Cycles {
public:
    /// Takes all the nodes of one input. Collects now and then, at a cost in proportion to the bytes watched.
    void watch(const std::vector<Value>& nodes, qsizetype inputSize);
    void collect();

private:
    std::vector<std::weak_ptr<Object>> objects;
    std::vector<std::weak_ptr<Values>> lists;
    qsizetype bytesUntilDue = 0;
};

} // namespace amf
