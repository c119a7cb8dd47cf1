#include "ui/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString attribute(const QString& tag, const QString& name) {
    static const QRegularExpression pair(R"(([a-z]++)\s*+=\s*+["']?([^"'\s]*+))");
    for (const auto& match : pair.globalMatch(tag))
        if (match.captured(1) == name)
            return match.captured(2);
    return {};
}

void applyFont(const QString& tag, RichText::Style& style) {
    constexpr int largestSize = 127;
    bool valid = false;
    if (const uint colour = attribute(tag, "color").remove(u'#').toUInt(&valid, 16); valid)
        style.colour = colour & 0xffffff;
    if (const int size = attribute(tag, "size").toInt(); size > 0)
        style.size = std::min(size, largestSize);
}

QString entity(QStringView name) {
    static const QHash<QString, QString> named{{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    if (!name.startsWith(u'#'))
        return named.value(name.toString());
    const char32_t code = name.startsWith(u"#x") ? name.sliced(2).toUInt(nullptr, 16) : name.sliced(1).toUInt();
    return code == 0 || code > QChar::LastValidCodePoint ? QString() : QString::fromUcs4(&code, 1);
}

class Parser {
public:
    RichText parse(QStringView markup) {
        constexpr qsizetype longestTag = 256, longestEntity = 10;
        while (!markup.isEmpty()) {
            qsizetype end = -1;
            if (markup[0] == u'<' && startsTag(markup) && (end = markup.left(longestTag).indexOf(u'>')) > 0)
                tag(markup.sliced(1, end - 1).toString().toLower());
            else if (markup[0] == u'&' && (end = markup.left(longestEntity).indexOf(u';')) > 0 &&
                     !entity(markup.sliced(1, end - 1)).isEmpty())
                append(entity(markup.sliced(1, end - 1)));
            else
                append(markup.first((end = 0) + 1));
            markup = markup.sliced(end + 1);
        }
        return std::move(result);
    }

private:
    struct Open {
        QString name;
        RichText::Style style;
    };

    static bool startsTag(QStringView markup) {
        return markup.size() > 1 && markup[1].unicode() < 128 && (markup[1].isLetter() || markup[1] == u'/');
    }

    RichText::Style style() const { return open.empty() ? RichText::Style() : open.back().style; }

    void append(QStringView text) {
        if (std::exchange(breakDue, false) && !result.text.isEmpty() && !result.text.endsWith(u'\n'))
            result.text += u'\n';
        const int start = int(result.text.size()), length = int(text.size());
        result.text += text;
        if (style() == RichText::Style())
            return;
        auto& spans = result.spans;
        if (!spans.empty() && spans.back().style == style() && spans.back().start + spans.back().length == start)
            spans.back().length += length;
        else
            spans.push_back({start, length, style()});
    }

    void tag(const QString& text) {
        static const QRegularExpression word("[a-z0-9]+");
        constexpr std::size_t deepest = 64;
        const QString name = word.match(text).captured();
        if (name == "br")
            return append(u"\n");
        if (!QStringList{"font", "b", "i", "u", "p", "h1"}.contains(name))
            return;
        breakDue |= name == "p" || name == "h1";
        if (text.startsWith(u'/')) {
            const auto last = std::find_if(open.rbegin(), open.rend(), [&](auto& held) { return held.name == name; });
            if (last != open.rend())
                open.erase(std::prev(last.base()), open.end());
        } else if (open.size() < deepest) {
            RichText::Style inner = style();
            inner.bold |= name == "b" || name == "h1";
            inner.italic |= name == "i";
            inner.underline |= name == "u";
            if (name == "font")
                applyFont(text, inner);
            open.push_back({name, inner});
        }
    }

    RichText result;
    std::vector<Open> open;
    bool breakDue = false;
};

} // namespace

RichText parseMarkup(const QString& markup) {
    return Parser().parse(plainText(markup).text);
}

RichText plainText(QString text) {
    return {text.replace("\r\n", "\n").replace(u'\r', u'\n')};
}

QString escapeMarkup(const QString& text) {
    return text.toHtmlEscaped();
}

QString coloured(const QString& markup, QRgb colour) {
    return QString("<font color='#%1'>").arg(colour & 0xffffff, 6, 16, QChar(u'0')) + markup + "</font>";
}
