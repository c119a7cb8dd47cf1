#pragma once

#include "base/Value.h"

class Label;

/// Labels by name. The game ships no table, so every label reads as it was asked for.
struct LocaleManager {
    using Replacements = std::vector<std::pair<QString, QString>>;

    /// An object from label to a text or a list of texts.
    static inline Value language;

    /// Element `item` of a list entry; the whole entry for -1.
    static QString getLabel(const QString& label, int item = -1);
    /// Each "%key%" becomes its value.
    static QString replaceLabel(const QString& label, const Replacements& replace, int item = -1);
    static void setLabel(Label& field, const QString& label, const Replacements& replace = {}, int item = -1);
    /// Each field takes the element at its own position.
    static void setLabel(const std::vector<Label*>& fields, const QString& label, const Replacements& replace = {});
    /// The entries that equal `key` or, if `similar`, contain it.
    static std::vector<ValueMap::Entry> getFilter(const QString& key, bool similar = false);
};
