/*
 * Looks a label up in `language`, falls back to the label itself, then fills in the placeholders;
 * the setters wrap the result as a heading.
 */
#include "core/global/LocaleManager.h"

#include "ui/Label.h"

QString LocaleManager::getLabel(const QString& label, int item) {
    const Value entry = language[label];
    // Item 1 picks the second element; an index past the end gives an empty value, and so the
    // label.
    const Value found = entry.isList() && item != -1 ? entry.items().value(item) : entry;
    return found.truthy() ? found.text() : label;
}

QString LocaleManager::replaceLabel(const QString& label, const Replacements& replace, int item) {
    QString text = getLabel(label, item);
    // The pairs work in order on the same text, so a value that contains a later pair's "%key%" is
    // replaced in turn.
    for (const auto& [key, value] : replace)
        text.replace("%" + key + "%", value);
    return text;
}

void LocaleManager::setLabel(Label& field, const QString& label, const Replacements& replace, int item) {
    field.setText("<h1>" + replaceLabel(label, replace, item) + "</h1>");
}

void LocaleManager::setLabel(const std::vector<Label*>& fields, const QString& label, const Replacements& replace) {
    for (int item = 0; Label * field : fields)
        setLabel(*field, label, replace, item++);
}

std::vector<ValueMap::Entry> LocaleManager::getFilter(const QString& key, bool similar) {
    std::vector<ValueMap::Entry> found;
    for (const auto& [label, value] : language.entries())
        if (value == key || (similar && (value.isList() ? value.items().contains(key) : value.text().contains(key))))
            found.emplace_back(label, value);
    return found;
}
