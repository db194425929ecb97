/*
 * Loads an XML file with pugixml and serves its elements as nodes with a name, trimmed text and
 * child elements. Loading reads the whole file, parses it, and refuses a document that lacks a
 * single root element or has text beside it; a failure is logged and leaves the node empty. Each
 * loaded node shares ownership of the parsed document, because the child handles it stores point
 * into that document.
 */
#include "stand_ins/velmora/xml.h"

#include "stand_ins/velmora/check.h"
#include "stand_ins/velmora/log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
namespace {

constexpr char XML_BLANKS[] = " \t\r\n";

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

std::optional<std::string> read_file(const char *path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (file) {
        std::string content;
        char chunk[4096];
        while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
            content.append(chunk, count);
        // A count of 0 ends the loop at the end of the file and on an error alike; only ferror()
        // tells them apart. An empty file therefore yields an empty string, not nullopt.
        if (!std::ferror(file.get()))
            return content;
    }
    Log::message("%s: %s\n", path, std::strerror(errno));
    return std::nullopt;
}

std::vector<pugi::xml_node> child_elements(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    std::copy_if(parent.begin(), parent.end(), std::back_inserter(elements),
                 [](pugi::xml_node node) { return node.type() == pugi::node_element; });
    return elements;
}

std::string trimmed_text(pugi::xml_node element)
{
    std::string text;
    // Pieces on both sides of a child element are joined without a separator: "a<b/>c" gives "ac".
    for (const pugi::xml_node piece : element) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            text += piece.value();
    }
    // For text of blanks alone the search gives npos, and the first erase empties the string. The
    // second search then gives npos again, and npos + 1 wraps to 0, which is a valid position in
    // an empty string.
    text.erase(0, text.find_first_not_of(XML_BLANKS));
    text.erase(text.find_last_not_of(XML_BLANKS) + 1);
    return text;
}

/// The parser's offsets count the bytes of the UTF-8 form, so only in such a file do they lead to
/// a line.
std::string position(std::string_view content, pugi::xml_encoding encoding, std::size_t offset)
{
    if (encoding != pugi::encoding_utf8)
        return "offset " + std::to_string(offset);
    const std::string_view before = content.substr(0, offset);
    return "line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
}

/// Where text that stands beside the root begins, or -1 when there is none.
std::ptrdiff_t text_outside_root(const pugi::xml_document &document, std::string_view content)
{
    for (const pugi::xml_node node : document) {
        if (node.type() == pugi::node_cdata)
            return node.offset_debug();
        if (node.type() == pugi::node_pcdata
            && node.value()[std::strspn(node.value(), XML_BLANKS)] != '\0') {
            // The node starts with its blanks, so the search goes on to the first visible byte:
            // two line ends and then "abc" from offset 10 are reported at 12.
            const std::size_t start = node.offset_debug();
            return content.find_first_not_of(XML_BLANKS, start);
        }
    }
    return -1;
}

bool parse(pugi::xml_document &document, std::string_view content, const char *path)
{
    // Read as a fragment, the document keeps what stands beside its root, which the parser would
    // otherwise drop in silence. Blanks between two comments or CDATA sections are part of the
    // text.
    const pugi::xml_parse_result result =
        document.load_buffer(content.data(), content.size(),
                             pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment);
    const auto refuse = [&](const char *reason, std::size_t offset) {
        Log::message("%s: %s at %s\n", path, reason,
                     position(content, result.encoding, offset).c_str());
        return false;
    };
    if (!result)
        return refuse(result.description(), result.offset);

    const auto roots = child_elements(document);
    // In fragment mode the parser accepts a document without any element, so that has to be caught
    // here.
    if (roots.empty())
        return refuse("No document element found", content.size());
    if (roots.size() > 1)
        return refuse("Second root element", roots[1].offset_debug());
    if (const std::ptrdiff_t text = text_outside_root(document, content); text >= 0)
        return refuse("Text outside the root element", text);
    return true;
}

} // namespace

// What a node holds of its element. Name and text are copies, while the children are only handles,
// valid as long as the document is held.
struct Xml::Element
{
    Element() = default;
    Element(std::shared_ptr<const pugi::xml_document> owner, pugi::xml_node element)
        : document(std::move(owner))
        , name(element.name())
        , text(trimmed_text(element))
        , children(child_elements(element))
    {}

    std::shared_ptr<const pugi::xml_document> document;
    std::string name;
    std::string text;
    std::vector<pugi::xml_node> children;
};

Xml::Xml(Element element) : m_element(std::make_unique<Element>(std::move(element))) {}

// Defined here, where Element is complete, since unique_ptr needs that to delete it.
Xml::~Xml() = default;

Ptr<Xml> Xml::create()
{
    return Ptr<Xml>(new Xml(Element()));
}

// Nodes handed out earlier by child() keep the previous document through their own pointers, so
// loading again does not disturb them.
bool Xml::load(const char *path)
{
    const auto document = std::make_shared<pugi::xml_document>();
    const std::optional<std::string> content = read_file(path);
    const bool loaded = content && parse(*document, *content, path);
    *m_element = loaded ? Element(document, document->document_element()) : Element();
    return loaded;
}

const char *Xml::name() const
{
    // The pointer lasts until the next load() or the end of this node.
    return m_element->name.c_str();
}

const char *Xml::text() const
{
    return m_element->text.c_str();
}

int Xml::child_count() const
{
    return static_cast<int>(m_element->children.size());
}

Ptr<Xml> Xml::child(int index) const
{
    if (!VELMORA_CHECK(index >= 0 && index < child_count()))
        return create();
    // The child shares the document, so it may outlive its parent.
    return Ptr<Xml>(new Xml(Element(m_element->document, m_element->children[index])));
}

} // namespace Velmora
