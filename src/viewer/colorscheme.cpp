/*
 * Reads colour scheme text line by line into key and colour pairs. Each line's first two
 * tab-separated fields are tried in both orders, and the line is kept only when one field is a
 * valid key and the other a valid colour.
 */
#include "colorscheme.h"

#include <QRegularExpression>
#include <QStringList>

QList<ColorScheme::Entry> ColorScheme::entries(const QString &text)
{
    QList<Entry> found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString first = fields.value(0).trimmed();
        const QString second = fields.value(1).trimmed();
        Entry entry{first, namedColor(second)};
        // For "#c83737\tPF04277" the first order fails because "#" is not allowed in a key, so the
        // fields are swapped. A line with no tab gets an empty second field, which makes an
        // invalid colour, so the line is dropped.
        if (!isKey(entry.key) || !entry.color.isValid())
            entry = {second, namedColor(first)};
        if (isKey(entry.key) && entry.color.isValid())
            found.append(entry);
    }
    return found;
}

bool ColorScheme::isKey(const QString &text)
{
    static const QRegularExpression accessions(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.-]+(\\|[A-Za-z0-9_.-]+)*")));
    return accessions.match(text).hasMatch();
}

// "#" and hexadecimal digits, or a colour name, in any case.
QColor ColorScheme::namedColor(const QString &name)
{
    QColor color;
    color.setNamedColor(name);
    return color;
}
