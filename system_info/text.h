#pragma once

#include <QRegularExpression>
#include <QString>

// Reading. Whatever is no number counts as 0.

/// Compiles at once and not at the first match, which could fall into a sampling tick.
QRegularExpression compiled(const char *pattern, QRegularExpression::PatternOptions options = {});
constexpr auto ANY_CASE = QRegularExpression::CaseInsensitiveOption;

int captured_hex(const QRegularExpressionMatch &match, int group);

QString first_line(const QString &text);

/// Drops the fraction. Gives 0 for what an int cannot hold.
int truncated(double number);
int bytes_to_mb(qint64 bytes);

// Writing, as the log and the report show values.

struct Hex
{
    int value;
};

QString to_text(const QString &text);
QString to_text(const char *text);
QString to_text(int number);
QString to_text(qint64 number);
QString to_text(float number);
QString to_text(Hex number);
