/*
 * Runs the engine as often as the settings ask and sums up all outcomes in one exit code. main()
 * repeats make_pass() while the settings file has blocks left. A pass refills `args`, lets
 * read_xml_arg() put the block's options in front, and only then calls read_args(), since that
 * sees nothing but `args`. Each run then builds its command from the options and waits for the
 * engine to end.
 */
#include "glimmerstrand_cli/app_path.h"
#include "glimmerstrand_cli/arguments.h"
#include "glimmerstrand_cli/engine_command_line.h"
#include "glimmerstrand_cli/options.h"
#include "glimmerstrand_cli/settings_file.h"
#include "glimmerstrand_cli/shell.h"
#include "stand_ins/velmora/log.h"

#include <cstdlib>

using Velmora::String;
namespace Log = Velmora::Log;

namespace {

constexpr char ENGINE_NAME[] = "glimmerstrand";

void print_usage()
{
    Log::message("VELMORA Glimmerstrand command line tool v1.0\n\n");
    Log::message("glimmerstrand_cli [-xml]\n\n");
    Log::message("  -xml file_name\tPath to xml settings file\n");
}

/// Returns whether the engine exited with 0.
bool make_run(int pass_number, int run_number)
{
    const String arguments = engine_command_line(run_number);
    const String program = String::format("%s/%s", get_app_path().c_str(), ENGINE_NAME);
    const String command =
        String::format("%s %s", quote_for_shell(program).c_str(), arguments.c_str());

    Velmora::Variable status;
    system_func(status, command.c_str(), 1);
    if (status.toInt() == 0)
        return true;

    Log::fatal("Run %d of pass %d failed: %s\n", run_number, pass_number,
               describe_ending(status.toInt()).c_str());
    return false;
}

/// Returns whether all went well. No failure keeps a run from taking place: an unattended series
/// should yield every result that it can.
bool make_pass(int pass_number, int argc, char **argv)
{
    init_args(argc, argv);
    bool succeeded = read_xml_arg();
    read_args();
    // With 0 or fewer iterations no run takes place, and the pass succeeds if its settings could
    // be read.
    for (int runs_made = 0; runs_made < arg_iterations; ++runs_made)
        succeeded &= make_run(pass_number, runs_made + 1);
    return succeeded;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 1) {
        print_usage();
        return EXIT_SUCCESS;
    }

    bool succeeded = true;
    int pass_number = 0;
    // The pass comes before the test because read_xml_arg() is what learns the number of blocks.
    // Without a settings file both counters stay 0 and one pass is made; with three blocks the
    // third pass brings xml_block to 3 and ends the loop.
    do {
        succeeded &= make_pass(++pass_number, argc, argv);
    } while (xml_block < xml_block_count);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
