#include "glimmerstrand_cli/wide_arguments.h"

#include "glimmerstrand_cli/arguments.h"
#include "glimmerstrand_cli/utf8.h"
#include "stand_ins/velmora/log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

template<typename T>
T *allocate_array(int count)
{
    // For no bytes, malloc() may return null without having failed.
    void *block = std::malloc(std::max(count, 1) * sizeof(T));
    if (!block) {
        Velmora::Log::fatal("get_argv(): out of memory\n");
        std::abort();
    }
    return static_cast<T *>(block);
}

} // namespace

char **get_argv(int argc, wchar_t **argv)
{
    char **converted = allocate_array<char *>(argc);
    for (int i = 0; i < argc; ++i) {
        const Velmora::String text = unicodeToUtf8(argv[i]);
        converted[i] = std::strcpy(allocate_array<char>(text.length() + 1), text.c_str());
    }
    return converted;
}

void init_args(int argc, wchar_t **argv)
{
    char **converted = get_argv(argc, argv);
    init_args(argc, converted);
    for (int i = 0; i < argc; ++i)
        std::free(converted[i]);
    std::free(converted);
}
