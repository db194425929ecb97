/*
 * Reads numbers and lines out of text, and turns values back into the text that is shown.
 * Conversions yield 0 for a number that doesn't fit.
 */
#include "system_info/text.h"

#include <cmath>
#include <limits>

QRegularExpression compiled(const char *pattern, QRegularExpression::PatternOptions options)
{
    const QRegularExpression expression(QLatin1String(pattern), options);
    expression.optimize();
    return expression;
}

int captured_hex(const QRegularExpressionMatch &match, int group)
{
    return match.capturedRef(group).toInt(nullptr, 16);
}

QString first_line(const QString &text)
{
    // Without a line break indexOf() gives -1, for which left() returns the whole text.
    return text.left(text.indexOf('\n'));
}

int truncated(double number)
{
    // NaN fails the comparison too and gives 0, as does 3e9.
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

int bytes_to_mb(qint64 bytes)
{
    return truncated(static_cast<double>(bytes) / (1024 * 1024));
}

QString to_text(const QString &text)
{
    return text;
}

QString to_text(const char *text)
{
    return QString::fromUtf8(text);
}

QString to_text(int number)
{
    return QString::number(number);
}

QString to_text(qint64 number)
{
    return QString::number(number);
}

QString to_text(float number)
{
    return QString::number(number, 'g', 6);
}

QString to_text(Hex number)
{
    // As unsigned, -1 is written as ffffffff.
    return QString::number(static_cast<uint>(number.value), 16);
}
