#pragma once

#include <QVariantList>

/// One variant for each value of \a values, made by \a convert.
template<typename Container, typename Convert>
QVariantList toVariantList(const Container &values, Convert convert)
{
    QVariantList list;
    list.reserve(values.size());
    for (const auto &value : values)
        list.append(QVariant(convert(value)));
    return list;
}

/// One variant of type \a Number for each value of \a values.
template<typename Number, typename Container>
QVariantList toNumberList(const Container &values)
{
    return toVariantList(values, [](auto value) { return static_cast<Number>(value); });
}
