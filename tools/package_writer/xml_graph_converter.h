// XmlGraphConverter: turns the XML source of a graph resource into the native graph file that a package stores.
//
// The source form: the document element is the root node. Each element is one node: the element name is the
// node's class name, the element's attributes in document order are the node's attributes (a dotted name such as
// "light.color" is grouped below "light" as in every attribute list) and its child elements, in document order, are
// the node's children. Text between elements carries nothing and is ignored.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/resource/graph_writer.h"
#include "engine/resource/xml_parser.h"

#include <memory>
#include <string>

namespace Vesk::Resource
{
class XmlGraphConverter : public Util::XmlParser
{
public:
    // False with a readable message for a document that is not well-formed or a tree too large for the file.
    static Bool Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error);

    Bool IsRootElement(const String&, Util::Attributes*) override { return true; }
    Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
    Bool OnElement(const String& name, Util::Attributes* attributes) override;
    Bool OnEndElement(const String& name, Util::Attributes* attributes) override;

private:
    std::unique_ptr<GraphWriter::Node> mRoot;
    // The elements whose end tag has not come yet, innermost last.
    Array<GraphWriter::Node*> mOpen;
};
} // namespace Vesk::Resource
