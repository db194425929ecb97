#pragma once

#include "stand_ins/velmora/check.h"
#include "stand_ins/velmora/memory.h"

#include <utility>
#include <vector>

namespace Velmora {

/// Elements in order, in room that comes from Memory and never shrinks.
template<typename T>
class Vector
{
public:
    int count() const { return static_cast<int>(m_elements.size()); }
    int capacity() const { return static_cast<int>(m_elements.capacity()); }

    /// A bad index is reported, and yields an empty element that is no part of the vector.
    T &operator[](int index)
    {
        if (VELMORA_CHECK(index >= 0 && index < count()
                          && "Velmora::Vector::operator[](): bad index"))
            return m_elements[index];
        static T spare;
        return spare = T();
    }

    void clear() { m_elements.clear(); }

    /// Makes room for exactly \a needed elements, unless there is that much already.
    void reserve(int needed)
    {
        if (needed > capacity())
            m_elements.reserve(needed);
    }

    void append(T element) { insert(count(), std::move(element)); }

    /// A bad position is reported, and nothing is inserted.
    void insert(int position, T element)
    {
        if (!VELMORA_CHECK(position >= 0 && position <= count()))
            return;
        if (const int needed = count() + 1; needed > capacity())
            reserve(needed + needed / 2 + 1);
        m_elements.insert(m_elements.begin() + position, std::move(element));
    }

private:
    std::vector<T, Memory::Allocator<T>> m_elements;
};

} // namespace Velmora
