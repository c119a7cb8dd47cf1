/*
 * Parses the motif rules, applies them to subjects, and joins a subject's fields into the text by
 * which a changed subject is noticed. Rules keep the order of their lines and the first match
 * wins, so a "*" rule must follow the narrower ones for the same tables.
 */
#include "records/Subject.h"

#include "kit/Palette.h"
#include "output/Output.h"

#include <QHash>

namespace art {
namespace {

QColor colourNamed(const QString& name) {
    static const QHash<QString, QColor> palette{
        {"lacquer", lacquer}, {"wine", wine},     {"flame", flame},         {"amber", amber}, {"gold", gold},
        {"bronze", bronze},   {"wood", wood},     {"parchment", parchment}, {"jade", jade},   {"teal", teal},
        {"azure", azure},     {"violet", violet}, {"rose", rose},           {"steel", steel}, {"iron", iron},
    };
    // Other names go to QColor, which reads forms like "#a0c040" and is invalid for unknown ones.
    return palette.value(name, QColor(name));
}

} // namespace

QString Subject::fingerprint() const {
    // A field left out here could change without its picture being drawn again. An invalid colour
    // would be named like black, hence the empty text.
    QStringList parts{
        table, id, uuid, name, desc, QString::number(grade), motif, colour.isValid() ? colour.name() : ""};
    for (QPointF point : points)
        parts << QString::number(point.x()) << QString::number(point.y());
    return parts.join('|');
}

Motifs::Motifs(const QString& text) {
    QStringList tables;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        if (line.startsWith('@')) {
            tables = line.mid(1).split(' ', Qt::SkipEmptyParts);
            continue;
        }
        const QStringList cells = line.split('|');
        const QString motif = cells.value(1).trimmed(), colour = cells.value(2).trimmed();
        if (motif.isEmpty() || (!colour.isEmpty() && !colourNamed(colour).isValid()))
            fail("motifs.txt: cannot read the line " + line);
        // "hero_1 hero_2|drum|jade" gives two rules with one motif and colour, for the tables of
        // the last "@" line.
        for (const QString& key : cells[0].split(' ', Qt::SkipEmptyParts))
            rules.append({tables, key, motif, colourNamed(colour)});
    }
}

void Motifs::choose(Subject& subject) const {
    subject.motif = subject.name.isEmpty() ? "令" : subject.name.left(1).toUpper();
    for (const Rule& rule : rules)
        if ((rule.tables.isEmpty() || rule.tables.contains(subject.table)) &&
            (rule.key == "*" || rule.key == subject.id || rule.key == subject.uuid ||
             subject.name.contains(rule.key))) {
            subject.motif = rule.motif;
            subject.colour = rule.colour;
            return;
        }
}

} // namespace art
