/*
 * Forwards to the global operator new and delete, so the two must be paired.
 */
#include "stand_ins/velmora/memory.h"

#include <new>

namespace Velmora::Memory {

void *allocate(std::size_t bytes)
{
    return ::operator new(bytes);
}

void deallocate(void *pointer)
{
    ::operator delete(pointer);
}

} // namespace Velmora::Memory
