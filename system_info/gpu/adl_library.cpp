/*
 * Loads AMD's display library at run time, looks up its functions by name, and supplies the
 * allocation functions for the buffers it hands back.
 */
#include "system_info/gpu/adl_library.h"

#include <cstdlib>

#include <dlfcn.h>

namespace {

constexpr char LIBRARY_NAME[] = "libatiadlxx.so";

#ifdef __SANITIZE_ADDRESS__
constexpr int LOAD_FLAGS = RTLD_LAZY; // AddressSanitizer aborts when asked for RTLD_DEEPBIND.
#else
// RTLD_DEEPBIND lets the library prefer its own symbols to global ones of the same name.
constexpr int LOAD_FLAGS = RTLD_LAZY | RTLD_DEEPBIND;
#endif

} // namespace

void *adl_main_memory_alloc(int size)
{
    return std::malloc(static_cast<size_t>(size));
}

void adl_main_memory_free(void *buffer)
{
    std::free(buffer);
}

// If dlopen fails, the handle is null and unique_ptr does not call dlclose.
AdlLibrary::AdlLibrary(DetectionLog &log)
    : log(log), handle(dlopen(LIBRARY_NAME, LOAD_FLAGS), dlclose)
{
    log(handle ? "  Loaded dll: %1" : "  %1 not found", LIBRARY_NAME);
}

void *AdlLibrary::resolve(const char *name) const
{
    // Check is_loaded() first: glibc takes a null handle as a search of the global scope.
    void *const address = dlsym(handle.get(), name);
    if (!address)
        log("  %1 not found", name);
    return address;
}
