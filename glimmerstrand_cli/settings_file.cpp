/*
 * Turns one block of an XML settings file into entries of `args`, as if they stood before the
 * command line. read_xml_arg() looks up the path in `args`, loads the file and passes one child of
 * the root to add_block(), which adds a name and a value for each element. The block counters
 * outlive the call: each call moves on by one block, and main() compares them to decide on another
 * pass. `args` must be filled before the call and read after it.
 */
#include "glimmerstrand_cli/settings_file.h"

#include "glimmerstrand_cli/arguments.h"
#include "glimmerstrand_cli/numbers.h"
#include "glimmerstrand_cli/options.h"
#include "stand_ins/velmora/log.h"
#include "stand_ins/velmora/xml.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

using Velmora::String;
using Velmora::Xml;

namespace {

constexpr std::string_view ROOT_NAME = "glimmerstrand";

/// Sets `arg_xml` to the first path that is not empty, and returns whether there is one.
bool find_path()
{
    for (int i = 0; i < args.count() - 1; ++i) {
        if (option_word(args[i]) != "xml")
            continue;
        arg_xml = args[i + 1];
        if (!arg_xml.empty())
            return true;
    }
    return false;
}

void put_in_front(std::initializer_list<String> entries)
{
    // The rising position keeps a name ahead of its value. Each call goes in front of the one
    // before, though, so the elements end up in reverse order, and of two with the same name the
    // first one in the file wins.
    int position = 0;
    for (const String &entry : entries)
        args.insert(position++, entry);
}

int number_after_first_word(const char *text)
{
    // For "scene 12" this skips "scene", and scan_decimal() passes over the blank and reads 12.
    // Without a number the result is 0.
    text += std::strcspn(text, " \t\n\r\v\f");
    return scan_decimal(text).value_or(0);
}

/// The file has the mode and its number in one text, and three letters tell the mode.
void add_mode(String text)
{
    lower(text);
    for (const char *mode : {"scene", "frame"}) {
        // A text of only three letters is too short and ends up as the default mode.
        if (text.length() > 3 && std::strncmp(text.c_str(), mode, 3) == 0) {
            const int number = number_after_first_word(text.c_str());
            put_in_front({"-mode", mode, String::format("%d", number)});
            return;
        }
    }
    put_in_front({"-mode", "default"});
}

void add_option(const Xml &element)
{
    // Lowering changes only this copy; the entry gets the name as the file spells it.
    if (String name = element.name(); lower(name) == "mode")
        add_mode(element.text());
    else
        put_in_front({String::format("-%s", element.name()), element.text()});
}

void add_block(const Xml &block)
{
    for (int i = 0; i < block.child_count(); ++i)
        add_option(*block.child(i));
}

} // namespace

bool read_xml_arg()
{
    if (!find_path())
        return true;

    const Velmora::Ptr<Xml> root = Xml::create();
    root->load(arg_xml.c_str()); // A failure leaves the root without a name.
    if (root->name() != ROOT_NAME) {
        Velmora::Log::message("Incorrect XML file format!\n");
        xml_block_count = xml_block;
        return false;
    }

    xml_block_count = root->child_count();
    // The counter moves on even when there is no block to take, so a file without blocks still
    // ends the passes: 1 is not below 0.
    if (const int block = xml_block++; block < xml_block_count)
        add_block(*root->child(block));
    return true;
}
