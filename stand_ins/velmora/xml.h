#pragma once

#include "stand_ins/velmora/ptr.h"

#include <memory>

namespace Velmora {

/// An element of an XML document. Comments and processing instructions are left out, and a node
/// keeps its document alive.
class Xml
{
public:
    /// A node without name, text or children.
    static Ptr<Xml> create();
    ~Xml();

    /// Makes this node the root element of the file. When the file cannot be read or parsed, the
    /// reason goes to Log::message and the node is as create() made it.
    bool load(const char *path);

    const char *name() const;
    /// The text directly inside the element, without the white space around it.
    const char *text() const;

    int child_count() const;
    /// A bad index is reported, and yields a node like that of create().
    Ptr<Xml> child(int index) const;

private:
    struct Element;
    explicit Xml(Element element);

    std::unique_ptr<Element> m_element;
};

} // namespace Velmora
