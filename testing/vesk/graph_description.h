// Graph descriptions built in a test, as the resource layer would hand them to the graph factory:
//   MakeAttributes({"id", "a", "speed", "3"})       an attribute list from name/value pairs
//   Describe("Transform", {"id", "a"}, Describe(...), ...)    an element with its children; a null child
//                                                   stands for an element that cannot be read
//   DescribedGraph(root, parameters)                a graph resource over a description, with the attributes of
//                                                   its root as parameters (none by default)
#pragma once

#include "engine/base/attributes.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_kinds.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vesk::Testing
{
inline std::unique_ptr<Util::Attributes> MakeAttributes(std::vector<const Char*> pairs)
{
    pairs.push_back(nullptr);
    return std::make_unique<Util::Attributes>(pairs.data());
}

// One element of a graph description, owning its children.
class DescribedElement : public Resource::IGraphNode
{
public:
    DescribedElement(const char* className, std::vector<const Char*> pairs)
        : mClassName(className), mAttributes(MakeAttributes(std::move(pairs)))
    {
    }
    DescribedElement* Add(std::unique_ptr<DescribedElement> child)
    {
        mChildren.push_back(std::move(child));
        return this;
    }

    String GetClassName() const override { return mClassName; }
    UInt32 GetNumberOfChildren() const override { return static_cast<UInt32>(mChildren.size()); }
    const IGraphNode* GetChild(UInt32 index) const override
    {
        return index < mChildren.size() ? mChildren[index].get() : nullptr;
    }
    const IAttributes* GetAttributes() const override { return mAttributes.get(); }
    const Resource::IGraph* GetGraph() const override { return nullptr; }

    String mClassName;
    std::unique_ptr<Util::Attributes> mAttributes;
    std::vector<std::unique_ptr<DescribedElement>> mChildren;
};

template <class... Children>
std::unique_ptr<DescribedElement> Describe(const char* className, std::vector<const Char*> pairs, Children... children)
{
    auto element = std::make_unique<DescribedElement>(className, std::move(pairs));
    (element->Add(std::move(children)), ...);
    return element;
}

class DescribedGraph : public Resource::IGraph
{
public:
    explicit DescribedGraph(std::unique_ptr<DescribedElement> root,
                            std::unique_ptr<Util::Attributes> parameters = nullptr)
        : mRoot(std::move(root)), mParameters(std::move(parameters))
    {
    }
    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    const Resource::IGraphNode* GetRootNode() const override { return mRoot.get(); }
    const IAttributes* GetRootAttributes() const override { return mParameters.get(); }

    std::unique_ptr<DescribedElement> mRoot;
    std::unique_ptr<Util::Attributes> mParameters;
};
} // namespace Vesk::Testing
