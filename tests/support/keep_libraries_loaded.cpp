// For sanitized programs that use OpenGL. The driver is unloaded before LeakSanitizer looks, and
// what its globals still hold would then be reported as leaks of no module that could be named.
extern "C" int dlclose(void *)
{
    return 0;
}
