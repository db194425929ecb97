/*
 * Turns the options in force into one line of shell text. engine_command_line() starts with the
 * fixed arguments and appends what the piece functions return, each of which looks at one choice.
 * They read the shared arg_ variables at the moment of the call, so read_args() has to come first.
 * Apart from those variables only the run number changes the line.
 */
#include "glimmerstrand_cli/engine_command_line.h"

#include "glimmerstrand_cli/numbers.h"
#include "glimmerstrand_cli/options.h"
#include "glimmerstrand_cli/shell.h"

using Velmora::String;

namespace {

// The double quotes are meant for the shell, which keeps a text with a blank, such as the console
// command, together as one argument.
constexpr char BASE[] = R"(-project_name "Glimmerstrand" -video_mode -1)"
                        R"( -console_command "world_load glimmerstrand/glimmerstrand")"
                        R"( -extern_plugin "CardTelemetry")";

struct Quality
{
    const char *word;
    int level;
};

// Words are compared whole and in lower case, which arg_quality already has from its reading. The
// spellings with a blank and with an underscore share a level.
constexpr Quality SHADER_QUALITIES[] = {
    {"low", 0},          {"medium", 1},       {"high", 2},         {"extreme", 3},
    {"4k_optimized", 4}, {"4k optimized", 4}, {"8k_optimized", 5}, {"8k optimized", 5},
};
constexpr Quality TEXTURE_QUALITIES[] = {{"low", 0}, {"medium", 1}, {"high", 2}};

/// -1 for an unknown word.
template<typename Qualities>
int level_of(const String &word, const Qualities &qualities)
{
    for (const Quality &quality : qualities) {
        if (word == quality.word)
            return quality.level;
    }
    // This lies below the least value of number_piece(), so an unknown or empty word leaves the
    // quality to the engine.
    return -1;
}

// Each piece begins with a blank, or is empty when the choice is left to the engine. Paths are the
// only text of the user's that reaches the shell.

String path_piece(const char *option, const String &path)
{
    return path.empty() ? "" : String::format(" %s %s", option, quote_for_shell(path).c_str());
}

// A value below the least one means "not given". With the usual least of 0, a sound of 0 yields "
// -sound 0" and -1 yields nothing; the duration uses 1, as 0 minutes also stands for no choice.
String number_piece(const char *option, int value, int least = 0)
{
    return value < least ? "" : String::format(" %s %d", option, value);
}

String mode_piece()
{
    if (arg_mode == "default")
        return " -mode 0";
    if (arg_mode == "frame")
        return String::format(" -mode 0 -frame %d", arg_mode_num);
    if (arg_mode == "scene")
        return String::format(" -mode 0 -scene %d", arg_mode_num);
    // Any other word adds no mode at all.
    return "";
}

String api_piece()
{
    if (arg_api.empty())
        return "";
    // Every word but "opengl" selects Direct3D 11.
    return arg_api == "opengl" ? " -video_app opengl" : " -video_app direct3d11";
}

String resolution_piece()
{
    if (arg_resolution.empty())
        return "";

    // Read like "%dx%d"; a number that is not reached stays 0.
    const char *text = arg_resolution.c_str();
    // scan_decimal() moves the text on: "1920x1080" gives 1920 and leaves "x1080", so the next
    // line can test for the 'x' and read 1080 behind it. "1920" alone gives a height of 0.
    const std::optional<int> first = scan_decimal(text);
    const int width = first.value_or(0);
    const int height = first && *text == 'x' ? scan_decimal(++text).value_or(0) : 0;
    return String::format(" -video_width %d -video_height %d -virtual_width %d -virtual_height %d",
                          width, height, width, height);
}

} // namespace

String engine_command_line(int run_number)
{
    String line = BASE;
    line += path_piece("-log_frames", arg_log_csv);
    line += path_piece("-log_info", arg_log_txt);
    line += String::format(" -log_step %f", arg_log_step);
    line += mode_piece();
    line += number_piece("-stress_duration", arg_mode_duration, /*least=*/1);
    line += String::format(" -iteration %d", run_number);
    line += api_piece();
    line += resolution_piece();
    line += number_piece("-video_fullscreen", arg_fullscreen);
    line += number_piece("-sound", arg_sound);
    line += number_piece("-dof", arg_dof);
    line += number_piece("-motion_blur", arg_motion_blur);
    line += number_piece("-shaders_quality", level_of(arg_quality, SHADER_QUALITIES));
    line += number_piece("-textures_quality", level_of(arg_textures, TEXTURE_QUALITIES));
    line += " -preset 0 -batch 1";
    return line;
}
