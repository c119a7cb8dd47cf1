#pragma once

#include "core/utils/Rows.h"

enum class RosterTab { Heroes, Rebirth, Awakening, Advancement };

/// A row of the hero screen: an owned hero or a stack of souls.
struct RosterRow {
    /// The key that the hero has, or will have.
    QString id;
    QString item;
    QString qualName;
    int isstage = 0;
    std::array<double, 3> order{};
    /// The souls owned and needed, on the soul tabs.
    double amount = 0, need = 0;

    const std::array<double, 3>& sortKey() const { return order; }
};

CheckedList<RosterRow> rosterOf(RosterTab tab);
