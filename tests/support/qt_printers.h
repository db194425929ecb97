#pragma once

// GoogleTest with readable failure messages for Qt's types. Tests that compare such types include
// this header in place of GoogleTest's own.

#include <QDebug>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <gmock/gmock.h>

#define GLIMMERSTRAND_PRINT_WITH_QDEBUG(Type)                                                      \
    inline void PrintTo(const Type &value, std::ostream *stream)                                   \
    {                                                                                              \
        QString text;                                                                              \
        QDebug(&text).nospace() << value;                                                          \
        *stream << text.toStdString();                                                             \
    }

GLIMMERSTRAND_PRINT_WITH_QDEBUG(QByteArray)
GLIMMERSTRAND_PRINT_WITH_QDEBUG(QString)
GLIMMERSTRAND_PRINT_WITH_QDEBUG(QUrl)
GLIMMERSTRAND_PRINT_WITH_QDEBUG(QVariant)

#undef GLIMMERSTRAND_PRINT_WITH_QDEBUG
