/*
 * Converts the fragments chosen for `EquipAction::upgrade` into a wire list, one object each, in
 * order.
 */
#include "service/action/HoldingActions.h"

Value EquipAction::onTheWire(const CheckedList<ChosenFragment>& pieces) {
    Values entries;
    // The one item id fills both `id` and `item`.
    for (const auto& [item, amount, max] : pieces)
        entries.push_back(Value::object({{"id", item}, {"item", item}, {"max", max}, {"amount", amount}}));
    return Value::list(std::move(entries));
}
