#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

namespace art {

/// All that a painter may know of a record. A picture is drawn again only when this, or the drawing code, changes.
struct Subject {
    QString table, id, uuid, name, desc;
    /// The uuid of its grade; -1 without one.
    int grade = -1;
    /// The places of a war map.
    QList<QPointF> points;
    /// From motifs.txt. The motif is mostly an emblem; the colour may be invalid.
    QString motif;
    QColor colour;

    QColor colourOr(QColor fallback) const { return colour.isValid() ? colour : fallback; }
    QString fingerprint() const;
};

/// The rules of motifs.txt.
class Motifs {
public:
    /// Throws on a line that it cannot read.
    explicit Motifs(const QString& text);

    /// Sets the subject's motif and colour. Without a rule the motif is the first character of the name.
    void choose(Subject& subject) const;

private:
    struct Rule {
        /// Empty for a rule that holds in all tables.
        QStringList tables;
        QString key, motif;
        QColor colour;
    };
    QList<Rule> rules;
};

} // namespace art
