/*
 * Works out directories from the text of a path; the only thing asked of the system is the link to
 * the running executable. get_app_path() reads that link and passes it to pathname(), which takes
 * the path segment by segment and lets go_to_parent() undo one for each "../". Between segments
 * the directory is empty or ends with '/', and go_to_parent() relies on that.
 */
#include "glimmerstrand_cli/app_path.h"

#include "stand_ins/velmora/log.h"

#include <climits>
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
    // With no named folder left to drop, a relative path has to keep its climb: "../" becomes
    // "../../".
    if (directory.empty() || ends_with_parent(directory)) {
        if (directory.empty() || directory[0] != '/')
            directory += PARENT;
        return;
    }
    // "a/b/" first loses its closing slash and is then cut behind the one before, giving "a/". For
    // "a/" no slash is left, rfind() gives -1, and the directory becomes empty.
    directory.remove();
    const int kept = rfind(directory, '/') + 1;
    directory.remove(kept, directory.length() - kept);
}

} // namespace

String get_app_path()
{
    // A target cut short where the buffer ends would name another folder, and another engine.
    char target[PATH_MAX + 1] = {};
    // readlink() writes no closing null. The zeroed buffer supplies it as long as the result is
    // shorter than the buffer.
    const ssize_t length = readlink("/proc/self/exe", target, sizeof target);
    if (length == -1 || length == sizeof target) {
        Velmora::Log::fatal("get_app_path(): readlink(): failed\n");
        return {};
    }
    return pathname(target);
}

String pathname(const char *path)
{
    String directory;
    // A segment includes its slash. Text behind the last slash is never taken, which drops the
    // file name: "a/b//../c" gives "a/".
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
