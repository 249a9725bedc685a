// Vesk::Resource::XmlGraph: a graph resource read from an XML description. The document element "Graph" becomes the
// root node of class "Container" with the element's attributes; every element below it becomes a node named after
// the element, with all its attributes as text, below the node of its enclosing element. Character data is ignored
// and nothing is checked: the graph factory interprets classes and attributes when it builds the scene.
//
// The tree is built once, by Create, and never changed; CreateBinary writes it as the native "GRPH" file through
// the engine's one graph writer, so a package can store the graph in native form.
#pragma once

#include "engine/base/attributes.h"
#include "engine/resource/graph.h"
#include "engine/resource/xml_parser.h"

#include <memory>

namespace Vesk::Resource
{
class XmlGraph : public Graph
{
public:
    class Node : public IGraphNode
    {
    public:
        explicit Node(const String& className) : mClassName(className) {}
        ~Node() override;
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        String GetClassName() const override { return mClassName; }
        UInt32 GetNumberOfChildren() const override { return static_cast<UInt32>(mChildren.GetCount()); }
        const IGraphNode* GetChild(UInt32 index) const override;
        const IAttributes* GetAttributes() const override { return mAttributes.get(); }
        const IGraph* GetGraph() const override { return mGraph; }

        // Takes ownership of the child.
        void AddChildNode(Node* node) { mChildren.Add(node); }
        // A copy of every attribute of the element that has a value.
        void SetAttributes(const IAttributes& elementAttributes);
        // The element's own set, taken over from the parser in place of a copy: it holds the same attributes.
        void SetAttributes(std::unique_ptr<Util::Attributes> elementAttributes);
        void SetGraph(const IGraph* graph) { mGraph = graph; }

    private:
        String mClassName;
        Array<Node*> mChildren;
        std::unique_ptr<Util::Attributes> mAttributes;
        const IGraph* mGraph = nullptr;
    };

    // Builds the tree of the graph it is given; without a graph (identifying) it accepts every element and builds
    // nothing.
    class Parser : public Util::XmlParser
    {
    public:
        explicit Parser(XmlGraph* graph) : mGraph(graph) { IgnoreCharacterData(); }
        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;
        // The root node, handed over to the caller.
        std::unique_ptr<Node> TakeRoot() { return std::move(mRoot); }

    private:
        void GiveAttributes(Node& node, Util::Attributes* attributes);

        XmlGraph* mGraph;
        std::unique_ptr<Node> mRoot;
        // The open nodes, the root at the bottom; the node of an element at depth d is entry d.
        Array<Node*> mOpen;
    };

    using Graph::Graph;
    VESK_RESOURCE_READ_KIND(Identify)
    // The native "GRPH" file of the tree; false, with out untouched, before a tree was read.
    Bool CreateBinary(Data& out) const override;
    const IGraphNode* GetRootNode() const override { return mRoot.get(); }
    const IAttributes* GetRootAttributes() const override
    {
        return mRoot == nullptr ? nullptr : mRoot->GetAttributes();
    }

private:
    std::unique_ptr<Node> mRoot;
};
} // namespace Vesk::Resource
