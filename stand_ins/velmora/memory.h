#pragma once

#include <cstddef>

namespace Velmora::Memory {

/// Never returns null: without memory the process ends.
void *allocate(std::size_t bytes);
void deallocate(void *pointer);

/// Lets a standard container take its room from allocate().
template<typename T>
struct Allocator
{
    using value_type = T;

    Allocator() = default;
    template<typename Other>
    Allocator(const Allocator<Other> &)
    {}

    T *allocate(std::size_t count) { return static_cast<T *>(Memory::allocate(count * sizeof(T))); }
    void deallocate(T *pointer, std::size_t) { Memory::deallocate(pointer); }

    bool operator==(const Allocator &) const { return true; }
    bool operator!=(const Allocator &) const { return false; }
};

} // namespace Velmora::Memory
