/*
 * Works out the formulas inside a cell's text. expandFormulas replaces them one by one, resultOf
 * splits off an optional list of choices, and Arithmetic evaluates the rest by recursive descent:
 * sum calls product, product calls operand, and operand calls sum for brackets. They share the
 * position `at`, which moves on as characters are taken.
 */
#include "compiler/Formula.h"

#include "compiler/Source.h"

#include <QRegularExpression>
#include <cmath>

namespace pack {
namespace {

class Arithmetic {
public:
    Arithmetic(const QString& text, const Scope& scope) : text(QString(text).remove(' ')), scope(scope) {}

    double result() {
        const double value = sum();
        // Leftover characters fail here, and so does a result that is infinite or not a number,
        // such as 1/0.
        if (at < text.size() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    // Goes from left to right, and a division rounds down at once: 7/2*2 is 6, but 2*7/2 is 7.
    double product() {
        for (double value = operand();;) {
            if (take('*'))
                value *= operand();
            else if (take('/'))
                value = std::floor(value / operand());
            else
                return value;
        }
    }

    double operand() {
        if (take('(')) {
            const double value = sum();
            if (!take(')'))
                fail();
            return value;
        }
        // A sign is not part of an operand, so a negative number has to be written like 0-3.
        QString word;
        while (at < text.size() && (text[at].isLetterOrNumber() || text[at] == '.'))
            word += text[at++];
        if (word.isEmpty())
            fail();
        if (word[0].isDigit())
            return toNumber(word);
        // The name n hides a field that is also called n.
        return word == "n" ? scope.n : scope.record.get(word).toNumber();
    }

    bool take(char sign) {
        const bool found = at < text.size() && text[at] == sign;
        at += found;
        return found;
    }

    [[noreturn]] void fail() const { throw DataError(scope.place, "cannot work out " + text); }

    const QString text;
    const Scope& scope;
    qsizetype at = 0;
};

// Choices follow a colon: "${n:a;b;c}" with n = 4 takes 4 % 3 = 1 and gives "b". The absolute
// value keeps the index in range for negative numbers.
QString resultOf(const QString& formula, const Scope& scope) {
    const double number = Arithmetic(formula.section(':', 0, 0), scope).result();
    const QStringList choices = splitTrimmed(formula.section(':', 1), ';');
    return choices.empty() ? toText(number, 6) : choices[std::abs(toInt(number)) % choices.size()];
}

} // namespace

QString expandFormulas(const QString& text, const Scope& scope) {
    static const QRegularExpression formula(R"(\$\{([^}]*)\})");
    QString expanded = text;
    // A replacement shifts the text behind it, so the search starts anew each time.
    for (auto match = formula.match(expanded); match.hasMatch(); match = formula.match(expanded))
        expanded.replace(match.capturedStart(), match.capturedLength(), resultOf(match.captured(1), scope));
    return expanded;
}

} // namespace pack
