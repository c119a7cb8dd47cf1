#pragma once

#include "base/Checked.h"
#include "base/Number.h"
#include "base/Random.h"

namespace sandbox {

/// One of the rows, each as likely as its weight.
template <class Row>
Ref<Row> drawByWeight(Random& random, const Records<Row>& rows, double Row::*weight = &Row::weight) {
    double total = 0;
    for (const auto& row : rows)
        total += orZero((*row).*weight);
    double roll = random.next() * total;
    for (const auto& row : rows)
        if ((roll -= orZero((*row).*weight)) < 0)
            return row;
    return rows.back();
}

} // namespace sandbox
