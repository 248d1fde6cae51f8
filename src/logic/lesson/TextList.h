#pragma once

#include <QStringList>
#include <cstddef>

// A list of texts from a table of UTF-16 literals.
template <std::size_t N>
QStringList textList(const char16_t* const (&texts)[N])
{
    QStringList list;
    list.reserve(N);
    for (const char16_t* text : texts)
        list.append(QString::fromUtf16(text));
    return list;
}
