#include "glimmerstrand_cli/options.h"

#include "glimmerstrand_cli/arguments.h"
#include "glimmerstrand_cli/numbers.h"

#include <string_view>

using Velmora::String;

namespace {

// Each take_ function stores the value at `args[index]` and returns how many entries it used.

template<String &option>
int take_verbatim(int index)
{
    option = args[index];
    return 1;
}

template<String &option>
int take_lowered(int index)
{
    option = lower(args[index]);
    return 1;
}

template<auto &option, auto read_number = _atoi>
int take_number(int index)
{
    option = read_number(args[index].c_str());
    return 1;
}

int take_mode(int index)
{
    arg_mode = lower(args[index]);
    if (arg_mode == "default")
        return 1;
    arg_mode_num = index + 1 < args.count() ? _atoi(args[index + 1].c_str()) : 0;
    return 2;
}

constexpr struct
{
    std::string_view word;
    int (*take)(int index);
} OPTIONS[] = {
    {"api", take_lowered<arg_api>},
    {"textures", take_lowered<arg_textures>},
    {"fullscreen", take_number<arg_fullscreen>},
    {"resolution", take_lowered<arg_resolution>},
    {"quality", take_lowered<arg_quality>},
    {"dof", take_number<arg_dof>},
    {"motion_blur", take_number<arg_motion_blur>},
    {"sound", take_number<arg_sound>},
    {"mode", take_mode},
    {"mode_duration", take_number<arg_mode_duration>},
    {"iterations", take_number<arg_iterations>},
    {"log_csv", take_verbatim<arg_log_csv>},
    {"log_txt", take_verbatim<arg_log_txt>},
    {"log_csv_step", take_number<arg_log_step, _atof>},
};

/// An unknown word uses no entry, so what follows it may be an option.
int take_value_of(std::string_view word, int index)
{
    for (const auto &option : OPTIONS) {
        if (option.word == word)
            return option.take(index);
    }
    return 0;
}

} // namespace

void read_args()
{
    // The last entry is no option, as no value follows it.
    for (int i = 0; i < args.count() - 1; ++i)
        i += take_value_of(option_word(args[i]), i + 1);
}

String &lower(String &text)
{
    for (int i = 0; i < text.length(); ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z')
            text[i] += 'a' - 'A';
    }
    return text;
}
