#include "glimmerstrand_cli/app_path.h"

#include "stand_ins/velmora/log.h"

#include <cstring>
#include <string_view>

#include <unistd.h>

using Velmora::String;

namespace {

constexpr char PARENT[] = "../";

bool ends_with_parent(const String &directory)
{
    return directory.length() >= 3
           && std::strcmp(directory.c_str() + directory.length() - 3, PARENT) == 0;
}

void go_to_parent(String &directory)
{
    if (directory == "/")
        return;
    if (directory.empty() || ends_with_parent(directory)) {
        if (directory.empty() || directory[0] != '/')
            directory += PARENT;
        return;
    }
    directory.remove();
    const int kept = rfind(directory, '/') + 1;
    directory.remove(kept, directory.length() - kept);
}

} // namespace

String get_app_path()
{
    char target[1024] = {};
    if (readlink("/proc/self/exe", target, sizeof target) == -1) {
        Velmora::Log::fatal("get_app_path(): readlink(): failed\n");
        return {};
    }
    target[sizeof target - 1] = '\0';
    return pathname(target);
}

String pathname(const char *path)
{
    String directory;
    while (const char *slash = std::strchr(path, '/')) {
        const std::string_view segment(path, slash + 1 - path);
        const bool changes_nothing = segment == "./" || (segment == "/" && !directory.empty());
        if (segment == PARENT)
            go_to_parent(directory);
        else if (!changes_nothing)
            directory.append(path, static_cast<int>(segment.size()));
        path = slash + 1;
    }
    return directory;
}

int rfind(String text, char byte)
{
    int index = text.length() - 1;
    while (index >= 0 && text[index] != byte)
        --index;
    return index;
}
